// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/when_shown.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace ui {

namespace {

// Polls a window until it is exposed, then runs the callback, each failed check passing it on to a
// one-shot timer.
constexpr int pause = 20;
constexpr int mostTries = 50;

bool shown(const QWidget& window)
{
    return window.windowHandle() != nullptr && window.windowHandle()->isExposed();
}

void tryAgain(const QPointer<QWidget>& window, std::function<void()> then, int tries)
{
    if (window == nullptr) {
        return;
    }
    // Tries count from 0, so a window still unexposed gets its callback after 50 waits of 20 ms,
    // about a second.
    if (shown(*window) || tries >= mostTries) {
        then();
        return;
    }
    // With the window as context, its destruction cancels the pending call.
    QTimer::singleShot(pause, window, [window, then = std::move(then), tries]() mutable {
        tryAgain(window, std::move(then), tries + 1);
    });
}

} // namespace

void whenShown(QWidget& window, std::function<void()> then)
{
    tryAgain(QPointer<QWidget>(&window), std::move(then), 0);
}

} // namespace ui
