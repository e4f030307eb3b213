// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/section_placement.h"

#include <algorithm>

namespace ui {

// Works out window positions as plain arithmetic on frames, without touching any window. QRect's
// right() and bottom() are the last pixel inside, so an edge is written as right() + 1. Sizes are
// settled before positions, because each clamp needs a range that the size already fits.
WindowPlaces placeBeside(QRect mainFrame, QSize tableFrame, QRect available, int minimumWidth)
{
    // On a screen 1920 wide with a main window of 800, room is 1120: a table of 1300 is narrowed
    // to 1120 if minimumWidth is at most that.
    const int room = available.width() - mainFrame.width();
    const bool beside = room >= minimumWidth;
    const int width = std::min(tableFrame.width(), beside ? room : available.width());
    const int height = std::min(tableFrame.height(), available.height());
    // A main window taller than the screen would put clamp's upper bound below its lower one; the
    // max prevents that and leaves it at the top.
    const int mainTop =
        std::clamp(mainFrame.top(), available.top(),
                   std::max(available.top(), available.bottom() + 1 - mainFrame.height()));
    const int tableTop = std::clamp(mainTop, available.top(), available.bottom() + 1 - height);

    QPoint main(mainFrame.left(), mainTop);
    int tableLeft = 0;
    if (!beside) {
        tableLeft = available.right() + 1 - width;
    } else if (available.right() + 1 - (mainFrame.right() + 1) >= width) {
        tableLeft = mainFrame.right() + 1;
    } else if (mainFrame.left() - available.left() >= width) {
        tableLeft = mainFrame.left() - width;
    } else {
        // The pair centred on the screen, the main window on the left.
        main.setX(available.left() + (available.width() - mainFrame.width() - width) / 2);
        tableLeft = main.x() + mainFrame.width();
    }
    return {main, QRect(tableLeft, tableTop, width, height)};
}

QRect fitInside(QRect frame, QRect available)
{
    const QSize size = frame.size().boundedTo(available.size());
    const int left =
        std::clamp(frame.left(), available.left(), available.right() + 1 - size.width());
    const int top =
        std::clamp(frame.top(), available.top(), available.bottom() + 1 - size.height());
    return {QPoint(left, top), size};
}

} // namespace ui
