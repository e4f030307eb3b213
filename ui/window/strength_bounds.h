// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The strengths a field offers, in MPa: the code's weakest structural
// concrete up to a very high-strength one, and the steel grades it knows.
namespace ui {

inline constexpr int weakestConcrete = 17;
inline constexpr int strongestConcrete = 100;
inline constexpr int softestSteel = 240;
inline constexpr int hardestSteel = 690;

} // namespace ui
