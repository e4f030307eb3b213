// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows_look.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QStyle>

namespace windows {

// Registers the fonts found directly under :/fonts, then sets style and palette for the whole
// application.
void useBundledLook()
{
    QDirIterator fonts(QStringLiteral(":/fonts"));
    while (fonts.hasNext()) {
        QFontDatabase::addApplicationFont(fonts.next());
    }
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Must follow setStyle: style() now returns Fusion, so the palette matches it.
    QApplication::setPalette(QApplication::style()->standardPalette());
}

} // namespace windows
