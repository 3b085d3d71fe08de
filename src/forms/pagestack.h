#pragma once

#include <QLayoutItem>
#include <QScopedValueRollback>
#include <QStackedWidget>

namespace Lumo {

// Pages one at a time, sized as a layout would size the page shown: a stacked widget would take
// the size of its largest page, and ask every page its height for a width.
class PageStack : public QStackedWidget
{
public:
    using QStackedWidget::QStackedWidget;

    // Shows the page in place of the other. Qt hides the page going out first, and if a control
    // on it has the focus, hands the focus to the next control in the whole window (the reading's
    // sub-window, which a screen reader names) before the page coming in takes it. Here the focus
    // waits on the page going out until the page coming in takes it, which also spares the
    // search through the window's controls.
    void showPage(QWidget *page)
    {
        const QScopedValueRollback switching(m_switching, true);
        setCurrentWidget(page);
    }

    QSize sizeHint() const override
    {
        return currentWidget() ? QWidgetItem(currentWidget()).sizeHint() : QSize();
    }
    QSize minimumSizeHint() const override
    {
        return currentWidget() ? QWidgetItem(currentWidget()).minimumSize() : QSize();
    }
    bool hasHeightForWidth() const override
    {
        return currentWidget() && QWidgetItem(currentWidget()).hasHeightForWidth();
    }
    int heightForWidth(int width) const override
    {
        return currentWidget() ? QWidgetItem(currentWidget()).heightForWidth(width) : -1;
    }

protected:
    bool focusNextPrevChild(bool next) override
    {
        return m_switching || QStackedWidget::focusNextPrevChild(next);
    }

private:
    bool m_switching = false;
};

} // namespace Lumo
