// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_test.h"

#include <QTest>

void WindowTest::init()
{
    m_window = std::make_unique<ui::MainWindow>();
    m_window->setLocale(QLocale::c());
    m_window->show();
    m_window->activateWindow();
    if (!QTest::qWaitForWindowActive(m_window.get())) {
        qFatal("the window did not become active");
    }
}

void WindowTest::cleanup()
{
    m_window.reset();
}
