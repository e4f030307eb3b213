// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main_window.h"

#include <QTest>

#include <memory>

// A fresh window for one test: C number rules, shown and active.
inline std::unique_ptr<ui::MainWindow> openWindow()
{
    auto window = std::make_unique<ui::MainWindow>();
    window->setLocale(QLocale::c());
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get())) {
        qFatal("the window did not become active");
    }
    return window;
}

// The window's control of that object name; a missing one ends the test run.
template <typename T> T* control(const QWidget& window, const QString& name)
{
    auto* widget = window.findChild<T*>(name);
    if (widget == nullptr) {
        qFatal("no control %s", qPrintable(name));
    }
    return widget;
}
