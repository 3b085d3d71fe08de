#pragma once

#include "readings/readings.h"

#include <QScrollArea>

namespace Lumo {

class DisplayPage;
class InputPage;
class PageStack;
class ReadingPage;

// An open reading, the widget of its sub-window in the main window's workspace: its input page
// and, once Next has shown it, its display page, one at a time. At its designed size the page
// fills the window; in a smaller window it scrolls as one page. Wider than designed (maximised,
// say), the page keeps its designed width in the middle, so that fields do not stretch and
// captions stay beside what they name. Closing the window closes the reading.
class ReadingWindow : public QScrollArea
{
    Q_OBJECT

public:
    ReadingWindow(Reading reading, InputPage *input, QWidget *parent = nullptr);

    Reading reading() const { return m_reading; }
    InputPage *inputPage() const { return m_input; }
    // The display page, once Next has shown it.
    DisplayPage *displayPage() const;
    // The page shown.
    ReadingPage *currentPage() const;

    // The shown page's designed size.
    QSize sizeHint() const override;
    // True when the shown page does not fit the height of a viewport of this size and scrolls.
    bool scrollsIn(const QSize &viewport) const;

    void showInputPage();
    void showDisplayPage(DisplayPage *display);

Q_SIGNALS:
    // Another page shows: the window's title, size and menus follow it.
    void pageShown(ReadingPage *page);
    void aboutRequested();
    void closeRequested();
    // The window has closed; it is deleted later.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addPage(ReadingPage *page);
    void showPage(ReadingPage *page);

    Reading m_reading;
    InputPage *m_input;
    PageStack *m_pages;
};

} // namespace Lumo
