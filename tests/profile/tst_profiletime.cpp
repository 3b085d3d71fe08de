// The Karmic Profile's time and place of birth, through its form: the signs of the moment, the
// skipped and unknown entries refused where a person can mend them, and the recent people keeping
// both.

#include "profile/profiledisplaypage.h"
#include "profile/profileinputpage.h"
#include "support/mainwindowfixture.h"
#include "support/scripteddesktop.h"

#include <QCheckBox>
#include <QFile>
#include <QTextBrowser>
#include <QTimeEdit>

using namespace Lumo;
using namespace Lumo::Testing;

namespace {

// Juno moved from Virgo into Libra at 09:58 UT on 17 September 2015, 11:58 in Madrid.
ProfileInputPage *enterAnn(const QDate &date, const QString &time, const QString &zone)
{
    // openInputPage returns an InputPage, so the cast is needed to reach pickBirthDate; it holds
    // only while the Karmic Profile opens a ProfileInputPage.
    auto *input = static_cast<ProfileInputPage *>(openInputPage(Reading::KarmicProfile));
    enterName(input, QStringLiteral("ANN"), QStringLiteral("LEE"));
    input->pickBirthDate(date);
    auto *known = control<QCheckBox>(input, "chkBirthTime");
    auto *timeBox = control<QTimeEdit>(input, "tmeBirthTime");
    if (!time.isEmpty()) {
        // The click lands 5 pixels in from the left edge at half the box's height, where a
        // left-to-right check box draws its tick box, and so ticks it.
        QTest::mouseClick(known, Qt::LeftButton, {}, QPoint(5, known->height() / 2));
        // "HH:mm" turns "12:08" into QTime(12, 8); a string of any other shape gives an invalid
        // QTime.
        timeBox->setTime(QTime::fromString(time, QStringLiteral("HH:mm")));
    }
    auto *zones = control<QComboBox>(input, "cboTimeZone");
    zones->setFocus();
    // The zone list is editable and starts with the system's zone, so its text is selected first
    // and the typed zone replaces it rather than being appended.
    zones->lineEdit()->selectAll();
    QTest::keyClicks(zones->lineEdit(), zone);
    return input;
}

QString shownProfile()
{
    auto *display = shownPage<ProfileDisplayPage>();
    // With no display page shown this returns an empty string, so the caller's contains() checks
    // fail instead of dereferencing a null page.
    return display ? control<QTextBrowser>(display, "txtProfile")->toPlainText() : QString();
}

} // namespace

class TestProfileTime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Wiping the settings drops the recent people left by earlier tests;
    // recentPeopleKeepTimeAndZone relies on Ann being the only entry, at index 0.
    void init() { QSettings().clear(); }
    void cleanup() { closeAllWindows(); }

    // The time box is disabled until the tick box is ticked, here by the Space key as a keyboard
    // user would.
    void timeEntryIsOfferedWhenKnown()
    {
        MainWindowFixture windows;
        InputPage *input = openInputPage(Reading::KarmicProfile);
        auto *known = control<QCheckBox>(input, "chkBirthTime");
        auto *timeBox = control<QTimeEdit>(input, "tmeBirthTime");
        QVERIFY(!known->isChecked());
        QVERIFY(!timeBox->isEnabled());
        known->setFocus();
        QTest::keyClick(known, Qt::Key_Space);
        QVERIFY(timeBox->isEnabled());
        QCOMPARE(timeBox->displayFormat(), u"HH:mm"_qs);
        // The list offers the system's zone first.
        QCOMPARE(control<QComboBox>(input, "cboTimeZone")->itemText(0).toUtf8(),
                 QTimeZone::systemTimeZoneId());
    }

    // The rows lie ten minutes either side of 11:58 in Madrid, which is two hours ahead of UT in
    // September: 11:48 is 09:48 UT, before Juno's 09:58 move, so Virgo; 12:08 is 10:08 UT, after
    // it, so Libra.
    void signIsTheOneAtTheMoment_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("juno");
        QTest::addColumn<QString>("said");
        QTest::newRow("before") << u"11:48"_qs << u"Virgo"_qs
                                << u"for 17 September 2015 at 11:48 in Europe/Madrid (09:48 UT)"_qs;
        QTest::newRow("after") << u"12:08"_qs << u"Libra"_qs
                               << u"for 17 September 2015 at 12:08 in Europe/Madrid (10:08 UT)"_qs;
    }

    void signIsTheOneAtTheMoment()
    {
        QFETCH(QString, time);
        QFETCH(QString, juno);
        QFETCH(QString, said);
        MainWindowFixture windows;
        ScriptedDesktop desktop;
        clickNext(enterAnn(QDate(2015, 9, 17), time, u"Europe/Madrid"_qs));
        QCOMPARE(desktop.messageTexts(), QStringList());
        const QString profile = shownProfile();
        QVERIFY2(profile.contains(said), qPrintable(profile.left(300)));
        QVERIFY(profile.contains(u"Juno in your Chart is Placed in: "_qs + juno));
        // Both rows expect this line, since it describes the day rather than the chosen moment.
        QVERIFY(profile.contains(u"On this day Juno moved from Virgo into Libra at 09:58 "
                                 "Universal Time."_qs));
    }

    void badTimeOrZoneIsRefused_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // On 29 March 2015 Madrid's clocks jumped from 02:00 to 03:00, so 02:30 never existed, and
        // the focus goes back to the time box to mend it.
        QTest::newRow("skipped hour")
            << QDate(2015, 3, 29) << u"02:30"_qs << u"Europe/Madrid"_qs
            << u"There was no 02:30 on 29 March 2015 in Europe/Madrid: the clocks went forward "
               "from 02:00 to 03:00."_qs
            << u"tmeBirthTime"_qs;
        // The zone name is misspelt and no time is given, so only the zone is wrong and the focus
        // goes to the zone list.
        QTest::newRow("unknown zone")
            << QDate(2015, 3, 29) << QString() << u"Europe/Madird"_qs
            << u"\"Europe/Madird\" is not a time zone"_qs << u"cboTimeZone"_qs;
    }

    void badTimeOrZoneIsRefused()
    {
        QFETCH(QDate, date);
        QFETCH(QString, time);
        QFETCH(QString, zone);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        MainWindowFixture windows;
        ScriptedDesktop desktop;
        ProfileInputPage *input = enterAnn(date, time, zone);
        clickNext(input);
        QCOMPARE(desktop.messages.size(), 1);
        QVERIFY2(desktop.messages.constFirst().text.contains(message),
                 qPrintable(desktop.messages.constFirst().text));
        // A refused entry leaves the input page shown, with the focus on the field at fault.
        QVERIFY(shownPage<ProfileInputPage>());
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    }

    // A person shown with a time and a zone comes back with both, also in a later copy of the
    // program, which reads them from the settings file.
    void recentPeopleKeepTimeAndZone()
    {
        {
            // The inner scope closes this fixture's windows at its brace, as a program that ends
            // would, before the file is read.
            MainWindowFixture windows;
            clickNext(enterAnn(QDate(2015, 9, 17), u"12:08"_qs, u"Europe/Madrid"_qs));
            QVERIFY(shownPage<ProfileDisplayPage>());
        }
        QSettings settings;
        // sync() flushes pending writes, so the file on disk holds what the first run stored.
        settings.sync();
        QFile file(settings.fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        QVERIFY2(stored.contains("BirthTime=12:08"), stored.constData());
        QVERIFY2(stored.contains("TimeZone=Europe/Madrid"), stored.constData());

        // A second fixture stands for a later start of the program, reading only what the settings
        // file holds.
        MainWindowFixture windows;
        InputPage *input = openInputPage(Reading::KarmicProfile);
        auto *recent = control<QComboBox>(input, "cboRecent");
        QCOMPARE(recent->itemText(0), u"ANN LEE (September 17, 2015, 12:08 Europe/Madrid)"_qs);
        recent->setFocus();
        recent->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, which QComboBox emits only for a person's
        // choice, so it is emitted by hand to run the page's fill-in.
        Q_EMIT recent->activated(0);
        QVERIFY(control<QCheckBox>(input, "chkBirthTime")->isChecked());
        QCOMPARE(control<QTimeEdit>(input, "tmeBirthTime")->time(), QTime(12, 8));
        QCOMPARE(control<QComboBox>(input, "cboTimeZone")->currentText(), u"Europe/Madrid"_qs);
    }
};

QTEST_MAIN(TestProfileTime)
#include "tst_profiletime.moc"
