// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/arrangement_search.h"
#include "core/rank_key.h"

#include <bitset>
#include <optional>
#include <span>
#include <vector>

// Whether an arrangement can be built in a beam's face: the bars' clear
// spacing across the width, their layers, the corner bars and the mix of
// diameters. Lengths are in millimetres.
namespace core {

// Wider or deeper than any beam, in mm: a larger number is taken for a mistake.
inline constexpr int largestBeamSize = 100'000;

// The concrete's specified strength f'c and the steel's yield strength fy, in MPa.
struct Materials {
    int concrete = 25;
    int steel = 400;

    friend bool operator==(Materials, Materials) = default;
};

// Diameters by list index: a bit for each item of the diameter list.
using Diameters = std::bitset<ranking::largestDiameterIndex + 1>;

// The diameters a site may stock for beams: T12 to T32.
inline constexpr int smallestStockedDiameter = 4; // list index: T12
inline constexpr Diameters stockedDiameters{((1ULL << (ranking::largestDiameterIndex + 1)) - 1) &
                                            ~((1ULL << smallestStockedDiameter) - 1)};

// The diameters on hand unless the settings say otherwise: those Iranian
// mills roll and sites stock, T12 to T32 but for T30.
inline constexpr int unstockedDiameter = 12; // list index: T30
inline constexpr Diameters defaultDiameters{((1ULL << (ranking::largestDiameterIndex + 1)) - 1) &
                                            ~((1ULL << smallestStockedDiameter) - 1) &
                                            ~(1ULL << unstockedDiameter)};

// How far below the larger a second diameter may be, in steps of the whole
// list: T32 goes with T30 or T28, whichever of them are on hand.
inline constexpr int diametersInAStep = 2;

// The beam face the bars go in, the diameters on hand, and its materials:
// the steel's strength sets how far apart the bars may be.
struct BeamFace {
    int width = 300;    // b
    int cover = 40;     // clear cover to the stirrup
    int stirrup = 10;   // the stirrup's diameter
    int aggregate = 25; // the largest aggregate
    int layers = 2;     // at most; 1 or 2
    Diameters diameters = defaultDiameters;
    Materials materials;

    friend bool operator==(const BeamFace&, const BeamFace&) = default;
};

// How the bars lie: the pieces of the first layer and of the second, which
// is 0 when one layer holds them all.
struct LayerSplit {
    int first = 0;
    int second = 0;

    [[nodiscard]] int layers() const { return (first > 0 ? 1 : 0) + (second > 0 ? 1 : 0); }
    friend bool operator==(LayerSplit, LayerSplit) = default;
};

// The distinct diameters of an arrangement with their pieces, from the
// largest down: list indexes, as the ranking keeps them.
[[nodiscard]] std::vector<ranking::Kind> kindsOf(const Arrangement& arrangement);

// Bars of one diameter in a layer: the diameter in mm, and how many.
struct Bars {
    int diameter = 0;
    int count = 0;
};

// Whether one layer of bars fits across the face: sum(n·d) + (n - 1)·s is at
// most b - 2·(c + stirrup), with s the largest of 25, the layer's largest
// diameter and 4/3 of the aggregate; and the layer is mirror-symmetric, at
// most one diameter in it having an odd count. Each diameter once, from the
// largest down.
[[nodiscard]] bool layerFits(std::span<const Bars> layer, const BeamFace& face);

// How the bars lie, or nothing when they fit in no allowed number of layers.
// Sorted from the largest down, the first layer holds the N - k largest and
// the second the k smallest, with k = 0 or 2 <= k <= N - k; the least k for
// which both layers fit. The empty arrangement lies in no layer.
[[nodiscard]] std::optional<LayerSplit> layerSplit(std::span<const ranking::Kind> kinds,
                                                   const BeamFace& face);
[[nodiscard]] std::optional<LayerSplit> layerSplit(const Arrangement& arrangement,
                                                   const BeamFace& face);

// The bars of each layer as layerSplit lays them, each diameter once, from
// the largest down; the second is empty for one layer.
struct LaidBars {
    std::vector<Bars> first;
    std::vector<Bars> second;
};
[[nodiscard]] LaidBars laidBars(std::span<const ranking::Kind> kinds, LayerSplit split);

// Whether the first layer's bars, spread evenly between its corner bars,
// are close enough for crack control (code_checks.h).
[[nodiscard]] bool spacedForCracks(std::span<const ranking::Kind> kinds, LayerSplit split,
                                   const BeamFace& face);

// Whether the face offers the diameter (a list index).
[[nodiscard]] bool offers(const BeamFace& face, int diameterIndex);

// The diameters the face offers in millimetres, from the smallest up.
[[nodiscard]] std::vector<int> offeredMillimetres(const BeamFace& face);

// The largest diameter the face offers, or 0 when it offers none.
[[nodiscard]] int largestOffered(const BeamFace& face);

// Whether the arrangement can be built: nothing at all; or one or two
// diameters among the offered ones, two being one or two steps apart in
// the whole diameter list, at least two bars (the corner bars) of the larger, all
// of them in the allowed layers, and the first layer's close enough for
// crack control.
[[nodiscard]] bool isBuildable(std::span<const ranking::Kind> kinds, const BeamFace& face);

// Whether two bars of the diameter (a list index) fit side by side.
[[nodiscard]] bool holdsTwoBars(const BeamFace& face, int diameterIndex);

// What is wrong with a face to suggest for, when something is.
enum class FaceProblem {
    None,
    NoDiameters,     // no diameter is offered
    Layers,          // not 1 or 2 layers
    NoRoomForLargest // two bars of the largest diameter do not fit
};
[[nodiscard]] FaceProblem faceProblem(const BeamFace& face);

} // namespace core
