// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/when_framed.h"

#include <QGuiApplication>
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

} // namespace

void whenFramed(QWidget& window, std::function<void()> then)
{
    if (framed(window)) {
        then();
        return;
    }
    // The timer goes with the window: a window closed meanwhile is not waited for.
    auto* timer = new QTimer(&window);
    timer->setInterval(pause);
    QObject::connect(timer, &QTimer::timeout, &window,
                     [timer, &window, then = std::move(then), tries = 0]() mutable {
                         if (framed(window) || ++tries >= mostTries) {
                             timer->stop();
                             timer->deleteLater();
                             then();
                         }
                     });
    timer->start();
}

} // namespace ui
