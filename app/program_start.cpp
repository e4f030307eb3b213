// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_start.h"

#include "main_window.h"
#include "platform.h"
#include "program_options.h"
#include "program_version.h"
#include "qt_translation.h"

#include <QApplication>
#include <QIcon>

// The icons are compiled into this library, whose resources a program
// registers itself; Qt's macro names a function of the global namespace.
static void registerIcons()
{
    Q_INIT_RESOURCE(app);
}

namespace app {

void setUpApplication(QApplication& application)
{
    QApplication::setApplicationName(QStringLiteral("morvalen"));
    QApplication::setApplicationVersion(ui::programVersion);
    platform::usePlatformLook();
    platform::useQtPersian(application);
    QGuiApplication::setDesktopFileName(QStringLiteral(MORVALEN_APP_ID));

    registerIcons();
    QIcon icon;
    for (const int size : {16, 24, 32, 48}) {
        icon.addFile(QStringLiteral(":/icons/morvalen-%1.png").arg(size));
    }
    QApplication::setWindowIcon(icon);
}

void openMainWindow(ui::MainWindow& window, const ui::ProgramOptions& options)
{
    window.show();
    window.offerRecovery();
    if (!options.file.isEmpty()) {
        window.openSections(options.file);
    }
}

} // namespace app
