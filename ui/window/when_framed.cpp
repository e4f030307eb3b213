// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/when_framed.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace ui {

namespace {

constexpr int pause = 20;
constexpr int mostTries = 50;

// Only X11 tells a frame after the fact; elsewhere the frame is known when
// the window shows, or never (Wayland's frames are the program's own).
bool framed(const QWidget& window)
{
    const bool shown = window.windowHandle() != nullptr && window.windowHandle()->isExposed();
    return shown && (QGuiApplication::platformName() != u"xcb" ||
                     window.frameGeometry() != window.geometry());
}

void tryAgain(const QPointer<QWidget>& window, std::function<void()> then, int tries)
{
    if (window == nullptr) {
        return;
    }
    if (framed(*window) || tries >= mostTries) {
        then();
        return;
    }
    QTimer::singleShot(pause, window, [window, then = std::move(then), tries]() mutable {
        tryAgain(window, std::move(then), tries + 1);
    });
}

} // namespace

void whenFramed(QWidget& window, std::function<void()> then)
{
    tryAgain(QPointer<QWidget>(&window), std::move(then), 0);
}

} // namespace ui
