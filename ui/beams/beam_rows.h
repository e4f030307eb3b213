// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/arrangement_search.h"
#include "core/suggester.h"
#include "import/beam_design_export.h"

#include <QStringList>

#include <optional>
#include <vector>

// The bars an export's rows take from their beams, so that a row and its
// beam never disagree.
namespace ui {

// What a location's two rows are given: its beam's bars there, C ∪ E, on
// each face; nothing for a face that keeps its own suggestion.
struct LocationBars {
    std::optional<core::Arrangement> top;
    std::optional<core::Arrangement> bottom;
};

// For each of the export's locations, in its order: the bars at its
// station of its beam detailed whole under the rules (the beam's own
// materials and framing, else those chosen, else the rules'), when the
// beam lies on one of the stories given. Nothing for a beam the export
// lets not be detailed, nor for a face without a detailing.
[[nodiscard]] std::vector<LocationBars> beamBarsOfLocations(const BeamDesignExport& read,
                                                            const QStringList& stories,
                                                            const core::SuggestionRules& rules,
                                                            const ImportMaterials& chosen);

} // namespace ui
