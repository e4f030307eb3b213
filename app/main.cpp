// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"
#include "platform.h"
#include "program_options.h"
#include "qt_translation.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("morvalen"));
    QApplication::setApplicationVersion(QStringLiteral(MORVALEN_VERSION));
    platform::usePlatformLook();
    platform::useQtPersian(app);
    QGuiApplication::setDesktopFileName(QStringLiteral(MORVALEN_APP_ID));

    const ui::ProgramOptions options = ui::readProgramOptions(QApplication::arguments());

    QIcon icon;
    for (const int size : {16, 24, 32, 48}) {
        icon.addFile(QStringLiteral(":/icons/morvalen-%1.png").arg(size));
    }
    QApplication::setWindowIcon(icon);

    ui::MainWindow window;
    window.show();
    window.offerRecovery();
    if (!options.file.isEmpty()) {
        window.openSections(options.file);
    }
    return QApplication::exec();
}
