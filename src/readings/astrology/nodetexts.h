#pragma once

#include "common/names.h"

#include <QString>
#include <QStringView>

#include <array>

namespace Lumo {

// What the Karmic Astrology reading shows for one North Node sign: the opposite South Node sign,
// a keyword phrase and a one-paragraph description for each node.
struct NodeSignTexts
{
    Zodiac::Sign north;
    Zodiac::Sign south;
    QStringView northKeywords;
    QStringView southKeywords;
    QStringView northDescription;
    QStringView southDescription;
};

// The row of a North Node sign; every sign has one.
const NodeSignTexts &nodeSignTexts(Zodiac::Sign north);

// A North Node sign as the reading shows it: its name, but "Aquarious" for Aquarius. The South
// Node shows the plain sign name.
QString northNodeName(Zodiac::Sign north);

// The heading of the reading's display page and what it says of the nodes below it.
QStringView astrologyHeading();
QStringView astrologyIntroduction();

// What the North and the South Node stand for, shown above each node's sign and in the report.
QStringView northNodeExplanation();
QStringView southNodeExplanation();

// All twelve rows in display order: Libra, Virgo, Leo, Cancer, Gemini, Taurus, Aries, Pisces,
// Aquarius, Capricorn, Sagittarius, Scorpio.
const std::array<NodeSignTexts, 12> &allNodeSignTexts();

} // namespace Lumo
