// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// Registers the faces built into the program (Noto Sans Arabic UI and DejaVu
// Sans, regular and bold) with Qt's font database, once: the window's faces
// on Windows, and on every platform the report's, so that a report looks
// the same wherever it is made. Call after the QGuiApplication is made.
void loadBundledFonts();

} // namespace platform
