// The time of the user's actions, on the offscreen platform with the real main window. Each
// timed step is the action itself followed by the work it leaves for the event loop (layout,
// painting, deleting closed windows), so the figure is the wait until the result is drawn.
// What sets up the next step (opening a reading, going back) runs with the timing paused.
// replica_actions.cpp times the same steps on the pages as their .ui files alone build them.

#include "actionsteps.h"
#include "app/mainwindow.h"
#include "forms/displaypage.h"
#include "forms/inputpage.h"
#include "forms/readingwindow.h"
#include "profile/profiledisplaypage.h"
#include "readings/astrology/astrologydisplaypage.h"
#include "readings/astrology/astrologyinputpage.h"
#include "readings/astrology/karfile.h"
#include "readings/astrology/lunarnodes.h"
#include "readings/astrology/reportdialog.h"
#include "readings/zodiacsign/zodiacsign.h"
#include "support/scripteddesktop.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Lumo;
using namespace LumoBench;

namespace {

Testing::ScriptedDesktop *desktop = nullptr;
QTemporaryDir *workFolder = nullptr;

// The program's main window, shown once for the whole run.
MainWindow *mainWindow()
{
    static MainWindow *const main = [] {
        auto *window = new MainWindow;
        window->show();
        return window;
    }();
    return main;
}

void closeReading()
{
    mainWindow()->closeReading();
    settle();
}

// The page the open reading shows, if it is a T.
template <class T> T *shownPage()
{
    ReadingWindow *reading = mainWindow()->openedReading();
    return reading ? qobject_cast<T *>(reading->currentPage()) : nullptr;
}

// Back on the display page shown: its button, as the user presses it.
void pressBack()
{
    auto *display = shownPage<DisplayPage>();
    for (const char *name : {"cmdBack", "cmdback"}) {
        if (auto *back = display->findChild<QPushButton *>(QLatin1String(name))) {
            back->click();
            return;
        }
    }
    qFatal("the display page has no Back button");
}

// A date of birth outside every reading's own table, whose sign is computed.
const QString ComputedYear = QStringLiteral("2015");

// Fills in a valid name and date of birth on the input page just opened.
InputPage *fillInputPage(const QString &year = QStringLiteral("1960"))
{
    settle();
    InputPage *input = mainWindow()->openedReading()->inputPage();
    for (const char *name : {"txtName", "txtFirstName", "txtLastName"}) {
        if (auto *box = input->findChild<QLineEdit *>(QLatin1String(name)))
            box->setText(QStringLiteral("ANN"));
    }
    const auto select = [input](const char *name, const QString &text) {
        auto *list = input->findChild<QComboBox *>(QLatin1String(name));
        list->setCurrentIndex(list->findText(text));
    };
    select("cboDate", QStringLiteral("5"));
    select("cboMonth", QStringLiteral("May"));
    select("cboYear", year);
    return input;
}

// Opens a reading from the main window and fills it in.
InputPage *openFilledReading(Reading reading, const QString &year = QStringLiteral("1960"))
{
    closeReading();
    mainWindow()->openReading(reading);
    return fillInputPage(year);
}

AstrologyDisplayPage *showAstrologyReading()
{
    openFilledReading(Reading::KarmicAstrology)->showReading();
    settle();
    return shownPage<AstrologyDisplayPage>();
}

void OpenReading(benchmark::State &state, int index)
{
    closeReading();
    for (auto _ : state) {
        startCounting();
        mainWindow()->openReading(Reading(index));
        settle();
        stopCounting();
        state.PauseTiming();
        closeReading();
        state.ResumeTiming();
    }
}

void Next(benchmark::State &state, Reading reading, const QString &year)
{
    InputPage *input = openFilledReading(reading, year);
    for (auto _ : state) {
        startCounting();
        input->showReading();
        settle();
        stopCounting();
        state.PauseTiming();
        pressBack();
        settle();
        state.ResumeTiming();
    }
    closeReading();
}

// Show My Karmic Profile: the five readings computed, the profile's document written and its
// page shown, and the person put first among the recent people, whose list is written to the
// settings file. Each step shows a person of another day of birth, so that the list changes.
void ShowProfile(benchmark::State &state)
{
    InputPage *input = openFilledReading(Reading::KarmicProfile);
    auto *day = input->findChild<QComboBox *>(QStringLiteral("cboDate"));
    for (auto _ : state) {
        startCounting();
        input->showReading();
        settle();
        stopCounting();
        state.PauseTiming();
        if (!shownPage<ProfileDisplayPage>())
            qFatal("the Karmic Profile did not show");
        pressBack();
        day->setCurrentIndex((day->currentIndex() + 1) % 28);
        settle();
        state.ResumeTiming();
    }
    closeReading();
}

void NextOnTableDate(benchmark::State &state, int index)
{
    Next(state, Reading(index), QStringLiteral("1960"));
}

// The sign lookups alone, on a computed day (5 May 2015).
template <class Lookup> void ComputedLookup(benchmark::State &state, Lookup lookup)
{
    const QDate date(2015, 5, 5);
    for (auto _ : state) {
        startCounting();
        benchmark::DoNotOptimize(lookup(date));
        stopCounting();
    }
}

void Back(benchmark::State &state, int index)
{
    InputPage *input = openFilledReading(Reading(index));
    for (auto _ : state) {
        state.PauseTiming();
        input->showReading();
        settle();
        state.ResumeTiming();
        startCounting();
        pressBack();
        settle();
        stopCounting();
    }
    closeReading();
}

QString karFilePath()
{
    return workFolder->filePath(QStringLiteral("reading.kar"));
}

const SavedReading AnnsReading{QStringLiteral("ANN"), QDate(1960, 5, 5)};

void KarCodecSave(benchmark::State &state)
{
    for (auto _ : state) {
        startCounting();
        benchmark::DoNotOptimize(encodeKarFile(AnnsReading));
        stopCounting();
    }
}

void KarCodecOpen(benchmark::State &state)
{
    QByteArray bytes = encodeKarFile(AnnsReading);
    for (auto _ : state) {
        startCounting();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(readKarFile(buffer));
        stopCounting();
    }
}

// Open on the astrology input page: the file dialog answered at once, the file read into the
// name and the lists, and the reading shown.
void KarOpenThroughInputPage(benchmark::State &state)
{
    QFile file(karFilePath());
    file.open(QIODevice::WriteOnly);
    file.write(encodeKarFile(AnnsReading));
    file.close();
    auto *input = static_cast<AstrologyInputPage *>(openFilledReading(Reading::KarmicAstrology));
    for (auto _ : state) {
        desktop->fileNames.enqueue(karFilePath());
        startCounting();
        input->openSavedReading();
        settle();
        stopCounting();
        state.PauseTiming();
        pressBack();
        settle();
        state.ResumeTiming();
    }
    closeReading();
}

void OpenReportWindow(benchmark::State &state)
{
    AstrologyDisplayPage *display = showAstrologyReading();
    for (auto _ : state) {
        startCounting();
        auto *report = new ReportDialog(display->reading(), display);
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
    closeReading();
}

// The report window built and its report composed, before it is shown.
void BuildReport(benchmark::State &state)
{
    AstrologyDisplayPage *display = showAstrologyReading();
    for (auto _ : state) {
        startCounting();
        auto *report = new ReportDialog(display->reading(), display);
        stopCounting();
        state.PauseTiming();
        report->done(QDialog::Rejected);
        delete report;
        settle();
        state.ResumeTiming();
    }
    closeReading();
}

// Save in the report window: the file dialog answered at once, the file written safely.
void KarSaveThroughReportWindow(benchmark::State &state)
{
    AstrologyDisplayPage *display = showAstrologyReading();
    auto *report = new ReportDialog(display->reading(), display);
    report->setModal(true);
    report->show();
    settle();
    for (auto _ : state) {
        desktop->fileNames.enqueue(karFilePath());
        startCounting();
        report->saveReading();
        settle();
        stopCounting();
    }
    report->done(QDialog::Rejected);
    delete report;
    closeReading();
}

void registerBenchmarks()
{
    addReadingActions(OpenReading, NextOnTableDate, Back);
    for (Reading reading :
         {Reading::KarmicAstrology, Reading::ZodiacSoulmateSign, Reading::ZodiacSpiritualSign})
        addAction("Next/" + std::string(ReadingNames[int(reading)]) + "/ComputedDate",
                  [reading](benchmark::State &state) { Next(state, reading, ComputedYear); });
    addAction("Lookup/ComputedNode", [](benchmark::State &state) {
        ComputedLookup(state, [](const QDate &date) { return northNodeSign(date); });
    });
    addAction("Lookup/ComputedJuno", [](benchmark::State &state) {
        ComputedLookup(state, [](const QDate &date) { return junoSign(date); });
    });
    addAction("Lookup/ComputedNeptune", [](benchmark::State &state) {
        ComputedLookup(state, [](const QDate &date) { return neptuneSign(date); });
    });
    addAction("Next/KarmicProfile", ShowProfile);
    addAction("OpenReportWindow", OpenReportWindow);
    addAction("BuildReport", BuildReport);
    addAction("SaveKar/ReportWindow", KarSaveThroughReportWindow);
    addAction("SaveKar/Codec", KarCodecSave);
    addAction("OpenKar/Codec", KarCodecOpen);
    // Named as in the figures taken when the input page was a form, to compare with them.
    addAction("OpenKar/InputForm", KarOpenThroughInputPage);
}

// One pass through every reading first, so that what Qt creates once per process (fonts,
// style data, caches) is not charged to the first benchmark.
void warmUp()
{
    for (int i = 0; i < ReadingCount; ++i) {
        openFilledReading(Reading(i))->showReading();
        settle();
        pressBack();
        settle();
    }
    openFilledReading(Reading::KarmicProfile)->showReading();
    settle();
    AstrologyDisplayPage *display = showAstrologyReading();
    delete new ReportDialog(display->reading(), display);
    closeReading();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The update reminder of the readings writes settings: keep them out of the user's own.
    QStandardPaths::setTestModeEnabled(true);
    Testing::ScriptedDesktop scriptedDesktop;
    desktop = &scriptedDesktop;
    QTemporaryDir folder;
    workFolder = &folder;

    mainWindow();
    settle();
    warmUp();

    registerBenchmarks();
    if (!runActions(argc, argv))
        return 1;

    const bool quiet = scriptedDesktop.messages.isEmpty();
    if (!quiet) {
        fprintf(stderr, "unexpected messages: %s\n",
                qPrintable(scriptedDesktop.messageTexts().join(QStringLiteral(" | "))));
    }
    return quiet ? 0 : 1;
}
