// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>

namespace ui {

// A push button drawn flat in its own background colour with a raised bevel,
// its caption wrapped onto as many lines as the button needs.
class ColourButton : public QAbstractButton {
    Q_OBJECT

public:
    using QAbstractButton::QAbstractButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui
