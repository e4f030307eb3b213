// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own start-up, as main() does it, ended at the main window's
// first painted frame.
#include "app/program_start.h"
#include "first_paint.h"
#include "window/main_window.h"
#include "window/program_options.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    app::setUpApplication(application);
    ui::MainWindow window;
    QuitOnFirstPaint quit;
    window.installEventFilter(&quit);
    app::openMainWindow(window, {});
    return QApplication::exec();
}
