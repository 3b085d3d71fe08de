// The yardstick for each action of actions.cpp: the same step on the pages as their .ui files
// alone build them (replica/replica.h), shown in the workspace of the replica's main window, on
// the offscreen platform. A reading is opened as the program opens one: the welcome panel hides
// to uncover the workspace, the input page shows in a scroll area in a sub-window, which takes
// the page's size, and the menu bar shows the page's menus. Next shows the display page in the
// same sub-window (made the first time, kept afterwards, as the program keeps it), Back the
// input page again. Nothing fills the lists or the texts: that is the program's work, and what
// the comparison charges to it.
#include "actionsteps.h"
#include "replica/replica.h"

#include <QApplication>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include <memory>

using namespace LumoBench;
using namespace LumoReplica;

namespace {

QMainWindow *mainWindow = nullptr;
// The main window's own menus, shown while no reading is open.
QList<QAction *> ownMenus;

void showMenus(const QList<QAction *> &menus)
{
    QMenuBar *bar = mainWindow->menuBar();
    if (bar->actions() == menus)
        return;
    for (QAction *menu : bar->actions())
        bar->removeAction(menu);
    bar->addActions(menus);
}

// An open reading: its sub-window, the page area in it, and its pages.
struct Reading
{
    QMdiSubWindow *frame = nullptr;
    PageArea *area = nullptr;
    QWidget *input = nullptr;
    QWidget *display = nullptr;
    int index = 0;
};

// The sub-window takes its page's size, or what of it the workspace has.
void showPage(Reading &reading, QWidget *page)
{
    reading.area->showPage(page);
    reading.frame->resize(
        reading.frame->sizeHint().boundedTo(workspace(mainWindow)->contentsRect().size()));
    showMenus(page->actions());
}

Reading openReading(int index)
{
    startPanel(mainWindow)->hide();
    Reading reading;
    reading.index = index;
    reading.input = newInputPage(index);
    reading.area = new PageArea(reading.input);
    reading.frame = workspace(mainWindow)->addSubWindow(reading.area);
    reading.frame->setAttribute(Qt::WA_DeleteOnClose);
    reading.frame->show();
    showPage(reading, reading.input);
    return reading;
}

void next(Reading &reading)
{
    if (!reading.display)
        reading.display = newDisplayPage(reading.index);
    showPage(reading, reading.display);
}

void back(Reading &reading)
{
    showPage(reading, reading.input);
}

void closeAll()
{
    for (QMdiSubWindow *window : workspace(mainWindow)->subWindowList())
        window->close();
    startPanel(mainWindow)->show();
    showMenus(ownMenus);
    settle();
}

void OpenReading(benchmark::State &state, int index)
{
    for (auto _ : state) {
        startCounting();
        openReading(index);
        settle();
        stopCounting();
        state.PauseTiming();
        closeAll();
        state.ResumeTiming();
    }
}

void Next(benchmark::State &state, int index)
{
    Reading reading = openReading(index);
    settle();
    for (auto _ : state) {
        startCounting();
        next(reading);
        settle();
        stopCounting();
        state.PauseTiming();
        back(reading);
        settle();
        state.ResumeTiming();
    }
    closeAll();
}

void Back(benchmark::State &state, int index)
{
    Reading reading = openReading(index);
    settle();
    for (auto _ : state) {
        state.PauseTiming();
        next(reading);
        settle();
        state.ResumeTiming();
        startCounting();
        back(reading);
        settle();
        stopCounting();
    }
    closeAll();
}

// The Karmic Astrology reading on its display page.
QWidget *showAstrologyDisplay()
{
    Reading reading = openReading(0);
    next(reading);
    settle();
    return reading.display;
}

void OpenReportWindow(benchmark::State &state)
{
    QWidget *display = showAstrologyDisplay();
    for (auto _ : state) {
        startCounting();
        QDialog *report = newReportWindow(display);
        report->setModal(true);
        report->show();
        settle();
        stopCounting();
        state.PauseTiming();
        report->done(QDialog::Rejected);
        delete report;
        settle();
        state.ResumeTiming();
    }
    closeAll();
}

void BuildReport(benchmark::State &state)
{
    QWidget *display = showAstrologyDisplay();
    for (auto _ : state) {
        startCounting();
        QDialog *report = newReportWindow(display);
        stopCounting();
        state.PauseTiming();
        delete report;
        settle();
        state.ResumeTiming();
    }
    closeAll();
}

void registerBenchmarks()
{
    addReadingActions(OpenReading, Next, Back);
    addAction("OpenReportWindow", OpenReportWindow);
    addAction("BuildReport", BuildReport);
    // Opening a saved reading ends on the Karmic Astrology display page, as Next does.
    addAction("OpenKar/InputForm", [](benchmark::State &state) { Next(state, 0); });
}

// One pass through every page first, as the program's benchmarks make one.
void warmUp()
{
    for (int i = 0; i < ReadingCount; ++i) {
        Reading reading = openReading(i);
        settle();
        next(reading);
        settle();
        back(reading);
        settle();
        closeAll();
    }
    delete newReportWindow(showAstrologyDisplay());
    closeAll();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setWindowIcon(windowIcon(IconFiles::Sized));
    const std::unique_ptr<QMainWindow> window(newMainWindow());
    mainWindow = window.get();
    ownMenus = mainWindow->menuBar()->actions();
    mainWindow->show();
    settle();
    warmUp();

    registerBenchmarks();
    return runActions(argc, argv) ? 0 : 1;
}
