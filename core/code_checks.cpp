// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/code_checks.h"

#include "core/bar_sizes.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {

// Turns the bars of a face, layer by layer, into depths, strain and spacing. checkSection sums
// area and moment over both layers, gets the two depths from them, and derives the minimum steel
// and the strain from those depths, so the order of its steps matters. The spacing functions need
// no result of it and look at the first layer alone.
constexpr double crushingStrain = 0.003; // of the concrete
constexpr double steelModulus = 200'000; // Es
constexpr double skinDepth = 900;        // deeper faces need skin bars
constexpr double squareMmPerCm2 = 100;

int piecesOf(const std::vector<Bars>& layer)
{
    int pieces = 0;
    for (const Bars& bars : layer) {
        pieces += bars.count;
    }
    return pieces;
}

} // namespace

double stressBlockFactor(double concrete)
{
    constexpr double upTo = 28;
    constexpr double step = 7;
    // At 35 MPa this gives 0.85 - 0.05 · 7 / 7 = 0.80; below 28 MPa the line would rise past 0.85,
    // so the upper bound holds it there.
    return std::clamp(0.85 - 0.05 * (concrete - upTo) / step, 0.65, 0.85);
}

std::optional<CodeCheck> checkSection(const LaidBars& bars, const BeamFace& face, double height,
                                      double requiredArea)
{
    const double width = face.width;
    const double concrete = face.materials.concrete;
    const double steel = face.materials.steel;
    // Guards the divisions below and the front() call; bars in the second layer alone also give
    // nothing.
    if (bars.first.empty() || height <= 0 || width <= 0 || concrete <= 0 || steel <= 0) {
        return std::nullopt;
    }
    const double tensionFace = face.cover + face.stirrup;
    // Takes the front bar as the largest, so the first layer must come with its largest diameter
    // first.
    const double largestFirst = bars.first.front().diameter;
    CodeCheck check;
    double moment = 0; // of the bars' areas about the tension face
    const auto add = [&check, &moment](const std::vector<Bars>& layer, double base) {
        for (const Bars& laid : layer) {
            const double area = laid.count * bars::trueArea(laid.diameter);
            check.providedArea += area;
            moment += area * (base + laid.diameter / 2.0);
        }
    };
    add(bars.first, tensionFace);
    // With cover 40, stirrup 10 and a largest bar of 20, the second layer starts at 40 + 10 + 20 +
    // 25 = 95 mm.
    add(bars.second, tensionFace + largestFirst + layerGap);
    check.effectiveDepth = height - moment / check.providedArea;
    check.extremeDepth = height - (tensionFace + largestFirst / 2);

    const double least = std::max(0.25 * std::sqrt(concrete), 1.4);
    // The product is in mm², hence the division; the floor of 0 covers a centroid lying outside
    // the height.
    check.minimumArea =
        std::max(0.0, least / steel * width * check.effectiveDepth / squareMmPerCm2);
    check.minimumMet =
        check.providedArea >= check.minimumArea || check.providedArea >= 4.0 / 3.0 * requiredArea;

    // Assumes the steel yields: 10 cm² at fy 420 in a 300 mm face of 28 MPa gives 420,000 / 6,069
    // = 69 mm. With an extreme depth of 440 mm the strain is about 0.016, over the limit of
    // 0.0051.
    const double neutralAxis = check.providedArea * squareMmPerCm2 * steel /
                               (0.85 * concrete * width * stressBlockFactor(concrete));
    check.strain = crushingStrain * (check.extremeDepth - neutralAxis) / neutralAxis;
    check.strainLimit = steel / steelModulus + crushingStrain;
    check.ductile = check.strain >= check.strainLimit;
    check.skinNeeded = height > skinDepth;
    return check;
}

double largestSpacing(const BeamFace& face)
{
    const double serviceStress = 2.0 / 3.0 * face.materials.steel;
    const double ratio = 280 / serviceStress;
    const double clearCover = face.cover + face.stirrup;
    // For fy 420 the ratio is 1, so 50 mm of clear cover gives min(380 - 125, 300) = 255 mm.
    return std::min(380 * ratio - 2.5 * clearCover, 300 * ratio);
}

std::optional<double> firstLayerSpacing(const LaidBars& bars, const BeamFace& face)
{
    return bars.first.empty()
               ? std::nullopt
               : firstLayerSpacing(piecesOf(bars.first), bars.first.front().diameter, face);
}

std::optional<double> firstLayerSpacing(int pieces, double largest, const BeamFace& face)
{
    if (pieces < 2) {
        return std::nullopt;
    }
    const double between = face.width - 2 * (face.cover + face.stirrup) - largest;
    return between / (pieces - 1);
}

} // namespace core
