// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/beam.h"
#include "core/beam_detail.h"
#include "core/beam_face.h"
#include "core/beam_types.h"
#include "core/stirrup_design.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The bar bending schedule: a line for each bar mark of each beam type,
// what it is, how many of it a beam takes, the length it is cut to, and the
// steel of all the type's beams. Cut lengths are in mm, rounded up to the
// centimetre, and a line's mass for one beam, in kg, to the hundredth, so
// that the lines' and the take-off's sums are the same numbers whatever the
// order they are added in, and those of the list as printed. Anchorage
// into the supports is not counted.
namespace core {

// The assumptions the cut lengths are worked under, stated in the report.
struct CutLengthSettings {
    // The longest bar a site is delivered, mm: a continuous bar longer than
    // it is spliced.
    double stockLength = 12'000;

    friend bool operator==(CutLengthSettings, CutLengthSettings) = default;
};

enum class BarFace { Top, Bottom, Side, Stirrup };

enum class BarKind {
    Continuous, // over the whole length
    Extra,      // at a station, over its run
    Side,       // on both side faces, over the whole length
    Hoop,       // a closed hoop of a stirrup zone
    Crosstie    // a stirrup's leg beyond the hoop's two
};

struct BarLine {
    std::size_t type = 0; // an index into the types; it is numbered one more
    BarFace face = BarFace::Top;
    BarKind kind = BarKind::Continuous;
    Station station = Station::Start;              // of an extra
    StirrupZoneKind zone = StirrupZoneKind::Whole; // of a hoop or a crosstie
    int count = 0;                                 // in one beam
    int diameter = 0;                              // mm
    std::int64_t cutLength = 0;                    // mm
    int beams = 0;                                 // of the type

    // count × cut length × beams, mm.
    [[nodiscard]] std::int64_t totalLength() const;
    // count × cut length × kg per metre, to the hundredth of a kg.
    [[nodiscard]] double weightPerBeam() const;
    // weightPerBeam() × beams, kg.
    [[nodiscard]] double weight() const;

    friend bool operator==(const BarLine&, const BarLine&) = default;
};

// How many class B lap splices a continuous bar of `length` takes when it
// is cut from stock bars: none within one stock length; else each stock
// bar after the first laps over the one before, and there are as many laps
// as it takes for the stock bars, laps included, to cover the length. So
// 23.5 m of 12 m stock takes two laps, not one: two bars lapped once cover
// 24 m less the lap. A lap no shorter than a stock bar (a setting no site
// has) would cover nothing more: it is then one lap per stock length the
// length starts after the first.
[[nodiscard]] int lapSplices(double length, double lap, double stockLength);

// The cut length of a continuous bar of the beam, mm, rounded up to the
// centimetre: L plus lapSplices() laps of max(1.3·ℓd, 300), ℓd with ψt for
// a top bar over more than 300 mm of fresh concrete (the settings' cover
// and stirrup), the beam's own materials.
[[nodiscard]] std::int64_t continuousCutLength(const BeamDemand& beam, FaceSide side, int diameter,
                                               const BeamFace& settings,
                                               const CutLengthSettings& cuts);

// The bar list of the types, each from its first beam, in the types' order;
// within a type: the top face's continuous bars then its extras at End-I,
// Middle and End-J, the same for the bottom, the side bars, and each
// stirrup zone from the first end with its hoops then its crossties.
// - continuous bars: continuousCutLength();
// - extras: their run, ℓe or ℓm;
// - side bars: L, the count of both side faces;
// - stirrups: ⌈zone / s⌉ hoops of 2·(x₁ + y₁) + 2·max(6·d_s, 75) in each
//   zone and (legs − 2) crossties of y₁ + 2·max(6·d_s, 75) to each hoop,
//   with the settings' cover.
// Bars a beam has none of (no extra, no side bars, a face without a
// detailing, a zone no stirrup fits, stirrups not known) take no line.
[[nodiscard]] std::vector<BarLine> barList(std::span<const ScheduledBeam> beams,
                                           const BeamTypes& types, const BeamFace& settings,
                                           const CutLengthSettings& cuts = {});

// The steel of one beam of the type, kg: the sum of its lines' weightPerBeam().
[[nodiscard]] double weightPerBeam(std::span<const BarLine> lines, std::size_t type);

} // namespace core
