// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/code_checks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace core {

namespace {

// Checks a laid-out beam section against strength-design limits: minimum steel, ductility and bar
// spacing. The section check sums the bars' areas and their moment about the tension face, takes
// the steel's depth from these, and then derives the minimum area, the neutral axis and the steel
// strain. Lengths are in mm and stresses in MPa, but bar areas are in cm², so formulas that mix
// them convert by 100. The spacing functions stand apart and need only the section's width, cover,
// stirrup and steel strength.
constexpr double layerGap = 25;          // clear distance between layers
constexpr double crushingStrain = 0.003; // of the concrete
constexpr double steelModulus = 200'000; // Es
constexpr double skinDepth = 900;        // deeper faces need skin bars
constexpr double squareMmPerCm2 = 100;

double barArea(double diameter)
{
    return std::numbers::pi / 4 * diameter * diameter / squareMmPerCm2;
}

int piecesOf(const std::vector<Bars>& layer)
{
    int pieces = 0;
    for (const Bars& bars : layer) {
        pieces += bars.count;
    }
    return pieces;
}

} // namespace

CheckedSection checkedSection(const BeamFace& face, double height)
{
    return {static_cast<double>(face.width),
            height,
            static_cast<double>(face.materials.concrete),
            static_cast<double>(face.materials.steel),
            static_cast<double>(face.cover),
            static_cast<double>(face.stirrup)};
}

double stressBlockFactor(double concrete)
{
    constexpr double upTo = 28;
    constexpr double step = 7;
    // Falls by 0.05 for each 7 MPa above 28: 0.85 up to 28, 0.80 at 35, and 0.65 from 56 on.
    return std::clamp(0.85 - 0.05 * (concrete - upTo) / step, 0.65, 0.85);
}

std::optional<CodeCheck> checkSection(const LaidBars& bars, const CheckedSection& section,
                                      double requiredArea)
{
    // These values become divisors below, directly or through the neutral axis, and the first
    // layer's front bar is read next.
    if (bars.first.empty() || section.height <= 0 || section.width <= 0 || section.concrete <= 0 ||
        section.steel <= 0) {
        return std::nullopt;
    }
    const double tensionFace = section.cover + section.stirrup;
    const double largestFirst = bars.first.front().diameter;
    CodeCheck check;
    double moment = 0; // of the bars' areas about the tension face
    const auto add = [&check, &moment](const std::vector<Bars>& layer, double base) {
        for (const Bars& laid : layer) {
            const double area = laid.count * barArea(laid.diameter);
            check.providedArea += area;
            // Bars in a layer rest on a common base, so a thicker bar's centre lies further in.
            // With cover 40 and stirrup 10, a T20 has its centre at 60, and a second layer above
            // it starts at 50 + 20 + 25 = 95.
            moment += area * (base + laid.diameter / 2.0);
        }
    };
    add(bars.first, tensionFace);
    add(bars.second, tensionFace + largestFirst + layerGap);
    // Moment over area is the centroid of all bars: a height of 500 with one layer of T20 gives
    // 440.
    check.effectiveDepth = section.height - moment / check.providedArea;
    check.extremeDepth = section.height - (tensionFace + largestFirst / 2);

    // For concrete of 25 the root term is 1.25, so 1.4 governs; at 36 it is 1.5 and takes over.
    const double least = std::max(0.25 * std::sqrt(section.concrete), 1.4);
    // The depth turns negative when the bars' centroid lies beyond the height; the minimum is then
    // held at 0.
    check.minimumArea = std::max(0.0, least / section.steel * section.width * check.effectiveDepth /
                                          squareMmPerCm2);
    check.minimumMet =
        check.providedArea >= check.minimumArea || check.providedArea >= 4.0 / 3.0 * requiredArea;

    // Balances the steel at yield against the concrete's stress block. Four T20 (12.57 cm²) of
    // steel 400 in concrete 25, 300 wide, give 502655 / 5418.75, about 92.8 mm.
    const double neutralAxis =
        check.providedArea * squareMmPerCm2 * section.steel /
        (0.85 * section.concrete * section.width * stressBlockFactor(section.concrete));
    // By similar triangles from the crushing strain at the compression face: with an extreme depth
    // of 440 and the axis at 92.8, about 0.0112, above the limit of 0.005 for steel 400.
    check.strain = crushingStrain * (check.extremeDepth - neutralAxis) / neutralAxis;
    check.strainLimit = section.steel / steelModulus + crushingStrain;
    check.ductile = check.strain >= check.strainLimit;
    check.skinNeeded = section.height > skinDepth;
    return check;
}

double largestSpacing(const CheckedSection& section)
{
    const double serviceStress = 2.0 / 3.0 * section.steel;
    const double ratio = 280 / serviceStress;
    const double clearCover = section.cover + section.stirrup;
    // Steel 400 gives a ratio of 1.05; with 50 of clear cover the limits are 399 - 125 = 274 and
    // 315, so 274 holds.
    return std::min(380 * ratio - 2.5 * clearCover, 300 * ratio);
}

std::optional<double> firstLayerSpacing(const LaidBars& bars, const CheckedSection& section)
{
    return bars.first.empty()
               ? std::nullopt
               : firstLayerSpacing(piecesOf(bars.first), bars.first.front().diameter, section);
}

std::optional<double> firstLayerSpacing(int pieces, double largest, const CheckedSection& section)
{
    // A single bar has no neighbour, and would make the divisor below 0.
    if (pieces < 2) {
        return std::nullopt;
    }
    // Measured between the centres of the corner bars, each half a diameter inside the stirrup:
    // 300 - 100 - 20 = 180, so four T20 lie 60 apart.
    const double between = section.width - 2 * (section.cover + section.stirrup) - largest;
    return between / (pieces - 1);
}

} // namespace core
