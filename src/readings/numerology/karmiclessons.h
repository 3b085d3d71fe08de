#pragma once

#include "common/paragraphs.h"

#include <QList>
#include <QString>

namespace Lumo {

// The digits 1..9 that no letter of the name, as countedName counts it, stands for, ascending.
QList<int> missingLessonDigits(const QString &name);

// The reading's first line: "Your Karmic Lesson Number is: " and each digit after a space.
QString karmicLessonHeadline(const QList<int> &digits);

// What karmic lessons are, shown under the first line.
QString karmicLessonExplanation();

// The lesson of a digit 1..9; empty for any other number.
QString karmicLessonDescription(int digit);

// Said in place of the lessons when the name holds every number from 1 to 9.
QString noKarmicLessonSentence();

// The whole text of the Karmic Lesson Number reading of a name, CR LF line breaks: the first
// line, the letters counted where counting changed the name, the explanation, and each missing
// digit with its lesson. A name that holds every number from 1 to
// 9 is told in one sentence that it has no lesson to learn.
QString karmicLessonReading(const QString &name);

// The same paragraph by paragraph, as the Karmic Profile writes it: each missing digit stands
// out above its lesson.
QList<Paragraph> karmicLessonParagraphs(const QString &name);

} // namespace Lumo
