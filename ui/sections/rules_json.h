// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/suggester.h"

#include <QJsonObject>
#include <QJsonValue>

#include <optional>

// A table's suggestion and check rules as its file keeps them:
//
//   {"width": 300, "cover": 40, "stirrup": 10, "aggregate": 25, "layers": 2,
//    "diameters": [12, 14, 16, 18, 20, 22, 25, 28, 30, 32],
//    "buildableOnly": true, "concrete": 25, "steel": 400, "framing": "special"}
//
// lengths and diameters in mm, strengths in MPa.
namespace ui {

QJsonObject rulesJson(const core::SuggestionRules& rules);
// The rules, or nothing when a key is missing or wrong, or they are not
// sound (soundRules).
std::optional<core::SuggestionRules> readRulesJson(const QJsonValue& value);

} // namespace ui
