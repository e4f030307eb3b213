// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/beam_face.h"

#include <optional>

// What a checking engineer asks of a beam face's tension steel beyond its
// area, after ACI 318-19: at least the minimum steel, yielding well before
// the concrete crushes, skin reinforcement on a deep face, and the first
// layer's bars close enough for crack control. The bars are known layer by
// layer, so the depths are the real ones. Lengths are in millimetres,
// stresses in MPa, areas in cm² as everywhere in the program.
namespace core {

// The clear distance between two layers of a face's bars.
inline constexpr double layerGap = 25;

// What the checks found.
struct CodeCheck {
    double effectiveDepth = 0; // d: h less the bars' area-weighted centroid
    double extremeDepth = 0;   // d_t: h less the first layer's largest bar's centre
    double providedArea = 0;
    double minimumArea = 0; // As,min
    double strain = 0;      // ε_t of the extreme bars at the nominal strength
    double strainLimit = 0; // the least ε_t of a tension-controlled face
    bool minimumMet = false;
    bool ductile = false;
    bool skinNeeded = false;

    friend bool operator==(const CodeCheck&, const CodeCheck&) = default;
};

// β₁ of the concrete's stress block: 0.85 up to 28 MPa, 0.05 less for each
// 7 MPa above, and never below 0.65.
[[nodiscard]] double stressBlockFactor(double concrete);

// The checks of the bars in the face of height h, for the required area:
// nothing when the face has no height, no bars, or no width or strength to
// check with.
// A bar of the first layer has its centre at c + stirrup + d/2, one of the
// second at c + stirrup + D₁ + 25 + d/2, with D₁ the first layer's largest.
// The minimum is met by max(0.25·√f'c, 1.4)/fy·b·d or by 4/3 of the
// required area; the face is ductile when ε_t reaches fy/200,000 + 0.003;
// skin reinforcement is needed above 900 mm.
[[nodiscard]] std::optional<CodeCheck> checkSection(const LaidBars& bars, const BeamFace& face,
                                                    double height, double requiredArea);

// The largest centre-to-centre spacing of the first layer's bars that
// controls cracking: min(380·(280/fs) - 2.5·cc, 300·(280/fs)), with
// fs = 2/3·fy and cc = c + stirrup.
[[nodiscard]] double largestSpacing(const BeamFace& face);

// The first layer's bars spread evenly between its two corner bars, their
// centre-to-centre spacing: (b - 2·(c + stirrup) - D₁) / (n₁ - 1); nothing
// for fewer than two bars.
[[nodiscard]] std::optional<double> firstLayerSpacing(const LaidBars& bars, const BeamFace& face);
// The same for a first layer of `pieces` bars, the largest `largest` mm.
[[nodiscard]] std::optional<double> firstLayerSpacing(int pieces, double largest,
                                                      const BeamFace& face);

} // namespace core
