#pragma once

#include <QList>
#include <QString>

namespace Lumo {

struct KarmicProfile;

// One paragraph of a Karmic Profile and the part it plays in the document.
struct ProfileParagraph
{
    enum class Role {
        Person,    // the person's full name, at the top
        Reading,   // the heading of a reading, named as its button on the main window
        Part,      // the heading of a part of a reading: the North Node, the South Node
        Text,      // a paragraph of a reading
        Number,    // a karmic lesson's number, above its lesson
        Captioned, // a caption and its value (a sign, keywords), written "caption: value"
    };
    Role role;
    QString text;
    // What a captioned paragraph names, shown in the readings' red.
    QString value{};

    bool operator==(const ProfileParagraph &) const = default;
};

// The profile paragraph by paragraph: at the top the person's full name and date of birth; then
// the five readings, each under its heading, in the order of the main window's buttons: the North
// and the South Node (each under a heading of its own), the Karmic Debt Number, the Karmic Lesson
// Number, the Zodiac Soulmate Sign and the Zodiac Spiritual Sign. Each says what the reading's own
// display page shows.
QList<ProfileParagraph> profileParagraphs(const KarmicProfile &profile);

// The profile as plain text, as its window shows it: a line for each paragraph.
QString profileText(const KarmicProfile &profile);

} // namespace Lumo
