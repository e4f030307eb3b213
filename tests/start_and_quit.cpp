// SPDX-License-Identifier: GPL-3.0-or-later
// The program started as main() starts it and quit as soon as its event loop
// runs: the test's time limit catches an exit that waits on anything.
#include "app/program_start.h"
#include "window/main_window.h"
#include "window/program_options.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTimer>

int main(int argc, char* argv[])
{
    // Recovery copies are looked for in a test folder, not the user's.
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    app::setUpApplication(application);
    ui::MainWindow window;
    app::openMainWindow(window, {});
    QTimer quit;
    QObject::connect(&quit, &QTimer::timeout, &application, &QCoreApplication::quit);
    quit.start(0);
    return QApplication::exec();
}
