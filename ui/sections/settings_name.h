// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1StringView>

namespace ui {

// The organisation and application name of the program's one settings file
// (~/.config/morvalen/morvalen.conf, the registry under Windows), which the
// suggestion rules and the windows' layout share: QSettings(settingsName,
// settingsName).
inline constexpr QLatin1StringView settingsName("morvalen");

} // namespace ui
