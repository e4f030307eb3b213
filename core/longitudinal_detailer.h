// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/beam.h"
#include "core/beam_detail.h"
#include "core/beam_face.h"
#include "core/suggester.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

// A beam's longitudinal bars, one face at a time, after ACI 318-19: the
// top face first, then the bottom under the frame's bounds on the provided
// areas. Lengths in mm, areas in cm² but for torsion's steel (mm²).
namespace core {

// Torsion's longitudinal steel shared around the stirrup's centreline
// (9.5.4.3): with x₁ = b − 2c − ds and y₁ = h − 2c − ds, p_h = 2(x₁ + y₁),
// the top and the bottom each take Al·x₁/p_h, each side face Al·y₁/p_h.
// Nothing for a section without a centreline.
struct TorsionShares {
    double face = 0; // cm², each of the top and the bottom
    double side = 0; // mm², each side face
};
[[nodiscard]] TorsionShares torsionShares(double torsionLongitudinal, int width, int height,
                                          const BeamFace& settings);

// What the frame asks of the provided areas (18.6.3.2 special, 18.4.2.2
// intermediate): the bottom at each end at least `endBottom` of the top
// there; every station's top and bottom at least `everyStation` of the
// larger top at either end. Ordinary frames ask nothing (0).
struct SeismicShares {
    double endBottom = 0;
    double everyStation = 0;
};
[[nodiscard]] SeismicShares seismicShares(Framing framing);

// Whether a longitudinal bar of a special frame is too small for the hinge
// zone's hoops: its 6·db (5·db when fy > 420) is under the hoops' 75 mm.
[[nodiscard]] bool tooSmallForHoops(double diameter, const Materials& materials, Framing framing);

// One face to detail.
struct FaceRequirement {
    FaceSide side = FaceSide::Top;
    BeamFace face; // the beam's width and materials, the rest from the settings
    int height = 0;
    double length = 0;
    Framing framing = Framing::Special;
    std::array<double, stationCount> required{}; // As with torsion's share
    std::array<double, stationCount> least{};    // the frame's least provided areas
    // The continuous bars' provided area is at least this share of every
    // station's: the top's middle against its larger end. 0 for none.
    double continuousShare = 0;

    // The larger of the required area and the frame's least at a station.
    [[nodiscard]] double asked(std::size_t station) const;
    // Whether the face takes extra bars at the station: the top at its ends only.
    [[nodiscard]] bool takesExtras(std::size_t station) const;
};

// The beam's width and materials in the settings' face.
[[nodiscard]] BeamFace faceOf(const BeamDemand& beam, const BeamFace& settings);

// The top face: As with torsion's share, its middle at least the frame's
// share of its larger end.
[[nodiscard]] FaceRequirement topRequirement(const BeamDemand& beam, const BeamFace& settings);

// The bottom face under the top as detailed: at each end at least the
// frame's share of the top's provided area there, and at every station its
// share of the larger top end's.
[[nodiscard]] FaceRequirement bottomRequirement(const BeamDemand& beam, const BeamFace& settings,
                                                const FaceDetail& top);

// The development length of the face's bars of that diameter (a list index):
// a top face's bars over more than 300 mm of concrete are top bars.
[[nodiscard]] double developmentLengthOf(const FaceRequirement& requirement, int diameter);

// Where extra bars at a station run, as in a beam fixed at both ends under
// a uniform load: from an end over max(0.3·L, ℓd); over the middle
// max(0.7·L, 2·ℓd), centred. Nothing when the two ends' bars would meet
// (ℓe ≥ L/2) or the middle's would reach the ends (ℓm ≥ L): the continuous
// bars carry that station.
[[nodiscard]] std::optional<ExtraBars> extraRun(const FaceRequirement& requirement, Station station,
                                                BarSet bars);

// Which detailing of a face: the rank-th in the ranking's order, wrapping;
// or the best one with these continuous bars. A station's extras set by
// hand (a count of 0 for none) stand in for those the detailing chose.
struct FaceChoice {
    std::size_t rank = 0;
    std::optional<BarSet> continuous;
    std::array<std::optional<BarSet>, stationCount> extras{};

    [[nodiscard]] bool extrasGiven() const
    {
        return std::any_of(extras.begin(), extras.end(),
                           [](const std::optional<BarSet>& extra) { return extra.has_value(); });
    }

    friend bool operator==(const FaceChoice&, const FaceChoice&) = default;
};

// A face's detailings, one for each continuous bars C (n ≥ 2 of one
// diameter on hand, not too small for the hoops) with the best extras for
// them, ranked:
// 1. every station ductile; 2. fewer layers at the most crowded station;
// 3. fewer distinct diameters; 4. less steel by weight; 5. fewer bars, C
// once and every extra; 6. the larger continuous diameter.
// Extras are of one diameter at a station: C's or one or two steps smaller,
// on hand; every station's C ∪ E is buildable within three groups of ten
// and gives the station what it asks.
// What each section's arrangements are like is kept between calls, as the
// suggester keeps each width's.
class LongitudinalDetailer {
public:
    [[nodiscard]] FaceDetail detail(const FaceRequirement& requirement,
                                    const FaceChoice& choice = {}) const;

    [[nodiscard]] FaceDetail detailTop(const BeamDemand& beam, const BeamFace& settings,
                                       const FaceChoice& choice = {}) const;
    [[nodiscard]] FaceDetail detailBottom(const BeamDemand& beam, const BeamFace& settings,
                                          const FaceDetail& top,
                                          const FaceChoice& choice = {}) const;

private:
    // What an arrangement of C and m extras `step` diameters below C's is
    // like in a section: laid in how many layers, buildable within three
    // groups, ductile. Worked out once for each section.
    struct Facts {
        bool fits = false; // in the allowed layers
        bool buildable = false;
        int layers = 0;
        bool ductile = false;
    };
    class Section {
    public:
        Section(const BeamFace& face, int height);
        [[nodiscard]] Facts facts(BarSet continuous, int step, int extra) const;

    private:
        BeamFace m_face;
        int m_height;
        mutable std::vector<std::uint8_t> m_known;
    };
    using SectionKey = std::tuple<int, int, int, int, int, int, unsigned long long, int, int>;
    [[nodiscard]] const Section& section(const FaceRequirement& requirement) const;
    // The design command's provided area of C with m extras `step` below it.
    [[nodiscard]] double providedArea(BarSet continuous, int step, int extra) const;

    mutable std::map<SectionKey, Section> m_sections;
    mutable std::vector<double> m_provided; // the areas worked out, -1 for none yet
};

} // namespace core
