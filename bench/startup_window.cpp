// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own window, ended at its first painted frame. On Windows it
// first registers the built-in faces, as the program does.
#include "first_paint.h"
#include "main_window.h"

#include <QApplication>

#ifdef Q_OS_WIN
#include "windows_look.h"
#endif

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
#ifdef Q_OS_WIN
    windows::useBundledLook();
#endif
    ui::MainWindow window;
    QuitOnFirstPaint quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}
