// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace windows {

// Windows has neither of the window's faces, and its native style hides the
// selected row of a list without focus: registers the faces built into the
// program and uses the style and colours the window has on Linux. Call after
// the QApplication is made.
void useBundledLook();

} // namespace windows
