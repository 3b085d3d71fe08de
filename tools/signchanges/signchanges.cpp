// lumo_signchanges BODY: writes to standard output the compiled-in table of the days on which
// BODY's sign changes outside the reading's own table, from 1 January 1900 to 31 December 2100.
// BODY is node (the true North Node), juno or neptune. The sign is that of the geocentric
// tropical ecliptic longitude at 00:00 UT of the day, from the Swiss Ephemeris.
//
// Each table starts with the sign on the first computed day of each stretch outside the
// reading's own table, followed by the changes in that stretch, so a lookup finds the sign of a
// day by a binary search: the last row on or before the day.
//
// lumo_signchanges BODY-moments: writes the table of the moments of every change of BODY's sign
// from 1900-01-01 00:00 UT to 2101-01-01 00:00 UT, to the minute, with the same sign: each
// crossing of a boundary is a row of its own, also where the node crosses back and forth.

#include <swephexp.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Day
{
    int year;
    int month;
    int day;
};

struct Body
{
    const char *name;
    int planet;
    // The reading's own table covers tableFirst to tableLast.
    Day tableFirst;
    Day tableLast;
    // The node's sign wobbles back and forth as it reaches a boundary; its table keeps the first
    // crossing and counts everything within this many days of it as that one change.
    int clusterDays;
    const char *readingFile;
    const char *title;
    // The step of the scan for the moments, which misses a visit to a sign shorter than the step.
    // A short visit needs a standstill just past a boundary: from 1900 to 2100 no standstill of
    // the node is near enough to a boundary for a visit shorter than 9 hours, of Juno than 7
    // days, of Neptune than 24 days (the shortest visits are 28 hours, 7 days and 44 days).
    int scanMinutes;
};

// clang-format off
const Body bodies[] = {
    {"node",    SE_TRUE_NODE, {1940, 1, 1}, {2009, 12, 31}, 60, "lunarnodes.cpp",
     "the true North Node", 60},
    {"juno",    SE_JUNO,      {1930, 1, 1}, {2012, 12, 31}, 0,  "junosigns.cpp",
     "Juno",                6 * 60},
    {"neptune", SE_NEPTUNE,   {1900, 1, 1}, {2024, 12, 31}, 0,  "neptunesigns.cpp",
     "Neptune",             6 * 60},
};
// clang-format on

const char *const signNames[] = {"Aries",       "Taurus",    "Gemini",   "Cancer",
                                 "Leo",         "Virgo",     "Libra",    "Scorpio",
                                 "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

constexpr Day FirstDay{1900, 1, 1};
constexpr Day LastDay{2100, 12, 31};
constexpr int MinutesPerDay = 24 * 60;

// Julian day number of a day at 00:00 UT.
double midnight(const Day &day)
{
    return swe_julday(day.year, day.month, day.day, 0.0, SE_GREG_CAL);
}

Day dayOf(double julianDay)
{
    int year = 0;
    int month = 0;
    int day = 0;
    double hour = 0;
    swe_revjul(julianDay, SE_GREG_CAL, &year, &month, &day, &hour);
    return {year, month, day};
}

// The sign (0 = Aries) at julianDay; exits on any error, which is never a sign.
int signAt(int planet, double julianDay)
{
    double position[6] = {};
    char error[AS_MAXCH] = {};
    const int32 flags = swe_calc_ut(julianDay, planet, SEFLG_SWIEPH, position, error);
    if (flags < 0 || (flags & SEFLG_SWIEPH) == 0) {
        std::fprintf(stderr, "lumo_signchanges: no Swiss Ephemeris position: %s\n", error);
        std::exit(1);
    }
    return int(position[0] / 30.0) % 12;
}

struct Change
{
    double julianDay;
    int sign;
};

// The sign on FirstDay and every change after it, one row per change.
std::vector<Change> dailyChanges(const Body &body)
{
    std::vector<Change> changes;
    const double last = midnight(LastDay);
    for (double julianDay = midnight(FirstDay); julianDay <= last; julianDay += 1.0) {
        const int sign = signAt(body.planet, julianDay);
        if (changes.empty() || changes.back().sign != sign)
            changes.push_back({julianDay, sign});
    }
    return changes;
}

// Merges every run of changes that starts within clusterDays of a first crossing into that
// crossing, with the sign the run ends in; a run that ends where it began is no change.
std::vector<Change> clustered(const std::vector<Change> &changes, int clusterDays)
{
    std::vector<Change> merged;
    for (size_t i = 0; i < changes.size();) {
        size_t end = i;
        while (i > 0 && end + 1 < changes.size() &&
               changes[end + 1].julianDay - changes[i].julianDay <= clusterDays)
            ++end;
        if (merged.empty() || merged.back().sign != changes[end].sign)
            merged.push_back({changes[i].julianDay, changes[end].sign});
        i = end + 1;
    }
    return merged;
}

int signOn(const std::vector<Change> &changes, double julianDay)
{
    int sign = changes.front().sign;
    for (const Change &change : changes) {
        if (change.julianDay > julianDay)
            break;
        sign = change.sign;
    }
    return sign;
}

void printRow(double julianDay, int sign)
{
    const Day day = dayOf(julianDay);
    std::printf("    {%d, %d, %d, %s},\n", day.year, day.month, day.day, signNames[sign]);
}

// The rows for firstDay to lastDay: the sign on firstDay, then each change after it.
void printStretch(const std::vector<Change> &changes, double firstDay, double lastDay)
{
    if (firstDay > lastDay)
        return;
    printRow(firstDay, signOn(changes, firstDay));
    for (const Change &change : changes) {
        if (change.julianDay > firstDay && change.julianDay <= lastDay)
            printRow(change.julianDay, change.sign);
    }
}

void printTable(const Body &body)
{
    const std::vector<Change> changes = clustered(dailyChanges(body), body.clusterDays);
    std::printf("// Written by lumo_signchanges %s (tools/signchanges); do not edit.\n", body.name);
    std::printf("// The days on which the sign changes outside the table in %s, 1900 to 2100:\n",
                body.readingFile);
    std::printf("// year, month, day, the sign from that day on.\n");
    printStretch(changes, midnight(FirstDay), midnight(body.tableFirst) - 1);
    printStretch(changes, midnight(body.tableLast) + 1, midnight(LastDay));
}

// The minutes from 00:00 UT of FirstDay to 00:00 UT of the day after LastDay.
int lastMinute()
{
    return int(midnight(LastDay) + 1.0 - midnight(FirstDay)) * MinutesPerDay;
}

struct Moment
{
    int year;
    int month;
    int day;
    int hour;
    int minute;
};

// The whole minute `minutes` after 00:00 UT of FirstDay.
Moment momentOf(int minutes)
{
    const Day day = dayOf(midnight(FirstDay) + minutes / MinutesPerDay);
    const int minuteOfDay = minutes % MinutesPerDay;
    return {day.year, day.month, day.day, minuteOfDay / 60, minuteOfDay % 60};
}

// The sign at a whole minute. Its Julian day comes from the calendar date and time, as a reader
// of the table computes it, so that both get the same position to the last bit.
int signAtMinute(int planet, int minutes)
{
    const Moment moment = momentOf(minutes);
    return signAt(planet, swe_julday(moment.year, moment.month, moment.day,
                                     moment.hour + moment.minute / 60.0, SE_GREG_CAL));
}

struct MomentChange
{
    int minutes; // the first whole minute in sign `to`
    int from;
    int to;
};

// Every change of sign: a scan by the body's step, and between two scanned minutes of different
// signs a bisection to the first minute out of the earlier sign, from which the scan goes on.
std::vector<MomentChange> momentChanges(const Body &body)
{
    std::vector<MomentChange> changes;
    const int last = lastMinute();
    int before = 0;
    int sign = signAtMinute(body.planet, before);
    while (before < last) {
        const int after = std::min(before + body.scanMinutes, last);
        if (signAtMinute(body.planet, after) == sign) {
            before = after;
            continue;
        }
        int inSign = before;
        int outOfSign = after;
        while (outOfSign - inSign > 1) {
            const int middle = inSign + (outOfSign - inSign) / 2;
            if (signAtMinute(body.planet, middle) == sign)
                inSign = middle;
            else
                outOfSign = middle;
        }
        const int to = signAtMinute(body.planet, outOfSign);
        changes.push_back({outOfSign, sign, to});
        before = outOfSign;
        sign = to;
    }
    return changes;
}

void printMomentTable(const Body &body)
{
    std::printf("// Written by lumo_signchanges %s-moments (tools/signchanges); do not edit.\n",
                body.name);
    std::printf("// Every change of the sign of %s, 1900-01-01 00:00 to 2101-01-01 00:00 UT:\n",
                body.title);
    std::printf(
        "// year, month, day, hour, minute (UT) of the first whole minute in the new sign,\n"
        "// the sign before, the sign from then on.\n");
    for (const MomentChange &change : momentChanges(body)) {
        const Moment at = momentOf(change.minutes);
        std::printf("    {%d, %d, %d, %d, %d, %s, %s},\n", at.year, at.month, at.day, at.hour,
                    at.minute, signNames[change.from], signNames[change.to]);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    const std::string command = argc == 2 ? argv[1] : "";
    for (const Body &body : bodies) {
        const bool days = command == body.name;
        const bool moments = command == std::string(body.name) + "-moments";
        if (!days && !moments)
            continue;
        swe_set_ephe_path(const_cast<char *>(LUMO_SWE_EPHE_PATH));
        if (days)
            printTable(body);
        else
            printMomentTable(body);
        swe_close();
        return 0;
    }
    std::fprintf(stderr, "usage: lumo_signchanges node|juno|neptune[-moments]\n");
    return 2;
}
