// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// Gives the window the same look on every platform. On Linux the desktop's
// own faces and style already serve, and this does nothing. Windows has
// neither of the window's faces, and its native style hides the selected
// row of a list without focus: there it registers the faces built into the
// program and uses the style and colours the window has on Linux. Call once,
// after the QApplication is made.
void usePlatformLook();

} // namespace platform
