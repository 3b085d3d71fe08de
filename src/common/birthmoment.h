#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>

namespace Lumo {

// When a person was born, as far as it is known, in Universal Time: the moment, when the time of
// birth is known, and the span of the local day of birth.
struct BirthMoment
{
    // The moment of birth; nothing when the time is not known.
    std::optional<QDateTime> utc;
    // The local day of birth, from its first moment up to the first moment of the next day.
    QDateTime dayStart;
    QDateTime dayEnd;
    // The local time happened twice that day, as the clocks went back; utc is the earlier.
    bool repeated = false;
};

// The moment of birth, or why there is none: the message a person is shown.
struct BirthMomentResult
{
    std::optional<BirthMoment> moment;
    QString refusal;
};

// The moment of a birth on the date, at the time where it is valid (an invalid time: not known),
// in the time zone of the IANA id (empty: Universal Time). Daylight saving and historical offsets
// count. A time the clocks skipped that day, or a zone that is not known, is refused.
BirthMomentResult birthMoment(const QDate &date, const QTime &time, const QByteArray &zoneId);

// What the Karmic Profile says of a known moment of birth: "for 14 March 1985 at 14:20 in
// Europe/Madrid (13:20 UT)", and for a time that happened twice, that the earlier is taken.
QString birthMomentText(const QDate &date, const QTime &time, const QByteArray &zoneId,
                        const BirthMoment &moment);

} // namespace Lumo
