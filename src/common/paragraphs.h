#pragma once

#include <QList>
#include <QString>

namespace Lumo {

// One paragraph of a document the program writes (a Karmic Profile, a printed reading), and the
// part it plays in it.
struct Paragraph
{
    enum class Role {
        Title,      // what the document is, at its top
        Heading,    // the heading of a part
        Subheading, // the heading of a part of a part
        Text,       // plain text
        Strong,     // a short text that stands out, such as a karmic lesson's number
        Captioned,  // a caption and its value (a sign, keywords), written "caption: value"
    };
    Role role;
    QString text;
    // What a captioned paragraph names, shown emphasised.
    QString value{};

    bool operator==(const Paragraph &) const = default;
};

// The paragraphs as plain text: a line for each paragraph, a caption and its value as
// "caption: value".
inline QString plainText(const QList<Paragraph> &paragraphs)
{
    QStringList lines;
    for (const Paragraph &paragraph : paragraphs) {
        lines.append(paragraph.role == Paragraph::Role::Captioned
                         ? paragraph.text + QStringLiteral(": ") + paragraph.value
                         : paragraph.text);
    }
    return lines.join(u'\n');
}

} // namespace Lumo
