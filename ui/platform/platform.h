// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// What differs between Linux and Windows: CMake builds platform_win.cpp for
// Windows and platform_linux.cpp elsewhere, so that no caller asks which
// platform it runs on.
namespace platform {

// Gives the window the same look on every platform. On Linux the desktop's
// own faces and style already serve, and this does nothing. Windows has
// neither of the window's faces, and its native style hides the selected
// row of a list without focus: there it registers the faces built into the
// program and uses the style and colours the window has on Linux. Call once,
// after the QApplication is made.
void usePlatformLook();

// Before the application is made for a run without a window (an export,
// --help, --version): on Linux Qt's offscreen platform, so that no display
// is needed; on Windows, where the program has no console of its own, the
// console it was started from, if any, so that its messages are seen; and
// on Linux Qt's notice of an unset XDG_RUNTIME_DIR left out of them.
void prepareWindowlessRun();

// The folder that holds Qt's own translations: Qt's on Linux, the
// translations folder beside the program on Windows.
QString qtTranslationsFolder();

// Sends the accessibility event that the platform's screen-reader bridge
// speaks as the message: on Linux (AT-SPI) the carrier, a notification whose
// name is the message, shown; on Windows (UI Automation) a text value change,
// which becomes a UI Automation notification.
void sendAnnouncement(QWidget* carrier, const QString& message);

} // namespace platform
