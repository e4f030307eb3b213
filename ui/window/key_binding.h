// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QList>

#include <functional>
#include <utility>
#include <vector>

class QKeyEvent;

namespace ui {

// A command's keys, as both windows match a key press against them: a
// standard key in all the platform's bindings (Paste is Ctrl+V and
// Shift+Insert), and any further sequences.
struct KeyBinding {
    QKeySequence::StandardKey standard = QKeySequence::UnknownKey;
    QList<QKeySequence> keys;

    // Every sequence, the platform's bindings first, for a menu item's shortcuts.
    [[nodiscard]] QList<QKeySequence> sequences() const;
    // Whether the press is one of the sequences. The keypad's keys count as
    // the main keys, and a symbol typed with Shift as the symbol (Ctrl++ is
    // Ctrl+Shift+= on most keyboards).
    [[nodiscard]] bool matches(const QKeyEvent& event) const;
};

// Commands taken by their keys, as both windows take them from a key press.
class KeyCommands {
public:
    void add(KeyBinding keys, std::function<void()> run);
    // Runs the first command whose keys the press matches; false when none does.
    bool run(const QKeyEvent& event) const;

private:
    std::vector<std::pair<KeyBinding, std::function<void()>>> m_commands;
};

} // namespace ui
