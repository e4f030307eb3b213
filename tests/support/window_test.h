// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/main_window.h"

#include <QDialog>
#include <QMessageBox>
#include <QObject>

#include <functional>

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

    // Once a modal dialog shows, hands it to answer (which closes it); a
    // dialog that never shows fails the test after a few seconds.
    static void whenDialogShows(std::function<void(QDialog*)> answer);
    // Presses the given button of the next message box.
    static void answerMessage(QMessageBox::StandardButton button);
    // Presses the button of the next message box that has this text, and
    // hands the box's question to `asked` first.
    static void answerMessage(const QString& button,
                              std::function<void(const QString&)> asked = {});

private slots:
    void init();
    void cleanup();

private:
    std::unique_ptr<ui::MainWindow> m_window;
};
