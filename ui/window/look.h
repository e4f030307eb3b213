// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

class QWidget;

// The window's look: geometry in twips, fixed colours, and the faces.
namespace ui::look {

// 15 twips make one logical pixel; Qt scales logical pixels to the screen.
constexpr int twipsPerPixel = 15;

constexpr QRect fromTwips(int left, int top, int width, int height)
{
    return {left / twipsPerPixel, top / twipsPerPixel, width / twipsPerPixel,
            height / twipsPerPixel};
}

// The system colours of the controls, fixed so the window looks the same on
// every desktop: the "inactive border" colour of current Windows desktops,
// and black for window and button text.
inline const QColor inactiveBorder{0xF4, 0xF7, 0xFC};
inline const QColor windowText{Qt::black};
inline const QColor buttonText{Qt::black};

// The program's face at a size in points: a face with Persian letters first,
// then one that fills in Latin letters.
QFont font(double pointSize, bool bold = false);

// The same faces the other way round, for controls that only ever show Latin
// letters and digits: the Persian face is then never loaded at that size.
QFont latinFont(double pointSize, bool bold = false);

// Places a control and gives it its colours and font.
void style(QWidget* widget, QRect geometry, const QColor& background, const QColor& text,
           const QFont& font);

} // namespace ui::look
