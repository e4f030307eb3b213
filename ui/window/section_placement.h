// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace ui {

// Where the main window and the sections table go when the table first
// opens: frames, window decorations included.
struct WindowPlaces {
    QPoint main;
    QRect table;
};

// The table beside the main window, both wholly inside the screen's
// available area: to its right if there is room, else to its left, else the
// main window moves aside to make the room. A table wider than the room
// beside the main window is narrowed, down to minimumWidth; on a screen
// narrower than that the table covers part of the main window instead.
// Tops align, within the screen.
WindowPlaces placeBeside(QRect mainFrame, QSize tableFrame, QRect available, int minimumWidth);

// A frame moved, and if need be shrunk, to lie wholly inside the screen's
// available area: a size kept from a run at another scale or on a larger
// screen.
QRect fitInside(QRect frame, QRect available);

} // namespace ui
