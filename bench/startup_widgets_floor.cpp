// SPDX-License-Identifier: GPL-3.0-or-later
// Floor: a window of the program's size with one widget of each kind the
// program uses, ended at its first painted frame. Creating the first line
// edit and list is Qt's own fixed cost.
#include "first_paint.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(500, 390);
    auto* line = new QLineEdit(QStringLiteral("1"), &window);
    line->setGeometry(200, 40, 57, 36);
    auto* list = new QListWidget(&window);
    list->addItem(QStringLiteral("   T   12"));
    list->setGeometry(128, 120, 129, 25);
    auto* button = new QPushButton(QStringLiteral("OK"), &window);
    button->setGeometry(352, 48, 89, 49);
    auto* label = new QLabel(QStringLiteral("ميلگرد"), &window);
    label->setGeometry(48, 88, 209, 28);
    QuitOnFirstPaint quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}
