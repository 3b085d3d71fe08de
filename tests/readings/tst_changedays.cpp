// The readings on the days a body changes sign: one more paragraph, with the time in UT and both
// signs, on those days and on no others.

#include "profile/karmicprofile.h"
#include "profile/profiletext.h"
#include "readings/astrology/lunarnodes.h"
#include "readings/astrology/nodereading.h"
#include "readings/zodiacsign/zodiacsign.h"

#include <QSet>
#include <QTest>

using namespace Lumo;

namespace {

// Every change paragraph starts with this text, so counting it in a reading tells a change day
// from any other day.
const QString OnThisDay = QStringLiteral("On this day ");

QString nodeText(const QDate &date)
{
    // The first name here matches the one the profile below is built with, so the node paragraph
    // compared in both places comes from the same reading.
    return nodeReadingText(nodeReading(QStringLiteral("ANN"), date));
}

QString junoText(const QDate &date)
{
    // The third argument is what ZodiacSoulmateSign.changesOn reports for the date, so the same
    // call gives the plain reading on any other day.
    return zodiacSignText(ZodiacSoulmateSign, junoSign(date), ZodiacSoulmateSign.changesOn(date));
}

QString neptuneText(const QDate &date)
{
    return zodiacSignText(ZodiacSpiritualSign, neptuneSign(date),
                          ZodiacSpiritualSign.changesOn(date));
}

// Keeps only the calendar day of a moment. A change at 22:05 UT on 2 April 1955 maps to
// 1955-04-02, whatever the hour.
QDate dayOf(const SignChangeMoment &moment)
{
    return QDate(moment.year, moment.month, moment.day);
}

} // namespace

class TestChangeDays : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Changes read off the ephemeris, as the readings must say them.
    void paragraphNamesTimeAndBothSigns_data()
    {
        // 0 picks the node reading, 1 picks Juno, and any other value picks Neptune, matching the
        // ternaries in both tests.
        QTest::addColumn<int>("body");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("paragraph");
        QTest::newRow("Juno 1900")
            << 1 << QDate(1900, 1, 19)
            << QStringLiteral("On this day Juno moved from Capricorn into Aquarius at "
                              "18:15 Universal Time. If you were born before then, "
                              "your Juno sign is Capricorn; from then on, it is "
                              "Aquarius.");
        QTest::newRow("node 1955")
            << 0 << QDate(1955, 4, 2)
            << QStringLiteral("On this day the North Node moved from Capricorn into "
                              "Sagittarius at 22:05 Universal Time. If you were born "
                              "before then, your North Node sign is Capricorn; from "
                              "then on, it is Sagittarius.");
        QTest::newRow("Neptune 1955")
            << 2 << QDate(1955, 12, 24)
            << QStringLiteral("On this day Neptune moved from Libra into Scorpio at "
                              "15:17 Universal Time. If you were born before then, "
                              "your Neptune sign is Libra; from then on, it is "
                              "Scorpio.");
    }

    void paragraphNamesTimeAndBothSigns()
    {
        QFETCH(int, body);
        QFETCH(QDate, date);
        QFETCH(QString, paragraph);
        const QString text = body == 0   ? nodeText(date)
                             : body == 1 ? junoText(date)
                                         : neptuneText(date);
        // The paragraph must close the reading and start on its own line. The whole reading is
        // printed if this check fails.
        QVERIFY2(text.endsWith(u'\n' + paragraph), qPrintable(text));
        // The same paragraph must also reach the full profile built for that birth date.
        const QString profile = profileText(
            karmicProfile({QStringLiteral("ANN"), QString(), QStringLiteral("LEE"), date}));
        QVERIFY(profile.contains(paragraph));
        // The days around it read as they always did.
        for (const QDate &around : {date.addDays(-1), date.addDays(1)}) {
            const QString aroundText = body == 0   ? nodeText(around)
                                       : body == 1 ? junoText(around)
                                                   : neptuneText(around);
            QVERIFY(!aroundText.contains(OnThisDay));
        }
    }

    // Every change from 1900 to 2100 is said on its day, after the rest of the reading, which is
    // the reading of a day without a change; the days between changes say nothing.
    void everyChangeDayAndNoOther_data()
    {
        QTest::addColumn<int>("body");
        QTest::newRow("North Node") << 0;
        QTest::newRow("Juno") << 1;
        QTest::newRow("Neptune") << 2;
    }

    void everyChangeDayAndNoOther()
    {
        QFETCH(int, body);
        const std::span<const SignChangeMoment> moments = body == 0   ? northNodeMoments()
                                                          : body == 1 ? junoMoments()
                                                                      : neptuneMoments();
        const auto text = [body](const QDate &date) {
            return body == 0 ? nodeText(date) : body == 1 ? junoText(date) : neptuneText(date);
        };
        // Several moments on one day collapse into one entry here. The count below still adds
        // every paragraph said that day.
        QSet<QDate> changeDays;
        for (const SignChangeMoment &moment : moments)
            changeDays.insert(dayOf(moment));
        int paragraphs = 0;
        // Walks every day from 1900-01-01 through 2100-12-31 inclusive, about 73,400 days.
        for (QDate date(1900, 1, 1); date.year() <= 2100; date = date.addDays(1)) {
            const QString reading = text(date);
            // A day with two changes must carry two paragraphs, so occurrences are counted rather
            // than just detected.
            const qsizetype said = reading.count(OnThisDay);
            if (!changeDays.contains(date)) {
                QVERIFY2(said == 0, qPrintable(date.toString(Qt::ISODate)));
                continue;
            }
            QVERIFY2(said > 0, qPrintable(date.toString(Qt::ISODate)));
            paragraphs += int(said);
            // Everything before the paragraphs is what the reading says of the sign it shows.
            const QString before = reading.left(reading.indexOf(u'\n' + OnThisDay));
            QVERIFY(!before.contains(OnThisDay));
        }
        // Passes only if each moment in the table falls between 1900 and 2100 and is said exactly
        // once.
        QCOMPARE(paragraphs, int(moments.size()));
    }
};

QTEST_GUILESS_MAIN(TestChangeDays)
#include "tst_changedays.moc"
