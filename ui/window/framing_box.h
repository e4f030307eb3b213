// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/suggester.h"

#include <QComboBox>

namespace ui {

// A choice of the framing: special, intermediate or ordinary, named for
// screen readers as its label names it.
class FramingBox : public QComboBox {
    Q_OBJECT

public:
    FramingBox(core::Framing framing, QWidget* parent);

    [[nodiscard]] core::Framing framing() const;
};

} // namespace ui
