#pragma once

#include "readings/readings.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class QMdiArea;
class QScrollArea;
class QMdiSubWindow;

namespace Ui {
class MainWindow;
}

namespace Lumo {

class InputPage;
class LinkButton;
class ReadingWindow;

// The main window: the banner, the reading buttons, the start panel over the workspace in which a
// reading opens, and the exit strip. One reading is open at a time, in a sub-window of the
// workspace; while it is, the menu bar shows the menus of its shown page. Closing the main window
// shows the support dialog, whose end ends the program.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    QMdiArea *workspace() const;
    QWidget *startPanel() const;
    // The start panel's line that opens the reading.
    LinkButton *readingCaption(Reading reading) const;

    // Closes the open reading and opens this one on its input page.
    void openReading(Reading reading);
    // The open reading, or null.
    ReadingWindow *openedReading() const;
    // Closes the open reading, if any; the start panel shows again.
    void closeReading();
    // Checks the saved ".kar" file first; a refused file gives Open's message and changes nothing
    // on screen. A good one opens the Karmic Astrology reading with the file's fields and shows
    // it. True when the reading was shown.
    bool openSavedReading(const QString &filePath);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A file dropped on the window opens as a saved reading.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void setColours();
    void placeStartPanel();
    void showStartPanel(bool shown);
    void showPictures();
    void connectReadings();
    void setUpKeyboard();
    void switchFocusArea();
    void showAboutBox();
    void onBannerStripReleased(const QMouseEvent *event);

    void restorePlacement();
    bool liesOnAScreen(const QRect &normal);
    void storePlacement();

    // The reading's sub-window, or null.
    QMdiSubWindow *readingSubWindow() const;
    // The menu bar shows the menus of the open reading's shown page, or the window's own.
    void showMenus();
    // The reading's sub-window takes its page's designed size, or what of it the workspace has,
    // at the top of the workspace in the middle.
    void placeReading();
    void onReadingClosed();

    std::unique_ptr<Ui::MainWindow> ui;
    QScrollArea *m_startPanelArea = nullptr;
    QList<QAction *> m_ownMenus;
    QPointer<ReadingWindow> m_reading;
    // The window's own control (not a reading's) that last had the focus.
    QPointer<QWidget> m_ownFocus;
};

// Where the main window's size, position and state are kept in the program's settings: what
// QWidget::saveGeometry gives.
inline const QString WindowPlacementKey = QStringLiteral("Settings/MainWindowGeometry");
// Where earlier versions kept them: the client area when last shown normal (not maximised), and
// whether the window was maximised. Read once, never written.
inline const QString OldWindowGeometryKey = QStringLiteral("Settings/WindowGeometry");
inline const QString OldWindowMaximizedKey = QStringLiteral("Settings/WindowMaximized");

} // namespace Lumo
