#include "common/names.h"
#include "common/signchanges.h"
#include "swesign.h"

#include <QTest>

#include <span>

using namespace Lumo;
using namespace Lumo::Testing;

namespace {

using namespace Zodiac;

constexpr SignChangeMoment nodeMoments[] = {
#include "readings/astrology/nodemoments.inc"
};
constexpr SignChangeMoment junoMoments[] = {
#include "readings/zodiacsign/junomoments.inc"
};
constexpr SignChangeMoment neptuneMoments[] = {
#include "readings/zodiacsign/neptunemoments.inc"
};

static_assert(isInDateOrder(nodeMoments));
static_assert(isInDateOrder(junoMoments));
static_assert(isInDateOrder(neptuneMoments));

constexpr double Minute = 1.0 / (24 * 60);

struct Body
{
    const char *name;
    int planet;
    std::span<const SignChangeMoment> moments;
    // The step of the scan for changes missing from the table. A scan misses only a visit to a
    // sign shorter than its step, which needs a standstill just past a boundary: from 1900 to
    // 2100 no standstill of the node is near enough to one for a visit under 9 hours, of Juno
    // for one under a week, of Neptune for one under 24 days.
    double scanDays;
};

const Body bodies[] = {
    {"node", SE_TRUE_NODE, nodeMoments, 3.0 / 24},
    {"juno", SE_JUNO, junoMoments, 1.0},
    {"neptune", SE_NEPTUNE, neptuneMoments, 1.0},
};

double firstJulianDay()
{
    return swe_julday(1900, 1, 1, 0.0, SE_GREG_CAL);
}

double lastJulianDay()
{
    return swe_julday(2101, 1, 1, 0.0, SE_GREG_CAL);
}

double julianDay(const SignChangeMoment &moment)
{
    return swe_julday(moment.year, moment.month, moment.day, moment.hour + moment.minute / 60.0,
                      SE_GREG_CAL);
}

QString signText(std::optional<int> sign)
{
    return sign ? signName(Sign(*sign)) : QStringLiteral("no sign");
}

QString utText(double julianDay)
{
    int year = 0;
    int month = 0;
    int day = 0;
    double hour = 0;
    swe_revjul(julianDay, SE_GREG_CAL, &year, &month, &day, &hour);
    const int minutes = qRound(hour * 60);
    return QString::asprintf("%04d-%02d-%02d %02d:%02d UT", year, month, day, minutes / 60,
                             minutes % 60);
}

DayNumbers dayOf(const SignChangeMoment &moment)
{
    return {moment.year, moment.month, moment.day};
}

// What is wrong with row i of a body's table: the ephemeris's sign the minute before the row's
// moment and at it are not its `from` and `to`, two different signs, or the row does not start
// from the sign the row before ends in. The empty text for a right row.
QString rowFault(const Body &body, size_t i)
{
    const SignChangeMoment &row = body.moments[i];
    const double at = julianDay(row);
    const QString moment =
        QStringLiteral("%1 %2 to %3").arg(utText(at), signName(row.from), signName(row.to));
    const std::optional<int> before = sweSignAt(body.planet, at - Minute);
    const std::optional<int> after = sweSignAt(body.planet, at);
    if (row.from == row.to || before != int(row.from) || after != int(row.to))
        return moment + QStringLiteral(": the ephemeris has %1 the minute before, %2 at it")
                            .arg(signText(before), signText(after));
    if (i > 0 && body.moments[i - 1].to != row.from)
        return moment +
               QStringLiteral(": the row before ends in %1").arg(signName(body.moments[i - 1].to));
    return {};
}

void addBodyRows()
{
    QTest::addColumn<int>("body");
    for (int i = 0; i < int(std::size(bodies)); ++i)
        QTest::newRow(bodies[i].name) << i;
}

} // namespace

// The tables of the moments of sign changes against the Swiss Ephemeris, 1900 to 2100.
class tst_SignMoments : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyMomentIsTheEphemerisChange_data() { addBodyRows(); }
    void everyMomentIsTheEphemerisChange();
    void noChangeIsMissing_data() { addBodyRows(); }
    void noChangeIsMissing();
};

// Each row is the first whole minute in its new sign, less than a minute after the ephemeris's
// crossing, and starts from the sign the row before ends in.
void tst_SignMoments::everyMomentIsTheEphemerisChange()
{
    QFETCH(int, body);
    const Body &tested = bodies[body];
    QStringList wrong;
    qsizetype days = 0;
    for (size_t i = 0; i < tested.moments.size(); ++i) {
        if (const QString fault = rowFault(tested, i); !fault.isEmpty())
            wrong << fault;
        days += i == 0 || dayOf(tested.moments[i - 1]) != dayOf(tested.moments[i]);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    QVERIFY(julianDay(tested.moments.front()) > firstJulianDay());
    QVERIFY(julianDay(tested.moments.back()) <= lastJulianDay());
    qInfo("%s: %lld changes on %lld days", tested.name, qlonglong(tested.moments.size()),
          qlonglong(days));
}

// At every scan point the ephemeris's sign is the table's: the `to` of the last row at or before
// the point, or the first row's `from` before any row.
void tst_SignMoments::noChangeIsMissing()
{
    QFETCH(int, body);
    const Body &tested = bodies[body];
    const std::span<const SignChangeMoment> moments = tested.moments;
    size_t next = 0; // the first row after the scan point
    for (qint64 step = 0;; ++step) {
        const double at = firstJulianDay() + double(step) * tested.scanDays;
        if (at > lastJulianDay())
            break;
        // A row holds from its own minute on; the half minute keeps a scan point on that minute
        // from being put before it by the rounding of a sum.
        while (next < moments.size() && julianDay(moments[next]) <= at + Minute / 2)
            ++next;
        const Sign expected = next == 0 ? moments.front().from : moments[next - 1].to;
        const std::optional<int> sign = sweSignAt(tested.planet, at);
        if (sign != int(expected)) {
            QFAIL(qPrintable(QStringLiteral("%1: the ephemeris has %2, the table %3")
                                 .arg(utText(at), signText(sign), signName(expected))));
        }
    }
}

QTEST_GUILESS_MAIN(tst_SignMoments)
#include "tst_signmoments.moc"
