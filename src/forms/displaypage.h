#pragma once

#include "readingpage.h"

class QAction;
class QPushButton;

namespace Lumo {

// The display page of a reading: Back returns to its input page, Exit and the close box close
// the reading.
class DisplayPage : public ReadingPage
{
    Q_OBJECT

public:
    explicit DisplayPage(QWidget *parent = nullptr);

Q_SIGNALS:
    void backRequested();

protected:
    // Connects Back and Exit and their File menu items, where the page has them, and shows the
    // focus of every control. Call after setupUi.
    void connectDisplayControls(QPushButton *back, QPushButton *exit = nullptr,
                                QAction *backItem = nullptr, QAction *exitItem = nullptr);
};

} // namespace Lumo
