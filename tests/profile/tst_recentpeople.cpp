/*
 * Tests the Karmic Profile input page's list of recently shown people: its order and its limit of
 * ten, filling the form from it, forgetting it, refusing names with a line break, keeping it in
 * the settings file across a restart, reading a damaged file, and its place in the Tab order. The
 * helpers drive the input page as a person would: they fill it, click Next and go back from the
 * profile. Other helpers read or overwrite the settings file directly. The main window lives for
 * the whole run, and init forgets the recent people before each test, so every test starts from an
 * empty list.
 */
#include "profile/profiledisplaypage.h"
#include "profile/recentpeople.h"
#include "support/mainwindowfixture.h"
#include "support/scripteddesktop.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimeZone>

using namespace Lumo;
using namespace Lumo::Testing;

namespace {

// The texts come back in list order, so a comparison checks order as well as content; an empty
// list gives an empty QStringList.
QStringList itemTexts(const QComboBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->itemText(i));
    return texts;
}

QComboBox *recentList(QWidget *page)
{
    return control<QComboBox>(page, "cboRecent");
}

// Shows the profile of a person through the input page, then goes back to the page.
void showProfile(InputPage *page, const QString &first, const QString &last, const QString &day,
                 const QString &month, const QString &year)
{
    // Clearing the middle name each time keeps a middle name typed earlier from joining the next
    // person's entry.
    typeName(control<QLineEdit>(page, "txtFirstName"), first);
    control<QLineEdit>(page, "txtMiddleName")->clear();
    typeName(control<QLineEdit>(page, "txtLastName"), last);
    pickDate(page, day, month, year);
    clickNext(page);
    // A refused entry shows no profile and leaves the input page up, so there is nothing to go
    // back from.
    if (auto *display = shownPage<ProfileDisplayPage>()) {
        control<QPushButton>(display, "cmdBack")->click();
        flushDeletes();
    }
}

QString settingsFile()
{
    return QSettings().fileName();
}

// Replaces the settings file with the text, as an editor or a broken disk would leave it.
void writeSettingsFile(const QByteArray &text)
{
    QFile file(settingsFile());
    // QVERIFY returns only from this helper, not from the test, so a failure here is reported but
    // the calling test goes on. Truncate drops any old text longer than the new.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), text.size());
}

QByteArray readSettingsFile()
{
    QFile file(settingsFile());
    // A missing or unreadable file reads as empty, so later contains() checks fail rather than
    // error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An entry of the list as the settings file holds it, numbered from 1.
QByteArray entry(int number, const QByteArray &first, const QByteArray &middle,
                 const QByteArray &last, const QByteArray &date)
{
    // entry(2, "BOB", "", "LEE", "1960-02-30") gives four lines such as
    // "RecentPeople\2\BirthDate=1960-02-30", with the keys in alphabetical order.
    const QByteArray prefix = "RecentPeople\\" + QByteArray::number(number) + '\\';
    return prefix + "BirthDate=" + date + '\n' + prefix + "FirstName=" + first + '\n' + prefix +
           "LastName=" + last + '\n' + prefix + "MiddleName=" + middle + '\n';
}

} // namespace

class tst_RecentPeople : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup() { closeReading(); }
    void cleanupTestCase();

    void keepsTheLastTenMostRecentFirst();
    void choosingOneFillsTheForm();
    void forgetEmptiesTheList();
    void aNameWithALineBreakIsNeitherTakenNorKept();
    void survivesARestart();
    void damagedListShowsNoOneItCannotShow_data();
    void damagedListShowsNoOneItCannotShow();
    void reachedByTab_data();
    void reachedByTab();

private:
    // Records every message, file request and print dialog the pages raise; init clears its
    // messages before each test.
    ScriptedDesktop m_desktop;
};

void tst_RecentPeople::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Closing a reading's window must not end the program between tests, since the main window is
    // shared by all of them.
    QApplication::setQuitOnLastWindowClosed(false);
    mainWindow();
}

void tst_RecentPeople::init()
{
    // Each test starts with no recent people, in memory and in the settings file.
    forgetRecentPeople();
    m_desktop.messages.clear();
    // A list's popup, once closed, can leave no window active behind it.
    mainWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
}

void tst_RecentPeople::cleanupTestCase()
{
    forgetRecentPeople();
    closeAllWindows();
}

// Twelve people on May 1 to 12 are shown, so ADA and BEA fall off the ten. NOBODY has no last name
// and is refused, so it is not added. FAY, shown again, moves from the middle to the top, which
// leaves LEO down to ED and then CY: ten entries.
void tst_RecentPeople::keepsTheLastTenMostRecentFirst()
{
    InputPage *page = openInputPage(Reading::KarmicProfile);
    QComboBox *list = recentList(page);
    QVERIFY(!list->isEnabled());
    QCOMPARE(list->count(), 0);

    const QStringList firstNames = {"ADA", "BEA", "CY",  "DOT", "ED",  "FAY",
                                    "GUS", "HAL", "IDA", "JO",  "KAY", "LEO"};
    for (int i = 0; i < firstNames.size(); ++i)
        showProfile(page, firstNames.at(i), "LEE", QString::number(i + 1), "May", "1960");
    // A refused entry is no person shown; the same person again moves to the top.
    showProfile(page, "NOBODY", "", "1", "May", "1960");
    showProfile(page, "FAY", "LEE", "6", "May", "1960");
    QCOMPARE(m_desktop.messageTexts(), QStringList("Please Enter Your Last Name"));

    QVERIFY(list->isEnabled());
    QCOMPARE(itemTexts(list), QStringList({"FAY LEE (May 6, 1960)", "LEO LEE (May 12, 1960)",
                                           "KAY LEE (May 11, 1960)", "JO LEE (May 10, 1960)",
                                           "IDA LEE (May 9, 1960)", "HAL LEE (May 8, 1960)",
                                           "GUS LEE (May 7, 1960)", "ED LEE (May 5, 1960)",
                                           "DOT LEE (May 4, 1960)", "CY LEE (May 3, 1960)"}));
    // No entry is preselected, so opening the page does not overwrite the form.
    QCOMPARE(list->currentIndex(), -1);
}

void tst_RecentPeople::choosingOneFillsTheForm()
{
    InputPage *page = openInputPage(Reading::KarmicProfile);
    showProfile(page, "ANN", "LEE", "5", "May", "1960");
    // MARIE is typed only after ANN was shown, so ANN's entry keeps the empty middle name she was
    // shown with.
    control<QLineEdit>(page, "txtMiddleName")->setText("MARIE");
    showProfile(page, "ROY", "STONE", "29", "February", "2096");
    QComboBox *list = recentList(page);
    QCOMPARE(itemTexts(list),
             QStringList({"ROY STONE (February 29, 2096)", "ANN LEE (May 5, 1960)"}));

    // The keyboard: the list takes the focus and the Down key chooses its next person.
    list->setFocus();
    // From index -1 the first Down chooses ROY at index 0 and the second chooses ANN.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(control<QLineEdit>(page, "txtFirstName")->text(), QStringLiteral("ANN"));
    QCOMPARE(control<QLineEdit>(page, "txtMiddleName")->text(), QString());
    QCOMPARE(control<QLineEdit>(page, "txtLastName")->text(), QStringLiteral("LEE"));
    QCOMPARE(control<QComboBox>(page, "cboDate")->currentText(), QStringLiteral("5"));
    QCOMPARE(control<QComboBox>(page, "cboMonth")->currentText(), QStringLiteral("May"));
    QCOMPARE(control<QComboBox>(page, "cboYear")->currentText(), QStringLiteral("1960"));

    // The mouse: the list pops up and a click on its first person chooses it.
    list->showPopup();
    QAbstractItemView *popup = list->view();
    // The popup may appear after a delay, so the check is retried until it is visible.
    QTRY_VERIFY(popup->isVisible());
    const QRect first = popup->visualRect(popup->model()->index(0, 0));
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, first.center());
    QCOMPARE(control<QLineEdit>(page, "txtFirstName")->text(), QStringLiteral("ROY"));
    QCOMPARE(control<QComboBox>(page, "cboDate")->currentText(), QStringLiteral("29"));
    QCOMPARE(control<QComboBox>(page, "cboMonth")->currentText(), QStringLiteral("February"));
    QCOMPARE(control<QComboBox>(page, "cboYear")->currentText(), QStringLiteral("2096"));

    clickNext(page);
    auto *display = shownPage<ProfileDisplayPage>();
    QVERIFY(display);
    // Chosen without a time, the person has a null QTime and the system's zone.
    QCOMPARE(display->profile().person, (Person{"ROY", "", "STONE", QDate(2096, 2, 29), QTime(),
                                                QTimeZone::systemTimeZoneId()}));
}

void tst_RecentPeople::forgetEmptiesTheList()
{
    InputPage *page = openInputPage(Reading::KarmicProfile);
    showProfile(page, "ANN", "LEE", "5", "May", "1960");
    auto *forget = control<QAction>(page, "mnuForgetRecent");
    QVERIFY(forget && forget->isEnabled());
    QCOMPARE(forget->text(), QStringLiteral("&Forget Recent People"));
    QVERIFY(control<QMenu>(page, "mnuFile")->actions().contains(forget));

    forget->trigger();

    QCOMPARE(recentList(page)->count(), 0);
    QVERIFY(!recentList(page)->isEnabled());
    QVERIFY(!forget->isEnabled());
    QSettings().sync();
    // After sync() no RecentPeople key is left in the file on disk.
    QVERIFY(!readSettingsFile().contains("RecentPeople"));
    closeReading();
    QCOMPARE(recentList(openInputPage(Reading::KarmicProfile))->count(), 0);
}

// A name with a line break in it is refused where it is pasted; the list, which could not read
// it back, never keeps one either.
void tst_RecentPeople::aNameWithALineBreakIsNeitherTakenNorKept()
{
    InputPage *page = openInputPage(Reading::KarmicProfile);
    showProfile(page, "ANN", "LEE", "5", "May", "1960");
    auto *first = control<QLineEdit>(page, "txtFirstName");
    first->selectAll();
    // insert() stands for a paste; the U+2028 line separator is refused, so the field keeps ANN
    // and one message is raised.
    first->insert(QStringLiteral("BOB") + QChar(QChar::LineSeparator) + QStringLiteral("AL"));
    QCOMPARE(first->text(), QStringLiteral("ANN"));
    QCOMPARE(m_desktop.messageTexts(), QStringList("Please Enter only Letters"));

    // The list is updated only once the profile has been drawn, so the count is retried until it
    // reaches one.
    QTRY_COMPARE(recentPeople().size(), 1); // once the profile has been drawn
    // rememberPerson returns the list as kept; the line-break name is dropped there as well, not
    // only by the form.
    const QList<Person> kept = rememberPerson(
        {QStringLiteral("BOB") + QChar(QChar::LineSeparator) + "AL", "", "LEE", QDate(1960, 5, 5)});
    QCOMPARE(kept, (QList<Person>{{"ANN", "", "LEE", QDate(1960, 5, 5), QTime(),
                                   QTimeZone::systemTimeZoneId()}}));
    closeReading();
    QSettings().sync();
    QCOMPARE(itemTexts(recentList(openInputPage(Reading::KarmicProfile))),
             QStringList("ANN LEE (May 5, 1960)"));
}

// The list is in the settings file on disk; a new page of a later start reads it from there.
void tst_RecentPeople::survivesARestart()
{
    InputPage *page = openInputPage(Reading::KarmicProfile);
    showProfile(page, "ANN", "LEE", "5", "May", "1960");
    // Non-ASCII letters test the UTF-8 round trip; 2100 is the last year the list accepts, as the
    // 2101 row of the damaged-list data shows.
    showProfile(page, "ZOË", "NÚÑEZ", "31", "December", "2100");
    closeReading();

    QSettings().sync();
    const QByteArray saved = readSettingsFile();
    // Entries are numbered from 1, most recent first, so ZOË is 1 and ANN is 2.
    QVERIFY2(saved.contains(QStringLiteral("RecentPeople\\1\\FirstName=ZOË").toUtf8()),
             saved.constData());
    QVERIFY(saved.contains("RecentPeople\\2\\BirthDate=1960-05-05"));
    // Written back as found, with another size, so that the settings read the file anew.
    writeSettingsFile(saved + "\n");

    page = openInputPage(Reading::KarmicProfile);
    QCOMPARE(itemTexts(recentList(page)),
             QStringList({"ZOË NÚÑEZ (December 31, 2100)", "ANN LEE (May 5, 1960)"}));
}

void tst_RecentPeople::damagedListShowsNoOneItCannotShow_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QStringList>("shown");

    const QByteArray ann = entry(1, "ANN", "", "LEE", "1960-05-05");
    const QString annShown = "ANN LEE (May 5, 1960)";
    // The size key tells how many numbered entries to read; entries beyond it, or missing below
    // it, are not read.
    const auto list = [](const QByteArray &entries, const QByteArray &size) {
        return "[Settings]\n" + entries + "RecentPeople\\size=" + size + '\n';
    };
    // clang-format off
    QTest::newRow("no such date")          << list(ann + entry(2, "BOB", "", "LEE", "1960-02-30"), "2") << QStringList(annShown);
    QTest::newRow("year before the lists") << list(ann + entry(2, "BOB", "", "LEE", "1899-12-31"), "2") << QStringList(annShown);
    QTest::newRow("year after the lists")  << list(ann + entry(2, "BOB", "", "LEE", "2101-01-01"), "2") << QStringList(annShown);
    QTest::newRow("date not a date")       << list(ann + entry(2, "BOB", "", "LEE", "yesterday"), "2")  << QStringList(annShown);
    QTest::newRow("no last name")          << list(ann + entry(2, "BOB", "", "", "1960-05-05"), "2")    << QStringList(annShown);
    QTest::newRow("first name of spaces")  << list(ann + entry(2, "\"   \"", "", "LEE", "1960-05-05"), "2") << QStringList(annShown);
    QTest::newRow("control character")     << list(ann + entry(2, "BOB\\nEVIL", "", "LEE", "1960-05-05"), "2") << QStringList(annShown);
    QTest::newRow("a list, not a name")    << list(ann + entry(2, "BOB, AL", "", "LEE", "1960-05-05"), "2") << QStringList(annShown);
    QTest::newRow("a number, not a name")  << list(ann + entry(2, "@Variant(\\0\\0\\0\\x2\\0\\0\\0\\a)", "", "LEE", "1960-05-05"), "2") << QStringList(annShown);
    // The size says 2 but only entry 1 exists; the missing one is passed over.
    QTest::newRow("an entry missing")      << list(ann, "2")                                             << QStringList(annShown);
    QTest::newRow("the same person twice") << list(ann + entry(2, "ANN", "", "LEE", "1960-05-05"), "2") << QStringList(annShown);
    // An unreadable size shows no one, even though entry 1 is whole.
    QTest::newRow("size of no number")     << list(ann, "many")                                          << QStringList();
    QTest::newRow("negative size")         << list(ann, "-1")                                            << QStringList();
    // Names in small letters are shown in capitals rather than refused.
    QTest::newRow("names in small letters") << list(entry(1, "ann", "b", "lee", "1960-05-05"), "1")    << QStringList("ANN B LEE (May 5, 1960)");
    QTest::newRow("not a list at all")     << QByteArray("[Settings]\nRecentPeople=ANN LEE\n")          << QStringList();
    // The explicit length of 24 keeps the embedded NUL bytes, which a plain string would end at.
    QTest::newRow("not a settings file")   << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe[[[=\\\n", 24) << QStringList();
    // clang-format on
}

// A damaged list shows each person it still holds whole and passes over the rest; the next
// person shown writes the list afresh.
void tst_RecentPeople::damagedListShowsNoOneItCannotShow()
{
    QFETCH(QByteArray, settings);
    QFETCH(QStringList, shown);
    writeSettingsFile(settings);

    InputPage *page = openInputPage(Reading::KarmicProfile);
    QCOMPARE(itemTexts(recentList(page)), shown);
    // The list is enabled exactly when it holds someone.
    QCOMPARE(recentList(page)->isEnabled(), !shown.isEmpty());

    showProfile(page, "CY", "DOE", "1", "January", "2000");
    QVERIFY(m_desktop.messages.isEmpty());
    // The new person goes to the top, followed by the damaged list's survivors, and no message is
    // raised.
    QCOMPARE(itemTexts(recentList(page)), QStringList("CY DOE (January 1, 2000)") + shown);
    // The list written afresh holds the survivors and the new person.
    QTRY_COMPARE(recentPeople().size(), shown.size() + 1); // once the profile has been drawn
}

void tst_RecentPeople::reachedByTab_data()
{
    QTest::addColumn<bool>("anyone");
    QTest::addColumn<QStringList>("order");
    // The time of birth is passed over until "I know the time of birth" is ticked.
    const QStringList entry = {"txtFirstName", "txtMiddleName", "txtLastName",  "cboMonth",
                               "cboDate",      "cboYear",       "chkBirthTime", "cboTimeZone"};
    const QStringList buttons = {"cmdNext", "cmdExit"};
    // cboRecent comes after the date, the tick box and the zone, and before the buttons; when
    // empty, it is disabled and the Tab order skips it.
    QTest::newRow("with recent people") << true << entry + QStringList("cboRecent") + buttons;
    QTest::newRow("with none, the empty list is passed over") << false << entry + buttons;
}

// The list follows the date in the Tab order and is the buddy of its caption.
void tst_RecentPeople::reachedByTab()
{
    QFETCH(bool, anyone);
    QFETCH(QStringList, order);
    // The person is remembered before the page opens, so the list is filled when the page is
    // built.
    if (anyone)
        rememberPerson({"ANN", "", "LEE", QDate(1960, 5, 5)});
    InputPage *page = openInputPage(Reading::KarmicProfile);
    QCOMPARE(control<QLabel>(page, "lblRecent")->text(), QStringLiteral("Recent People"));
    QCOMPARE(control<QLabel>(page, "lblRecent")->buddy(), recentList(page));

    page->findChild<QWidget *>(order.first())->setFocus();
    QStringList visited;
    // Each step records the focused widget and then presses Tab, so order.size() steps record that
    // many names, starting from the first.
    for (qsizetype step = 0; step < order.size(); ++step) {
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        visited.append(focused->objectName());
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    QCOMPARE(visited, order);
}

QTEST_MAIN(tst_RecentPeople)
#include "tst_recentpeople.moc"
