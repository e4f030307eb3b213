// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/key_binding.h"

#include <QKeyEvent>

#include <algorithm>

namespace ui {

namespace {

// A printable key that is no letter: Shift is how it is typed, not part of it.
bool typedWithShift(int key)
{
    // Plus and the digits pass, so their Shift is dropped; A to Z do not, which keeps Ctrl+Shift+A
    // apart from Ctrl+A.
    return key > Qt::Key_Space && key <= Qt::Key_AsciiTilde &&
           !(key >= Qt::Key_A && key <= Qt::Key_Z);
}

} // namespace

QList<QKeySequence> KeyBinding::sequences() const
{
    // UnknownKey has no platform bindings, so a command without a standard key gives just its own
    // sequences.
    QList<QKeySequence> all = QKeySequence::keyBindings(standard);
    all.append(keys);
    return all;
}

bool KeyBinding::matches(const QKeyEvent& event) const
{
    if (standard != QKeySequence::UnknownKey && event.matches(standard)) {
        return true;
    }
    // Stored sequences carry no keypad flag, so with it left on, the keypad's Enter would not
    // equal Qt::Key_Enter.
    Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (typedWithShift(event.key())) {
        modifiers &= ~Qt::ShiftModifier;
    }
    // Whole sequences are compared, and this one holds a single key press, so a sequence of
    // several presses does not match.
    const QKeySequence pressed(QKeyCombination(modifiers, static_cast<Qt::Key>(event.key())));
    return keys.contains(pressed);
}

void KeyCommands::add(KeyBinding keys, std::function<void()> run)
{
    m_commands.emplace_back(std::move(keys), std::move(run));
}

bool KeyCommands::run(const QKeyEvent& event) const
{
    const auto found =
        std::find_if(m_commands.begin(), m_commands.end(),
                     [&event](const auto& command) { return command.first.matches(event); });
    if (found == m_commands.end()) {
        return false;
    }
    found->second();
    return true;
}

} // namespace ui
