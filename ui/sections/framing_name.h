// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/suggester.h"

#include <QLatin1StringView>
#include <QStringView>

#include <optional>

// The framing's name where the program writes it: the file, the settings and
// the command line ("special", "intermediate", "ordinary").
namespace ui {

QLatin1StringView framingName(core::Framing framing);
// The framing a name gives, or nothing for another text.
std::optional<core::Framing> framingNamed(QStringView name);

} // namespace ui
