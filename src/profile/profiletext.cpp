/*
 * Builds the profile as a list of role-tagged paragraphs, from which both the plain text here and
 * the profile's document are produced, each reading kept under its own heading.
 */
#include "profiletext.h"

#include "karmicprofile.h"
#include "readings/astrology/nodereading.h"
#include "readings/numerology/karmicdebt.h"
#include "readings/numerology/karmiclessons.h"
#include "readings/readings.h"
#include "readings/zodiacsign/zodiacsign.h"

namespace Lumo {

QList<Paragraph> profileParagraphs(const KarmicProfile &profile)
{
    using Role = Paragraph::Role;
    const Person &person = profile.person;
    QList<Paragraph> paragraphs{
        {Role::Title, person.fullName()},
        {Role::Text, QStringLiteral("Date Of Birth: ") + birthDateText(person.birthDate)}};
    // The birth-moment line appears only when the profile carries one; with an empty momentText,
    // the date line is followed directly by the first reading's heading.
    if (!profile.momentText.isEmpty())
        paragraphs.append({Role::Text, profile.momentText});
    // Appends a heading taken from the reading's caption, then the reading's own paragraphs; the
    // order of the calls below fixes the order of the readings in the profile.
    const auto reading = [&paragraphs](Reading shown, const QList<Paragraph> &itsParagraphs) {
        paragraphs.append({Role::Heading, readingKind(shown).caption.toString()});
        paragraphs.append(itsParagraphs);
    };
    reading(Reading::KarmicAstrology, nodeParagraphs(profile.nodes));
    reading(Reading::KarmicDebtNumber, karmicDebtParagraphs(person.fullName(), profile.debtNumber));
    reading(Reading::KarmicLessonNumber, karmicLessonParagraphs(person.fullName()));
    reading(Reading::ZodiacSoulmateSign,
            zodiacSignParagraphs(ZodiacSoulmateSign, profile.soulmateSign, profile.junoChanges));
    reading(
        Reading::ZodiacSpiritualSign,
        zodiacSignParagraphs(ZodiacSpiritualSign, profile.spiritualSign, profile.neptuneChanges));
    return paragraphs;
}

QString profileText(const KarmicProfile &profile)
{
    return plainText(profileParagraphs(profile));
}

} // namespace Lumo
