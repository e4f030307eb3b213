// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform.h"

#include "platform/bundled_fonts.h"

#include <QAccessible>
#include <QApplication>
#include <QStyle>
#include <QWidget>

#include <cstdio>

#include <windows.h>

namespace platform {

void usePlatformLook()
{
    loadBundledFonts();
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void prepareWindowlessRun()
{
    if (AttachConsole(ATTACH_PARENT_PROCESS) != 0) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
        // The messages are Persian, written in UTF-8.
        SetConsoleOutputCP(CP_UTF8);
    }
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
