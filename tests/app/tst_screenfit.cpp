#include "app/startup.h"
#include "forms/linkbutton.h"
#include "forms/textboxes.h"
#include "readings/astrology/astrologydisplaypage.h"
#include "readings/astrology/reportdialog.h"
#include "support/everywindow.h"
#include "support/mainwindowfixture.h"
#include "support/scripteddesktop.h"
#include "support/settingswrites.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTextEdit>

using namespace Lumo;
using namespace Lumo::Testing;

// The windows on the screen the test runs on: ctest runs it on a 1366x768 laptop screen, a
// 1024x600 netbook screen, a 2560x1440 screen at scale 2 and a 1280x1024 screen at scale 2
// (smaller than the main window), as well as on the default offscreen screen.
class tst_ScreenFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup() { closeAllWindows(); }

    void firstStartFillsTheScreen();
    void mainWindowOpensOnTheScreen();
    void placementIsRemembered_data();
    void placementIsRemembered();
    void windowLeftWhereItWasWritesNoSettings();
    void placementOfAnEarlierVersionIsReadOnce_data();
    void placementOfAnEarlierVersionIsReadOnce();
    void unreadablePlacementOpensAsDesigned();
    void readingsFitTheWorkspace_data();
    void readingsFitTheWorkspace();
    void reportWindowFitsTheScreen();
    void controlsKeepApart_data();
    void controlsKeepApart();

private:
    static QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    static void forgetPlacement()
    {
        for (const QString &key : {WindowPlacementKey, OldWindowGeometryKey, OldWindowMaximizedKey})
            QSettings().remove(key);
    }
    // The designed size in the middle of the screen, where the window opens when its saved place
    // lies off every screen.
    static void placeAsDesigned()
    {
        forgetPlacement();
        forgetMainWindowPlacement();
    }
    static MainWindow *showMainWindow(bool maximised = false);
    static bool minimumFits(MainWindow *main);

    ScriptedDesktop m_desktop;
};

void tst_ScreenFit::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setQuitOnLastWindowClosed(false);
    qInfo("screen %dx%d at scale %s", available().width(), available().height(),
          qgetenv("QT_SCALE_FACTOR").constData());
}

// The main window, opened as the program opens it (where its settings place it) unless it is
// open already, and shown maximised or as it is.
MainWindow *tst_ScreenFit::showMainWindow(bool maximised)
{
    MainWindow *main = Testing::openMainWindow();
    if (!main)
        main = new MainWindow;
    if (maximised)
        main->showMaximized();
    else
        main->show();
    if (!QTest::qWaitForWindowExposed(main))
        qWarning("main window not exposed");
    if (maximised && !QTest::qWaitFor([main] { return main->isMaximized(); }))
        qWarning("main window not maximised");
    QCoreApplication::processEvents();
    return main;
}

bool tst_ScreenFit::minimumFits(MainWindow *main)
{
    const QMargins frame = main->windowHandle()->frameMargins();
    return available().size().shrunkBy(frame).expandedTo(main->minimumSize()) ==
           available().size().shrunkBy(frame);
}

// With nothing saved, the window fills the screen with its title bar on it.
void tst_ScreenFit::firstStartFillsTheScreen()
{
    forgetPlacement();
    MainWindow *main = showMainWindow();
    QTRY_VERIFY(main->isMaximized());
    QVERIFY2(available().contains(main->frameGeometry().topLeft()),
             "the title bar lies off the screen");
    if (minimumFits(main))
        QVERIFY(available().contains(main->frameGeometry()));
}

// Wholly on the available area and no larger, at the designed size where there is room; on a
// screen smaller than the window can be, with its title bar on the screen.
// The scroll area that scrolls the control into view (a reading's window, the start panel's), or
// null where it lies in no scroll area.
static QScrollArea *scrollAreaAround(QWidget *control)
{
    for (QWidget *w = control->parentWidget(); w; w = w->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(w);
            area && area->widget() && area->widget()->isAncestorOf(control))
            return area;
    }
    return nullptr;
}

void tst_ScreenFit::mainWindowOpensOnTheScreen()
{
    placeAsDesigned();
    MainWindow *main = showMainWindow();
    const QRect frame = main->frameGeometry();
    QVERIFY2(available().contains(frame.topLeft()), "the title bar lies off the screen");
    if (minimumFits(main)) {
        QVERIFY(available().contains(frame));
    } else {
        // As small as it goes where the screen is narrower or lower than that, and as high as
        // the screen where only its width does not fit.
        if (main->minimumWidth() > available().width())
            QCOMPARE(main->width(), main->minimumWidth());
        QVERIFY(main->height() == main->minimumHeight() || frame.bottom() <= available().bottom());
        QCOMPARE(frame.topLeft(), available().topLeft());
    }
    const QSize designed(792, 546 + main->menuBar()->height());
    if (available().size().shrunkBy(main->windowHandle()->frameMargins()).expandedTo(designed) ==
        available().size().shrunkBy(main->windowHandle()->frameMargins()))
        QCOMPARE(main->size(), designed);

    // Its own controls stay visible at its smallest, those of the start panel once it scrolls
    // them into view.
    main->resize(main->minimumSize());
    QCoreApplication::processEvents();
    QCOMPARE(main->size(), main->minimumSize());
    const QRect client = main->rect();
    for (QWidget *control : main->findChildren<QWidget *>()) {
        const bool own = control->objectName().startsWith("cmd") ||
                         control->objectName().startsWith("lbl") ||
                         control->objectName() == "Label7";
        if (!own || !control->isVisibleTo(main))
            continue;
        if (QScrollArea *area = scrollAreaAround(control)) {
            area->ensureWidgetVisible(control, 0, 0);
            QCoreApplication::processEvents();
            const QRect inView(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
            QVERIFY2(area->viewport()->rect().contains(inView) ||
                         inView.height() > area->viewport()->height(),
                     qPrintable(control->objectName()));
            QVERIFY2(client.contains(QRect(area->mapTo(main, QPoint(0, 0)), area->size())),
                     qPrintable(area->objectName()));
            continue;
        }
        const QRect rect(control->mapTo(main, QPoint(0, 0)), control->size());
        QVERIFY2(client.contains(rect), qPrintable(control->objectName()));
        const QRect parentRect = control->parentWidget()->rect();
        QVERIFY2(parentRect.contains(control->geometry()), qPrintable(control->objectName()));
        if (auto *label = qobject_cast<QLabel *>(control); label && label->wordWrap())
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                     qPrintable(control->objectName()));
    }
}

// Size and position come back from the settings where they still lie on the screen; elsewhere
// the window opens as on the first run.
void tst_ScreenFit::placementIsRemembered_data()
{
    QTest::addColumn<QPoint>("offset"); // from the available area's top-left corner
    QTest::addColumn<QSize>("growth");  // over the smallest size
    QTest::addColumn<bool>("onScreen");
    QTest::addColumn<bool>("maximised");
    // clang-format off
    QTest::newRow("on the screen")          << QPoint(20, 40)   << QSize(10, 6)      << true  << false;
    QTest::newRow("maximised")              << QPoint(20, 40)   << QSize(10, 6)      << true  << true;
    QTest::newRow("off the right edge")     << QPoint(4000, 40) << QSize(10, 6)      << false << false;
    QTest::newRow("above the screen")       << QPoint(20, -300) << QSize(10, 6)      << false << false;
    QTest::newRow("larger than the screen") << QPoint(0, 0)     << QSize(4000, 3000) << false << false;
    // clang-format on
}

void tst_ScreenFit::placementIsRemembered()
{
    QFETCH(QPoint, offset);
    QFETCH(QSize, growth);
    QFETCH(bool, onScreen);
    QFETCH(bool, maximised);
    placeAsDesigned();
    MainWindow *main = showMainWindow();
    const QMargins frame = main->windowHandle()->frameMargins();
    const QRect firstRun = main->geometry();
    const QRect wanted(available().topLeft() + offset + QPoint(frame.left(), frame.top()),
                       main->minimumSize() + growth);
    const bool fits = onScreen && available().contains(wanted.marginsAdded(frame));
    main->setGeometry(wanted);
    if (maximised) {
        main->showMaximized();
        QTRY_VERIFY(main->isMaximized());
    }
    QCoreApplication::processEvents();
    closeAllWindows(); // the main window stores its placement as it closes

    main = showMainWindow();
    QCOMPARE(main->isMaximized(), maximised);
    if (maximised)
        return;
    QCOMPARE(main->geometry(), fits ? wanted : firstRun);
}

// Closed where it opened, the window leaves the settings file as it was. It is put back from the
// settings twice first: on a small screen the platform moves a window put back the first time by
// its frame.
void tst_ScreenFit::windowLeftWhereItWasWritesNoSettings()
{
    placeAsDesigned();
    for (int start = 0; start < 2; ++start) {
        showMainWindow();
        closeAllWindows();
    }
    const auto written = settingsFileIdentity();
    QVERIFY(written != 0);
    showMainWindow();
    closeAllWindows();
    QCOMPARE(settingsFileIdentity(), written);
}

// An earlier version kept the client area and the maximised state under keys of their own. They
// place the window; closing it keeps its place the new way and drops them.
void tst_ScreenFit::placementOfAnEarlierVersionIsReadOnce_data()
{
    QTest::addColumn<QPoint>("offset"); // from the available area's top-left corner
    QTest::addColumn<bool>("onScreen");
    QTest::addColumn<bool>("maximised");
    // clang-format off
    QTest::newRow("on the screen")      << QPoint(20, 40)   << true  << false;
    QTest::newRow("maximised")          << QPoint(20, 40)   << true  << true;
    QTest::newRow("off the right edge") << QPoint(4000, 40) << false << false;
    // clang-format on
}

void tst_ScreenFit::placementOfAnEarlierVersionIsReadOnce()
{
    QFETCH(QPoint, offset);
    QFETCH(bool, onScreen);
    QFETCH(bool, maximised);
    placeAsDesigned();
    MainWindow *main = showMainWindow();
    const QRect designed = main->geometry();
    const QMargins frame = main->windowHandle()->frameMargins();
    const QRect old(available().topLeft() + offset + QPoint(frame.left(), frame.top()),
                    main->minimumSize() + QSize(10, 6));
    const bool fits = onScreen && available().contains(old.marginsAdded(frame));
    closeAllWindows();
    forgetPlacement();
    {
        QSettings settings;
        settings.setValue(OldWindowGeometryKey, old);
        settings.setValue(OldWindowMaximizedKey, maximised);
    }

    main = showMainWindow();
    QTRY_COMPARE(main->isMaximized(), maximised);
    if (!maximised)
        QCOMPARE(main->geometry(), fits ? old : designed);
    closeAllWindows();
    const QSettings settings;
    QVERIFY(settings.contains(WindowPlacementKey));
    QVERIFY(!settings.contains(OldWindowGeometryKey));
    QVERIFY(!settings.contains(OldWindowMaximizedKey));
}

// A record that is not the window's place (another program's, a damaged file) opens the window
// as when its place lies off every screen.
void tst_ScreenFit::unreadablePlacementOpensAsDesigned()
{
    placeAsDesigned();
    MainWindow *main = showMainWindow();
    const QRect designed = main->geometry();
    closeAllWindows();
    for (const QByteArray &record : {QByteArray("not a place"), QByteArray(), QByteArray(64, 0)}) {
        QSettings().setValue(WindowPlacementKey, record);
        main = showMainWindow();
        QVERIFY(!main->isMaximized());
        QCOMPARE(main->geometry(), designed);
        closeAllWindows();
    }
}

void tst_ScreenFit::readingsFitTheWorkspace_data()
{
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<bool>("display");
    for (bool maximised : {false, true}) {
        for (const ReadingKind &kind : readingKinds()) {
            for (bool display : {false, true}) {
                QTest::addRow("%s, %s %s", maximised ? "maximised" : "as opened",
                              qPrintable(kind.word.toString()), display ? "display" : "input")
                    << maximised << kind.reading << display;
            }
        }
    }
}

// The reading's window lies wholly within the visible workspace, which has nothing to scroll. A
// reading that has room has its designed size; one that has not takes the workspace's height, and
// its page scrolls as one where it cannot be made as low, its text boxes keeping their lines of
// the reading. Every button and vendor link of the page lies on it and, given the focus, scrolls
// wholly into view.
void tst_ScreenFit::readingsFitTheWorkspace()
{
    QFETCH(bool, maximised);
    QFETCH(Reading, reading);
    QFETCH(bool, display);
    placeAsDesigned();
    MainWindow *main = showMainWindow(maximised);
    if (!minimumFits(main))
        QSKIP("the screen is smaller than the main window");
    QVERIFY(available().contains(main->frameGeometry()));

    main->openReading(reading);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (display) {
        InputPage *input = main->openedReading()->inputPage();
        enterName(input, QStringLiteral("ANN LEE"), QStringLiteral("ANN LEE"));
        pickDate(input, "5", "May", "1960");
        clickNext(input);
    }
    ReadingPage *page = shownPage();
    QVERIFY(page);
    QCOMPARE(page == main->openedReading()->inputPage(), !display);
    ReadingWindow *readingWindow = main->openedReading();
    QWidget *frame = frameAround(readingWindow);

    // The workspace lays its scroll bars out once the reading's placement has reached it.
    QMdiArea *workspace = main->workspace();
    QTRY_COMPARE(workspace->verticalScrollBar()->maximum(), 0);
    QTRY_COMPARE(workspace->horizontalScrollBar()->maximum(), 0);
    const QRect visible = workspace->viewport()->rect();
    const QRect window(frame->mapTo(workspace->viewport(), QPoint(0, 0)), frame->size());
    QVERIFY(visible.contains(window));
    const QSize fitted = frame->size();
    const bool fillsTheHeight = fitted.height() == visible.height();
    const bool scrolls = readingWindow->verticalScrollBar()->maximum() > 0;
    QVERIFY2(!scrolls || fillsTheHeight, "the page scrolls in a window that could be taller");

    QList<QWidget *> mustShow;
    for (QAbstractButton *button : page->findChildren<QAbstractButton *>()) {
        if (button->isVisibleTo(page))
            mustShow.append(button);
    }
    for (const char *name : {"Label61", "lblFullBrand", "lblCobrand"})
        mustShow.append(page->findChild<LinkButton *>(name));
    QWidget *viewport = readingWindow->viewport();
    for (QWidget *control : mustShow) {
        QVERIFY(control && control->isVisible());
        QVERIFY2(page->rect().contains(QRect(control->mapTo(page, QPoint(0, 0)), control->size())),
                 qPrintable(control->objectName()));
        control->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        const QRect rect(control->mapTo(viewport, QPoint(0, 0)), control->size());
        QVERIFY2(viewport->rect().contains(rect), qPrintable(control->objectName()));
        QVERIFY2(!control->visibleRegion().isEmpty() &&
                     control->visibleRegion().boundingRect() == control->rect(),
                 qPrintable(control->objectName()));
    }
    // However little room there is, the reading's text shows its lines; what else does not fit
    // scrolls.
    QList<QAbstractScrollArea *> textBoxes;
    for (QPlainTextEdit *box : page->findChildren<QPlainTextEdit *>())
        textBoxes.append(box);
    for (QTextEdit *box : page->findChildren<QTextEdit *>())
        textBoxes.append(box);
    for (QAbstractScrollArea *box : std::as_const(textBoxes)) {
        const int lines = qMin(box->maximumHeight(), heightForLines(box, ReadingTextLines));
        QVERIFY2(box->height() >= lines, qPrintable(box->objectName()));
    }

    // In a workspace with room to spare the reading takes its designed size.
    main->showNormal();
    main->resize(4096, 4096);
    QTRY_VERIFY(workspace->height() > 3072);
    const QSize designed = frame->size();
    QCOMPARE(readingWindow->verticalScrollBar()->maximum(), 0);
    if (designed.height() <= visible.height())
        QCOMPARE(fitted, designed);
    else
        QVERIFY(fillsTheHeight);
}

// The report window lies wholly on the screen, its buttons and labels within it.
void tst_ScreenFit::reportWindowFitsTheScreen()
{
    forgetPlacement();
    MainWindow *main = showMainWindow();
    main->openReading(Reading::KarmicAstrology);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    InputPage *input = main->openedReading()->inputPage();
    control<QLineEdit>(input, "txtName")->setText(QStringLiteral("ANN"));
    clickNext(input);
    auto *display = shownPage<AstrologyDisplayPage>();
    QVERIFY(display);

    auto *report = new ReportDialog(display->reading(), display);
    report->setAttribute(Qt::WA_DeleteOnClose);
    report->show();
    QVERIFY(QTest::qWaitForWindowExposed(report));
    QVERIFY(available().contains(report->frameGeometry()));
    for (QWidget *control : report->findChildren<QWidget *>()) {
        if (!qobject_cast<QAbstractButton *>(control) && !qobject_cast<QLabel *>(control))
            continue;
        QVERIFY2(
            report->rect().contains(QRect(control->mapTo(report, QPoint(0, 0)), control->size())),
            qPrintable(control->objectName()));
    }
    report->close();
}

namespace {

// A control as drawn: its rectangle in the window, cut to what its parents show of it.
struct DrawnControl
{
    QWidget *widget;
    QRect rect;    // where it lies
    QRect visible; // what of it shows
};

// The named controls that draw something of their own (not the plain containers that only hold
// a layout), as they lie in the window.
QList<DrawnControl> drawnControls(QWidget *window)
{
    QList<DrawnControl> controls;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) ||
            !widget->isVisibleTo(window) || widget->metaObject() == &QWidget::staticMetaObject ||
            qobject_cast<ReadingWindow *>(widget) || qobject_cast<QMdiArea *>(widget))
            continue;
        const QRect rect(widget->mapTo(window, QPoint(0, 0)), widget->size());
        QRect visible = rect;
        for (QWidget *parent = widget->parentWidget(); parent && parent != window;
             parent = parent->parentWidget())
            visible &= QRect(parent->mapTo(window, QPoint(0, 0)), parent->size());
        controls.append({widget, rect, visible & window->rect()});
    }
    return controls;
}

// The smallest size at which a control still shows all of itself: a label that wraps its text
// needs the height of its lines at its width; a picture scales.
QSize smallestWhole(const QWidget *control)
{
    if (auto *label = qobject_cast<const QLabel *>(control); label && label->hasScaledContents())
        return QSize(1, 1); // a picture drawn to the label's size
    // A minimum set on the control stands for what it needs, as in Qt's layouts.
    const QSize hint = control->minimumSizeHint();
    QSize smallest(control->minimumWidth() > 0 ? control->minimumWidth() : hint.width(),
                   control->minimumHeight() > 0 ? control->minimumHeight() : hint.height());
    if (control->hasHeightForWidth())
        smallest.setHeight(
            qMax(control->minimumHeight(), control->heightForWidth(control->width())));
    return smallest.boundedTo(control->maximumSize());
}

// What a person would see wrong: a control that lies partly outside its window, is squeezed
// smaller than it can be drawn, or is drawn over another. A control in a scroll area (a reading's
// page, the main window's start panel) may lie outside the window, which scrolls it, but only
// there.
QStringList drawingFaults(QWidget *window)
{
    QStringList faults;
    const QList<DrawnControl> controls = drawnControls(window);
    for (const DrawnControl &control : controls) {
        const QString name = control.widget->objectName();
        const bool scrolls = scrollAreaAround(control.widget) != nullptr;
        if (!scrolls && !window->rect().contains(control.rect))
            faults << name + QStringLiteral(" lies outside the window");
        const QSize smallest = smallestWhole(control.widget);
        if (control.rect.width() < smallest.width() || control.rect.height() < smallest.height())
            faults << QStringLiteral("%1 is squeezed to %2x%3, needs %4x%5")
                          .arg(name)
                          .arg(control.rect.width())
                          .arg(control.rect.height())
                          .arg(smallest.width())
                          .arg(smallest.height());
    }
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const DrawnControl &a = controls[i];
            const DrawnControl &b = controls[j];
            if (a.widget->isAncestorOf(b.widget) || b.widget->isAncestorOf(a.widget))
                continue;
            if (a.visible.intersects(b.visible))
                faults << QStringLiteral("%1 and %2 overlap")
                              .arg(a.widget->objectName(), b.widget->objectName());
        }
    }
    return faults;
}

} // namespace

void tst_ScreenFit::controlsKeepApart_data()
{
    QTest::addColumn<std::function<QWidget *()>>("open");
    QTest::addColumn<bool>("smallest");
    forEveryWindow([](const char *name, const std::function<QWidget *()> &open) {
        QTest::addRow("%s as opened", name) << open << false;
        QTest::addRow("%s at its smallest", name) << open << true;
    });
}

// Every window a person can open, as it opens on this screen and made as small as it lets
// itself be made: its controls lie inside it, none over another.
void tst_ScreenFit::controlsKeepApart()
{
    QFETCH(std::function<QWidget *()>, open);
    QFETCH(bool, smallest);
    MainWindowFixture fixture;
    QWidget *opened = open();
    QVERIFY(opened);
    QWidget *window = frameAround(opened);
    QVERIFY(QTest::qWaitForWindowExposed(window->window()));
    if (smallest) {
        // As far as dragging its border takes it: a sub-window in the workspace stops at its
        // smallest size as its contents give it.
        window->resize(window->minimumSizeHint().expandedTo(window->minimumSize()));
        QCoreApplication::processEvents();
    }
    // Layouts settle through posted events; a fault that stays is real.
    QTRY_VERIFY2(drawingFaults(window).isEmpty(),
                 qPrintable(drawingFaults(window).join(QLatin1String("; "))));
    if (auto *dialog = qobject_cast<QDialog *>(window))
        dialog->close();
}

QTEST_MAIN(tst_ScreenFit)
#include "tst_screenfit.moc"
