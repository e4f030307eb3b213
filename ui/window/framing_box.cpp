// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/framing_box.h"

#include "window/materials_texts.h"

namespace ui {

// Fills a combo box with the framings, each item keeping its enumerator as an int in its data, so
// the choice is preselected and read back by value, whatever the items' order or wording.
FramingBox::FramingBox(core::Framing framing, QWidget* parent) : QComboBox(parent)
{
    for (const core::Framing kind :
         {core::Framing::Special, core::Framing::Intermediate, core::Framing::Ordinary}) {
        addItem(texts::framingText(kind), static_cast<int>(kind));
    }
    setCurrentIndex(findData(static_cast<int>(framing)));
    setAccessibleName(texts::framingLabel);
    setAccessibleDescription(texts::framingDescription);
}

core::Framing FramingBox::framing() const
{
    return static_cast<core::Framing>(currentData().toInt());
}

} // namespace ui
