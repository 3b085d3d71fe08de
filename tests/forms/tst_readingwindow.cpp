#include "support/mainwindowfixture.h"
#include "support/scripteddesktop.h"

#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>

using namespace Lumo;
using namespace Lumo::Testing;

// An open reading: one sub-window of the main window's workspace that holds the reading's input
// page and, once Next has shown it, its display page; it is deleted when it closes.
class tst_ReadingWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void readingOpensInOneSubWindow_data();
    void readingOpensInOneSubWindow();
    void openingAnotherReadingClosesTheFirst();
    void closingDeletesTheReading_data();
    void closingDeletesTheReading();
    void nextAndBackSwitchPages_data();
    void nextAndBackSwitchPages();
    void focusGoesStraightToTheOtherPage_data();
    void focusGoesStraightToTheOtherPage();
    void menuBarFollowsTheShownPage_data();
    void menuBarFollowsTheShownPage();
    void readingFitsAWorkspaceThatGrewWiderAndShorter();
    void closingTheMainWindowClosesTheReading();

private:
    ScriptedDesktop m_desktop;
};

namespace {

// Everything an open reading is made of, watched for its deletion.
struct ReadingParts
{
    QPointer<ReadingWindow> window;
    QPointer<QWidget> frame;
    QPointer<InputPage> input;
    QPointer<DisplayPage> display;

    explicit ReadingParts(ReadingWindow *reading)
        : window(reading), frame(frameAround(reading)), input(reading->inputPage()),
          display(reading->displayPage())
    {
    }
    bool allDeleted() const { return !window && !frame && !input && !display; }
};

// Goes on from the open reading's input page to its display page, with a good entry.
DisplayPage *goOnToDisplay()
{
    InputPage *input = openedReading()->inputPage();
    enterName(input, QStringLiteral("ANN"), QStringLiteral("LEE"));
    pickDate(input, QStringLiteral("5"), QStringLiteral("May"), QStringLiteral("1960"));
    clickNext(input);
    return openedReading()->displayPage();
}

void addReadingRows()
{
    QTest::addColumn<Reading>("reading");
    for (const ReadingKind &kind : readingKinds())
        QTest::newRow(qPrintable(kind.caption.toString())) << kind.reading;
}

} // namespace

void tst_ReadingWindow::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

void tst_ReadingWindow::cleanup()
{
    if (openMainWindow())
        closeReading();
}

void tst_ReadingWindow::cleanupTestCase()
{
    closeAllWindows();
}

void tst_ReadingWindow::readingOpensInOneSubWindow_data()
{
    addReadingRows();
}

void tst_ReadingWindow::readingOpensInOneSubWindow()
{
    QFETCH(Reading, reading);
    MainWindow *main = mainWindow();
    main->openReading(reading);

    ReadingWindow *window = main->openedReading();
    QVERIFY(window);
    QCOMPARE(window->reading(), reading);
    const QList<QMdiSubWindow *> frames = main->workspace()->subWindowList();
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames.constFirst()->widget(), window);
    QVERIFY(frames.constFirst()->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(frames.constFirst()->isVisible());
    QCOMPARE(main->workspace()->activeSubWindow(), frames.constFirst());

    // It opens on its input page, which gives the sub-window its title; no display page yet.
    InputPage *input = window->inputPage();
    QVERIFY(input);
    QCOMPARE(window->currentPage(), input);
    QCOMPARE(input->objectName(), readingKind(reading).inputPage.toString());
    QVERIFY(!window->displayPage());
    QCOMPARE(frames.constFirst()->windowTitle(), input->windowTitle());
    QVERIFY(!input->windowTitle().isEmpty());
    QVERIFY(!startPanelVisible());
}

// One reading is open at a time: opening another deletes the first.
void tst_ReadingWindow::openingAnotherReadingClosesTheFirst()
{
    MainWindow *main = mainWindow();
    main->openReading(Reading::KarmicDebtNumber);
    goOnToDisplay();
    const ReadingParts first(main->openedReading());
    QSignalSpy closed(first.window.data(), &ReadingWindow::closed);

    main->openReading(Reading::ZodiacSpiritualSign);
    flushDeletes();

    QCOMPARE(closed.size(), 1);
    QVERIFY(first.allDeleted());
    QCOMPARE(main->workspace()->subWindowList().size(), 1);
    QCOMPARE(main->openedReading()->reading(), Reading::ZodiacSpiritualSign);
    QVERIFY(!startPanelVisible());
}

void tst_ReadingWindow::closingDeletesTheReading_data()
{
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<bool>("onDisplay");
    QTest::addColumn<QString>("way");
    // clang-format off
    QTest::newRow("astrology input, close box")     << Reading::KarmicAstrology    << false << "close box";
    QTest::newRow("debt display, close box")        << Reading::KarmicDebtNumber   << true  << "close box";
    QTest::newRow("lesson input, closeReading")     << Reading::KarmicLessonNumber << false << "closeReading";
    QTest::newRow("astrology display, cmdExit")     << Reading::KarmicAstrology    << true  << "cmdExit";
    QTest::newRow("soulmate display, mnuExit")      << Reading::ZodiacSoulmateSign << true  << "mnuExit";
    QTest::newRow("profile display, every window")  << Reading::KarmicProfile      << true  << "closeAllSubWindows";
    QTest::newRow("spiritual input, cmdExit")       << Reading::ZodiacSpiritualSign << false << "cmdExit";
    // clang-format on
}

// However it is closed, the reading's sub-window and both its pages are deleted, once, and the
// main window shows its start panel and its own menus again.
void tst_ReadingWindow::closingDeletesTheReading()
{
    QFETCH(Reading, reading);
    QFETCH(bool, onDisplay);
    QFETCH(QString, way);
    MainWindow *main = mainWindow();
    const QList<QAction *> ownMenus = main->menuBar()->actions();
    main->openReading(reading);
    if (onDisplay)
        QVERIFY(goOnToDisplay());
    const ReadingParts parts(main->openedReading());
    QSignalSpy closed(parts.window.data(), &ReadingWindow::closed);
    QWidget *page = parts.window->currentPage();

    if (way == "close box")
        QVERIFY(parts.frame->close());
    else if (way == "closeReading")
        main->closeReading();
    else if (way == "closeAllSubWindows")
        main->workspace()->closeAllSubWindows();
    else if (way == "cmdExit")
        QTest::mouseClick(button(page, way), Qt::LeftButton);
    else
        control<QAction>(page, "mnuExit")->trigger();

    QCOMPARE(closed.size(), 1);
    QVERIFY(!main->openedReading());
    // A second close of the closed reading does nothing.
    main->closeReading();
    QCOMPARE(closed.size(), 1);
    flushDeletes();
    QVERIFY(parts.allDeleted());
    QVERIFY(main->workspace()->subWindowList().isEmpty());
    QVERIFY(startPanelVisible());
    QCOMPARE(main->menuBar()->actions(), ownMenus);
}

void tst_ReadingWindow::nextAndBackSwitchPages_data()
{
    addReadingRows();
}

// Next shows the display page in place of the input page, Back the input page with its entries
// as they were; Next again shows the same display page, written afresh.
void tst_ReadingWindow::nextAndBackSwitchPages()
{
    QFETCH(Reading, reading);
    MainWindow *main = mainWindow();
    main->openReading(reading);
    ReadingWindow *window = main->openedReading();
    InputPage *input = window->inputPage();
    QSignalSpy shown(window, &ReadingWindow::pageShown);
    QWidget *frame = frameAround(window);

    DisplayPage *display = goOnToDisplay();
    QVERIFY(display);
    QCOMPARE(display->objectName(), readingKind(reading).displayPage.toString());
    QCOMPARE(window->currentPage(), display);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.constLast().constFirst().value<ReadingPage *>(), display);
    QVERIFY(display->isVisible());
    QVERIFY(!input->isVisible());
    QCOMPARE(frame->windowTitle(), display->windowTitle());
    QCOMPARE(main->workspace()->subWindowList().size(), 1);

    QTest::mouseClick(backButton(display), Qt::LeftButton);
    QCOMPARE(window->currentPage(), input);
    QCOMPARE(shown.size(), 2);
    QVERIFY(input->isVisible());
    QVERIFY(!display->isVisible());
    QCOMPARE(frame->windowTitle(), input->windowTitle());
    QCOMPARE(input->birthDate(), QDate(1960, 5, 5));
    const QLineEdit *name = control<QLineEdit>(input, "txtName");
    QCOMPARE((name ? name : control<QLineEdit>(input, "txtFirstName"))->text(), QString("ANN"));

    const QPointer<DisplayPage> kept = display;
    clickNext(input);
    QCOMPARE(window->currentPage(), kept.data());
    QCOMPARE(window->displayPage(), kept.data());
    QCOMPARE(shown.size(), 3);

    // showInputPage does what Back does.
    window->showInputPage();
    QCOMPARE(window->currentPage(), input);
}

void tst_ReadingWindow::focusGoesStraightToTheOtherPage_data()
{
    addReadingRows();
}

// Next and Back pressed from the keyboard move the focus in one step from the button pressed to
// a control of the page shown: a screen reader names no control on the way, and Back returns to
// the button the person left.
void tst_ReadingWindow::focusGoesStraightToTheOtherPage()
{
    QFETCH(Reading, reading);
    MainWindow *main = mainWindow();
    main->show();
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    main->openReading(reading);
    InputPage *input = openedReading()->inputPage();
    enterName(input, QStringLiteral("ANN"), QStringLiteral("LEE"));
    pickDate(input, QStringLiteral("5"), QStringLiteral("May"), QStringLiteral("1960"));
    QPushButton *next = button(input, QStringLiteral("cmdNext"));
    next->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), next);

    QSignalSpy focusChanges(qApp, &QApplication::focusChanged);
    const auto focusedControls = [&focusChanges] {
        QList<QWidget *> controls;
        for (const QList<QVariant> &change : std::as_const(focusChanges))
            controls.append(change.at(1).value<QWidget *>());
        return controls;
    };

    QTest::keyClick(next, Qt::Key_Space);
    DisplayPage *display = openedReading()->displayPage();
    QCOMPARE(openedReading()->currentPage(), display);
    const QList<QWidget *> onNext = focusedControls();
    QCOMPARE(onNext.size(), 1);
    QVERIFY(display->isAncestorOf(onNext.constFirst()));

    QPushButton *back = backButton(display);
    back->setFocus(Qt::TabFocusReason);
    focusChanges.clear();
    QTest::keyClick(back, Qt::Key_Space);
    QCOMPARE(openedReading()->currentPage(), input);
    QCOMPARE(focusedControls(), QList<QWidget *>{next});
}

void tst_ReadingWindow::menuBarFollowsTheShownPage_data()
{
    addReadingRows();
}

// While a reading is open the menu bar shows the menus of its shown page, or the main window's
// own where the page has none; when it closes, the main window's own again.
void tst_ReadingWindow::menuBarFollowsTheShownPage()
{
    QFETCH(Reading, reading);
    MainWindow *main = mainWindow();
    QMenuBar *bar = main->menuBar();
    const QList<QAction *> ownMenus = bar->actions();
    QVERIFY(!ownMenus.isEmpty());
    const auto expectedMenus = [&ownMenus](const QWidget *page) {
        return page->actions().isEmpty() ? ownMenus : page->actions();
    };

    main->openReading(reading);
    InputPage *input = main->openedReading()->inputPage();
    QVERIFY(!input->actions().isEmpty());
    QCOMPARE(bar->actions(), input->actions());

    DisplayPage *display = goOnToDisplay();
    QCOMPARE(bar->actions(), expectedMenus(display));

    QTest::mouseClick(backButton(display), Qt::LeftButton);
    QCOMPARE(bar->actions(), input->actions());

    main->closeReading();
    QCOMPARE(bar->actions(), ownMenus);
}

// A page squeezed narrow needs more height for its wrapped text; given a wider and shorter
// workspace, the reading takes what it needs at its new width, bounded by the workspace, at the
// workspace's top in the middle.
void tst_ReadingWindow::readingFitsAWorkspaceThatGrewWiderAndShorter()
{
    MainWindow *main = mainWindow();
    main->showNormal();
    main->openReading(Reading::KarmicAstrology);
    QWidget *frame = frameAround(main->openedReading());
    QMdiArea *workspace = main->workspace();
    const auto fitsWorkspace = [frame, workspace] {
        const QSize area = workspace->contentsRect().size();
        const QSize wanted = frame->sizeHint();
        return frame->y() == 0 && frame->x() == qMax(0, (area.width() - frame->width()) / 2) &&
               frame->width() <= area.width() &&
               frame->height() == qMin(area.height(), wanted.height()) &&
               frame->width() >= qMin(area.width(), wanted.width());
    };

    main->resize(main->minimumSize().width(), 900);
    QTRY_VERIFY(fitsWorkspace());
    const int narrowWidth = frame->width();

    main->resize(1300, main->minimumSize().height());
    QTRY_VERIFY(frame->width() > narrowWidth);
    QTRY_VERIFY(fitsWorkspace());
    QVERIFY(frame->height() < 900);
}

// The program ends by closing its main window; the open reading closes and is deleted with it.
void tst_ReadingWindow::closingTheMainWindowClosesTheReading()
{
    QPointer<MainWindow> main = mainWindow();
    main->openReading(Reading::KarmicLessonNumber);
    goOnToDisplay();
    const ReadingParts parts(main->openedReading());
    QSignalSpy closed(parts.window.data(), &ReadingWindow::closed);

    closeAllWindows();

    QCOMPARE(closed.size(), 1);
    QVERIFY(parts.allDeleted());
    QVERIFY(main.isNull());
}

QTEST_MAIN(tst_ReadingWindow)
#include "tst_readingwindow.moc"
