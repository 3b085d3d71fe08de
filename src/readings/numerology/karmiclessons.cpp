/*
 * Works out which digits 1 to 9 no counted letter of a name stands for, and writes the Karmic
 * Lesson Number reading from them. missingLessonDigits marks each value the letters reach and
 * lists the digits left unmarked. From that list come the headline, the lesson of each digit from
 * the Lessons table, or the no-lesson sentence. karmicLessonParagraphs assembles them as Paragraph
 * objects and karmicLessonReading as one CrLf-separated text. Each computes the digits once and
 * uses that list for both headline and body, so the two always agree.
 */
#include "karmiclessons.h"

#include "common/names.h"
#include "readings/numerology/namenumbers.h"

#include <array>

namespace Lumo {

namespace {

// Shown in both forms even when no digit is missing, ahead of the no-lesson sentence.
constexpr QStringView LessonExplanation =
    u"Karmic Lessons are areas that you are presently weak in, and that you must look into and "
    u"work on in this life. There can be more than one Karmic Lesson for a person.";

// Used only when missingLessonDigits returns an empty list.
constexpr QStringView NoLesson =
    u"Your name holds every number from 1 to 9, so there is no Karmic Lesson for you to learn "
    u"in this life.";

// The lesson of each digit, 1 first.
constexpr std::array<QStringView, 9> Lessons{
    // 1
    u"In this life span, situations frequently come up that force you to craft your own "
    u"decisions. You may have leaned on others in the past and waited for their approval. "
    u"Now you are asked to trust your own judgement, take the first step and lead when no "
    u"one else will. Each choice you make on your own builds the courage and self-belief "
    u"this lesson is meant to teach.",
    // 2
    u"There may be an inclination to overlook the small things in life. Details, quiet "
    u"gestures and the feelings of others can slip past you when you rush ahead. This "
    u"lesson asks for patience, tact and a willingness to cooperate. Listen before you "
    u"answer, notice what others need, and learn that gentle diplomacy often achieves more "
    u"than force.",
    // 3
    u"In this life span, situations and experiences may come up that need you to be "
    u"perfect and have a good imagination. You may doubt your ideas or keep your feelings "
    u"to yourself. This lesson calls for open self-expression, whether through words, art "
    u"or simple joy. Speak up, share your stories and let your creativity be seen.",
    // 4
    u"This shows an earlier battle against being disorganized and more methodical. Routine "
    u"and careful planning may feel tedious to you, yet they are exactly what this life "
    u"asks of you. Build solid habits, keep a budget, and finish the work you begin. "
    u"Steady, patient effort gives you the secure foundation that scattered energy never "
    u"could.",
    // 5
    u"You need to learn to live life and not fear it. Change may unsettle you, and you "
    u"might cling to the familiar long after it has stopped serving you. This lesson "
    u"invites you to travel, to try new things and to meet people unlike yourself. When "
    u"you accept that change is natural, freedom becomes a source of growth instead of "
    u"worry.",
    // 6
    u"In this lifetime, family and associates will do little for you. You may have avoided "
    u"commitments before, and now you learn the worth of responsibility by carrying it "
    u"yourself. Caring for a home, keeping your word and giving support without counting "
    u"the cost are the tasks set before you. Through them you find love that is steady and "
    u"true.",
    // 7
    u"In this life span, there will be steady opportunities to restore panic with faith, "
    u"and a conviction in the power of your spirituality. You may have relied on outward "
    u"facts alone. Quiet study, reflection and time alone help you find an inner wisdom "
    u"that fear cannot shake. Trust your intuition and let your faith grow.",
    // 8
    u"In this generation, you will be enforced to handle your own business. Money, "
    u"authority and practical matters may have been left to others in the past. Now you "
    u"must learn to manage resources, make sound decisions and take charge with fairness. "
    u"Handling power well, without greed or fear, brings you the material security and "
    u"respect you seek.",
    // 9
    u"In this life span, you will face bad blows to your emotional side till you are woken "
    u"up by the intensity of the experiences. These trials teach compassion and a wider "
    u"view of the world. Learn tolerance, forgive readily and let go of what has passed. "
    u"Serving others with an open heart turns your own pain into understanding.",
};

} // namespace

QString karmicLessonExplanation()
{
    return LessonExplanation.toString();
}

QString karmicLessonHeadline(const QList<int> &digits)
{
    QString headline = QStringLiteral("Your Karmic Lesson Number is: ");
    // Each digit brings its own leading space, so the first one follows the colon after two
    // spaces: digits {2, 7} give "Your Karmic Lesson Number is:  2 7". An empty list leaves the
    // text ending in the colon and one space.
    for (const int digit : digits)
        headline += u' ' + QString::number(digit);
    return headline;
}

QString noKarmicLessonSentence()
{
    return NoLesson.toString();
}

QList<int> missingLessonDigits(const QString &name)
{
    // Slot n is set once any counted character has value n, so repeated letters change nothing. An
    // empty counted name leaves all nine digits missing. letterValue has to stay within 0..9 for
    // this indexing.
    std::array<bool, 10> present{};
    for (const QChar c : countedName(name))
        present[letterValue(c)] = true; // slot 0 collects characters without a value
    QList<int> missing;
    // The ascending loop gives the order the headline and the lessons follow. Example: counted
    // values {1, 4, 1} leave 2, 3, 5, 6, 7, 8, 9.
    for (int digit = 1; digit <= 9; ++digit) {
        if (!present[digit])
            missing.append(digit);
    }
    return missing;
}

QString karmicLessonDescription(int digit)
{
    // Digit 1 maps to index 0. Anything outside 1..9, 0 included, gets an empty string instead of
    // an out-of-range read.
    if (digit < 1 || digit > int(Lessons.size()))
        return QString();
    return Lessons.at(digit - 1).toString();
}

QList<Paragraph> karmicLessonParagraphs(const QString &name)
{
    using Role = Paragraph::Role;
    const QList<int> digits = missingLessonDigits(name);
    QList<Paragraph> paragraphs{{Role::Text, karmicLessonHeadline(digits)}};
    if (const QString counted = countedAsLine(name); !counted.isEmpty())
        paragraphs.append({Role::Text, counted});
    paragraphs.append({Role::Text, karmicLessonExplanation()});
    for (const int digit : digits) {
        // Each digit is a Strong paragraph of its own, placed directly before the Text paragraph
        // of its lesson.
        paragraphs.append({Role::Strong, QString::number(digit)});
        paragraphs.append({Role::Text, karmicLessonDescription(digit)});
    }
    if (digits.isEmpty())
        paragraphs.append({Role::Text, noKarmicLessonSentence()});
    return paragraphs;
}

QString karmicLessonReading(const QString &name)
{
    const QList<int> digits = missingLessonDigits(name);
    QString lessonText;
    for (const int digit : digits)
        lessonText += CrLf + QString::number(digit) + CrLf + karmicLessonDescription(digit);
    if (digits.isEmpty())
        lessonText = CrLf + noKarmicLessonSentence();
    const QString twoBreaks = CrLf + CrLf;
    QString text;
    text += karmicLessonHeadline(digits);
    if (const QString counted = countedAsLine(name); !counted.isEmpty())
        text += CrLf + counted;
    text += twoBreaks;
    // This single CrLf plus the CrLf that opens lessonText leave one blank line before the first
    // digit or the no-lesson sentence.
    text += karmicLessonExplanation() + CrLf;
    text += lessonText + twoBreaks;
    // The extra pair leaves the text ending in four CrLf after the last lesson.
    text += twoBreaks;
    return text;
}

} // namespace Lumo
