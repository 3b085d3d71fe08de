/*
 * Turns a local date, time and IANA zone into Universal Time. momentsAt gathers the offsets the
 * zone has from a day before to a day after the time read as UT, and keeps each offset that really
 * holds at the instant it gives. dayStartOf uses it to find where a local day begins. birthMoment
 * puts these together, refusing an unknown zone, or a skipped time with the message gapRefusal
 * builds. birthMomentText words a known moment for the profile.
 */
#include "birthmoment.h"

#include <QLocale>
#include <QTimeZone>

#include <algorithm>

namespace Lumo {

namespace {

constexpr int SecondsPerDay = 24 * 60 * 60;

QString timeText(const QTime &time)
{
    return time.toString(QStringLiteral("HH:mm"));
}

QString dateText(const QDate &date)
{
    return QLocale::c().toString(date, QStringLiteral("d MMMM yyyy"));
}

// Every moment in UT whose local time in the zone is this date and time: none in a gap the clocks
// skipped, two in an hour they repeated.
QList<QDateTime> momentsAt(const QDate &date, const QTime &time, const QTimeZone &zone)
{
    // The local fields read as if they were UT, giving a reference instant near the answer.
    const QDateTime asIfUtc(date, time, Qt::UTC);
    QList<int> offsets;
    // Each offset the zone has a day before, at, and a day after that instant, with duplicates
    // dropped.
    for (const int shift : {-SecondsPerDay, 0, SecondsPerDay}) {
        const int offset = zone.offsetFromUtc(asIfUtc.addSecs(shift));
        if (!offsets.contains(offset))
            offsets.append(offset);
    }
    QList<QDateTime> moments;
    for (const int offset : std::as_const(offsets)) {
        // Local minus offset is UT: 14:20 at +3600 gives 13:20 UT, kept only if the zone is at
        // +3600 then. A repeated hour passes with two offsets, and a skipped one with none.
        const QDateTime moment = asIfUtc.addSecs(-offset);
        if (zone.offsetFromUtc(moment) == offset && !moments.contains(moment))
            moments.append(moment);
    }
    // Earliest first, so constFirst is the earlier of two.
    std::sort(moments.begin(), moments.end());
    return moments;
}

// The first moment in UT of the local day: its midnight, or the first time after midnight that
// the clocks showed where they skipped midnight.
QDateTime dayStartOf(const QDate &date, const QTimeZone &zone)
{
    // Tries quarter hours from midnight until a local time exists; if none does, midnight read as
    // UT is returned.
    for (int minutes = 0; minutes < 24 * 60; minutes += 15) {
        const QList<QDateTime> moments = momentsAt(date, QTime(0, 0).addSecs(minutes * 60), zone);
        if (!moments.isEmpty())
            return moments.constFirst();
    }
    return QDateTime(date, QTime(0, 0), Qt::UTC);
}

QString gapRefusal(const QDate &date, const QTime &time, const QTimeZone &zone,
                   const QByteArray &zoneId)
{
    const QDateTime asIfUtc(date, time, Qt::UTC);
    // The offset a day earlier stands for the offset before the clocks jumped.
    const int before = zone.offsetFromUtc(asIfUtc.addSecs(-SecondsPerDay));
    // The time read under the old offset gives the UT instant; one second is added so that a
    // change at exactly that instant is still found.
    const QTimeZone::OffsetData change = zone.previousTransition(asIfUtc.addSecs(-before + 1));
    // The transition's instant shown on the old and the new clocks. For example, a change at 01:00
    // UT from +3600 to +7200 gives from 02:00 to 03:00.
    const QTime from = change.atUtc.addSecs(before).time();
    const QTime to = change.atUtc.addSecs(change.offsetFromUtc).time();
    return QStringLiteral("There was no %1 on %2 in %3: the clocks went forward from %4 to %5. "
                          "Please Enter the time of birth as the clocks showed it.")
        .arg(timeText(time), dateText(date), QString::fromLatin1(zoneId), timeText(from),
             timeText(to));
}

} // namespace

BirthMomentResult birthMoment(const QDate &date, const QTime &time, const QByteArray &zoneId)
{
    // An empty id means UT.
    const QTimeZone zone = zoneId.isEmpty() ? QTimeZone::utc() : QTimeZone(zoneId);
    if (!zone.isValid())
        return {std::nullopt,
                QStringLiteral("Please Choose the Time Zone from the list: \"%1\" is not a time "
                               "zone the program knows.")
                    .arg(QString::fromUtf8(zoneId))};
    BirthMoment moment;
    // The span of the day is set even when the time is not known.
    moment.dayStart = dayStartOf(date, zone);
    moment.dayEnd = dayStartOf(date.addDays(1), zone);
    if (time.isValid()) {
        const QList<QDateTime> moments = momentsAt(date, time, zone);
        // No moment means the clocks skipped this time that day.
        if (moments.isEmpty())
            return {std::nullopt, gapRefusal(date, time, zone, zoneId)};
        // The earlier of two moments is taken; repeated records that there were two.
        moment.utc = moments.constFirst();
        moment.repeated = moments.size() > 1;
    }
    return {moment, QString()};
}

QString birthMomentText(const QDate &date, const QTime &time, const QByteArray &zoneId,
                        const BirthMoment &moment)
{
    // With no known moment there is nothing to say.
    if (!moment.utc)
        return QString();
    const QString zone = zoneId.isEmpty() ? QStringLiteral("UT") : QString::fromLatin1(zoneId);
    QString text = QStringLiteral("The signs are for %1 at %2 in %3 (%4 UT).")
                       .arg(dateText(date), timeText(time), zone, timeText(moment.utc->time()));
    if (moment.repeated)
        text += QStringLiteral(" The clocks showed %1 twice that day, as they went back; the "
                               "signs are for the first time.")
                    .arg(timeText(time));
    return text;
}

} // namespace Lumo
