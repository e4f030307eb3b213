// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform_look.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QStyle>

// The faces live in this static library's resource, which no symbol pulls
// into the program by itself; Q_INIT_RESOURCE cannot stand in a namespace.
static void loadFontResource()
{
    Q_INIT_RESOURCE(fonts);
}

namespace platform {

void usePlatformLook()
{
    loadFontResource();
    QDirIterator fonts(QStringLiteral(":/fonts"));
    while (fonts.hasNext()) {
        QFontDatabase::addApplicationFont(fonts.next());
    }
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());
}

} // namespace platform
