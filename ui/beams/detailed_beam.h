// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/beam.h"
#include "core/beam_detailer.h"
#include "core/suggester.h"
#include "import/exported_beams.h"

#include <memory>
#include <optional>

namespace ui {

// One beam as the schedule and the beams view take it: as its export or
// the table's rows give it, which of each face's detailings is chosen,
// and its detailing where it can be detailed.
struct DetailedBeam {
    ExportedBeam exported;
    core::BeamChoice choice;
    std::optional<core::BeamDemand> demand;
    std::optional<core::BeamDetail> detail;

    // Continuous bars typed on a face, or a station's extras set, make the
    // beam's bars the user's.
    [[nodiscard]] bool setByHand() const
    {
        return choice.top.continuous.has_value() || choice.bottom.continuous.has_value() ||
               choice.top.extrasGiven() || choice.bottom.extrasGiven();
    }
};

// The beam detailed under the rules, with the rules' materials and framing
// where the beam has none of its own; nothing detailed when it needs attention.
[[nodiscard]] std::shared_ptr<const DetailedBeam> detailedBeam(ExportedBeam beam,
                                                               const core::BeamChoice& choice,
                                                               const core::BeamDetailer& detailer,
                                                               const core::SuggestionRules& rules);

} // namespace ui
