// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own start-up, as main() does it, ended at the main window's
// first painted frame.
#include "first_paint.h"
#include "main_window.h"
#include "program_options.h"
#include "program_start.h"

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
