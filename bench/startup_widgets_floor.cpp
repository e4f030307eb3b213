// SPDX-License-Identifier: GPL-3.0-or-later
// Floor: a window of the program's size with one widget of each kind the
// program uses, ended at its first painted frame.
#include "first_paint.h"
#include "one_of_each_kind.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    addOneOfEachKind(window);
    auto* label = new QLabel(QStringLiteral("ميلگرد"), &window);
    label->setGeometry(48, 88, 209, 28);
    QuitOnFirstPaint quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}
