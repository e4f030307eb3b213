// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform.h"

#include <QAccessible>
#include <QLibraryInfo>
#include <QWidget>

namespace platform {

void usePlatformLook() {}

void prepareWindowlessRun()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

QString qtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

void sendAnnouncement(QWidget* carrier, const QString& /*message*/)
{
    // Orca speaks a notification when it is shown, whatever has the focus.
    QAccessibleEvent shown(carrier, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace platform
