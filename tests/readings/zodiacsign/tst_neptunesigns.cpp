/*
 * Checks the program's Neptune sign lookup against a list of change dates kept in this file. One
 * test walks every day from 1900 to 2024 and records each day whose sign differs from the day
 * before. It then compares those records with the list. Another test checks the day before and the
 * first day of each listed change, and a third checks that out-of-range and invalid dates get no
 * sign.
 */
#include "readings/zodiacsign/zodiacsign.h"

#include "common/names.h"

#include <QTest>

using namespace Lumo;

namespace {

// Every change of Neptune's sign as the first day in the new sign; before the first change,
// from 1 January 1900, Neptune is in Gemini. Written independently of the program's own table.
const QStringList neptuneChanges{
    "20 July 1901 Cancer",        "26 December 1901 Gemini",
    "22 May 1902 Cancer",         "24 September 1914 Leo",
    "15 December 1914 Cancer",    "20 July 1915 Leo",
    "20 March 1916 Cancer",       "3 May 1916 Leo",
    "22 September 1928 Virgo",    "20 February 1929 Leo",
    "25 July 1929 Virgo",         "4 October 1942 Libra",
    "18 April 1943 Virgo",        "3 August 1943 Libra",
    "25 December 1955 Scorpio",   "13 March 1956 Libra",
    "20 October 1956 Scorpio",    "16 June 1957 Libra",
    "7 August 1957 Scorpio",      "5 January 1970 Sagittarius",
    "4 May 1970 Scorpio",         "7 November 1970 Sagittarius",
    "20 January 1984 Capricorn",  "24 June 1984 Sagittarius",
    "22 November 1984 Capricorn", "30 January 1998 Aquarius",
    "24 August 1998 Capricorn",   "28 November 1998 Aquarius",
    "5 April 2011 Pisces",        "6 August 2011 Aquarius",
    "4 February 2012 Pisces",
};

// One listed change: the first day in the new sign and the sign's name as signName spells it.
struct ExpectedChange
{
    QDate first;
    QString sign;
};

// "20 July 1901 Cancer"
ExpectedChange parseChange(const QString &change)
{
    // Splits "20 July 1901 Cancer" into day, full month name, year and sign. The month is its
    // index in monthNames() plus one, here 7, so months must be spelled in full; a name that is
    // not found gives month 0 and an invalid date.
    const QStringList parts = change.split(u' ');
    const QDate first(parts.at(2).toInt(), int(monthNames().indexOf(parts.at(1))) + 1,
                      parts.at(0).toInt());
    return {first, parts.at(3)};
}

// Writes a change as "1901-07-20 Cancer", the one form into which both the walked days and the
// list are put before comparing.
QString describe(const QDate &first, const QString &sign)
{
    return first.toString(Qt::ISODate) + u' ' + sign;
}

} // namespace

// Neptune's signs on the days of the program's own table.
class tst_NeptuneSigns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyDayChangesOnlyOnListedDays();
    void changeDays_data();
    void changeDays();
    void noSignOutsideTheLists_data();
    void noSignOutsideTheLists();
};

namespace {

QString neptuneSignName(const QDate &date)
{
    const std::optional<Zodiac::Sign> sign = neptuneSign(date);
    return sign ? signName(*sign) : QString();
}

} // namespace

// Every day from 1 January 1900 to 31 December 2024 has a sign, and the sign changes exactly on
// the listed days.
void tst_NeptuneSigns::everyDayChangesOnlyOnListedDays()
{
    // No listed change goes into Aries or Taurus, so a day in either fails at once with its date,
    // not only in the final list comparison.
    const QStringList neverFound{QStringLiteral("Aries"), QStringLiteral("Taurus")};
    QStringList changes;
    QString previousSign;
    // Runs past the last change on 4 February 2012, so Pisces must hold unbroken through 2024.
    for (QDate date(1900, 1, 1); date <= QDate(2024, 12, 31); date = date.addDays(1)) {
        const QString sign = neptuneSignName(date);
        const QByteArray where = date.toString(Qt::ISODate).toLatin1();
        QVERIFY2(signNames().contains(sign) && !neverFound.contains(sign), where);
        // previousSign is empty only on 1 January 1900, so that first day, Gemini by the list, is
        // never recorded as a change.
        if (!previousSign.isEmpty() && sign != previousSign)
            changes.append(describe(date, sign));
        previousSign = sign;
    }

    QStringList expected;
    for (const QString &change : neptuneChanges) {
        const ExpectedChange parsed = parseChange(change);
        expected.append(describe(parsed.first, parsed.sign));
    }
    // Comparing whole lists reports an extra, missing or shifted change in one message.
    QCOMPARE(changes, expected);
}

void tst_NeptuneSigns::changeDays_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QString>("signBefore");
    QTest::addColumn<QString>("sign");
    // Carries the previous entry's sign, starting with Gemini for 1900. For "22 May 1902 Cancer"
    // it is Gemini, from the December 1901 entry.
    QString signBefore = QStringLiteral("Gemini");
    for (const QString &change : neptuneChanges) {
        const ExpectedChange parsed = parseChange(change);
        QTest::newRow(qPrintable(change)) << parsed.first << signBefore << parsed.sign;
        signBefore = parsed.sign;
    }
}

void tst_NeptuneSigns::changeDays()
{
    QFETCH(QDate, first);
    QFETCH(QString, signBefore);
    QFETCH(QString, sign);
    // The day before must still show the previous sign, so each change is pinned to exactly one
    // day.
    QCOMPARE(neptuneSignName(first.addDays(-1)), signBefore);
    QCOMPARE(neptuneSignName(first), sign);
}

void tst_NeptuneSigns::noSignOutsideTheLists_data()
{
    QTest::addColumn<QDate>("date");
    // clang-format off
    QTest::newRow("day before 1900") << QDate(1899, 12, 31);
    QTest::newRow("day after 2100")  << QDate(2101, 1, 1);
    // 30 February exists in no year and gives an invalid QDate.
    QTest::newRow("30 February")     << QDate(1970, 2, 30);
    QTest::newRow("no date")         << QDate();
    // clang-format on
}

void tst_NeptuneSigns::noSignOutsideTheLists()
{
    QFETCH(QDate, date);
    QCOMPARE(neptuneSign(date), std::nullopt);
}

QTEST_APPLESS_MAIN(tst_NeptuneSigns)
#include "tst_neptunesigns.moc"
