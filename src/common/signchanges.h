#pragma once

#include "birthyears.h"
#include "names.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QTimeZone>

#include <algorithm>
#include <optional>
#include <span>
#include <tuple>

namespace Lumo {

// A day as year, month and day numbers, compared in that order. A caller that holds typed texts
// may pass numbers that make no calendar date (day 0, day 31 of April); they still compare.
using DayNumbers = std::tuple<int, int, int>;

// One row of a sign table: the body stands in sign from this day until the day before the next
// row's day. Every sign table of the program is a list of these rows in date order: the North
// Node, Juno and Neptune tables, and the computed tables outside them.
struct SignChange
{
    int year;
    int month;
    int day;
    Zodiac::Sign sign;

    constexpr DayNumbers firstDay() const { return {year, month, day}; }
};

// The sign of the last row on or before the day; nothing for a day before the first row.
constexpr std::optional<Zodiac::Sign> signOn(std::span<const SignChange> changes, DayNumbers day)
{
    const auto next = std::upper_bound(
        changes.begin(), changes.end(), day,
        [](const DayNumbers &value, const SignChange &row) { return value < row.firstDay(); });
    if (next == changes.begin())
        return std::nullopt;
    return std::prev(next)->sign;
}

// True when each row starts after the one before it, as the lookups need.
constexpr bool isInDateOrder(std::span<const SignChange> changes)
{
    return std::adjacent_find(changes.begin(), changes.end(),
                              [](const SignChange &a, const SignChange &b) {
                                  return !(a.firstDay() < b.firstDay());
                              }) == changes.end();
}

// One row of a table of the moments a body changes sign: at this whole minute of Universal Time
// the body has left sign `from` and stands in sign `to`; one minute earlier it was still in
// `from`. A table lists every change in time order, each row's `from` the previous row's `to`.
struct SignChangeMoment
{
    int year;
    int month;
    int day;
    int hour;
    int minute;
    Zodiac::Sign from;
    Zodiac::Sign to;

    constexpr std::tuple<int, int, int, int, int> when() const
    {
        return {year, month, day, hour, minute};
    }
};

// True when each moment comes after the one before it.
constexpr bool isInDateOrder(std::span<const SignChangeMoment> moments)
{
    return std::adjacent_find(moments.begin(), moments.end(),
                              [](const SignChangeMoment &a, const SignChangeMoment &b) {
                                  return !(a.when() < b.when());
                              }) == moments.end();
}

// A date and time to the minute in UTC, as year, month, day, hour and minute numbers, as a table
// of moments gives them.
inline std::tuple<int, int, int, int, int> minuteNumbers(const QDateTime &time)
{
    const QDateTime utc = time.toUTC();
    return {utc.date().year(), utc.date().month(), utc.date().day(), utc.time().hour(),
            utc.time().minute()};
}

// The changes among the moments from `from` up to (not including) `until`, in time order.
inline QList<SignChangeMoment> changesBetween(std::span<const SignChangeMoment> moments,
                                              const QDateTime &from, const QDateTime &until)
{
    const auto isBefore = [](const SignChangeMoment &moment, const auto &minute) {
        return moment.when() < minute;
    };
    const auto first =
        std::lower_bound(moments.begin(), moments.end(), minuteNumbers(from), isBefore);
    const auto end = std::lower_bound(first, moments.end(), minuteNumbers(until), isBefore);
    return QList<SignChangeMoment>(first, end);
}

// The changes among the moments that happen on the calendar day in Universal Time.
inline QList<SignChangeMoment> changesOnDay(std::span<const SignChangeMoment> moments,
                                            const QDate &day)
{
    const QDateTime start(day, QTime(0, 0), Qt::UTC);
    return changesBetween(moments, start, start.addDays(1));
}

// The sign at a moment that the moments span: the sign of the last change at or before it, or
// the first change's earlier sign before them all.
inline std::optional<Zodiac::Sign> signAt(std::span<const SignChangeMoment> moments,
                                          const QDateTime &time)
{
    if (moments.empty())
        return std::nullopt;
    const auto next = std::upper_bound(
        moments.begin(), moments.end(), minuteNumbers(time),
        [](const auto &minute, const SignChangeMoment &moment) { return minute < moment.when(); });
    return next == moments.begin() ? moments.front().from : std::prev(next)->to;
}

// The moment of a change as a date and time in UTC.
inline QDateTime changeTime(const SignChangeMoment &moment)
{
    return QDateTime(QDate(moment.year, moment.month, moment.day),
                     QTime(moment.hour, moment.minute), Qt::UTC);
}

// What a reading says of a change of sign on the day of birth, with both signs, since the person
// may have been born on either side of it: "On this day Juno moved from Leo into Virgo at 14:32
// Universal Time. If you were born before then, your Juno sign is Leo; from then on, it is
// Virgo." subject names the body in the sentence ("Juno", "the North Node"), signOf the sign
// it gives ("Juno sign").
QString signChangeText(QStringView subject, QStringView signOf, const SignChangeMoment &moment);

// A body's signs over the years of birth: the program's own table over its days (from its first
// row to lastDay) and, for every other day from 1900 to 2100, the table computed from the
// ephemeris.
struct SignTables
{
    std::span<const SignChange> table;
    DayNumbers lastDay;
    std::span<const SignChange> computed;

    constexpr bool covers(DayNumbers day) const
    {
        return !table.empty() && table.front().firstDay() <= day && day <= lastDay;
    }
};

// The sign of a valid date from 1 January 1900 to 31 December 2100: the program's table's inside
// its days, the computed one outside them. Nothing for any other date.
inline std::optional<Zodiac::Sign> signOn(const SignTables &tables, const QDate &date)
{
    if (!date.isValid() || date.year() < FirstBirthYear || date.year() > LastBirthYear)
        return std::nullopt;
    const DayNumbers day{date.year(), date.month(), date.day()};
    return signOn(tables.covers(day) ? tables.table : tables.computed, day);
}

} // namespace Lumo
