// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own window, with the platform's look as the program has it,
// ended at its first painted frame.
#include "first_paint.h"
#include "main_window.h"
#include "platform_look.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    platform::usePlatformLook();
    ui::MainWindow window;
    QuitOnFirstPaint quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}
