// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_start.h"
#include "platform/platform.h"
#include "window/main_window.h"
#include "window/program_options.h"

#include <QApplication>
#include <QGuiApplication>

#include <span>

// Chooses between a windowless run and the main window from the raw arguments, before any
// application object exists, because each path constructs a different one and returns its own exit
// status.
int main(int argc, char* argv[])
{
    if (ui::runsWithoutWindow(std::span(argv, static_cast<std::size_t>(argc)))) {
        // Has to precede the QGuiApplication, which loads its platform plugin while it is being
        // constructed.
        platform::prepareWindowlessRun();
        const QGuiApplication application(argc, argv);
        return app::runWithoutWindow();
    }
    QApplication application(argc, argv);
    app::setUpApplication(application);
    const ui::ProgramOptions options = ui::readProgramOptions(QApplication::arguments());
    ui::MainWindow window;
    app::openMainWindow(window, options);
    return QApplication::exec();
}
