#include "readingwindow.h"

#include "displaypage.h"
#include "inputpage.h"
#include "pagestack.h"
#include "textboxes.h"

#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextEdit>
#include <QWheelEvent>

namespace Lumo {

ReadingWindow::ReadingWindow(Reading reading, InputPage *input, QWidget *parent)
    : QScrollArea(parent), m_reading(reading), m_input(input), m_pages(new PageStack)
{
    setFrameShape(QFrame::NoFrame);
    // Not a stop of its own for Tab, with nothing to tell a screen reader: the controls inside
    // take the focus.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Transparent: the window's own background shows around and under the page.
    viewport()->setAutoFillBackground(false);
    setWidget(m_pages);
    m_pages->setAutoFillBackground(false);

    addPage(input);
    connect(input, &InputPage::displayRequested, this, &ReadingWindow::showDisplayPage);
    showPage(input);

    // The control that gets the focus, by Tab or otherwise, scrolls into view.
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        connect(app, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            if (now && m_pages->isAncestorOf(now))
                ensureWidgetVisible(now);
        });
}

DisplayPage *ReadingWindow::displayPage() const
{
    return m_input->displayPage();
}

ReadingPage *ReadingWindow::currentPage() const
{
    return static_cast<ReadingPage *>(m_pages->currentWidget());
}

// As tall as its page asks, and no shorter than its labels need at that width: they wrap to more
// lines than the page's size hint counts on.
QSize ReadingWindow::sizeHint() const
{
    QSize size = m_pages->sizeHint();
    if (const QLayout *layout = currentPage()->layout(); layout && layout->hasHeightForWidth())
        size.setHeight(qMax(size.height(), layout->totalMinimumHeightForWidth(size.width())));
    return size.grownBy(contentsMargins());
}

// As the scroll area decides it: by the page's smallest size and its height at the width it gets.
bool ReadingWindow::scrollsIn(const QSize &viewport) const
{
    const QSize smallest = m_pages->minimumSizeHint();
    int height = smallest.height();
    if (m_pages->hasHeightForWidth()) {
        const int width = qBound(smallest.width(), viewport.width(), m_pages->maximumWidth());
        height = qMax(height, m_pages->heightForWidth(width));
    }
    return height > viewport.height();
}

void ReadingWindow::showInputPage()
{
    showPage(m_input);
}

void ReadingWindow::showDisplayPage(DisplayPage *display)
{
    if (m_pages->indexOf(display) < 0) {
        addPage(display);
        connect(display, &DisplayPage::backRequested, this, &ReadingWindow::showInputPage);
    }
    showPage(display);
}

void ReadingWindow::addPage(ReadingPage *page)
{
    m_pages->addWidget(page);
    connect(page, &ReadingPage::aboutRequested, this, &ReadingWindow::aboutRequested);
    connect(page, &ReadingPage::closeRequested, this, &ReadingWindow::closeRequested);
    // A list under the pointer while the page scrolls must not change its choice: it takes the
    // wheel only once it has the focus, and the wheel no longer gives it the focus.
    for (QComboBox *list : page->findChildren<QComboBox *>()) {
        list->setFocusPolicy(Qt::StrongFocus);
        list->installEventFilter(this);
    }
    // A reading's text comes before what is below it: on a small screen, the page scrolls rather
    // than the text box shrinking.
    for (QAbstractScrollArea *box : page->findChildren<QAbstractScrollArea *>()) {
        if (qobject_cast<QPlainTextEdit *>(box) || qobject_cast<QTextEdit *>(box))
            box->setMinimumHeight(
                qMin(box->maximumHeight(),
                     qMax(box->minimumHeight(), heightForLines(box, ReadingTextLines))));
    }
}

// Wider than designed, the page keeps its designed width; it is as tall as the window allows.
void ReadingWindow::showPage(ReadingPage *page)
{
    m_pages->showPage(page);
    m_pages->setMaximumWidth(m_pages->sizeHint().width());
    m_pages->updateGeometry();
    verticalScrollBar()->setValue(0);
    Q_EMIT pageShown(page);
}

void ReadingWindow::closeEvent(QCloseEvent *event)
{
    QScrollArea::closeEvent(event);
    Q_EMIT closed();
}

// An unfocused list passes the wheel on to the window, which scrolls.
bool ReadingWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel && qobject_cast<QComboBox *>(watched) &&
        !static_cast<QWidget *>(watched)->hasFocus()) {
        QCoreApplication::sendEvent(verticalScrollBar(), event);
        return true;
    }
    return QScrollArea::eventFilter(watched, event);
}

} // namespace Lumo
