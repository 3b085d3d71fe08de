#include "screenplacement.h"

#include <QWidget>
#include <QWindow>

namespace Lumo {

// The platform window is made with createWinId(), not winId(): winId() marks the window native,
// and Qt then makes every child of its parent widget native too, with their ancestors. For a
// dialog over a reading's page (the report), that turned the page's controls, the reading's
// sub-window and the main window's workspace into platform windows of their own, and every
// sub-window opened afterwards into one, for as long as the program ran.
QMargins windowFrameMargins(QWidget *window)
{
    window->createWinId();
    const QWindow *handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

void placeOnScreen(QWidget *window, const QRect &available, QSize size, VerticalPlacement vertical)
{
    const QMargins frame = windowFrameMargins(window);
    size = size.boundedTo(available.size().shrunkBy(frame)).expandedTo(window->minimumSize());
    const QSize outer = size.grownBy(frame);
    const int left = available.left() + (available.width() - outer.width()) / 2;
    const int top = vertical == VerticalPlacement::Centred
                        ? available.top() + (available.height() - outer.height()) / 2
                        : available.top();
    window->resize(size);
    // The position of a top-level window is that of its frame.
    window->move(qMax(available.left(), left), qMax(available.top(), top));
}

} // namespace Lumo
