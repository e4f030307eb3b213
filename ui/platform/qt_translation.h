// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;
class QTranslator;

namespace platform {

// Installs Qt's own Persian translation, whatever the system's language, so
// that the texts Qt draws itself (the standard edit and scroll-bar menus)
// are Persian like the window, and Qt's popups read right to left. The
// window keeps its own direction. Returns the installed translator, owned
// by app; nullptr when the translation is not there, and Qt's texts stay
// English.
QTranslator* useQtPersian(QCoreApplication& app);

} // namespace platform
