// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"

#include <QApplication>
#include <QIcon>

#ifdef Q_OS_WIN
#include "windows_look.h"
#endif

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
#ifdef Q_OS_WIN
    windows::useBundledLook();
#endif
    QGuiApplication::setDesktopFileName(QStringLiteral(MORVALEN_APP_ID));
    QIcon icon;
    for (const int size : {16, 24, 32, 48}) {
        icon.addFile(QStringLiteral(":/icons/morvalen-%1.png").arg(size));
    }
    QApplication::setWindowIcon(icon);

    ui::MainWindow window;
    window.show();
    return QApplication::exec();
}
