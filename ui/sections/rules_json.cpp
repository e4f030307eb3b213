// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/rules_json.h"

#include "sections/framing_name.h"
#include "sections/suggestion_settings.h"

#include <QJsonArray>

#include <cmath>
#include <limits>
#include <utility>

namespace ui {

namespace {

// Writes a set of rules as a JSON object and reads it back by the same keys. Writing takes the
// values as they stand; reading tests each one's kind, turns diameters in millimetres into stock
// indexes and the framing's name into its kind, and lets soundRules judge the result. The first
// value that does not pass ends the reading with nothing, so that no caller gets rules that are
// half read.
constexpr QLatin1StringView widthKey("width");
constexpr QLatin1StringView coverKey("cover");
constexpr QLatin1StringView stirrupKey("stirrup");
constexpr QLatin1StringView aggregateKey("aggregate");
constexpr QLatin1StringView layersKey("layers");
constexpr QLatin1StringView diametersKey("diameters");
constexpr QLatin1StringView buildableKey("buildableOnly");
constexpr QLatin1StringView concreteKey("concrete");
constexpr QLatin1StringView steelKey("steel");
constexpr QLatin1StringView framingKey("framing");

std::optional<int> wholeNumber(const QJsonValue& value)
{
    if (!value.isDouble()) {
        return std::nullopt;
    }
    const double number = value.toDouble();
    // JSON has one kind of number, read here as a double: 300.0 passes as 300 and 12.5 fails. The
    // range is tested before the cast, which is undefined for a number that an int cannot hold.
    return number == std::floor(number) && std::abs(number) <= std::numeric_limits<int>::max()
               ? std::optional(static_cast<int>(number))
               : std::nullopt;
}

} // namespace

QJsonObject rulesJson(const core::SuggestionRules& rules)
{
    const core::BeamFace& face = rules.face;
    QJsonArray diameters;
    for (const int diameter : core::offeredMillimetres(face)) {
        diameters.append(diameter);
    }
    return {{widthKey, face.width},
            {coverKey, face.cover},
            {stirrupKey, face.stirrup},
            {aggregateKey, face.aggregate},
            {layersKey, face.layers},
            {diametersKey, diameters},
            {buildableKey, rules.buildableOnly},
            {concreteKey, face.materials.concrete},
            {steelKey, face.materials.steel},
            {framingKey, QString(framingName(rules.framing))}};
}

std::optional<core::SuggestionRules> readRulesJson(const QJsonValue& value)
{
    // A value that is no object gives an empty one; the first key is then missing, and the loop
    // returns nothing.
    const QJsonObject object = value.toObject();
    core::SuggestionRules rules;
    core::BeamFace& face = rules.face;
    for (const auto& [key, into] :
         {std::pair{widthKey, &face.width}, std::pair{coverKey, &face.cover},
          std::pair{stirrupKey, &face.stirrup}, std::pair{aggregateKey, &face.aggregate},
          std::pair{layersKey, &face.layers}, std::pair{concreteKey, &face.materials.concrete},
          std::pair{steelKey, &face.materials.steel}}) {
        const std::optional<int> number = wholeNumber(object.value(key));
        if (!number) {
            return std::nullopt;
        }
        *into = *number;
    }
    // Tested beforehand because toArray and toBool would quietly turn another kind of value into
    // an empty list or false.
    if (!object.value(diametersKey).isArray() || !object.value(buildableKey).isBool()) {
        return std::nullopt;
    }
    // Clears what default rules may offer, so that only the listed diameters are set; one listed
    // twice is set once.
    face.diameters.reset();
    const QJsonArray diameters = object.value(diametersKey).toArray();
    for (const auto& diameter : diameters) {
        const std::optional<int> millimetres = wholeNumber(diameter);
        const std::optional<int> index =
            millimetres ? stockedDiameterIndex(*millimetres) : std::nullopt;
        // A single diameter that is not a whole number or not in stock refuses all the rules.
        if (!index) {
            return std::nullopt;
        }
        face.diameters.set(static_cast<std::size_t>(*index));
    }
    rules.buildableOnly = object.value(buildableKey).toBool();
    const std::optional<core::Framing> framing = framingNamed(object.value(framingKey).toString());
    if (!framing) {
        return std::nullopt;
    }
    rules.framing = *framing;
    return soundRules(rules) ? std::optional(rules) : std::nullopt;
}

} // namespace ui
