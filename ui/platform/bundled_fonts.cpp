// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bundled_fonts.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QString>

// The faces live in a static library's resource, which no symbol pulls into
// the program by itself; Q_INIT_RESOURCE cannot stand in a namespace.
// NOLINTNEXTLINE(misc-use-anonymous-namespace)
static void loadFontResource()
{
    Q_INIT_RESOURCE(fonts);
}

namespace platform {

void loadBundledFonts()
{
    static bool loaded = false;
    if (loaded) {
        return;
    }
    loaded = true;
    loadFontResource();
    QDirIterator fonts(QStringLiteral(":/fonts"));
    while (fonts.hasNext()) {
        QFontDatabase::addApplicationFont(fonts.next());
    }
}

} // namespace platform
