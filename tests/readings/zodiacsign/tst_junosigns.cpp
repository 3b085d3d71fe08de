/*
 * Checks the program's Juno sign lookup against a year-by-year list kept in this file.
 * parseYearLine turns each list line into dated sign starts. One test walks every day of each
 * listed year and compares junoSign's name with the sign of the latest start. Another checks
 * chosen days around awkward changes, and a third checks that dates outside the covered span, or
 * not valid at all, get no sign.
 */
#include "readings/zodiacsign/zodiacsign.h"

#include "common/names.h"

#include <QTest>

using namespace Lumo;

namespace {

// Juno's sign year by year: the sign on 1 January, then each change as the first day of the new
// sign. Written independently of the program's own table so that the two check each other.
// clang-format off
const QStringList junoYearList{
    "1930 Sagittarius; 7 Jan Capricorn; 13 Apr Aquarius; 19 Jul Capricorn; 9 Nov Aquarius",
    "1931 Aquarius; 23 Jan Pisces; 24 Mar Aries; 19 May Taurus; 12 Jul Gemini; 7 Sep Cancer",
    "1932 Cancer; 8 May Leo; 24 Jul Virgo; 6 Oct Libra",
    "1933 Libra; 6 Jan Scorpio; 10 Apr Libra; 30 Aug Scorpio; 26 Nov Sagittarius",
    "1934 Sagittarius; 2 Mar Capricorn; 25 Jun Sagittarius; 12 Oct Capricorn",
    "1935 Capricorn; 6 Jan Aquarius; 16 Mar Pisces; 24 May Aries; 23 Aug Taurus; 4 Oct Aries",
    "1936 Aries; 16 Jan Taurus; 21 Mar Gemini; 16 May Cancer; 12 Jul Leo; 13 Sep Virgo; 28 Nov Libra",
    "1937 Libra; 6 Apr Virgo; 30 Jun Libra; 11 Oct Scorpio",
    "1938 Scorpio; 10 Jan Sagittarius; 7 Jul Scorpio; 15 Aug Sagittarius; 5 Dec Capricorn",
    "1939 Capricorn; 22 Feb Aquarius; 28 May Pisces; 13 Aug Aquarius; 4 Dec Pisces",
    "1940 Pisces; 9 Feb Aries; 3 Apr Taurus; 23 May Gemini; 14 Jul Cancer; 7 Sep Leo; 17 Nov Virgo",
    "1941 Virgo; 17 Feb Leo; 31 May Virgo; 31 Aug Libra; 23 Nov Scorpio",
    "1942 Scorpio; 24 Oct Sagittarius",
    "1943 Sagittarius; 18 Jan Capricorn; 26 Nov Aquarius",
    "1944 Aquarius; 5 Feb Pisces; 5 Apr Aries; 1 Jun Taurus; 28 Jul Gemini; 4 Oct Cancer; 31 Dec Gemini",
    "1945 Gemini; 4 Mar Cancer; 27 May Leo; 5 Aug Virgo; 17 Oct Libra",
    "1946 Libra; 5 Feb Scorpio; 2 Mar Libra; 5 Sep Scorpio; 6 Dec Sagittarius",
    "1947 Sagittarius; 26 Mar Capricorn; 21 May Sagittarius; 29 Oct Capricorn",
    "1948 Capricorn; 18 Jan Aquarius; 29 Mar Pisces; 14 Jun Aries",
    "1949 Aries; 12 Feb Taurus; 8 Apr Gemini; 31 May Cancer; 26 Jul Leo; 25 Sep Virgo; 19 Dec Libra",
    "1950 Libra; 2 Mar Virgo; 20 Jul Libra; 21 Oct Scorpio",
    "1951 Scorpio; 23 Jan Sagittarius; 2 Jun Scorpio; 11 Sep Sagittarius; 16 Dec Capricorn",
    "1952 Capricorn; 7 Mar Aquarius; 23 Dec Pisces",
    "1953 Pisces; 23 Feb Aries; 17 Apr Taurus; 7 Jun Gemini; 29 Jul Cancer; 23 Sep Leo",
    "1954 Leo; 20 Jun Virgo; 11 Sep Libra; 3 Dec Scorpio",
    "1955 Scorpio; 2 Nov Sagittarius",
    "1956 Sagittarius; 29 Jan Capricorn; 9 Dec Aquarius",
    "1957 Aquarius; 16 Feb Pisces; 18 Apr Aries; 17 Jun Taurus; 19 Aug Gemini",
    "1958 Gemini; 4 Apr Cancer; 10 Jun Leo; 16 Aug Virgo; 27 Oct Libra",
    "1959 Libra; 15 Sep Scorpio; 14 Dec Sagittarius",
    "1960 Sagittarius; 8 Nov Capricorn",
    "1961 Capricorn; 26 Jan Aquarius; 11 Apr Pisces; 29 Dec Aries",
    "1962 Aries; 1 Mar Taurus; 23 Apr Gemini; 14 Jun Cancer; 8 Aug Leo; 9 Oct Virgo",
    "1963 Virgo; 3 Aug Libra; 30 Oct Scorpio",
    "1964 Scorpio; 7 Feb Sagittarius; 7 May Scorpio; 24 Sep Sagittarius; 24 Dec Capricorn",
    "1965 Capricorn; 20 Mar Aquarius",
    "1966 Aquarius; 7 Jan Pisces; 8 Mar Aries; 1 May Taurus; 22 Jun Gemini; 14 Aug Cancer; 15 Oct Leo",
    "1967 Leo; 6 Jul Virgo; 22 Sep Libra; 16 Dec Scorpio",
    "1968 Scorpio; 23 May Libra; 24 Jul Scorpio; 11 Nov Sagittarius",
    "1969 Sagittarius; 9 Feb Capricorn; 21 Dec Aquarius",
    "1970 Aquarius; 28 Feb Pisces; 3 May Aries; 7 Jul Taurus",
    "1971 Taurus; 20 Feb Gemini; 26 Apr Cancer; 25 Jun Leo; 28 Aug Virgo; 9 Nov Libra",
    "1972 Libra; 25 Sep Scorpio; 24 Dec Sagittarius",
    "1973 Sagittarius; 20 Nov Capricorn",
    "1974 Capricorn; 6 Feb Aquarius; 26 Apr Pisces",
    "1975 Pisces; 18 Jan Aries; 16 Mar Taurus; 6 May Gemini; 27 Jun Cancer; 20 Aug Leo; 23 Oct Virgo",
    "1976 Virgo; 15 Aug Libra; 8 Nov Scorpio",
    "1977 Scorpio; 15 Mar Sagittarius; 23 Mar Scorpio; 7 Oct Sagittarius",
    "1978 Sagittarius; 3 Jan Capricorn; 5 Apr Aquarius; 1 Aug Capricorn; 2 Nov Aquarius",
    "1979 Aquarius; 19 Jan Pisces; 20 Mar Aries; 15 May Taurus; 7 Jul Gemini; 1 Sep Cancer",
    "1980 Cancer; 2 May Leo; 19 Jul Virgo; 2 Oct Libra; 30 Dec Scorpio",
    "1981 Scorpio; 20 Apr Libra; 16 Aug Scorpio; 22 Nov Sagittarius",
    "1982 Sagittarius; 24 Feb Capricorn; 5 Jul Sagittarius; 6 Oct Capricorn",
    "1983 Capricorn; 3 Jan Aquarius; 13 Mar Pisces; 20 May Aries; 9 Aug Taurus; 26 Oct Aries",
    "1984 Aries; 7 Jan Taurus; 16 Mar Gemini; 12 May Cancer; 9 Jul Leo; 9 Sep Virgo; 22 Nov Libra",
    "1985 Libra; 19 Apr Virgo; 20 Jun Libra; 7 Oct Scorpio",
    "1986 Scorpio; 5 Jan Sagittarius; 2 Dec Capricorn",
    "1987 Capricorn; 19 Feb Aquarius; 20 May Pisces; 25 Aug Aquarius; 27 Nov Pisces",
    "1988 Pisces; 5 Feb Aries; 30 Mar Taurus; 20 May Gemini; 2 Sep Leo; 9 Nov Virgo",
    "1989 Virgo; 4 Mar Leo; 21 May Virgo; 27 Aug Libra; 18 Nov Scorpio",
    "1990 Scorpio; 19 Oct Sagittarius",
    "1991 Sagittarius; 14 Jan Capricorn; 5 May Aquarius; 17 Jun Capricorn; 21 Nov Aquarius",
    "1992 Aquarius; 1 Feb Pisces; 1 Apr Aries; 28 May Taurus; 22 Jul Gemini; 24 Sep Cancer",
    "1993 Cancer; 21 May Leo; 31 Jul Virgo; 12 Oct Libra",
    "1994 Libra; 19 Jan Scorpio; 23 Mar Libra; 30 Aug Scorpio; 1 Dec Sagittarius",
    "1995 Sagittarius; 14 Mar Capricorn; 5 Jun Sagittarius; 23 Oct Capricorn",
    "1996 Capricorn; 14 Jan Aquarius; 25 Mar Pisces; 7 Jun Aries",
    "1997 Aries; 7 Feb Taurus; 4 Apr Gemini; 27 May Cancer; 22 Jul Leo; 21 Sep Virgo; 10 Dec Libra",
    "1998 Libra; 14 Mar Virgo; 13 Jul Libra; 16 Oct Scorpio",
    "1999 Scorpio; 16 Jan Sagittarius; 15 Jun Scorpio; 1 Sep Sagittarius; 12 Dec Capricorn",
    "2000 Capricorn; 2 Mar Aquarius; 18 Dec Pisces",
    "2001 Pisces; 20 Feb Aries; 14 Apr Taurus; 4 Jun Gemini; 25 Jul Cancer; 19 Sep Leo",
    "2002 Leo; 15 Jun Virgo; 7 Sep Libra; 30 Nov Scorpio",
    "2003 Scorpio; 29 Oct Sagittarius",
    "2004 Sagittarius; 24 Jan Capricorn; 5 Dec Aquarius",
    "2005 Aquarius; 13 Feb Pisces; 15 Apr Aries; 13 Jun Taurus; 13 Aug Gemini",
    "2006 Gemini; 30 Mar Cancer; 7 Jun Leo; 13 Aug Virgo; 24 Oct Libra",
    "2007 Libra; 10 Sep Scorpio; 10 Dec Sagittarius",
    "2008 Sagittarius; 3 Nov Capricorn",
    "2009 Capricorn; 23 Jan Aquarius; 6 Apr Pisces; 4 Jul Aries; 16 Sep Pisces; 21 Dec Aries",
    "2010 Aries; 24 Feb Taurus; 19 Apr Gemini; 10 Jun Cancer; 3 Aug Leo; 4 Oct Virgo",
    "2011 Virgo; 30 Jul Libra; 27 Oct Scorpio",
    "2012 Scorpio; 30 Jan Sagittarius; 18 May Scorpio; 18 Sep Sagittarius; 20 Dec Capricorn",
};
// clang-format on

struct ExpectedChange
{
    // The first day the sign holds; for the opening entry of a year this is 1 January, even when
    // the sign began the year before.
    QDate first;
    // The sign's name as the list spells it, compared as text with signName's result, so spelling
    // and capitals must match.
    QString sign;
};

// "1930 Sagittarius; 7 Jan Capricorn; ..." as 1 January with its sign, then each change.
QList<ExpectedChange> parseYearLine(const QString &line)
{
    // Splits on semicolon-space: the first part holds the year and the 1 January sign, and each
    // later part holds a day, a month abbreviation and a sign, such as "7 Jan Capricorn".
    const QStringList parts = line.split(QStringLiteral("; "));
    const QStringList opening = parts.first().split(u' ');
    const int year = opening.at(0).toInt();
    QList<ExpectedChange> changes{{QDate(year, 1, 1), opening.at(1)}};
    for (const QString &part : parts.mid(1)) {
        const QStringList dayMonthSign = part.split(u' ');
        // Counts months from 1 until a name in monthNames() starts with the abbreviation; for "9
        // Nov Aquarius" it stops on the eleventh name and gives QDate(year, 11, 9). The first name
        // that matches wins, so abbreviations must tell months apart, as Mar and May do.
        int month = 1;
        while (!monthNames().at(month - 1).startsWith(dayMonthSign.at(1)))
            ++month;
        changes.append({QDate(year, month, dayMonthSign.at(0).toInt()), dayMonthSign.at(2)});
    }
    return changes;
}

} // namespace

// Juno's signs on the days of the program's own table.
class tst_JunoSigns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs each slot without the _data suffix once per row that its _data slot adds.
    void everyDayFollowsYearList_data();
    void everyDayFollowsYearList();
    void changeDays_data();
    void changeDays();
    void noSignOutsideTheLists_data();
    void noSignOutsideTheLists();
};

namespace {

// Gives the sign's name, or an empty string when junoSign returns none, so failures print readable
// names and a missing sign shows up as an empty name.
QString junoSignName(const QDate &date)
{
    const std::optional<Zodiac::Sign> sign = junoSign(date);
    return sign ? signName(*sign) : QString();
}

} // namespace

void tst_JunoSigns::everyDayFollowsYearList_data()
{
    // One row per list line, named by its first four characters, the year, so a failure says which
    // year broke.
    QTest::addColumn<QString>("yearLine");
    for (const QString &line : junoYearList)
        QTest::newRow(qPrintable(line.left(4))) << line;
}

void tst_JunoSigns::everyDayFollowsYearList()
{
    QFETCH(QString, yearLine);
    const QList<ExpectedChange> changes = parseYearLine(yearLine);
    const int year = changes.first().first.year();
    // next indexes the first change not yet reached. The first change is 1 January, so expected
    // holds a sign from the first day on, and each later change replaces it on its own date.
    qsizetype next = 0;
    QString expected;
    // Stops when addDays crosses into the next year, so leap years get 366 days, 29 February
    // included.
    for (QDate date(year, 1, 1); date.year() == year; date = date.addDays(1)) {
        // A change is taken only on the exact day walked, so the changes of a line must be in date
        // order and within its year, or later days are compared with an older sign.
        if (next < changes.size() && changes.at(next).first == date)
            expected = changes.at(next++).sign;
        // The ISO date, such as 1930-01-07, is the failure message and names the first day whose
        // sign differs.
        const QByteArray where = date.toString(Qt::ISODate).toLatin1();
        QVERIFY2(junoSignName(date) == expected, where);
    }
}

void tst_JunoSigns::changeDays_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("sign");

    // clang-format off
    QTest::newRow("first day")                          << QDate(1930, 1, 1)   << "Sagittarius";
    QTest::newRow("first change")                       << QDate(1930, 1, 7)   << "Capricorn";
    // The list starts Taurus on 7 July 1970, so 6 July is the last Aries day.
    QTest::newRow("Aries ends 1970")                    << QDate(1970, 7, 6)   << "Aries";
    // Taurus runs from 7 July 1970 to 19 February 1971, across the new year, so both sides of 31
    // December and the last day before Gemini on 20 February are checked.
    QTest::newRow("cut Taurus, end of first half")      << QDate(1970, 12, 31) << "Taurus";
    QTest::newRow("cut Taurus, start of second half")   << QDate(1971, 1, 1)   << "Taurus";
    QTest::newRow("cut Taurus ends")                    << QDate(1971, 2, 19)  << "Taurus";
    // Sagittarius lasts only from 15 to 22 March 1977 before Scorpio returns on 23 March; each
    // edge of that eight-day stretch has a row.
    QTest::newRow("two changes in March 1977, before")  << QDate(1977, 3, 14)  << "Scorpio";
    QTest::newRow("two changes in March 1977, first")   << QDate(1977, 3, 15)  << "Sagittarius";
    QTest::newRow("two changes in March 1977, between") << QDate(1977, 3, 22)  << "Sagittarius";
    QTest::newRow("two changes in March 1977, second")  << QDate(1977, 3, 23)  << "Scorpio";
    // In 1988, Gemini from 20 May is followed directly by Leo on 2 September. This row catches a
    // lookup that assumes the next sign in zodiac order.
    QTest::newRow("no Cancer in 1988, before")          << QDate(1988, 9, 1)   << "Gemini";
    QTest::newRow("no Cancer in 1988, after")           << QDate(1988, 9, 2)   << "Leo";
    // 1932 stays Cancer from 1 January to 7 May, so the leap day lies inside one stretch.
    QTest::newRow("29 February of a leap year")         << QDate(1932, 2, 29)  << "Cancer";
    QTest::newRow("change on 1 March")                  << QDate(1962, 3, 1)   << "Taurus";
    // Taurus starts on 1 June 1944, so 31 May is still Aries: the day before a change that falls
    // on a month's first day.
    QTest::newRow("last day before a change on the 1st") << QDate(1944, 5, 31) << "Aries";
    QTest::newRow("last change")                        << QDate(2012, 12, 20) << "Capricorn";
    QTest::newRow("last day")                           << QDate(2012, 12, 31) << "Capricorn";
    // clang-format on
}

void tst_JunoSigns::changeDays()
{
    QFETCH(QDate, date);
    QFETCH(QString, sign);
    QCOMPARE(junoSignName(date), sign);
}

void tst_JunoSigns::noSignOutsideTheLists_data()
{
    // Days that must get no sign: just before 1900, just after 2100, an impossible day and a null
    // date. The year list covers only 1930 to 2012, so this file does not check the days from 1900
    // to 1929 or from 2013 to 2100.
    QTest::addColumn<QDate>("date");
    // clang-format off
    QTest::newRow("day before 1900")     << QDate(1899, 12, 31);
    QTest::newRow("day after 2100")      << QDate(2101, 1, 1);
    // QDate does not accept 31 February and gives an invalid date, which must get no sign rather
    // than the sign of a nearby day.
    QTest::newRow("31 February")         << QDate(1950, 2, 31);
    QTest::newRow("no date")             << QDate();
    // clang-format on
}

void tst_JunoSigns::noSignOutsideTheLists()
{
    QFETCH(QDate, date);
    QCOMPARE(junoSign(date), std::nullopt);
}

QTEST_APPLESS_MAIN(tst_JunoSigns)
#include "tst_junosigns.moc"
