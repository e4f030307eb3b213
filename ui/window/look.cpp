// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/look.h"

#include <QPalette>
#include <QStringList>
#include <QWidget>

namespace ui::look {

namespace {

// Builds the program's fonts and gives a control its place, font and colours in one call. Both
// font functions name the same two families and differ in their order: Qt takes a letter from the
// second when the first lacks it.
constexpr QLatin1StringView persianFace("Noto Sans Arabic UI");
constexpr QLatin1StringView latinFace("DejaVu Sans");

QFont face(const QStringList& families, double pointSize, bool bold)
{
    QFont face;
    face.setFamilies(families);
    face.setPointSizeF(pointSize);
    face.setBold(bold);
    return face;
}

} // namespace

QFont font(double pointSize, bool bold)
{
    return face({QString(persianFace), QString(latinFace)}, pointSize, bold);
}

QFont latinFont(double pointSize, bool bold)
{
    return face({QString(latinFace), QString(persianFace)}, pointSize, bold);
}

void style(QWidget* widget, QRect geometry, const QColor& background, const QColor& text,
           const QFont& font)
{
    widget->setGeometry(geometry);
    widget->setFont(font);
    QPalette palette = widget->palette();
    // Fields and lists paint on Base, buttons on Button and labels on Window, so setting the three
    // together lets one call serve them.
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        palette.setColor(role, background);
    }
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, text);
    }
    widget->setPalette(palette);
    // With an alpha of 0 nothing is filled, and the parent shows through.
    widget->setAutoFillBackground(background.alpha() != 0);
}

} // namespace ui::look
