// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/beam_detail.h"
#include "core/beam_face.h"

#include <vector>

// Where the bars lie in a beam's cross-section, as a drawing shows them:
// each bar's centre across the width from the section's left side and up
// from its bottom, with its diameter. The layers lie where the code's
// checks take them (code_checks.h). Lengths in mm.
namespace core {

struct PlacedBar {
    double across = 0;
    double up = 0;
    int diameter = 0;

    friend bool operator==(PlacedBar, PlacedBar) = default;
};

// The diameters of a layer from left to right: mirror-symmetric, the
// larger bars outermost (the continuous bars, the largest, at the
// corners), a diameter's odd bar in the middle.
[[nodiscard]] std::vector<int> layerOrder(const std::vector<Bars>& layer);

// A face's bars in their layers (laidBars), in a section `height` deep of
// the face's width, cover and stirrup: a bar of the first layer has its
// centre c + ds + d/2 from the face, one of the second c + ds + D₁ + 25 +
// d/2, with D₁ the first layer's largest; each layer is spread evenly
// between the corner bars' centres, c + ds + D₁/2 from the sides, a lone
// bar in the middle.
[[nodiscard]] std::vector<PlacedBar> placeFaceBars(const LaidBars& bars, FaceSide side, int height,
                                                   const BeamFace& face);

// `count` side bars of `diameter` on each side face, against the stirrup,
// spread evenly between the first layers' bars of the bottom and the top,
// whose largest diameters are given; the left face's first.
[[nodiscard]] std::vector<PlacedBar> placeSideBars(int count, int diameter, int height,
                                                   const BeamFace& face, int bottomLargest,
                                                   int topLargest);

} // namespace core
