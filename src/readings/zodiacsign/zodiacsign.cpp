/*
 * Defines the two zodiac sign readings as data. Each pairs its page captions with the function
 * that finds the body's sign on a date, the function that describes a sign, the body's name and
 * its table of change moments. zodiacSignParagraphs lays out a result as paragraphs, with the
 * placement caption paired with the sign name. zodiacSignText turns that into plain text under the
 * frame caption, splitting the captioned paragraph into two lines.
 */
#include "zodiacsign.h"

namespace Lumo {

// The "&" in the find caption marks the mnemonic letter on the Next button and the File menu item
// that both use this text.
const ZodiacSignReading ZodiacSoulmateSign{
    .captions = {.title = QStringLiteral("Lumo Zodiac Soulmate Sign"),
                 .intro = QStringLiteral(
                     "Lumo Zodiac Soulmate Sign describes your characteristics based on the "
                     "placement of Juno in your birth chart. Juno is an asteroid which is "
                     "considered to be responsible for your long lasting relationships, romantic "
                     "as well as business. This sign helps identify yourself and the kind of "
                     "partner who would best suit you in a relationship"),
                 .find = QStringLiteral("Find My Zodiac &Soulmate Sign"),
                 .frame = QStringLiteral("Zodiac Soulmate Sign"),
                 .knownAs = QStringLiteral("Juno is known as the Soulmate Asteroid"),
                 .placedIn = QStringLiteral("Juno in your Chart is Placed in")},
    .signOn = junoSign,
    .describe = describeSoulmateSign,
    .body = QStringLiteral("Juno"),
    .moments = junoMoments};

const ZodiacSignReading ZodiacSpiritualSign{
    .captions = {.title = QStringLiteral("Lumo Zodiac Spiritual Sign"),
                 .intro = QStringLiteral(
                     "Lumo Zodiac Spiritual Sign describes your characteristics based on the "
                     "placement of Neptune in your birth chart. Neptune is a modern planet which "
                     "is considered to be the planet of Spirituality. This sign describes about "
                     "your intuition, imagination and spiritual conquests in life."),
                 .find = QStringLiteral("Find My Zodiac &Spiritual Sign"),
                 .frame = QStringLiteral("Zodiac Spiritual Sign"),
                 .knownAs = QStringLiteral("Neptune is known as the Planet of Spirituality"),
                 .placedIn = QStringLiteral("Neptune in Your Chart is Placed in")},
    .signOn = neptuneSign,
    .describe = describeSpiritualSign,
    .body = QStringLiteral("Neptune"),
    .moments = neptuneMoments};

QString zodiacSignChangeText(const ZodiacSignReading &reading, const SignChangeMoment &change)
{
    // The body's name is passed twice, once alone and once with " sign" appended, for example
    // "Juno" and "Juno sign".
    return signChangeText(reading.body, reading.body + QStringLiteral(" sign"), change);
}

QList<Paragraph> zodiacSignParagraphs(const ZodiacSignReading &reading,
                                      std::optional<Zodiac::Sign> sign,
                                      const QList<SignChangeMoment> &changes)
{
    using Role = Paragraph::Role;
    const ZodiacSignReading::Captions &captions = reading.captions;
    QList<Paragraph> paragraphs{
        {Role::Text, captions.knownAs},
        {Role::Captioned, captions.placedIn, sign ? signName(*sign) : QString()}};
    if (sign)
        paragraphs.append({Role::Text, reading.describe(*sign)});
    // One paragraph per change, after the description, in the same order SignDisplayPage lists
    // them.
    for (const SignChangeMoment &change : changes)
        paragraphs.append({Role::Text, zodiacSignChangeText(reading, change)});
    return paragraphs;
}

QString zodiacSignText(const ZodiacSignReading &reading, std::optional<Zodiac::Sign> sign,
                       const QList<SignChangeMoment> &changes)
{
    // The page shows the sign below its caption, not beside it.
    QList<Paragraph> paragraphs{{Paragraph::Role::Title, reading.captions.frame}};
    for (const Paragraph &paragraph : zodiacSignParagraphs(reading, sign, changes)) {
        // Only the Captioned paragraph is rewritten. For example, "Juno in your Chart is Placed
        // in" with "Leo" becomes two Text paragraphs, the second empty when there is no sign.
        if (paragraph.role != Paragraph::Role::Captioned) {
            paragraphs.append(paragraph);
            continue;
        }
        paragraphs.append({Paragraph::Role::Text, paragraph.text});
        paragraphs.append({Paragraph::Role::Text, paragraph.value});
    }
    // The whole text starts with the frame caption as its title, such as "Zodiac Soulmate Sign".
    return plainText(paragraphs);
}

} // namespace Lumo
