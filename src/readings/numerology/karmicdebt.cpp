/*
 * Turns a name's numbers and birth day into the Karmic Debt Number reading. One table pairs each
 * debt number, 13, 14, 16 and 19, with its description. isDebtNumber tests against that table, and
 * karmicDebtNumber uses it to pick the number. karmicDebtParagraphs and karmicDebtReading then
 * build the same sequence from that number: the headline, the counted-letters line, the
 * explanation and the description. The first returns a list of paragraphs and the second one
 * CrLf-separated text. No function keeps state between calls.
 */
#include "karmicdebt.h"

#include "common/names.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Lumo {

namespace {

// Added only when the number is a debt number, so a reading for 0 shows the headline and the
// no-debt sentence without this explanation.
constexpr QStringView DebtExplanation =
    u"This number signifies some mistake or misuse of opportunities in your previous lifetime "
    u"that reflects in the present lifetime. You can rectify the error in this lifetime by "
    u"taking an additional burden known as Karmic Debt.";

// What each karmic debt number says, in the order 13, 14, 16, 19.
constexpr std::array<std::pair<int, QStringView>, 4> DebtDescriptions{{
    {13, u"People with this number your kitty are hard worker and strugglers. The debt points "
         u"to a past life in which effort was avoided and the work was left to others, so this "
         u"time little comes without labour. Plans stall when you look for shortcuts, and "
         u"frustration can tempt you to give up halfway. Your way forward is steady discipline: "
         u"set one clear goal, keep your affairs in order and finish each task before the next "
         u"begins. Patience turns the struggle into skill, and what you build slowly will stand "
         u"for a long time."},
    {14, u"Be optimistic and goal oriented, you will come up with flying colors. This debt "
         u"recalls a former life in which freedom was misused and the pleasures of the senses "
         u"ruled over good sense. Now life brings sudden changes, lost plans and tempting "
         u"excesses to test your self-control. Moderation in food, drink, spending and romance "
         u"keeps you steady. Learn to adapt without drifting, keep your promises when change "
         u"calls, and let a firm inner purpose steer you through each upheaval."},
    {16, u"This number is probably the route to attain the real truth of life. It speaks of a "
         u"past life in which pride, vanity or a careless love caused others pain. In this life "
         u"the structures built on ego tend to collapse without warning, whether a position, a "
         u"relationship or a cherished self-image. Each fall is a call to humility and honest "
         u"self-examination. When you let go of appearances and seek spiritual understanding, "
         u"you rise again on firmer ground, wiser and more at peace with yourself."},
    {19, u"You are a self-made man forced to stand on your own feet without any help of others. "
         u"In an earlier life power was used for selfish ends and the needs of others were "
         u"brushed aside. Now you must learn true independence, which is not the same as "
         u"standing alone. Pride may keep you from asking for help even when it is offered "
         u"freely. The lesson is to value the people around you, share your success, and see "
         u"that strength grows when it serves more than your own ambition."},
}};

// Returned by karmicDebtDescription for every number without a row in DebtDescriptions, 0
// included.
constexpr QStringView NoDebt = u"There is no Karmic Debt in your name and date of birth.";

// The description table doubles as the list of debt numbers, so the numbers that count as a debt
// and the numbers that have a description can never differ.
bool isDebtNumber(qint64 number)
{
    return std::any_of(DebtDescriptions.begin(), DebtDescriptions.end(),
                       [number](const auto &row) { return row.first == number; });
}

} // namespace

QString karmicDebtExplanation()
{
    return DebtExplanation.toString();
}

QString karmicDebtHeadline(int debtNumber)
{
    return QStringLiteral("Karmic Debt Number: ") + QString::number(debtNumber);
}

int karmicDebtNumber(const NameNumbers &numbers, int birthDay)
{
    int debt = 0;
    // Casting birthDay gives all four values one type, which a braced list in a range-for needs.
    // Example: with destiny 13 and birthDay 19, both match, but 19 is tested last and is returned.
    for (const qint64 tested :
         {numbers.destiny, numbers.soulUrge, numbers.innerDream, qint64(birthDay)}) {
        if (isDebtNumber(tested))
            debt = int(tested);
    }
    return debt;
}

QString karmicDebtDescription(int debtNumber)
{
    // A linear search over the four rows; the first row whose number equals debtNumber supplies
    // the text.
    for (const auto &[number, description] : DebtDescriptions) {
        if (number == debtNumber)
            return description.toString();
    }
    return NoDebt.toString();
}

QList<Paragraph> karmicDebtParagraphs(const QString &name, int debtNumber)
{
    using Role = Paragraph::Role;
    // Example: for debtNumber 16 and an empty counted line, the list is the headline, the
    // explanation and the 16 description; for 0 it is the headline and the no-debt sentence.
    QList<Paragraph> paragraphs{{Role::Text, karmicDebtHeadline(debtNumber)}};
    // countedAsLine gives an empty string when there is nothing to show, and then no paragraph is
    // added for it.
    if (const QString counted = countedAsLine(name); !counted.isEmpty())
        paragraphs.append({Role::Text, counted});
    if (isDebtNumber(debtNumber))
        paragraphs.append({Role::Text, karmicDebtExplanation()});
    paragraphs.append({Role::Text, karmicDebtDescription(debtNumber)});
    return paragraphs;
}

// The heading and the line of letters counted stand together; each other paragraph is followed
// by an empty line.
QString karmicDebtReading(const QString &name, int debtNumber)
{
    const QString twoBreaks = CrLf + CrLf;
    QString text = karmicDebtHeadline(debtNumber);
    if (const QString counted = countedAsLine(name); !counted.isEmpty())
        text += CrLf + counted;
    text += twoBreaks;
    if (isDebtNumber(debtNumber))
        text += karmicDebtExplanation() + twoBreaks;
    text += karmicDebtDescription(debtNumber) + twoBreaks;
    // A second pair after the description's own breaks leaves the whole text ending in four CrLf.
    text += twoBreaks;
    return text;
}

} // namespace Lumo
