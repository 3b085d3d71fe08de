#pragma once

#include "common/paragraphs.h"

#include <QList>
#include <QString>

namespace Lumo {

struct KarmicProfile;

// The profile paragraph by paragraph: its title is the person's full name, followed by the date of
// birth; then come the five readings, each under a heading named as its button on the main
// window, in the order of the buttons: the North and the South Node (each under a subheading),
// the Karmic Debt Number, the Karmic Lesson Number, the Zodiac Soulmate Sign and the Zodiac
// Spiritual Sign. Each says what the reading's own display page shows.
QList<Paragraph> profileParagraphs(const KarmicProfile &profile);

// The profile as plain text, as its window shows it: a line for each paragraph.
QString profileText(const KarmicProfile &profile);

} // namespace Lumo
