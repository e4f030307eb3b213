// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own window, ended at its first painted frame.
#include "first_paint.h"
#include "main_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ui::MainWindow window;
    QuitOnFirstPaint quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}
