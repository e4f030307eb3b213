// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

namespace ui {

// Runs then once the window is on the screen, mapped by the window manager,
// which has told its frame too (under X11 a moment after the window is
// mapped), or after a second at most (a window that never shows, such as
// one started minimised): only then are its place and frame the window
// manager's. Runs it at once for a window already shown.
void whenFramed(QWidget& window, std::function<void()> then);

} // namespace ui
