// SPDX-License-Identifier: GPL-3.0-or-later
// How long the first suggestion takes after start-up, in each window: the
// main window is shown, and a tenth of a second after its first frame (a
// quick user) F2 is pressed there, then a row is pasted into the sections
// table. Offscreen; prints milliseconds.
#include "sections/section_document.h"
#include "window/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    QTest::qWait(100);

    window.setText(ui::Field::RequiredArea, QStringLiteral("10.2"));
    QElapsedTimer timer;
    timer.start();
    window.suggestArrangement();
    const double mainWindow = static_cast<double>(timer.nsecsElapsed()) / 1e6;

    ui::SectionDocument sections(QLocale::c(), {});
    timer.restart();
    sections.paste(u"B1\t4.5");
    const double sectionsTable = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    std::printf("first suggestion: main window %.3f ms, sections table %.3f ms\n", mainWindow,
                sectionsTable);
    return 0;
}
