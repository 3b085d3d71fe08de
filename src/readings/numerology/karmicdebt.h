#pragma once

#include "common/paragraphs.h"
#include "readings/numerology/namenumbers.h"

#include <QString>

namespace Lumo {

// The karmic debt number among Destiny, SoulUrge, InnerDream and BirthDay, tested in that
// order: each of them equal to 13, 14, 16 or 19 replaces an earlier match, so the last
// match decides. 0 when none matches.
int karmicDebtNumber(const NameNumbers &numbers, int birthDay);

// The reading's first line: "Karmic Debt Number: " and the number.
QString karmicDebtHeadline(int debtNumber);

// What a karmic debt number signifies, shown under the first line where there is a debt.
QString karmicDebtExplanation();

// The description of a debt number; for 0 (or any other number) the sentence saying that there is
// no karmic debt.
QString karmicDebtDescription(int debtNumber);

// The whole text of the Karmic Debt Number reading of a name, CR LF line breaks: the first line,
// the letters counted where counting changed the name, and for a debt the explanation and the
// description, or else the sentence saying that there is none.
QString karmicDebtReading(const QString &name, int debtNumber);

// The same paragraph by paragraph, as the Karmic Profile writes it.
QList<Paragraph> karmicDebtParagraphs(const QString &name, int debtNumber);

} // namespace Lumo
