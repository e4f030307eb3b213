// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/arrangement_search.h"
#include "core/beam_face.h"
#include "core/buildable_arrangements.h"

#include <cstddef>
#include <map>
#include <optional>
#include <utility>

namespace core {

// What the frame that holds the beams resists sway as, by the code's
// categories of moment frames: special, intermediate or ordinary.
enum class Framing { Special, Intermediate, Ordinary };

// How arrangements are suggested: only those the beam face can hold
// (BuildableArrangements), or every arrangement by the program's ranking;
// and the frame the beams belong to, which the face checks do not ask yet.
struct SuggestionRules {
    BeamFace face;
    bool buildableOnly = true;
    Framing framing = Framing::Special;

    friend bool operator==(const SuggestionRules&, const SuggestionRules&) = default;
};

// Suggestions under the rules, for the rules' width or a section's own.
class Suggester {
public:
    explicit Suggester(const SuggestionRules& rules = {}) : m_rules(rules) {}

    [[nodiscard]] const SuggestionRules& rules() const { return m_rules; }

    // The face of a section of this width, or of the rules' width, and of
    // this fy, or of the rules' (fy sets how far apart the bars may lie).
    [[nodiscard]] BeamFace faceOf(std::optional<int> width,
                                  std::optional<int> steel = std::nullopt) const;

    // The rank-th suggestion for the required area, wrapping; nothing when
    // only buildable arrangements are offered and none fits the width.
    [[nodiscard]] std::optional<Suggestion> suggest(double required, std::size_t rank,
                                                    std::optional<int> width = std::nullopt,
                                                    std::optional<int> steel = std::nullopt) const;

    // Whether only buildable arrangements are offered and none can be built
    // in the width: no two bars fit, or none lie close enough for crack control.
    [[nodiscard]] bool fitsNothing(std::optional<int> width,
                                   std::optional<int> steel = std::nullopt) const;

    // The buildable arrangements of a face of this width and fy, or the rules'.
    [[nodiscard]] const BuildableArrangements&
    buildable(std::optional<int> width, std::optional<int> steel = std::nullopt) const;

private:
    SuggestionRules m_rules;
    // Each width's arrangements, ranked when first asked for (a millisecond
    // at most). A paste of many widths starts it again rather than grow.
    // Keyed by width and fy.
    mutable std::map<std::pair<int, int>, BuildableArrangements> m_byWidth;
};

} // namespace core
