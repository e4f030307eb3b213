// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/section_size.h"

#include "core/beam_face.h"

#include <QRegularExpression>

#include <cmath>

namespace ui {

namespace {

// Sizes from 100 up are taken for millimetres: no beam is a metre wide in
// centimetres' names, nor 10 cm in millimetres'.
constexpr double millimetreNames = 100.0;
constexpr double centimetre = 10.0;
// No concrete is weaker, nor stronger, than these grades (MPa).
constexpr int weakestGrade = 10;
constexpr int strongestGrade = 200;

} // namespace

std::optional<SectionSize> sectionSize(const QString& name)
{
    static const QRegularExpression size(
        QStringLiteral("(\\d+(?:\\.\\d+)?)\\s*[xX]\\s*(\\d+(?:\\.\\d+)?)"));
    const QRegularExpressionMatch match = size.match(name);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    double width = match.captured(1).toDouble();
    double height = match.captured(2).toDouble();
    if (width < millimetreNames && height < millimetreNames) {
        width *= centimetre;
        height *= centimetre;
    }
    if (!(width >= 1.0 && height >= 1.0 && width <= core::largestBeamSize &&
          height <= core::largestBeamSize)) {
        return std::nullopt;
    }
    return SectionSize{static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
}

std::optional<int> concreteGrade(const QString& name)
{
    static const QRegularExpression grade(QStringLiteral("(?:^|[^A-Za-z])[Cc](\\d+)/\\d+"));
    const QRegularExpressionMatch match = grade.match(name);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    bool read = false;
    const int strength = match.captured(1).toInt(&read);
    return read && strength >= weakestGrade && strength <= strongestGrade ? std::optional(strength)
                                                                          : std::nullopt;
}

} // namespace ui
