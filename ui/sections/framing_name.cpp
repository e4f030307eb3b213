// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/framing_name.h"

#include <array>
#include <utility>

namespace ui {

namespace {

// One table of kinds and names serves both directions, so that a name framingName writes is read
// back by framingNamed as the same kind.
constexpr std::array framings{
    std::pair{core::Framing::Special, QLatin1StringView("special")},
    std::pair{core::Framing::Intermediate, QLatin1StringView("intermediate")},
    std::pair{core::Framing::Ordinary, QLatin1StringView("ordinary")}};

} // namespace

QLatin1StringView framingName(core::Framing framing)
{
    for (const auto& [kind, name] : framings) {
        if (kind == framing) {
            return name;
        }
    }
    // A value outside the table gets the first entry's name, "special".
    return framings.front().second;
}

std::optional<core::Framing> framingNamed(QStringView name)
{
    for (const auto& [kind, known] : framings) {
        // The match is exact, case included: "Special" gives nothing.
        if (name == known) {
            return kind;
        }
    }
    return std::nullopt;
}

} // namespace ui
