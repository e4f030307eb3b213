// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/beam.h"
#include "core/beam_detail.h"
#include "core/beam_face.h"
#include "core/longitudinal_detailer.h"
#include "core/side_bars.h"
#include "core/stirrup_design.h"

#include <optional>

// A beam detailed whole, as the schedule lists it: the top face, then the
// bottom under the frame's bounds, the side bars, and the stirrups from
// the shear envelope and the bars as they lie.
namespace core {

struct BeamDetail {
    FaceDetail top;
    FaceDetail bottom;
    // Nothing when no diameter on hand serves; a count of 0 when none is needed.
    std::optional<SideBars> side;
    // Nothing when the beam's shear is not known.
    std::optional<StirrupDesign> stirrups;

    // A face without a detailing, a station that fails, no side bars where
    // they are needed, or a zone no stirrup fits.
    [[nodiscard]] bool needsAttention() const;
    friend bool operator==(const BeamDetail&, const BeamDetail&) = default;
};

// Which detailing of each face, in the ranking's order, or with the
// continuous bars given.
struct BeamChoice {
    FaceChoice top;
    FaceChoice bottom;

    friend bool operator==(const BeamChoice&, const BeamChoice&) = default;
};

class BeamDetailer {
public:
    explicit BeamDetailer(const BeamFace& settings) : m_settings(settings) {}

    [[nodiscard]] const BeamFace& settings() const { return m_settings; }

    // The beam detailed; `shearKnown` false leaves its stirrups unknown.
    [[nodiscard]] BeamDetail detail(const BeamDemand& beam, bool shearKnown = true,
                                    const BeamChoice& choice = {}) const;

private:
    BeamFace m_settings;
    LongitudinalDetailer m_longitudinal;
};

} // namespace core
