#pragma once

#include <QLayoutItem>
#include <QStackedWidget>

namespace Lumo {

// Pages one at a time, sized as a layout would size the page shown: a stacked widget would take
// the size of its largest page, and ask every page its height for a width.
class PageStack : public QStackedWidget
{
public:
    using QStackedWidget::QStackedWidget;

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
};

} // namespace Lumo
