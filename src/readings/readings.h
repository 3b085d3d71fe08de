#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <optional>

namespace Lumo {

// The readings the program gives, in the order of the main window's reading buttons, and last the
// Karmic Profile, which gives all five for one person.
enum class Reading {
    KarmicAstrology,
    KarmicDebtNumber,
    KarmicLessonNumber,
    ZodiacSoulmateSign,
    ZodiacSpiritualSign,
    KarmicProfile,
};

// What tells the readings apart outside their pages: how the command line names them, how the
// main window shows them and how their pages are known.
struct ReadingKind
{
    Reading reading;
    // The reading's word on the command line: "astrology".
    QStringView word;
    // Its caption on the main window and its heading in the Karmic Profile: "Karmic Astrology".
    QStringView caption;
    // The colour of its line on the main window's start panel, as 0xRRGGBB.
    quint32 startPanelColour;
    // Ctrl and this digit open it.
    int shortcutDigit;
    // Opening it asks whether to look for an update, at most once a fortnight.
    bool remindsUpdate;
    // The years of birth its lists offer.
    int firstYear;
    int lastYear;
    // What it says of a date that is no calendar date: a day past the end of February, and the
    // 31st of a month of 30 days.
    QStringView februaryMessage;
    QStringView thirtyFirstMessage;
    // The object names of its input page and its display page.
    QStringView inputPage;
    QStringView displayPage;
};

// Every reading, in the order of the enumeration.
const std::array<ReadingKind, 6> &readingKinds();
const ReadingKind &readingKind(Reading reading);

// The reading the command line names by the word, compared exactly; nothing for any other word.
std::optional<Reading> readingNamed(QStringView word);

} // namespace Lumo
