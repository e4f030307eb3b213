// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_start.h"

#include "platform/platform.h"
#include "platform/qt_translation.h"
#include "window/main_window.h"
#include "window/program_options.h"
#include "window/program_version.h"

#include "report/export_command.h"

#include <QApplication>
#include <QDate>
#include <QIcon>
#include <QImageReader>
#include <QLocale>
#include <QPixmap>

#include <cstdlib>

// The icons are compiled into this library, whose resources a program
// registers itself; Qt's macro names a function of the global namespace.
// NOLINTNEXTLINE(misc-use-anonymous-namespace)
static void registerIcons()
{
    Q_INIT_RESOURCE(app);
}

namespace app {

namespace {

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("morvalen"));
    QCoreApplication::setApplicationVersion(ui::programVersion);
}

} // namespace

void setUpApplication(QApplication& application)
{
    nameApplication();
    platform::usePlatformLook();
    platform::useQtPersian(application);
    QGuiApplication::setDesktopFileName(QStringLiteral(MORVALEN_APP_ID));

    registerIcons();
    QIcon icon;
    for (const int size : {16, 24, 32, 48}) {
        // Read as PNG, the format they are in: left to guess, the reader
        // loads every image plugin (JPEG, GIF, …) to ask each of them first.
        QImageReader reader(QStringLiteral(":/icons/morvalen-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    QApplication::setWindowIcon(icon);
}

int runWithoutWindow()
{
    nameApplication();
    const ui::ProgramOptions options = ui::readProgramOptions(QCoreApplication::arguments());
    const QString error =
        ui::runExportCommand(options.exportTo, options.file, QLocale(), QDate::currentDate(),
                             options.rules, options.stories, options.kind);
    if (!error.isEmpty()) {
        ui::printError(error);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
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
