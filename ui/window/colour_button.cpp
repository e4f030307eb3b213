// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/colour_button.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

namespace ui {

namespace {

constexpr int bevel = 2;
constexpr int focusInset = 4;

} // namespace

void ColourButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QBrush fill = palette().brush(QPalette::Button);
    qDrawWinButton(&painter, rect(), palette(), isDown(), &fill);

    // A pressed button's caption moves down and right, as on a real key.
    const int shift = isDown() ? 1 : 0;
    const QRect caption =
        rect().adjusted(bevel + shift, bevel + shift, shift - bevel, shift - bevel);
    painter.setPen(palette().color(QPalette::ButtonText));
    // A painter lays text out in the application's direction unless told.
    painter.setLayoutDirection(layoutDirection());
    painter.drawText(caption, Qt::AlignCenter | Qt::TextWordWrap, text());

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(focusInset, focusInset, -focusInset, -focusInset);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

} // namespace ui
