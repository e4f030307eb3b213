// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own window, with the platform's look and Qt's Persian texts
// as the program has them, ended at its first painted frame.
#include "first_paint.h"
#include "main_window.h"
#include "platform.h"
#include "qt_translation.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    platform::usePlatformLook();
    platform::useQtPersian(app);
    ui::MainWindow window;
    QuitOnFirstPaint quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}
