/*
 * Picks four random dates for each reading outside that reading's own table, and takes the sign
 * the Swiss Ephemeris gives for each one at 00:00 UT. It then drives the reading through the main
 * window fixture: it types a name, picks the date and presses Next. The test compares the display
 * page's sign labels, their descriptions and, for the node, the report text against that sign. The
 * data function builds the expected label-and-text pairs up front, so each row only replays the
 * input and reads the widgets.
 */
#include "readings/astrology/astrologydisplaypage.h"
#include "readings/astrology/reportdialog.h"
#include "support/mainwindowfixture.h"
#include "support/scripteddesktop.h"
#include "swesign.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTextEdit>

using namespace Lumo;
using namespace Lumo::Testing;

namespace {

const QStringList zodiacOrder{"Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
                              "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
const QStringList months{"January", "February", "March",     "April",   "May",      "June",
                         "July",    "August",   "September", "October", "November", "December"};

// The fixed seed of the random dates; printed so that a failure can be repeated.
constexpr quint32 Seed = 20261211;

// One reading with the Swiss Ephemeris body it is checked against, and the inclusive range of
// dates its own table covers; random dates inside that range are rejected.
struct DateReading
{
    const char *name;
    Reading reading;
    int planet;
    QDate tableFirst;
    QDate tableLast;
};

const DateReading readings[] = {
    {"node", Reading::KarmicAstrology, SE_TRUE_NODE, QDate(1940, 1, 1), QDate(2009, 12, 31)},
    {"juno", Reading::ZodiacSoulmateSign, SE_JUNO, QDate(1930, 1, 1), QDate(2012, 12, 31)},
    {"neptune", Reading::ZodiacSpiritualSign, SE_NEPTUNE, QDate(1900, 1, 1), QDate(2024, 12, 31)},
};

// The node crosses a boundary back and forth for a few weeks, and the reading keeps the first
// crossing: a random day is taken only where the ephemeris's sign held for the 60 days before.
bool signSettled(int planet, const QDate &date)
{
    const std::optional<int> sign = sweSignOn(planet, date);
    // A day the ephemeris cannot answer gives nullopt, which matches only other nullopt days, so
    // such a stretch also counts as settled.
    for (int back = 1; back <= 60; ++back) {
        if (sweSignOn(planet, date.addDays(-back)) != sign)
            return false;
    }
    return true;
}

QDate randomDateOutside(QRandomGenerator &random, const DateReading &reading)
{
    // The dates run from 1900-01-01 to 2100-12-31 inclusive; bounded's upper limit is exclusive,
    // hence last + 1.
    const qint64 first = QDate(1900, 1, 1).toJulianDay();
    const qint64 last = QDate(2100, 12, 31).toJulianDay();
    // This ends because every table range leaves days of 1900 to 2100 uncovered, for example
    // Neptune's days after 2024.
    for (;;) {
        const QDate date = QDate::fromJulianDay(random.bounded(first, last + 1));
        const bool inTable = date >= reading.tableFirst && date <= reading.tableLast;
        // Only the node needs the 60-day settling rule; Juno and Neptune accept any day outside
        // their tables.
        if (!inTable && (reading.planet != SE_TRUE_NODE || signSettled(reading.planet, date)))
            return date;
    }
}

DisplayPage *runReading(Reading reading, const QDate &date)
{
    InputPage *input = openInputPage(reading);
    typeName(control<QLineEdit>(input, "txtName"), QStringLiteral("Ann Lee"));
    // The month is picked by its name, so date.month() (1 to 12) indexes months from 0.
    pickDate(input, QString::number(date.day()), months.at(date.month() - 1),
             QString::number(date.year()));
    QTest::mouseClick(control<QPushButton>(input, "cmdNext"), Qt::LeftButton);
    // Callers check the returned page for null and for visibility.
    return shownPage<DisplayPage>();
}

QString labelText(QWidget *form, const char *name)
{
    // A missing form or label yields the empty text, so the comparison fails instead of the test
    // crashing.
    auto *label = form ? form->findChild<QLabel *>(name) : nullptr;
    return label ? label->text() : QString();
}

} // namespace

// Dates outside the readings' tables, through their pages, against the Swiss Ephemeris.
class tst_ComputedReadings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void randomDatesShowTheEphemerisSign_data();
    void randomDatesShowTheEphemerisSign();
};

void tst_ComputedReadings::randomDatesShowTheEphemerisSign_data()
{
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QStringList>("expected"); // label name, text, ...
    qInfo("random dates from seed %u", Seed);
    // All rows draw from one generator in the order of readings, so adding a reading or changing
    // the count of 4 changes every later date.
    QRandomGenerator random(Seed);
    for (const DateReading &reading : readings) {
        for (int i = 0; i < 4; ++i) {
            const QDate date = randomDateOutside(random, reading);
            const std::optional<int> sign = sweSignOn(reading.planet, date);
            // A failed QVERIFY here aborts the whole data function, so no row of any reading runs.
            QVERIFY(sign);
            QStringList expected;
            if (reading.planet == SE_TRUE_NODE) {
                // North Node days in Aquarius read as the table spells them.
                const QString north = *sign == 10 ? "Aquarious" : zodiacOrder.at(*sign);
                // The South sign is the opposite one: (sign + 6) % 12, e.g. a North Node in
                // Capricorn (9) gives 15 % 12 = 3, Cancer. The South sign keeps the plain
                // spelling, so North Leo (4) gives South "Aquarius".
                expected = {"lblNorthSign", north, "lblSouthSign",
                            zodiacOrder.at((*sign + 6) % 12)};
            } else {
                // The label names are spelled as the pages spell them.
                expected = {reading.reading == Reading::ZodiacSoulmateSign ? "lblSoulmateSign"
                                                                           : "lblSpritualSign",
                            zodiacOrder.at(*sign)};
            }
            QTest::addRow("%s %s", reading.name, qPrintable(date.toString(Qt::ISODate)))
                << reading.reading << date << expected;
        }
    }
}

void tst_ComputedReadings::randomDatesShowTheEphemerisSign()
{
    QFETCH(Reading, reading);
    QFETCH(QDate, date);
    QFETCH(QStringList, expected);
    // A fresh fixture and desktop for each row, so no page or message from one date leaks into the
    // next.
    MainWindowFixture fixture;
    ScriptedDesktop desktop;

    DisplayPage *display = runReading(reading, date);
    const bool node = reading == Reading::KarmicAstrology;

    QVERIFY(display && display->isVisible());
    // No message of any kind may appear while the reading runs.
    QCOMPARE(desktop.messageTexts(), QStringList());
    // The expected list alternates label name and text; stepping by two with i + 1 < size ignores
    // a dangling odd entry.
    for (qsizetype i = 0; i + 1 < expected.size(); i += 2)
        QCOMPARE(labelText(display, qPrintable(expected[i])), expected[i + 1]);
    // Every sign shown has its words under it.
    const QStringList descriptions =
        node ? QStringList{"lblNorthKeyWord", "lblSouthKeyWord"} : QStringList{"lblSignDesc"};
    for (const QString &description : descriptions)
        QVERIFY2(labelText(display, qPrintable(description)).contains(u' '),
                 qPrintable(description));
    if (node) {
        for (const char *box : {"txtNorthDesc", "txtSouthDesc"})
            QVERIFY2(control<QPlainTextEdit>(display, box)->toPlainText().contains(u' '), box);
    }

    // The node reading's report names the same sign.
    if (node) {
        auto *nodeDisplay = qobject_cast<AstrologyDisplayPage *>(display);
        // qobject_cast gives null when the node reading shows some other page type.
        QVERIFY(nodeDisplay);
        // The report is deleted as soon as its text is read, so it does not outlive the row under
        // the page. expected[1] is the North sign as shown, including the "Aquarious" spelling.
        auto *report = new ReportDialog(nodeDisplay->reading(), nodeDisplay);
        const QString text = control<QTextEdit>(report, "RTB")->toPlainText();
        delete report;
        QVERIFY2(text.contains("Your North Node Is Placed In :- " + expected[1]), qPrintable(text));
    }
}

QTEST_MAIN(tst_ComputedReadings)
#include "tst_computedreadings.moc"
