/*
 * Drives the update reminder through a scripted desktop that supplies today's date, queues the
 * answers to message boxes and records the messages shown and the URLs opened. Each test seeds the
 * stored reminder text in QSettings, calls remindAboutUpdate directly or by opening a reading,
 * then checks what was asked, what was opened and what text was stored. Stored texts come either
 * plain or passed through shiftEncode, so both forms must be read back. initTestCase must run
 * first so the settings go to a test-only file, and init empties them before every test so rows
 * never see each other's dates.
 */
#include "app/startup.h"
#include "app/updatereminder.h"
#include "common/shift.h"
#include "common/vendorpages.h"
#include "support/mainwindowfixture.h"
#include "support/scripteddesktop.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

using namespace Lumo;
using Lumo::Testing::closeAllWindows;
using Lumo::Testing::mainWindow;
using Lumo::Testing::ScriptedDesktop;

namespace {
// All rows measure their stored dates against this fixed day.
const QDate Today(2026, 1, 15);

QString settingsKey()
{
    // Joining group and value name with '/' is how QSettings names a key inside a group.
    return ReminderGroup + u'/' + ReminderValueName;
}

QString storedText()
{
    // Returns the raw stored text, not decoded, so comparisons see exactly what was written.
    return QSettings().value(settingsKey()).toString();
}

// Stores a date text the way older builds did: shifted.
void storeText(const QString &plainText)
{
    QSettings().setValue(settingsKey(), shiftEncode(plainText));
}

} // namespace

class tst_UpdateReminder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void reminder_data();
    void reminder();
    void dateIsStoredInTheProgramsSettingsFile();
    void dateText_data();
    void dateText();
    void fallsBackToIsoDateWhenShiftWouldDropCharacters();
    void openingAReading_data();
    void openingAReading();
};

void tst_UpdateReminder::initTestCase()
{
    // The identity is set before any QSettings object is made, because the settings file name
    // comes from it; test mode then moves that file under a .qttest folder, which the QVERIFY
    // confirms before init starts clearing it.
    setProgramIdentity();
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(QSettings().fileName().contains(QLatin1String(".qttest")));
    // With en_US as the default, the month-first texts in reminder_data parse as the table
    // expects.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
}

void tst_UpdateReminder::init()
{
    QSettings().clear();
}

void tst_UpdateReminder::cleanup()
{
    // Closes the windows that openingAReading opens, so the next test starts without them.
    closeAllWindows();
}

void tst_UpdateReminder::reminder_data()
{
    QTest::addColumn<QString>("stored"); // null: nothing stored
    QTest::addColumn<bool>("shifted");   // stored the way older builds did
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("restarts"); // today is stored afterwards
    QTest::addColumn<bool>("opensDownloadPage");

    const auto No = QMessageBox::No;
    const auto Yes = QMessageBox::Yes;
    // clang-format off
    QTest::newRow("first run")                    << QString()    << false << No  << false << true  << false;
    // A first run asks nothing but stores today. Fourteen days either side of today stays quiet;
    // fifteen days back or twenty ahead asks whatever the answer, and only Yes opens the download
    // page.
    QTest::newRow("14 days ago")                  << "1/1/2026"   << true  << No  << false << false << false;
    QTest::newRow("14 days ahead")                << "1/29/2026"  << true  << No  << false << false << false;
    QTest::newRow("15 days ago, No")              << "12/31/2025" << true  << No  << true  << true  << false;
    QTest::newRow("15 days ago, Yes")             << "12/31/2025" << true  << Yes << true  << true  << true;
    QTest::newRow("20 days ahead, No")            << "2/4/2026"   << true  << No  << true  << true  << false;
    QTest::newRow("shifted ISO date 15 days ago") << "2025-12-31" << true  << No  << true  << true  << false;
    QTest::newRow("ISO text 14 days ago")         << "2026-01-01" << false << No  << false << false << false;
    QTest::newRow("ISO text 15 days ago, Yes")    << "2025-12-31" << false << Yes << true  << true  << true;
    // Texts that are not a real date ask nothing and are overwritten with today, so the count
    // starts again.
    QTest::newRow("not a date")                   << "tomorrow"   << true  << Yes << false << true  << false;
    QTest::newRow("impossible date")              << "2/30/2026"  << true  << Yes << false << true  << false;
    QTest::newRow("impossible ISO text")          << "2026-02-30" << false << Yes << false << true  << false;
    // clang-format on
}

void tst_UpdateReminder::reminder()
{
    QFETCH(QString, stored);
    QFETCH(bool, shifted);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, asks);
    QFETCH(bool, restarts);
    QFETCH(bool, opensDownloadPage);

    ScriptedDesktop desktop;
    desktop.todayDate = Today;
    desktop.answers.enqueue(answer);
    // Only rows marked as older-build form are encoded; a null text leaves the settings empty,
    // which is the first-run path.
    const QString storedValue = shifted ? shiftEncode(stored) : stored;
    if (!stored.isNull())
        QSettings().setValue(settingsKey(), storedValue);

    remindAboutUpdate();

    QCOMPARE(desktop.messages.size(), asks ? 1 : 0);
    if (asks) {
        QCOMPARE(desktop.messages[0].text,
                 QStringLiteral("There maybe an update to this software available\r\n"
                                "Do you want to check for an update?"));
        QCOMPARE(desktop.messages[0].icon, QMessageBox::Information);
        QCOMPARE(desktop.messages[0].buttons, QMessageBox::Yes | QMessageBox::No);
    }
    // After a restart the stored text is today's date in ISO form, unshifted; otherwise the seeded
    // text must be left exactly as it was.
    QCOMPARE(storedText(), restarts ? QStringLiteral("2026-01-15") : storedValue);
    const QList<QUrl> expectedUrls =
        opensDownloadPage ? QList<QUrl>{vendorPageUrl(Page::Download)} : QList<QUrl>{};
    QCOMPARE(desktop.openedUrls, expectedUrls);

    // Whatever happened, a second call on the same day asks nothing.
    desktop.messages.clear();
    remindAboutUpdate();
    QVERIFY(desktop.messages.isEmpty());
}

void tst_UpdateReminder::dateIsStoredInTheProgramsSettingsFile()
{
#if !defined(Q_OS_UNIX) || defined(Q_OS_DARWIN)
    QSKIP("The settings are an INI file only where the native format is one");
#endif
    ScriptedDesktop desktop;
    desktop.todayDate = Today;
    remindAboutUpdate();

    // With the native INI format, the file sits under the generic config folder, named after the
    // identity set in initTestCase.
    const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/LumoFreeTessaray/LumoFreeTessaray.conf");
    QCOMPARE(QSettings().fileName(), file);
    // Flushes the pending write to disk before the file is read directly.
    QSettings().sync();
    QFile stored(file);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    const QByteArray text = stored.readAll();
    // The group, key and date appear as plain text, the date unshifted and in ISO form.
    QVERIFY2(text.contains("[Settings]\nReminderDate=2026-01-15\n"), text.constData());
}

void tst_UpdateReminder::dateText_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("text");

    // clang-format off
    QTest::newRow("en_US, year widened")        << "en_US" << "1/15/2026";
    // The "year widened" rows show the locale's short date format written with a four-digit year;
    // locales that write native digits get the ISO text instead.
    QTest::newRow("de_DE, year widened")        << "de_DE" << "15.01.2026";
    QTest::newRow("ko_KR, year widened")        << "ko_KR" << "2026. 1. 15.";
    QTest::newRow("ru_RU")                      << "ru_RU" << "15.01.2026";
    QTest::newRow("C")                          << "C"     << "15 Jan 2026";
    QTest::newRow("ar_EG, Arabic digits: ISO")  << "ar_EG" << "2026-01-15";
    QTest::newRow("fa_IR, Persian digits: ISO") << "fa_IR" << "2026-01-15";
    // clang-format on
}

void tst_UpdateReminder::dateText()
{
    QFETCH(QString, localeName);
    QFETCH(QString, text);
    const QLocale locale(localeName);

    // Each text is checked three ways: as written, unchanged through a shift round trip, and
    // parsed back to the same day under the same locale.
    QCOMPARE(reminderDateText(Today, locale), text);
    QCOMPARE(shiftDecode(shiftEncode(text)), text);
    QCOMPARE(parseReminderDate(text, locale), Today);
    // An ISO text is read under every locale.
    QCOMPARE(parseReminderDate(QStringLiteral("2026-01-15"), locale), Today);
}

void tst_UpdateReminder::fallsBackToIsoDateWhenShiftWouldDropCharacters()
{
    // Under this locale the stored text must be ISO; the call twenty days later asking once shows
    // that this text is read back as a date.
    QLocale::setDefault(QLocale(QStringLiteral("ar_EG")));
    ScriptedDesktop desktop;
    desktop.todayDate = Today;

    remindAboutUpdate();
    QCOMPARE(storedText(), QStringLiteral("2026-01-15"));

    desktop.todayDate = Today.addDays(20);
    remindAboutUpdate();
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    QCOMPARE(desktop.messages.size(), 1);
}

void tst_UpdateReminder::openingAReading_data()
{
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<bool>("asks");

    // clang-format off
    QTest::newRow("Karmic Astrology")      << Reading::KarmicAstrology     << true;
    // The karmic readings and the profile check for an update when opened; the two zodiac readings
    // do not.
    QTest::newRow("Karmic Debt Number")    << Reading::KarmicDebtNumber    << true;
    QTest::newRow("Karmic Lesson Number")  << Reading::KarmicLessonNumber  << true;
    QTest::newRow("Zodiac Soulmate Sign")  << Reading::ZodiacSoulmateSign  << false;
    QTest::newRow("Zodiac Spiritual Sign") << Reading::ZodiacSpiritualSign << false;
    QTest::newRow("Karmic Profile")        << Reading::KarmicProfile       << true;
    // clang-format on
}

void tst_UpdateReminder::openingAReading()
{
    QFETCH(Reading, reading);
    QFETCH(bool, asks);

    ScriptedDesktop desktop;
    desktop.todayDate = Today;
    MainWindow *main = mainWindow();
    // Stored shifted, as older builds did, and far enough back that any reading which checks will
    // ask.
    storeText(QStringLiteral("12/16/2025")); // 30 days ago

    main->openReading(reading);
    QCOMPARE(desktop.messages.size(), asks ? 1 : 0);

    // Opening the same reading again the same day asks no more.
    main->openReading(reading);
    QCOMPARE(desktop.messages.size(), asks ? 1 : 0);
}

QTEST_MAIN(tst_UpdateReminder)
#include "tst_updatereminder.moc"
