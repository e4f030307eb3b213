// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"
#include "platform_look.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    platform::usePlatformLook();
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
