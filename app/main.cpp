// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"
#include "platform.h"
#include "qt_translation.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    platform::usePlatformLook();
    platform::useQtPersian(app);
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
