/*
 * Turns a name and a date of birth into a Karmic Astrology reading, then lays that reading out as
 * paragraphs or plain text. nodeReading looks up the North Node sign for the date, copies that
 * sign's row of texts and collects the sign changes on that day. When the date has no sign, nodes
 * and changes stay empty. nodeParagraphs and nodeReadingText only read the finished reading.
 */
#include "nodereading.h"

#include "lunarnodes.h"

namespace Lumo {

QString NodeReading::northSign() const
{
    // Empty when the date had no sign; otherwise the North sign comes from northNodeName and the
    // South sign from signName.
    return nodes ? northNodeName(nodes->north) : QString();
}

QString NodeReading::southSign() const
{
    return nodes ? signName(nodes->south) : QString();
}

NodeReading nodeReading(const QString &name, const QDate &birthDate)
{
    // Starts with no sign and no changes, which is what the reading keeps when northNodeSign gives
    // nothing.
    NodeReading reading{name, birthDate, std::nullopt, {}};
    if (const std::optional<Zodiac::Sign> north = northNodeSign(birthDate)) {
        // nodeSignTexts returns a reference into a static table; assigning it to the optional
        // copies the row into the reading.
        reading.nodes = nodeSignTexts(*north);
        reading.changes = changesOnDay(northNodeMoments(), birthDate);
    }
    return reading;
}

QString nodeChangeText(const SignChangeMoment &change)
{
    return signChangeText(u"the North Node", u"North Node sign", change);
}

QList<Paragraph> nodeParagraphs(const NodeReading &reading)
{
    using Role = Paragraph::Role;
    const NodeSignTexts noTexts{};
    // A reading without a sign still gets both node sections, with an empty sign and empty
    // keywords; its empty description is left out.
    const NodeSignTexts &texts = reading.nodes ? *reading.nodes : noTexts;
    QList<Paragraph> paragraphs;
    // Adds four paragraphs for a node, or five when it has a description.
    const auto node = [&paragraphs](const QString &name, QStringView explanation,
                                    const QString &placedIn, const QString &sign,
                                    QStringView keywords, QStringView description) {
        paragraphs.append({Role::Subheading, name});
        paragraphs.append({Role::Text, explanation.toString()});
        paragraphs.append({Role::Captioned, placedIn, sign});
        paragraphs.append({Role::Captioned, QStringLiteral("Keywords"), keywords.toString()});
        if (!description.isEmpty())
            paragraphs.append({Role::Text, description.toString()});
    };
    node(QStringLiteral("North Node"), northNodeExplanation(),
         QStringLiteral("Your North Node Is Placed In"), reading.northSign(), texts.northKeywords,
         texts.northDescription);
    node(QStringLiteral("South Node"), southNodeExplanation(),
         QStringLiteral("Your South Node Is Placed In"), reading.southSign(), texts.southKeywords,
         texts.southDescription);
    // One paragraph for each change, after both nodes.
    for (const SignChangeMoment &change : reading.changes)
        paragraphs.append({Role::Text, nodeChangeText(change)});
    return paragraphs;
}

QString nodeReadingText(const NodeReading &reading)
{
    QList<Paragraph> paragraphs{{Paragraph::Role::Title, astrologyHeading().toString()},
                                {Paragraph::Role::Text, astrologyIntroduction().toString()}};
    paragraphs.append(nodeParagraphs(reading));
    return plainText(paragraphs);
}

} // namespace Lumo
