// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/suggestion_settings.h"

#include "core/rebar_selection.h"

#include "sections/framing_name.h"
#include "sections/settings_name.h"

#include <QSettings>

#include <optional>

namespace ui {

namespace {

// The rules are kept one value to a key, and loadSuggestionRules and saveSuggestionRules must use
// the same keys. Changing a key here makes values already saved under the old one read as missing,
// so the default takes their place without notice.
constexpr QLatin1StringView widthKey("suggestions/width");
constexpr QLatin1StringView coverKey("suggestions/cover");
constexpr QLatin1StringView stirrupKey("suggestions/stirrup");
constexpr QLatin1StringView aggregateKey("suggestions/aggregate");
constexpr QLatin1StringView layersKey("suggestions/layers");
constexpr QLatin1StringView diametersKey("suggestions/diameters");
// Where a range of diameters was kept before the diameters on hand were.
constexpr QLatin1StringView smallestKey("suggestions/smallestDiameter");
constexpr QLatin1StringView largestKey("suggestions/largestDiameter");
constexpr QLatin1StringView buildableKey("suggestions/buildableOnly");
constexpr QLatin1StringView concreteKey("checks/concrete");
constexpr QLatin1StringView steelKey("checks/steel");
constexpr QLatin1StringView framingKey("checks/framing");

// A whole number kept under the key, or the default when there is none.
std::optional<int> number(const QSettings& settings, QLatin1StringView key, int fallback)
{
    // A missing key and a damaged value are kept apart: the first gives the fallback, the second
    // nothing, which makes loadSuggestionRules drop the whole set. The flag is needed because
    // toInt also returns 0 for text it cannot read.
    if (!settings.contains(key)) {
        return fallback;
    }
    bool read = false;
    const int value = settings.value(key).toInt(&read);
    return read ? std::optional<int>(value) : std::nullopt;
}

// The diameters on hand, kept as their millimetres; or, as kept before,
// every stocked diameter from the smallest to the largest kept; or, when
// none were kept, the default ones.
std::optional<core::Diameters> diameters(const QSettings& settings)
{
    core::Diameters onHand;
    // The list wins over the older range when both are present.
    if (settings.contains(diametersKey)) {
        for (const QString& kept : settings.value(diametersKey).toStringList()) {
            bool read = false;
            // Unreadable text is looked up as 0, so the flag is tested as well as the index. One
            // entry that is unreadable or not stocked refuses the whole list instead of shortening
            // it.
            const std::optional<int> index = stockedDiameterIndex(kept.toInt(&read));
            if (!read || !index) {
                return std::nullopt;
            }
            onHand.set(static_cast<std::size_t>(*index));
        }
        return onHand;
    }
    // One end of the range is enough to use it; the other end then takes its default below.
    if (!settings.contains(smallestKey) && !settings.contains(largestKey)) {
        return core::defaultDiameters;
    }
    const auto millimetres = [](int index) {
        return static_cast<int>(core::decodeDiameter(index));
    };
    const std::optional<int> smallest =
        number(settings, smallestKey, millimetres(core::smallestStockedDiameter));
    const std::optional<int> largest =
        number(settings, largestKey, millimetres(core::ranking::largestDiameterIndex));
    if (!smallest || !largest) {
        return std::nullopt;
    }
    // Millimetres are compared, not indexes, so an end that is no listed diameter still works:
    // from 11 up, 12 is on hand and 10 is not. A smallest above the largest leaves none on hand.
    for (int index = core::smallestStockedDiameter; index <= core::ranking::largestDiameterIndex;
         ++index) {
        onHand.set(static_cast<std::size_t>(index),
                   millimetres(index) >= *smallest && millimetres(index) <= *largest);
    }
    return onHand;
}

} // namespace

std::optional<int> stockedDiameterIndex(int millimetres)
{
    const std::optional<int> index = core::diameterIndexOf(millimetres);
    // The list also holds diameters below the smallest stocked one; they have an index but are
    // refused here, both for saved lists and for other callers.
    return index && *index >= core::smallestStockedDiameter ? index : std::nullopt;
}

bool soundRules(const core::SuggestionRules& rules)
{
    const core::BeamFace& face = rules.face;
    // Zero passes for the cover, the stirrup and the aggregate, but not for the two strengths.
    // faceProblem judges the face as a whole.
    return core::faceProblem(face) == core::FaceProblem::None && face.cover >= 0 &&
           face.stirrup >= 0 && face.aggregate >= 0 && face.materials.concrete > 0 &&
           face.materials.steel > 0;
}

core::SuggestionRules loadSuggestionRules()
{
    const QSettings settings(settingsName, settingsName);
    // These serve twice: each gives the value for its own missing key, and together they are the
    // answer when anything kept is refused.
    const core::SuggestionRules defaults;
    const core::BeamFace& face = defaults.face;
    const std::optional<int> width = number(settings, widthKey, face.width);
    const std::optional<int> cover = number(settings, coverKey, face.cover);
    const std::optional<int> stirrup = number(settings, stirrupKey, face.stirrup);
    const std::optional<int> aggregate = number(settings, aggregateKey, face.aggregate);
    const std::optional<int> layers = number(settings, layersKey, face.layers);
    const std::optional<core::Diameters> onHand = diameters(settings);
    const std::optional<int> concrete =
        number(settings, concreteKey, defaults.face.materials.concrete);
    const std::optional<int> steel = number(settings, steelKey, defaults.face.materials.steel);
    // All or nothing: one damaged value gives back the defaults entire, so the user's rules are
    // not mixed with values they did not choose. The values are dereferenced below, so this test
    // must come first.
    if (!width || !cover || !stirrup || !aggregate || !layers || !onHand || !concrete || !steel) {
        return defaults;
    }
    core::SuggestionRules rules;
    // Filled by position, so the order must follow the members of the face. Several neighbours are
    // plain ints, and swapping two of them would still compile.
    rules.face = {*width, *cover, *stirrup, *aggregate, *layers, *onHand, {*concrete, *steel}};
    // toBool has no failure to report: text other than empty, "0" or "false" reads as true. A
    // damaged value here therefore does not refuse the rules.
    rules.buildableOnly = settings.value(buildableKey, defaults.buildableOnly).toBool();
    // A missing framing takes the default, but a name that framingNamed does not know refuses the
    // whole set.
    const std::optional<core::Framing> framing =
        settings.contains(framingKey) ? framingNamed(settings.value(framingKey).toString())
                                      : defaults.framing;
    if (!framing) {
        return defaults;
    }
    rules.framing = *framing;
    // Values that are readable one by one may still not work together, so the finished set is
    // judged once more.
    return soundRules(rules) ? rules : defaults;
}

void saveSuggestionRules(const core::SuggestionRules& rules)
{
    QSettings settings(settingsName, settingsName);
    const core::BeamFace& face = rules.face;
    settings.setValue(widthKey, face.width);
    settings.setValue(coverKey, face.cover);
    settings.setValue(stirrupKey, face.stirrup);
    settings.setValue(aggregateKey, face.aggregate);
    settings.setValue(layersKey, face.layers);
    QStringList onHand;
    // Written as millimetres in text, the form in which diameters() reads them, so the file does
    // not depend on positions in the diameter list.
    for (const int diameter : core::offeredMillimetres(face)) {
        onHand.append(QString::number(diameter));
    }
    settings.setValue(diametersKey, onHand);
    // The list just written replaces the older range, whose keys would otherwise stay in the file
    // unread.
    settings.remove(smallestKey);
    settings.remove(largestKey);
    settings.setValue(buildableKey, rules.buildableOnly);
    settings.setValue(concreteKey, rules.face.materials.concrete);
    settings.setValue(steelKey, rules.face.materials.steel);
    // Kept by name, to be read back by framingNamed, so the file does not depend on the
    // enumerators' numeric values.
    settings.setValue(framingKey, QString(framingName(rules.framing)));
}

} // namespace ui
