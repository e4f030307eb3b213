// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QWidget>

// The floors' window: the program's size, with a line edit, a list and a
// button where the program has its own; each floor adds its labels.
// Creating the first line edit and list is Qt's own fixed cost.
inline void addOneOfEachKind(QWidget& window)
{
    window.setFixedSize(500, 390);
    auto* line = new QLineEdit(QStringLiteral("1"), &window);
    line->setGeometry(200, 40, 57, 36);
    auto* list = new QListWidget(&window);
    list->addItem(QStringLiteral("   T   12"));
    list->setGeometry(128, 120, 129, 25);
    auto* button = new QPushButton(QStringLiteral("OK"), &window);
    button->setGeometry(352, 48, 89, 49);
}
