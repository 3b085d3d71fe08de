/*
 * Makes a reading's display page and connects Back, Exit and their menu items to it, once setupUi
 * has made the controls.
 */
#include "displaypage.h"

#include "focusframe.h"

#include <QAction>
#include <QPushButton>

namespace Lumo {

DisplayPage::DisplayPage(QWidget *parent) : ReadingPage(parent) {}

void DisplayPage::connectDisplayControls(QPushButton *back, QPushButton *exit, QAction *backItem,
                                         QAction *exitItem)
{
    drawFocusOfEveryControl(this);
    connect(back, &QPushButton::clicked, this, &DisplayPage::backRequested);
    if (backItem)
        connect(backItem, &QAction::triggered, this, &DisplayPage::backRequested);
    // Exit, unlike Back, may be absent.
    if (exit)
        connectExit(exit, exitItem);
}

} // namespace Lumo
