// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/arrangement_search.h"
#include "core/beam.h"
#include "core/beam_face.h"
#include "core/design_check.h"
#include "core/face_design.h"

#include <array>
#include <cstddef>
#include <optional>

// A beam face detailed as a site builds it: continuous bars over the whole
// length, and extra bars of one diameter where a station needs more, each
// run from one point of the beam to another. Lengths in mm along the beam
// from its first end, areas in cm², masses in kg.
namespace core {

enum class FaceSide { Top, Bottom };

// Bars of one diameter: a diameter list index and how many.
struct BarSet {
    int diameter = 0;
    int count = 0;

    friend bool operator==(BarSet, BarSet) = default;
};

// Extra bars and where they lie: from its end over the end's length, or
// centred over the middle.
struct ExtraBars {
    BarSet bars;
    double from = 0;
    double to = 0;

    [[nodiscard]] double length() const { return to - from; }
    friend bool operator==(const ExtraBars&, const ExtraBars&) = default;
};

// What a station says beside its verdict: the ranking leaves it more than
// 7 % over (its bars are those the continuous bars and one diameter allow).
enum class StationNote { None, ContinuousBarsGovern };

// The bars at one station, C ∪ E, and what is made of them.
struct StationBars {
    double required = 0;     // As with torsion's share, cm²
    double seismicLeast = 0; // the least provided area the frame asks of it, cm²
    std::optional<ExtraBars> extra;
    Arrangement arrangement{};
    // The design command's verdict on the arrangement for the larger of the
    // required area and the frame's least.
    std::optional<DesignOutcome> outcome;
    std::optional<LayerSplit> layers;
    std::optional<FaceChecks> checks; // ductility, spacing; the minimum is in the area
    bool fails = false;               // short of the area, unfit, or a check not met
    StationNote note = StationNote::None;

    [[nodiscard]] double asked() const { return required > seismicLeast ? required : seismicLeast; }
    friend bool operator==(const StationBars&, const StationBars&) = default;
};

// Why a face has no detailing.
enum class DetailStop {
    None,
    NoDiameters, // no diameter on hand may be a longitudinal bar of the frame
    TooMuchSteel // no continuous bars give every station a buildable arrangement
};

struct FaceDetail {
    FaceSide side = FaceSide::Top;
    DetailStop stop = DetailStop::None;
    BarSet continuous;
    std::array<StationBars, stationCount> stations{};
    double weight = 0;     // of the face's bars, true areas times their lengths
    std::size_t count = 0; // of the face's detailings in the ranking's order

    [[nodiscard]] const StationBars& at(Station station) const
    {
        return stations.at(static_cast<std::size_t>(station));
    }
    friend bool operator==(const FaceDetail&, const FaceDetail&) = default;
};

} // namespace core
