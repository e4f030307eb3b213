// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform.h"

#include <QAccessible>
#include <QLibraryInfo>
#include <QWidget>

namespace platform {

void usePlatformLook() {}

namespace {

QtMessageHandler& qtMessageHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

// Run from a bare environment (a script, a service), Qt says that
// XDG_RUNTIME_DIR is not set and takes a folder of its own: a notice about
// Qt's set-up, not the command's output, which is all the command prints.
void leaveOutRuntimeNotice(QtMsgType type, const QMessageLogContext& context,
                           const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR not set")) {
        return;
    }
    qtMessageHandler()(type, context, message);
}

} // namespace

void prepareWindowlessRun()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qtMessageHandler() = qInstallMessageHandler(leaveOutRuntimeNotice);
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
