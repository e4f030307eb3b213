// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

#include <QAccessible>
#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QStyle>
#include <QWidget>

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

QString qtTranslationsFolder()
{
    return QApplication::applicationDirPath() + QStringLiteral("/translations");
}

void sendAnnouncement(QWidget* carrier, const QString& message)
{
    // UI Automation ignores a notification being shown, but raises a
    // notification event for a text value change (Windows 10 1709 on).
    QAccessibleValueChangeEvent changed(carrier, message);
    QAccessible::updateAccessibility(&changed);
}

} // namespace platform
