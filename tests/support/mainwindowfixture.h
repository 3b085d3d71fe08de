#pragma once

#include "app/mainwindow.h"
#include "app/startup.h"
#include "forms/displaypage.h"
#include "forms/inputpage.h"
#include "forms/readingwindow.h"
#include "readings/readings.h"
#include "support/windows.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <array>
#include <functional>
#include <type_traits>

// Drives the real main window and the readings in it, as a user would. A test holds a
// MainWindowFixture for as long as it uses the windows; the functions below find and drive them.
namespace Lumo::Testing {

// A control of a window by its object name, as users and tests know it; null when there is none.
template <class T = QWidget> T *control(const QObject *window, const char *name)
{
    return window ? window->findChild<T *>(QLatin1String(name)) : nullptr;
}

// The shown window of class T that is a window of its own, such as the support dialog, or null.
template <class T> T *shownWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *typed = qobject_cast<T *>(window);
        if (typed && typed->isVisible())
            return typed;
    }
    return nullptr;
}

inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every test starts with the main window at its designed size in the middle of the screen, where
// it opens when its saved place lies off every screen.
inline void forgetMainWindowPlacement()
{
    QWidget offScreen;
    offScreen.setGeometry(-30000, -30000, 800, 600);
    QSettings().setValue(WindowPlacementKey, offScreen.saveGeometry());
}

// The main window, if it is open.
inline MainWindow *openMainWindow()
{
    return shownWindow<MainWindow>();
}

// The main window: shown (once) and waited for until it can take the focus and mouse events.
inline MainWindow *mainWindow()
{
    if (MainWindow *main = openMainWindow())
        return main;
    QStandardPaths::setTestModeEnabled(true);
    forgetMainWindowPlacement();
    auto *main = new MainWindow;
    main->show();
    main->activateWindow();
    if (!QTest::qWaitForWindowActive(main))
        qWarning("main window did not become active");
    return main;
}

inline bool startPanelVisible()
{
    return mainWindow()->startPanel()->isVisible();
}

// The open reading, or null.
inline ReadingWindow *openedReading()
{
    MainWindow *main = openMainWindow();
    return main ? main->openedReading() : nullptr;
}

// The pages of the open reading: its input page, and its display page once Next has shown it.
inline QList<ReadingPage *> readingPages()
{
    ReadingWindow *reading = openedReading();
    if (!reading)
        return {};
    QList<ReadingPage *> pages{reading->inputPage()};
    if (reading->displayPage())
        pages.append(reading->displayPage());
    return pages;
}

// The page of class T of the open reading, shown or kept behind the other, or null.
template <class T> T *readingPage()
{
    for (ReadingPage *page : readingPages()) {
        if (auto *typed = qobject_cast<T *>(page))
            return typed;
    }
    return nullptr;
}

// The page of class T the open reading shows, or null.
template <class T = ReadingPage> T *shownPage()
{
    ReadingWindow *reading = openedReading();
    return reading ? qobject_cast<T *>(reading->currentPage()) : nullptr;
}

// The window a person sees and sizes around a page or control: the sub-window of a reading in
// the workspace, or the window itself.
inline QWidget *frameAround(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<QMdiSubWindow *>(w) || w->isWindow())
            return w;
    }
    return widget;
}

// The five readings the main window has buttons for, in the order of their indexes.
inline constexpr Reading ButtonReadings[] = {
    Reading::KarmicAstrology, Reading::KarmicDebtNumber, Reading::KarmicLessonNumber,
    Reading::ZodiacSoulmateSign, Reading::ZodiacSpiritualSign};

// The display page's Back: "cmdback" on the numerology pages, "cmdBack" on the others.
inline QPushButton *backButton(QWidget *display)
{
    if (auto *back = control<QPushButton>(display, "cmdBack"))
        return back;
    return control<QPushButton>(display, "cmdback");
}

// The reading's word on the command line ("astrology"), for the row names of data tables.
inline const char *readingWord(Reading reading)
{
    static std::array<QByteArray, std::tuple_size_v<std::remove_cvref_t<decltype(readingKinds())>>>
        words;
    QByteArray &word = words.at(std::size_t(reading));
    if (word.isEmpty())
        word = readingKind(reading).word.toLatin1();
    return word.constData();
}

inline bool hasNameBoxes(Reading reading)
{
    return reading == Reading::KarmicDebtNumber || reading == Reading::KarmicLessonNumber ||
           reading == Reading::KarmicProfile;
}

inline InputPage *openInputPage(Reading reading)
{
    mainWindow()->openReading(reading);
    flushDeletes();
    return readingPage<InputPage>();
}

// Fills the name: the single name box gets the first name.
inline void enterName(QWidget *page, const QString &first, const QString &last)
{
    if (auto *single = control<QLineEdit>(page, "txtName")) {
        single->setText(first);
        return;
    }
    control<QLineEdit>(page, "txtFirstName")->setText(first);
    control<QLineEdit>(page, "txtLastName")->setText(last);
}

// Picks a date by the list texts, as a user would; an empty text leaves the list with nothing
// selected.
inline void pickDate(QWidget *page, const QString &day, const QString &month, const QString &year)
{
    const auto pick = [page](const char *list, const QString &text) {
        auto *box = control<QComboBox>(page, list);
        box->setCurrentIndex(box->findText(text));
    };
    pick("cboDate", day);
    pick("cboMonth", month);
    pick("cboYear", year);
}

inline QPushButton *button(QWidget *page, const QString &name)
{
    return page->findChild<QPushButton *>(name);
}

inline void clickNext(QWidget *page)
{
    QTest::mouseClick(button(page, QStringLiteral("cmdNext")), Qt::LeftButton);
    flushDeletes();
}

inline void typeName(QLineEdit *box, const QString &name)
{
    box->clear();
    QTest::keyClicks(box, name);
}

// Opens a reading with a valid entry (ANN LEE, 5 May 1960) and goes on to its display page.
inline DisplayPage *openDisplayPage(Reading reading)
{
    InputPage *input = openInputPage(reading);
    enterName(input, QStringLiteral("ANN"), QStringLiteral("LEE"));
    pickDate(input, QStringLiteral("5"), QStringLiteral("May"), QStringLiteral("1960"));
    clickNext(input);
    return shownPage<DisplayPage>();
}

// Something that opens a reading's input page or, with the name "ANN LEE" and the first date of
// its lists, its display page, and gives it.
inline std::function<QWidget *()> pageOpener(Reading reading, bool display)
{
    return [reading, display]() -> QWidget * {
        InputPage *input = openInputPage(reading);
        if (!display)
            return input;
        enterName(input, QStringLiteral("ANN LEE"), QStringLiteral("ANN LEE"));
        input->showReading();
        return shownPage();
    };
}

// Closes the open reading and checks that no window but the main window is left.
inline void closeReading()
{
    mainWindow()->closeReading();
    flushDeletes();
    verifyNoWindowLeft({openMainWindow()});
}

// Closes the main window, and then the dialogs still shown, among them the support dialog that
// closing the main window opens, and checks that no window is left behind.
inline void closeAllWindows()
{
    if (MainWindow *main = openMainWindow())
        main->close();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QDialog *>(window) && window->isVisible())
            window->close();
    }
    verifyNoWindowLeft();
}

// Opens the real main window for a test and closes every window when the test ends.
struct MainWindowFixture
{
    MainWindowFixture() { mainWindow(); }
    ~MainWindowFixture() { closeAllWindows(); }
    MainWindowFixture(const MainWindowFixture &) = delete;
    MainWindowFixture &operator=(const MainWindowFixture &) = delete;
};

} // namespace Lumo::Testing
