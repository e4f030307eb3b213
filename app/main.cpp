// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"
#include "program_options.h"
#include "program_start.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    app::setUpApplication(application);
    const ui::ProgramOptions options = ui::readProgramOptions(QApplication::arguments());
    ui::MainWindow window;
    app::openMainWindow(window, options);
    return QApplication::exec();
}
