/*
 * Holds the one table of facts about each reading, indexed by the Reading enumeration, and two
 * lookups into it: by enumerator and by command-line word.
 */
#include "readings.h"

#include <algorithm>

namespace Lumo {

namespace {

// Colours are written as 0xRRGGBB, as ReadingKind::startPanelColour expects; Karmic Astrology and
// Karmic Profile share yellow.
constexpr quint32 Yellow = 0xffff00, Cyan = 0x00ffff, Green = 0x00ff00, Red = 0xff0000,
                  Magenta = 0xff00ff;

// The first pair differs only in the case of "Of"/"of", and the second only in the space before
// "!"; each text is kept exactly as written.
constexpr QStringView DateOfBirthMessage = u"Please Enter Correct Date Of Birth !";
constexpr QStringView DateOfBirthThirtyFirstMessage = u"Please Enter Correct Date of Birth !";
constexpr QStringView DateOrMonthMessage = u"Please Enter Correct Date Or Month!";
constexpr QStringView DateOrMonthThirtyFirstMessage = u"Please Enter Correct Date Or Month !";

} // namespace

const std::array<ReadingKind, 6> &readingKinds()
{
    // Entries must stay in the order of the enumeration, because readingKind indexes this array by
    // the enumerator's value. The two numerology readings offer years only up to 2050, the others
    // up to 2100, and only Karmic Astrology uses the "Date Of Birth" messages.
    static constexpr std::array<ReadingKind, 6> kinds{{
        {Reading::KarmicAstrology, u"astrology", u"Karmic Astrology", Yellow, 1, true, 1900, 2100,
         DateOfBirthMessage, DateOfBirthThirtyFirstMessage, u"frmKarmicAstrologyMain",
         u"frmKarmicAstrologyDisplay"},
        {Reading::KarmicDebtNumber, u"debt", u"Karmic Debt Number", Cyan, 2, true, 1900, 2050,
         DateOrMonthMessage, DateOrMonthThirtyFirstMessage, u"frmKarmicDebtNumberMain",
         u"frmKarmicDebtNoDisplay"},
        {Reading::KarmicLessonNumber, u"lessons", u"Karmic Lesson Number", Green, 3, true, 1900,
         2050, DateOrMonthMessage, DateOrMonthThirtyFirstMessage, u"frmKarmicLessonNumberMain",
         u"frmKarmicLessionNoDisplay"},
        {Reading::ZodiacSoulmateSign, u"soulmate", u"Zodiac Soulmate Sign", Red, 4, false, 1900,
         2100, DateOrMonthMessage, DateOrMonthThirtyFirstMessage, u"frmZodiacSoulmateSignMain",
         u"frmZodiacSoulmateSignDisplay"},
        {Reading::ZodiacSpiritualSign, u"spiritual", u"Zodiac Spiritual Sign", Magenta, 5, false,
         1900, 2100, DateOrMonthMessage, DateOrMonthThirtyFirstMessage,
         u"frmZodiacSpiritualSignMain", u"frmZodiacSpiritualSignDisplay"},
        {Reading::KarmicProfile, u"profile", u"Karmic Profile", Yellow, 6, true, 1900, 2100,
         DateOrMonthMessage, DateOrMonthThirtyFirstMessage, u"frmKarmicProfileMain",
         u"frmKarmicProfileDisplay"},
    }};
    return kinds;
}

const ReadingKind &readingKind(Reading reading)
{
    // at() throws std::out_of_range for a value cast beyond the six entries instead of reading
    // past the array.
    return readingKinds().at(std::size_t(reading));
}

std::optional<Reading> readingNamed(QStringView word)
{
    const auto &kinds = readingKinds();
    // A linear search over six entries; the comparison is exact and case-sensitive, so "Astrology"
    // finds nothing.
    const auto kind = std::find_if(kinds.begin(), kinds.end(),
                                   [word](const ReadingKind &k) { return k.word == word; });
    if (kind == kinds.end())
        return std::nullopt;
    return kind->reading;
}

} // namespace Lumo
