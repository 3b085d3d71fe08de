/*
 * Checks the main window of the reading program through its widgets: control names and captions,
 * the menu bar, the layout and centring, which page is open, hover underlines, shortcuts and
 * keyboard focus. All test functions share one main window, reached through mainWindow(). The
 * small helpers in the anonymous namespace find controls by object name. Each test opens pages
 * with the fixture's helpers, then acts with mouse clicks, key presses or menu actions, and reads
 * back the shown page, the menu bar and the focus widget. init makes any workspace warning fail
 * the test, and cleanup closes any open reading so the next test starts from the start panel.
 */
#include "app/supportdialog.h"
#include "common/buildconfig.h"
#include "forms/linkbutton.h"
#include "support/mainwindowfixture.h"
#include "support/scripteddesktop.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace Lumo;
using namespace Lumo::Testing;

namespace {

// The object name that the reading's kind gives its input page; compared with
// openedInputPageName() to tell which reading opened.
QString inputPageName(Reading reading)
{
    return readingKind(reading).inputPage.toString();
}

// The object name of the open reading's input page, or an empty text when none is open.
QString openedInputPageName()
{
    // Calls openedReading() twice, once to test for null and once to read the page name.
    return openedReading() ? openedReading()->inputPage()->objectName() : QString();
}

// Buttons are named by the reading's integer value, so Reading value 2 finds "cmdSelectOption_2".
// The button index and the enum value must stay in step for this lookup to work.
QPushButton *readingButton(Reading reading)
{
    return mainWindow()->findChild<QPushButton *>(QString("cmdSelectOption_%1").arg(int(reading)));
}

// findChild searches every descendant of the main window and returns the first match, or null. The
// name must be unique for this to be the intended widget; controlsAndMenus checks that uniqueness.
QWidget *control(const QString &name)
{
    return mainWindow()->findChild<QWidget *>(name);
}

// Captions 0 to 2 are the introduction texts, 3 to 7 the five readings, and 8 the Karmic Profile,
// as the data in controlsAndMenus_data lays them out.
QWidget *caption(int index)
{
    return control(QString("lblCaption_%1").arg(index));
}

QImage picture(QWidget *widget)
{
    // Renders the widget as it looks now. Two grabs are compared pixel by pixel, so a hover
    // underline shows up as a difference.
    return widget->grab().toImage();
}

// The caption of a control, button, label, menu or menu item.
QString captionOf(const QObject *object)
{
    // Buttons are tried first, then labels, menus (by title) and actions. Any other object gets a
    // null text, which matches no caption a data row gives.
    if (auto *button = qobject_cast<const QAbstractButton *>(object))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(object))
        return label->text();
    if (auto *menu = qobject_cast<const QMenu *>(object))
        return menu->title();
    if (auto *action = qobject_cast<const QAction *>(object))
        return action->text();
    return QString();
}

} // namespace

// Every test function runs against the single main window. The order of the slots matters:
// exitClosesTheReading, declared last, deletes that window.
class tst_MainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void controlsAndMenus_data();
    void controlsAndMenus();
    void menuBarOrder();
    void shownPageMenusStandInTheMenuBar_data();
    void shownPageMenusStandInTheMenuBar();
    void mainMenusComeBackHoweverAReadingGoes_data();
    void mainMenusComeBackHoweverAReadingGoes();
    void contentsStayCentredInTheWindow();
    void readingButtonsKeepTheDesignedArrangement();
    void openReadingLeavesOnlyTheNewInputPage_data();
    void openReadingLeavesOnlyTheNewInputPage();
    void buttonAndLabelOpenTheSameReadingAtTheSamePlace_data();
    void buttonAndLabelOpenTheSameReadingAtTheSamePlace();
    void introductionCaptionsAreText_data();
    void introductionCaptionsAreText();
    void readingCaptionsUnderlineWhileThePointerIsOverThem();
    void karmicProfileOpensFromEveryWayIn_data();
    void karmicProfileOpensFromEveryWayIn();
    void karmicProfileCaptionStandsUnderTheReadings();
    void ctrlDigitOpensTheReadingFromAnywhere_data();
    void ctrlDigitOpensTheReadingFromAnywhere();
    void tabFollowsTheLayout();
    void f6MovesTheFocusBetweenTheReadingAndTheWindow_data();
    void f6MovesTheFocusBetweenTheReadingAndTheWindow();
    void exitClosesTheReading_data();
    void exitClosesTheReading();

private:
    ScriptedDesktop m_desktop;
};

void tst_MainWindow::initTestCase()
{
    // Test mode points the standard locations at test folders, so settings written during the run
    // stay apart from the user's own.
    QStandardPaths::setTestModeEnabled(true);
    // Without this, closing the main window in exitClosesTheReading could quit the application
    // before the test checks what is left.
    QApplication::setQuitOnLastWindowClosed(false);
    // Called for its effect before the first test; the returned window is not kept here.
    mainWindow();
}

// Qt's workspace warns when it is laid out while a sub-window of its is half destroyed.
void tst_MainWindow::init()
{
    // A fail-on-warning pattern holds only for the current test function, so it is set again in
    // init before each one. It matches any message that begins with "QMdiArea::".
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^QMdiArea::")));
}

void tst_MainWindow::cleanup()
{
    // Leaves the start panel showing for the next test;
    // buttonAndLabelOpenTheSameReadingAtTheSamePlace checks startPanelVisible() right after a
    // closeReading().
    closeReading();
}

void tst_MainWindow::cleanupTestCase()
{
    closeAllWindows();
}

void tst_MainWindow::controlsAndMenus_data()
{
    QTest::addColumn<QString>("name");
    // The check uses isNull() and not isEmpty(): a row built with QString() means the caption is
    // not checked, while an empty text would still be compared.
    QTest::addColumn<QString>("caption"); // null: the control has no caption to check

    // Listed in button-index order, so readings.at(i) is the caption of cmdSelectOption_i.
    const QStringList readings = {"Karmic Astrology", "Karmic Debt Number", "Karmic Lesson Number",
                                  "Zodiac Soulmate Sign", "Zodiac Spiritual Sign"};
    // Makes five rows, cmdSelectOption_0 to cmdSelectOption_4; for example cmdSelectOption_2
    // expects "Karmic Lesson Number".
    for (int i = 0; i < 5; ++i)
        QTest::addRow("cmdSelectOption_%d", i)
            << QString("cmdSelectOption_%1").arg(i) << readings.at(i);
    // Held by lblCaption_0 to lblCaption_2, in this order.
    const QStringList introduction = {
        "Welcome to Lumo Tessaray",
        "Welcome to Lumo Tessaray! Explore your karmic history and also your present life "
        "lessons with the help of this program thus bringing about balance, peace and joy to "
        "your life!",
        "Just input your Name and Date of Birth and get a Karmic Reading instantly!"};
    // On screen the reading labels list Astrology, Lesson, Debt, Soulmate, Spiritual.
    const QStringList captions =
        introduction + readings + QStringList("Karmic Profile: all five readings for one person");
    // The 3 introduction texts, 5 readings and 1 profile text make 9 captions. For example,
    // lblCaption_4 expects captions.at(4), which is readings.at(1), "Karmic Debt Number".
    for (int i = 0; i < 9; ++i)
        QTest::addRow("lblCaption_%d", i) << QString("lblCaption_%1").arg(i) << captions.at(i);

    // clang-format off
    QTest::newRow("cmdMdiExit") << "cmdMdiExit" << "&Exit";
    // The whole text is compared, so any change to this label's wording fails the row.
    QTest::newRow("Label7")     << "Label7"     << "Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.";
    // clang-format on
    for (const char *name : {"Picture6", "lblQuennetBanner", "Picture1", "picButtonContainer",
                             "picMain", "PicCoBrand", "mdiWorkspace"})
        QTest::newRow(name) << name << QString();
    // clang-format off
    QTest::newRow("mnuFile")   << "mnuFile"   << "&File";
    // The caption ends with a single ellipsis character, not three dots, and must match exactly.
    QTest::newRow("mnuKarmicProfile") << "mnuKarmicProfile" << "Karmic &Profile…";
    QTest::newRow("mnuExit")   << "mnuExit"   << "E&xit";
    QTest::newRow("mnuHelp")   << "mnuHelp"   << "&Help";
    QTest::newRow("mnuOnline") << "mnuOnline" << "&Online Help";
    QTest::newRow("mnuVisit")  << "mnuVisit"  << "&Visit Us Online";
    QTest::newRow("mnuUpdate") << "mnuUpdate" << "Check for Software &Update";
    QTest::newRow("mnuAbout")  << "mnuAbout"  << "&About Software";
    QTest::newRow("mkmoney")   << "mkmoney"   << "Make Money &Online";
    // clang-format on
}

void tst_MainWindow::controlsAndMenus()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    // Checked again in every row, on the one shared window.
    QCOMPARE(mainWindow()->objectName(), QString("frmMDI"));
    // The version comes from the build configuration macro, joined to the literal at compile time.
    QCOMPARE(mainWindow()->windowTitle(), QString("Lumo Tessaray v" LUMO_PROGRAM_VERSION));

    // findChildren matches objects of any type by object name, so a count of 1 also rules out an
    // action or menu sharing a widget's name.
    const QList<QObject *> found = mainWindow()->findChildren<QObject *>(name);
    QCOMPARE(found.size(), 1);
    if (!caption.isNull())
        QCOMPARE(captionOf(found.first()), caption);
}

void tst_MainWindow::menuBarOrder()
{
    // Separators become "-", so their positions between items are checked as well as the item
    // texts.
    const auto captions = [](const QList<QAction *> &actions) {
        QStringList texts;
        for (const QAction *action : actions)
            texts.append(action->isSeparator() ? "-" : action->text());
        return texts;
    };
    // The menu bar's actions are the menus' own actions, whose text is the menu title.
    QCOMPARE(captions(mainWindow()->menuBar()->actions()),
             QStringList({"&File", "&Help", "Make Money &Online"}));
    QCOMPARE(captions(mainWindow()->findChild<QMenu *>("mnuFile")->actions()),
             QStringList({"Karmic &Profile…", "-", "E&xit"}));
    QCOMPARE(captions(mainWindow()->findChild<QMenu *>("mnuHelp")->actions()),
             QStringList({"&Online Help", "&Visit Us Online", "-", "Check for Software &Update",
                          "-", "&About Software"}));
}

// The shown page's own menus stand in the main window's menu bar, the only one visible; Alt+F
// opens the page's File menu, which holds the page's own items. Pages without menus leave the
// main window's menus, which come back when the reading closes.
void tst_MainWindow::shownPageMenusStandInTheMenuBar_data()
{
    // true picks the display page, false the input page.
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<bool>("display");
    // Whether the shown page brings its own menus; if not, the main window keeps its menus
    // unchanged.
    QTest::addColumn<bool>("pageMenus");
    // Object name of the File menu, looked up in whichever object owns the menus; taken as it
    // stands in the data.
    QTest::addColumn<QString>("fileMenu");
    // Object name of an action that must sit directly in that File menu.
    QTest::addColumn<QString>("item");
    // clang-format off
    QTest::newRow("astrology input")          << Reading::KarmicAstrology     << false << true  << "mnuFile" << "mnuNext";
    QTest::newRow("debt input")               << Reading::KarmicDebtNumber    << false << true  << "nuFile"  << "mnuNext";
    QTest::newRow("lesson input")             << Reading::KarmicLessonNumber  << false << true  << "nuFile"  << "mnuNext";
    QTest::newRow("soulmate input")           << Reading::ZodiacSoulmateSign  << false << true  << "mnuFile" << "mnuFindSoulmateSign";
    QTest::newRow("spiritual input")          << Reading::ZodiacSpiritualSign << false << true  << "mnuFile" << "mnuFindMySpritualSgn";
    QTest::newRow("profile input")            << Reading::KarmicProfile       << false << true  << "mnuFile" << "mnuNext";
    QTest::newRow("astrology display")        << Reading::KarmicAstrology     << true  << true  << "mnuFile" << "mnuPrint";
    QTest::newRow("spiritual display")        << Reading::ZodiacSpiritualSign << true  << true  << "mnuFile" << "mnuFileBack";
    QTest::newRow("profile display")          << Reading::KarmicProfile       << true  << true  << "mnuFile" << "mnuSavePdf";
    QTest::newRow("debt display, no menus")   << Reading::KarmicDebtNumber    << true  << false << "mnuFile" << "mnuExit";
    QTest::newRow("lesson display, no menus") << Reading::KarmicLessonNumber  << true  << false << "mnuFile" << "mnuExit";
    // clang-format on
}

void tst_MainWindow::shownPageMenusStandInTheMenuBar()
{
    QFETCH(Reading, reading);
    QFETCH(bool, display);
    QFETCH(bool, pageMenus);
    QFETCH(QString, fileMenu);
    QFETCH(QString, item);
    MainWindow *main = mainWindow();
    const QList<QAction *> mainMenus = main->menuBar()->actions();
    // The two helpers return different page types, so one side is cast to QWidget to give the
    // conditional one common type.
    QWidget *page =
        display ? static_cast<QWidget *>(openDisplayPage(reading)) : openInputPage(reading);
    QVERIFY(page);
    QCOMPARE(shownPage(), page);

    // Every menu bar under the main window is gathered, including any a page brings, and only the
    // visible ones are kept.
    QList<QMenuBar *> visibleBars;
    for (QMenuBar *bar : main->findChildren<QMenuBar *>()) {
        if (bar->isVisible())
            visibleBars.append(bar);
    }
    QCOMPARE(visibleBars, QList<QMenuBar *>({main->menuBar()}));

    // The menus are the owner's own objects, named as in its design.
    QObject *owner = pageMenus ? static_cast<QObject *>(page) : main;
    const QList<QAction *> shown = main->menuBar()->actions();
    QVERIFY(!shown.isEmpty());
    for (QAction *menu : shown)
        QVERIFY2(owner->findChildren<QAction *>().contains(menu), qPrintable(menu->text()));
    // Without page menus, the bar must hold the very same action objects as before the page
    // opened.
    if (!pageMenus)
        QCOMPARE(shown, mainMenus);
    auto *file = owner->findChild<QMenu *>(fileMenu);
    QVERIFY(file);
    QCOMPARE(shown.first(), file->menuAction());

    // Alt+F only reaches the menu bar of the active window, so the window is made active first and
    // the test waits for that.
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    QTest::keyClick(main, Qt::Key_F, Qt::AltModifier);
    // The popup opens through the event loop, so the test retries until it is the active popup.
    QTRY_COMPARE(QApplication::activePopupWidget(), file);
    QAction *action = owner->findChild<QAction *>(item);
    QVERIFY(action && file->actions().contains(action));
    // Closes the popup so it does not stay the active popup for the steps and tests that follow.
    file->close();

    closeReading();
    // After the reading closes, the main window's own menu actions are back, in their order.
    QCOMPARE(main->menuBar()->actions(), mainMenus);
}

void tst_MainWindow::mainMenusComeBackHoweverAReadingGoes_data()
{
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<QString>("way");
    // For cmdBack and cmdNext another page of the reading replaces this one, so the bar must show
    // that page's menus rather than the main ones.
    QTest::addColumn<bool>("mainMenus"); // false: the page that follows shows its own

    // Two readings times six ways make 12 rows, named like "astrology, cmdExit".
    for (const auto &readingAndName : {std::pair{Reading::KarmicAstrology, "astrology"},
                                       std::pair{Reading::ZodiacSoulmateSign, "soulmate"}}) {
        // Called within the same loop pass, so capturing the current pair by reference is enough.
        const auto row = [&readingAndName](const char *way, bool mainMenus) {
            const auto &[reading, name] = readingAndName;
            QTest::addRow("%s, %s", name, way) << reading << QString::fromLatin1(way) << mainMenus;
        };
        row("cmdExit", true);
        row("mnuExit", true);
        row("close box", true);
        row("closing all", true);
        row("cmdBack", false);
        row("cmdNext", false);
    }
}

void tst_MainWindow::mainMenusComeBackHoweverAReadingGoes()
{
    QFETCH(Reading, reading);
    QFETCH(QString, way);
    QFETCH(bool, mainMenus);
    MainWindow *main = mainWindow();
    const QList<QAction *> ownMenus = main->menuBar()->actions();

    // Only cmdNext starts from the input page; every other way, cmdBack included, starts from the
    // display page.
    QWidget *page = way == QLatin1String("cmdNext") ? static_cast<QWidget *>(openInputPage(reading))
                                                    : openDisplayPage(reading);
    QVERIFY(page);
    QCOMPARE(shownPage(), page);
    // A precondition: unless the page's menus have replaced the main ones, the later comparison
    // would prove nothing.
    QVERIFY(main->menuBar()->actions() != ownMenus);
    if (way == QLatin1String("close box")) {
        // Closing the sub-window frame does what its close box does.
        auto *frame = qobject_cast<QMdiSubWindow *>(frameAround(page));
        QVERIFY(frame);
        frame->close();
    } else if (way == QLatin1String("closing all")) {
        main->findChild<QMdiArea *>()->closeAllSubWindows();
    } else if (auto *item = page->findChild<QAction *>(way)) {
        item->trigger();
    } else {
        auto *button = page->findChild<QPushButton *>(way);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Deferred deletes are flushed and pending events handled before the menu bar is read, so the
    // check sees the state once closing has settled.
    flushDeletes();
    QCoreApplication::processEvents();

    const QList<QAction *> shown = main->menuBar()->actions();
    QVERIFY(!shown.isEmpty());
    if (!mainMenus) {
        QVERIFY(shown != ownMenus);
        return;
    }
    // Compared with the list taken before the page opened: the same action objects in the same
    // order.
    QCOMPARE(shown, ownMenus);
    // The offscreen platform leaves a closed menu the active window: the main window is made so.
    QApplication::setActiveWindow(main);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(main));
    // The main window's own Help menu (a page may have one of the same name).
    const auto help = std::find_if(ownMenus.cbegin(), ownMenus.cend(), [](QAction *menu) {
        return menu->menu() && menu->menu()->objectName() == QLatin1String("mnuHelp");
    });
    QVERIFY(help != ownMenus.cend());
    // The "&Help" mnemonic opens the Help menu from the keyboard, which shows the restored menus
    // work and do not just appear.
    QTest::keyClick(main, Qt::Key_H, Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), (*help)->menu());
    // Escape closes the menu, a second leaves the menu bar.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTest::keyClick(main->menuBar(), Qt::Key_Escape);
    QTRY_VERIFY(!main->menuBar()->activeAction());
}

// The banner, the button row and the welcome labels are centred on the width of the area that
// holds them, whatever the size of the window; the Exit button keeps to the right edge.
void tst_MainWindow::contentsStayCentredInTheWindow()
{
    MainWindow *main = mainWindow();
    // The designed size is tried first, then two others, and put back at the end so later tests
    // start at the designed size.
    const QSize designed = main->size();
    for (const QSize size : {designed, QSize(640, 480), QSize(780, 560)}) {
        main->resize(size);
        QCoreApplication::processEvents();
        const auto verifyCentred = [](const char *name) {
            const QWidget *child = control(name);
            // A child wider than its parent is expected at 0, not at a negative x. For example,
            // parent 640 and child 721 give (640 - 721) / 2 = -40, so 0. The 1-pixel allowance
            // covers the rounding of the integer division.
            const int expected = qMax(0, (child->parentWidget()->width() - child->width()) / 2);
            QVERIFY2(qAbs(child->x() - expected) <= 1, name);
        };
        verifyCentred("lblQuennetBanner");
        verifyCentred("picButtonContainer");
        // Only captions 0 to 7 are checked for centring; the profile caption, 8, is not.
        for (int i = 0; i < 8; ++i)
            verifyCentred(qPrintable(QString("lblCaption_%1").arg(i)));
        const QWidget *exit = control("cmdMdiExit");
        // The Exit button's right edge sits 8 pixels inside its parent; for a parent 780 wide and
        // a button 89 wide, x is 683.
        QCOMPARE(exit->x() + exit->width(), exit->parentWidget()->width() - 8);
    }
    main->resize(designed);
}

// At Qt's own font the buttons lie where the design draws them (twips / 15): two staggered
// columns, Lesson between them, the pictures in between.
void tst_MainWindow::readingButtonsKeepTheDesignedArrangement()
{
    const QWidget *container = control("picButtonContainer");
    // Fixes the container's size so the child rectangles below are checked against a known box.
    QCOMPARE(container->size(), QSize(721, 85));
    // Positions are within the container. For example, cmdSelectOption_2 at x 296 lies between the
    // columns at 64 and 528, and its y of 29 falls between the rows at 13 and 48.
    const std::pair<const char *, QRect> designed[] = {
        {"cmdSelectOption_0", QRect(64, 13, 174, 33)},
        {"cmdSelectOption_1", QRect(528, 13, 174, 33)},
        {"cmdSelectOption_2", QRect(296, 29, 174, 33)},
        {"cmdSelectOption_3", QRect(64, 48, 174, 33)},
        {"cmdSelectOption_4", QRect(528, 48, 174, 33)},
        {"Picture2", QRect(6, 8, 48, 48)},
        {"Picture4", QRect(250, 6, 40, 40)},
        {"Picture5", QRect(250, 46, 40, 36)},
        {"Picture7", QRect(476, 6, 40, 40)},
        {"Picture8", QRect(476, 46, 40, 36)}};
    for (const auto &[name, rect] : designed) {
        const QWidget *widget = control(name);
        // Geometry is relative to the parent, so the parent is checked first for the rectangle to
        // mean anything.
        QCOMPARE(widget->parentWidget(), container);
        QCOMPARE(widget->geometry(), rect);
    }
    QCOMPARE(control("cmdMdiExit")->size(), QSize(89, 33));
}

void tst_MainWindow::openReadingLeavesOnlyTheNewInputPage_data()
{
    QTest::addColumn<Reading>("first");
    QTest::addColumn<bool>("firstShowsItsReading");
    QTest::addColumn<Reading>("second");
    // clang-format off
    QTest::newRow("astrology, then lesson")                        << Reading::KarmicAstrology     << false << Reading::KarmicLessonNumber;
    QTest::newRow("debt reading shown, then soulmate")             << Reading::KarmicDebtNumber    << true  << Reading::ZodiacSoulmateSign;
    QTest::newRow("astrology reading shown, then debt")            << Reading::KarmicAstrology     << true  << Reading::KarmicDebtNumber;
    QTest::newRow("spiritual reading shown, then spiritual again") << Reading::ZodiacSpiritualSign << true  << Reading::ZodiacSpiritualSign;
    // clang-format on
}

void tst_MainWindow::openReadingLeavesOnlyTheNewInputPage()
{
    QFETCH(Reading, first);
    QFETCH(bool, firstShowsItsReading);
    QFETCH(Reading, second);

    // QPointer becomes null when its widget is deleted, which is how the test sees the first page
    // go.
    QPointer<QWidget> firstPage = firstShowsItsReading
                                      ? static_cast<QWidget *>(openDisplayPage(first))
                                      : openInputPage(first);
    QVERIFY(firstPage);
    QPointer<ReadingWindow> firstReading = openedReading();

    // The second reading's button is clicked while the first reading is still open.
    QTest::mouseClick(readingButton(second), Qt::LeftButton);
    flushDeletes();

    QVERIFY(firstPage.isNull());
    QVERIFY(firstReading.isNull());
    // The new reading replaces the old one in the workspace rather than opening beside it.
    QCOMPARE(mainWindow()->workspace()->subWindowList().size(), 1);
    QCOMPARE(openedInputPageName(), inputPageName(second));
    InputPage *input = openedReading()->inputPage();
    QCOMPARE(shownPage(), input);
    QVERIFY(!openedReading()->displayPage());
    // The test expects the day box to read "1", also in the row that reopens the same reading
    // after it showed a result.
    QCOMPARE(control<QComboBox>(input, "cboDate")->currentText(), QString("1"));
    QVERIFY(!startPanelVisible());
}

void tst_MainWindow::buttonAndLabelOpenTheSameReadingAtTheSamePlace_data()
{
    QTest::addColumn<Reading>("reading");
    // One row per reading with a button, named by its input page's object name.
    for (Reading reading : ButtonReadings)
        QTest::newRow(qPrintable(inputPageName(reading))) << reading;
}

void tst_MainWindow::buttonAndLabelOpenTheSameReadingAtTheSamePlace()
{
    QFETCH(Reading, reading);

    QTest::mouseClick(readingButton(reading), Qt::LeftButton);
    QCOMPARE(openedInputPageName(), inputPageName(reading));
    // Saved so the second opening, from the caption, can be compared with it exactly.
    const QRect placeByButton = frameAround(openedReading())->geometry();
    closeReading();
    QVERIFY(startPanelVisible());

    // readingCaption() is the start panel's caption for this reading, the second way in.
    QTest::mouseClick(mainWindow()->readingCaption(reading), Qt::LeftButton);
    QCOMPARE(openedInputPageName(), inputPageName(reading));
    const QWidget *frame = frameAround(openedReading());
    QCOMPARE(frame->geometry(), placeByButton);
    QVERIFY(!startPanelVisible());

    const int areaWidth = mainWindow()->workspace()->viewport()->width();
    QCOMPARE(frame->y(), 0);
    // Horizontally centred in the viewport, clamped at 0. A viewport 700 wide and a frame 500 wide
    // give x 100.
    QCOMPARE(frame->x(), qMax(0, (areaWidth - frame->width()) / 2));
}

void tst_MainWindow::introductionCaptionsAreText_data()
{
    QTest::addColumn<int>("index");
    // clang-format off
    QTest::newRow("lblCaption_0") << 0;
    QTest::newRow("lblCaption_1") << 1;
    QTest::newRow("lblCaption_2") << 2;
    // clang-format on
}

// The heading and the paragraphs are read as text, take no focus and open nothing.
void tst_MainWindow::introductionCaptionsAreText()
{
    QFETCH(int, index);
    QWidget *text = caption(index);
    // Accessibility tools read these captions as plain text, not as controls.
    QCOMPARE(QAccessible::queryAccessibleInterface(text)->role(), QAccessible::StaticText);
    QCOMPARE(text->focusPolicy(), Qt::NoFocus);
    // An arrow cursor, unlike the reading captions, which open something when clicked.
    QCOMPARE(text->cursor().shape(), Qt::ArrowCursor);

    QTest::mouseClick(text, Qt::LeftButton);
    flushDeletes();
    QVERIFY(!openedReading());
    QVERIFY(startPanelVisible());
}

// A reading caption is underlined while the pointer is over it, and no other caption is.
void tst_MainWindow::readingCaptionsUnderlineWhileThePointerIsOverThem()
{
    QWidget *panel = mainWindow()->startPanel();
    // A point 2 pixels in from the panel's left and bottom edges, checked to have no child so the
    // pointer there hovers nothing.
    const QPoint emptyPlace(2, panel->height() - 2);
    QCOMPARE(panel->childAt(emptyPlace), nullptr);
    QTest::mouseMove(panel, emptyPlace);
    // The resting pictures are taken while the pointer is on the empty place, so no caption is
    // hovered.
    QList<QImage> atRest;
    for (int i = 0; i < 9; ++i)
        atRest.append(picture(caption(i)));
    // Returns the indexes of the captions whose picture now differs from their resting one.
    const auto underlined = [&atRest] {
        QList<int> differing;
        for (int i = 0; i < 9; ++i) {
            if (picture(caption(i)) != atRest.at(i))
                differing.append(i);
        }
        return differing;
    };

    // The reading and profile captions, one at a time: each must be the only one changed, so the
    // previous one must also have lost its underline.
    for (int index : {3, 5, 7, 8}) {
        QTest::mouseMove(caption(index));
        // Repainting after a hover goes through the event loop, so the comparison is retried.
        QTRY_COMPARE(underlined(), QList<int>({index}));
    }
    // Hovering a text caption must clear the underline left by caption 8.
    for (int index : {0, 1, 2}) {
        QTest::mouseMove(caption(index));
        QTRY_COMPARE(underlined(), QList<int>());
    }
    // Caption 4 is visited after the text captions, so an underline must appear again after
    // hovering plain text.
    QTest::mouseMove(caption(4));
    QTRY_COMPARE(underlined(), QList<int>({4}));
    QTest::mouseMove(panel, emptyPlace);
    QTRY_COMPARE(underlined(), QList<int>());
}

void tst_MainWindow::karmicProfileOpensFromEveryWayIn_data()
{
    QTest::addColumn<QString>("way");
    // true opens the Karmic Astrology display page first, whose own menus stand in the bar when
    // Ctrl+6 is pressed.
    QTest::addColumn<bool>("overAReading"); // the Karmic Astrology display page shows before
    // clang-format off
    QTest::newRow("File menu")                         << "menu"     << false;
    QTest::newRow("Ctrl+6")                            << "shortcut" << false;
    QTest::newRow("Ctrl+6 over a reading's own menus") << "shortcut" << true;
    QTest::newRow("start panel caption")               << "caption"  << false;
    QTest::newRow("caption by keyboard")               << "keyboard" << false;
    // clang-format on
}

// Every way in opens the profile's input page alone, in place of any reading, at the top centre
// of the workspace.
void tst_MainWindow::karmicProfileOpensFromEveryWayIn()
{
    QFETCH(QString, way);
    QFETCH(bool, overAReading);
    auto *item = mainWindow()->findChild<QAction *>("mnuKarmicProfile");
    QVERIFY(item);
    // The shortcut belongs to the main window's menu item, which is what lets it work while a
    // page's menus replace the main ones.
    QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_6));
    QPointer<QWidget> before;
    if (overAReading) {
        before = openDisplayPage(Reading::KarmicAstrology);
        QVERIFY(before);
    }

    if (way == "menu") {
        item->trigger();
    } else if (way == "shortcut") {
        // On the offscreen platform a menu an earlier test opened and closed can still count as
        // the active window; shortcuts go to the active one.
        QApplication::setActiveWindow(mainWindow());
        QCOMPARE(QApplication::activeWindow(), mainWindow());
        // The key goes to the focus widget, as a real key press would, or to the main window when
        // nothing has focus.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : mainWindow(),
                        Qt::Key_6, Qt::ControlModifier);
    } else if (way == "caption") {
        QTest::mouseClick(caption(8), Qt::LeftButton);
    } else {
        caption(8)->setFocus();
        // Space on the focused caption opens it as a click does; this row needs the caption to
        // take focus.
        QTest::keyClick(caption(8), Qt::Key_Space);
    }
    flushDeletes();

    // When no reading was opened first, the pointer was never set and the check passes trivially;
    // otherwise the astrology page must have been deleted.
    QVERIFY(before.isNull());
    QCOMPARE(mainWindow()->workspace()->subWindowList().size(), 1);
    QCOMPARE(openedInputPageName(), QString("frmKarmicProfileMain"));
    QCOMPARE(shownPage(), openedReading()->inputPage());
    const QWidget *frame = frameAround(openedReading());
    QCOMPARE(frame->windowTitle(), QString("Lumo Karmic Profile"));
    QVERIFY(!startPanelVisible());
    // The frame stands at the top of the workspace.
    QCOMPARE(frame->y(), 0);
}

// The caption stands under the five reading captions, in their size and weight, is read as a
// button, and takes the focus as they do.
void tst_MainWindow::karmicProfileCaptionStandsUnderTheReadings()
{
    QWidget *profile = caption(8);
    for (Reading reading : ButtonReadings) {
        const QWidget *readingCaption = mainWindow()->readingCaption(reading);
        // QRect::bottom() is top + height - 1, so this asks the profile caption to start no higher
        // than the last pixel row of each reading caption.
        QVERIFY(profile->geometry().top() >= readingCaption->geometry().bottom());
        QCOMPARE(profile->font(), readingCaption->font());
        QCOMPARE(profile->focusPolicy(), readingCaption->focusPolicy());
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(profile)->role(), QAccessible::Button);
    // The whole caption lies inside the start panel.
    QVERIFY(mainWindow()->startPanel()->rect().contains(profile->geometry()));
    // At least as wide as its size hint, so its text has the room it asks for.
    QVERIFY(profile->width() >= profile->sizeHint().width());
}

// Ctrl+1 to Ctrl+5 open the readings in the order of the buttons' indexes, from the window's own
// controls and from inside another reading alike, and the buttons' tooltips name the keys.
void tst_MainWindow::ctrlDigitOpensTheReadingFromAnywhere_data()
{
    QTest::addColumn<int>("digit");
    QTest::addColumn<bool>("fromAReading");
    for (int digit = 1; digit <= 5; ++digit) {
        QTest::addRow("Ctrl+%d from the buttons", digit) << digit << false;
        QTest::addRow("Ctrl+%d from a reading", digit) << digit << true;
    }
}

void tst_MainWindow::ctrlDigitOpensTheReadingFromAnywhere()
{
    QFETCH(int, digit);
    QFETCH(bool, fromAReading);
    // The digit is 1-based: Ctrl+1 opens ButtonReadings[0].
    const Reading reading = ButtonReadings[digit - 1];
    QPushButton *button = readingButton(reading);
    // The tooltip must name both the shortcut and the button's own caption.
    QVERIFY(button->toolTip().contains(QString("Ctrl+%1").arg(digit)));
    QVERIFY(button->toolTip().contains(button->text()));

    // The offscreen platform leaves a closed menu the active window: the main window is made so.
    QApplication::setActiveWindow(mainWindow());
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(mainWindow()));
    // The first reading button is the starting focus when no reading is open.
    QWidget *from = control("cmdSelectOption_0");
    if (fromAReading) {
        // A reading other than the target is opened, so the shortcut has to replace it: Spiritual,
        // or Astrology when the target is Spiritual.
        openInputPage(reading == Reading::ZodiacSpiritualSign ? Reading::KarmicAstrology
                                                              : Reading::ZodiacSpiritualSign);
        from = QApplication::focusWidget();
        // The focus must be inside the workspace, so the key press comes from the reading.
        QVERIFY(from && mainWindow()->workspace()->isAncestorOf(from));
    }
    from->setFocus();
    // Key codes for digits follow each other, so Key_0 + 3 is Key_3.
    QTest::keyClick(from, Qt::Key(Qt::Key_0 + digit), Qt::ControlModifier);

    QTRY_COMPARE(openedInputPageName(), inputPageName(reading));
    QCOMPARE(mainWindow()->workspace()->subWindowList().size(), 1);
    QCOMPARE(shownPage(), openedReading()->inputPage());
}

// Tab runs through the reading buttons left to right as they are drawn (Lesson between the two
// columns), the start panel's readings top to bottom, Exit, and then the links; Shift+Tab back.
void tst_MainWindow::tabFollowsTheLayout()
{
    const QStringList layoutOrder = {"cmdSelectOption_0", "cmdSelectOption_2",
                                     "cmdSelectOption_1", "cmdSelectOption_3",
                                     "cmdSelectOption_4", "lblCaption_3",
                                     "lblCaption_5",      "lblCaption_4",
                                     "lblCaption_6",      "lblCaption_7",
                                     "lblCaption_8",      "cmdMdiExit",
                                     "lblQuennetBanner",  "Label7"};
    control(layoutOrder.first())->setFocus();
    QStringList forwards{QApplication::focusWidget()->objectName()};
    // The list holds 14 names, so 14 Tab presses give 15 names, the last wrapping around to the
    // first.
    for (qsizetype i = 1; i <= layoutOrder.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forwards.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(forwards, layoutOrder + QStringList{layoutOrder.first()});

    // The backward walk starts where the forward one ended, on the first name. prepend puts the
    // names back into forward order, so the same list is expected.
    QStringList backwards{QApplication::focusWidget()->objectName()};
    for (qsizetype i = 1; i <= layoutOrder.size(); ++i) {
        // Backtab with Shift is the key event that Shift+Tab produces.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backwards.prepend(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(backwards, layoutOrder + QStringList{layoutOrder.first()});
}

// With a reading open, F6 (and Shift+F6) moves the focus to the window's control that had it
// before, and back to the reading's control that had it; with no reading open it stays.
void tst_MainWindow::f6MovesTheFocusBetweenTheReadingAndTheWindow_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // clang-format off
    QTest::newRow("F6")       << Qt::KeyboardModifiers();
    QTest::newRow("Shift+F6") << Qt::KeyboardModifiers(Qt::ShiftModifier);
    // clang-format on
}

void tst_MainWindow::f6MovesTheFocusBetweenTheReadingAndTheWindow()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    // With no reading open, F6 has nowhere to go and the focus must stay on the Lesson button.
    QWidget *lesson = control("cmdSelectOption_2");
    lesson->setFocus();
    QTest::keyClick(lesson, Qt::Key_F6, modifiers);
    QCOMPARE(QApplication::focusWidget(), lesson);

    // Space on the focused Lesson button opens its reading and moves the focus into it.
    QTest::keyClick(lesson, Qt::Key_Space);
    QTRY_VERIFY(openedReading());
    ReadingWindow *reading = openedReading();
    QTRY_VERIFY(reading->isAncestorOf(QApplication::focusWidget()));
    // A control further on in the reading, so that coming back finds it and not the first one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget *inReading = QApplication::focusWidget();
    QVERIFY(reading->isAncestorOf(inReading));

    // Out to the main window's control that had the focus, then back to the exact reading control.
    QTest::keyClick(inReading, Qt::Key_F6, modifiers);
    QTRY_COMPARE(QApplication::focusWidget(), lesson);
    QTest::keyClick(lesson, Qt::Key_F6, modifiers);
    QTRY_COMPARE(QApplication::focusWidget(), inReading);

    // The display page that takes the input page's place is reached in its turn.
    InputPage *input = reading->inputPage();
    // A name is entered so that showReading() can put the display page in place of the input page.
    enterName(input, "ANN", "LEE");
    input->showReading();
    DisplayPage *display = shownPage<DisplayPage>();
    QVERIFY(display);
    // Two presses: the first leaves the reading, the second comes back into it, now landing on the
    // display page.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, modifiers);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, modifiers);
    QTRY_VERIFY(display->isAncestorOf(QApplication::focusWidget()));
}

void tst_MainWindow::exitClosesTheReading_data()
{
    QTest::addColumn<QString>("way");
    // clang-format off
    QTest::newRow("close box")  << "close box";
    QTest::newRow("cmdMdiExit") << "cmdMdiExit";
    QTest::newRow("mnuExit")    << "mnuExit";
    // clang-format on
}

void tst_MainWindow::exitClosesTheReading()
{
    QFETCH(QString, way);
    // The input page stays alive behind the display page; both must be deleted by the exit.
    QPointer<QWidget> display = openDisplayPage(Reading::KarmicDebtNumber);
    QPointer<QWidget> input = readingPage<InputPage>();
    QPointer<MainWindow> main = mainWindow();
    QVERIFY(display && input);

    // close() returns true only when the main window accepts the close.
    if (way == "close box")
        QVERIFY(main->close());
    else if (way == "cmdMdiExit")
        QTest::mouseClick(main->findChild<QWidget *>(way), Qt::LeftButton);
    else
        main->findChild<QAction *>(way)->trigger();
    flushDeletes();

    // The display page, input page and main window are all deleted, whichever of the three ways
    // was used.
    QVERIFY(display.isNull());
    QVERIFY(input.isNull());
    QVERIFY(main.isNull());
    // All that is left is the support dialog, which ends the program when it is left.
    SupportDialog *support = shownWindow<SupportDialog>();
    QVERIFY(support);
    QCOMPARE(support->objectName(), QString("frmNagScreen2"));
    // No other top-level window may remain besides the support dialog.
    verifyNoWindowLeft({support});
    // The dialog is closed and deleted so no window carries over into the next row.
    support->close();
    flushDeletes();
}

// QTEST_MAIN builds a full QApplication here, which the widgets, menus and focus handling need.
QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
