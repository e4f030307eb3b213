// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace platform {

// Has screen readers speak a short message at once, whatever control has
// the focus, without moving it. Screen readers read out only the focused
// control's changes, so the outcome written to the output fields would go
// unheard: the message goes through a hidden child of the window instead,
// which screen readers take for a notification.
class Announcer {
public:
    // The object name of the hidden child.
    static constexpr const char* carrierName = "Announcement";

    explicit Announcer(QWidget* window);
    // One carrier per window, owned by it.
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;
    Announcer(Announcer&&) = delete;
    Announcer& operator=(Announcer&&) = delete;
    ~Announcer() = default;

    // Speaks the message; call it as the last step of a command, after any
    // focus change, since a screen reader cuts short what it was saying.
    void announce(const QString& message);

private:
    QWidget* m_carrier = nullptr;
};

} // namespace platform
