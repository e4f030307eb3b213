// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main_window.h"

#include <QObject>

#include <memory>

// The base of tests on the real window: every test function gets a fresh
// window, with C number rules, shown and active, and finds its controls by
// object name.
class WindowTest : public QObject {
    Q_OBJECT

protected:
    [[nodiscard]] ui::MainWindow& window() const { return *m_window; }

    // The window's control of that object name; a missing one ends the test run.
    template <typename T> T* find(const QString& name) const
    {
        auto* widget = m_window->findChild<T*>(name);
        if (widget == nullptr) {
            qFatal("no control %s", qPrintable(name));
        }
        return widget;
    }

private slots:
    void init();
    void cleanup();

private:
    std::unique_ptr<ui::MainWindow> m_window;
};
