/*
 * Drives the soulmate and spiritual sign readings through their pages the way a user would. enter
 * opens the input page, types a name and picks a date; clickNext presses cmdNext. A ZodiacReading
 * record tells a test which reading to open, which object name its display page carries, which
 * label shows the sign, and how that sign is described. Each test builds a MainWindowFixture and a
 * ScriptedDesktop before touching pages, then checks the shown page, the sign and description
 * labels, or the messages the desktop collected. Data rows name the reading as "soulmate" or
 * "spiritual".
 */
#include "readings/zodiacsign/signpages.h"
#include "readings/zodiacsign/zodiacsign.h"
#include "support/mainwindowfixture.h"
#include "support/scripteddesktop.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace Lumo;
using namespace Lumo::Testing;

namespace {

// What the two zodiac readings differ in, as a test sees them.
struct ZodiacReading
{
    Reading reading;
    // The objectName the shown sign page must carry. Both readings share the SignDisplayPage type,
    // so only this name tells them apart.
    QString displayName;
    QString signLabel;
    // Gives the description text expected under a sign.
    QString (*describe)(Zodiac::Sign sign);

    QString description(const QString &sign) const
    {
        // The position of the name in signNames() is taken as the Sign value, so that list must
        // follow the enum's order.
        return describe(Zodiac::Sign(signNames().indexOf(sign)));
    }
    // Its display page, once shown.
    DisplayPage *display() const
    {
        auto *page = readingPage<SignDisplayPage>();
        // Null when no sign page is shown or the shown one belongs to the other reading.
        return page && page->objectName() == displayName ? page : nullptr;
    }
};

const ZodiacReading &zodiac(const QString &name)
{
    static const ZodiacReading soulmate{
        Reading::ZodiacSoulmateSign,
        QStringLiteral("frmZodiacSoulmateSignDisplay"),
        QStringLiteral("lblSoulmateSign"),
        describeSoulmateSign,
    };
    static const ZodiacReading spiritual{
        Reading::ZodiacSpiritualSign,
        QStringLiteral("frmZodiacSpiritualSignDisplay"),
        QStringLiteral("lblSpritualSign"),
        describeSpiritualSign,
    };
    // Any name other than "soulmate" gives the spiritual reading.
    return name == "soulmate" ? soulmate : spiritual;
}

// Returns the input page with name and date filled in but not yet submitted.
InputPage *enter(const ZodiacReading &reading, const QString &day, const QString &month,
                 const QString &year)
{
    InputPage *input = openInputPage(reading.reading);
    typeName(control<QLineEdit>(input, "txtName"), QStringLiteral("Mary Jones"));
    pickDate(input, day, month, year);
    return input;
}

void clickNext(InputPage *input)
{
    QTest::mouseClick(input->findChild<QPushButton *>("cmdNext"), Qt::LeftButton);
}

QString labelText(QWidget *form, const QString &name)
{
    // A null form gives an empty string, so a missing page makes the comparison fail instead of
    // crashing.
    auto *label = form ? form->findChild<QLabel *>(name) : nullptr;
    return label ? label->text() : QString();
}

} // namespace

// The Zodiac Soulmate Sign and Zodiac Spiritual Sign readings through their pages.
class tst_ZodiacReadings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsTheSign_data();
    void showsTheSign();
    void twoReadingsInARowShowTheSecond_data();
    void twoReadingsInARowShowTheSecond();
    void refusedEntryShowsNoReading_data();
    void refusedEntryShowsNoReading();
};

void tst_ZodiacReadings::showsTheSign_data()
{
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("sign");
    // Starts a row named "reading: name" and supplies the reading column. The caller streams the
    // day, month, year and sign.
    const auto row = [](const char *name, const char *reading) -> QTestData & {
        return QTest::addRow("%s: %s", reading, name) << QString(reading);
    };
    // clang-format off
    row("first Capricorn day",      "soulmate")  << "7"  << "January"   << "1930" << "Capricorn";
    // Paired with the row above, this pins the boundary: 7 January 1930 is the first Capricorn
    // day, so the 6th still reads Sagittarius.
    row("day before",               "soulmate")  << "6"  << "January"   << "1930" << "Sagittarius";
    row("Leo after Gemini in 1988", "soulmate")  << "2"  << "September" << "1988" << "Leo";
    row("Gemini ends",              "soulmate")  << "1"  << "September" << "1988" << "Gemini";
    row("second half of the table", "soulmate")  << "1"  << "January"   << "1971" << "Taurus";
    // 1932 is a leap year, so this date is accepted and read.
    row("leap day",                 "soulmate")  << "29" << "February"  << "1932" << "Cancer";
    row("first Cancer day",         "spiritual") << "20" << "July"      << "1901" << "Cancer";
    row("day before",               "spiritual") << "19" << "July"      << "1901" << "Gemini";
    row("Pisces from 2012",         "spiritual") << "4"  << "February"  << "2012" << "Pisces";
    // This row and the next test the two ends of the date range, 1 January 1900 and 31 December
    // 2024.
    row("last day",                 "spiritual") << "31" << "December"  << "2024" << "Pisces";
    row("first day",                "spiritual") << "1"  << "January"   << "1900" << "Gemini";
    // clang-format on
}

void tst_ZodiacReadings::showsTheSign()
{
    QFETCH(QString, reading);
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QString, sign);
    const ZodiacReading &zodiacReading = zodiac(reading);
    MainWindowFixture fixture;
    ScriptedDesktop desktop;
    InputPage *input = enter(zodiacReading, day, month, year);

    clickNext(input);

    DisplayPage *display = zodiacReading.display();
    QVERIFY(display && display->isVisible());
    // The display page must be the one page shown, with both the input page and the start panel
    // hidden.
    QCOMPARE(shownPage(), display);
    QVERIFY(!input->isVisible());
    QVERIFY(mainWindow()->startPanel()->isHidden());
    QCOMPARE(labelText(display, zodiacReading.signLabel), sign);
    QCOMPARE(labelText(display, "lblSignDesc"), zodiacReading.description(sign));
}

void tst_ZodiacReadings::twoReadingsInARowShowTheSecond_data()
{
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QStringList>("firstDate");
    QTest::addColumn<QStringList>("secondDate");
    QTest::addColumn<QString>("secondSign");
    // clang-format off
    QTest::newRow("soulmate")  << "soulmate"  << QStringList{"31", "December", "1970"} << QStringList{"20", "February", "1971"} << "Gemini";
    QTest::newRow("spiritual") << "spiritual" << QStringList{"19", "July", "1901"}     << QStringList{"3", "February", "2012"}  << "Aquarius";
    // clang-format on
}

void tst_ZodiacReadings::twoReadingsInARowShowTheSecond()
{
    QFETCH(QString, reading);
    QFETCH(QStringList, firstDate);
    QFETCH(QStringList, secondDate);
    QFETCH(QString, secondSign);
    const ZodiacReading &zodiacReading = zodiac(reading);
    MainWindowFixture fixture;
    ScriptedDesktop desktop;
    InputPage *input = enter(zodiacReading, firstDate[0], firstDate[1], firstDate[2]);
    clickNext(input);
    QTest::mouseClick(zodiacReading.display()->findChild<QPushButton *>("cmdBack"), Qt::LeftButton);
    // Pending deletions are flushed before the input page is checked, so the page closed by
    // cmdBack no longer counts.
    flushDeletes();
    QVERIFY(input->isVisible());
    // The name typed in mixed case is kept between readings and shown upper-cased.
    QCOMPARE(control<QLineEdit>(input, "txtName")->text(), QStringLiteral("MARY JONES"));

    // Only the date changes, so the labels must follow the second date and not keep the first
    // sign.
    pickDate(input, secondDate[0], secondDate[1], secondDate[2]);
    clickNext(input);

    DisplayPage *display = zodiacReading.display();
    QCOMPARE(shownPage(), display);
    QCOMPARE(labelText(display, zodiacReading.signLabel), secondSign);
    QCOMPARE(labelText(display, "lblSignDesc"), zodiacReading.description(secondSign));
}

void tst_ZodiacReadings::refusedEntryShowsNoReading_data()
{
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QStringList>("badDate");
    QTest::addColumn<QString>("dateMessage");
    // A year the reading accepts, used for the second, valid date.
    QTest::addColumn<QString>("firstYear");
    // clang-format off
    QTest::newRow("soulmate")  << "soulmate"  << QStringList{"29", "February", "1931"} << "Please Enter Correct Date Or Month!"  << "1930";
    QTest::newRow("spiritual") << "spiritual" << QStringList{"31", "April", "1950"}    << "Please Enter Correct Date Or Month !" << "1900";
    // clang-format on
}

// A refused entry shows its message and no reading; the input page stays up.
void tst_ZodiacReadings::refusedEntryShowsNoReading()
{
    QFETCH(QString, reading);
    QFETCH(QStringList, badDate);
    QFETCH(QString, dateMessage);
    QFETCH(QString, firstYear);
    const ZodiacReading &zodiacReading = zodiac(reading);
    MainWindowFixture fixture;
    ScriptedDesktop desktop;
    InputPage *input = enter(zodiacReading, badDate[0], badDate[1], badDate[2]);
    clickNext(input);
    // Clearing the name makes the second attempt fail on the name, which produces the second
    // message.
    control<QLineEdit>(input, "txtName")->clear();
    pickDate(input, "1", "January", firstYear);
    clickNext(input);

    // The messages must arrive in this order: the date is refused first, then the empty name.
    QCOMPARE(desktop.messageTexts(), QStringList({dateMessage, "Please Enter Your Name"}));
    // Neither refused attempt may leave a sign page behind.
    QVERIFY(!zodiacReading.display());
    QCOMPARE(shownPage(), input);
}

QTEST_MAIN(tst_ZodiacReadings)
#include "tst_zodiacreadings.moc"
