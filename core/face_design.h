// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/arrangement_search.h"
#include "core/beam_face.h"
#include "core/code_checks.h"
#include "core/design_check.h"
#include "core/suggester.h"

#include <cstddef>
#include <optional>

// One beam face designed whole: from its required area, its size, its
// materials and the suggestion rules to its arrangement, the design
// command's outcome, how the bars lie, what the face allows beside the
// verdict and what the code's checks find. What the sections table shows
// of a row and what a beam's detailing asks of each face.
namespace core {

// Why the face's width gives it no design.
enum class WidthStop {
    None,
    NothingFits,   // no two bars of the smallest diameter on hand fit
    TooWideToSpace // no bars it holds lie close enough for crack control
};

// What the face allows beside the verdict: nothing more to say; nothing
// smaller can be built (an uneconomical verdict that cannot be bettered);
// nothing buildable gives the area; nothing smaller meets the code's
// minimum steel (nor its ductility), so the minimum governs the verdict;
// the face of a beam whose continuous bars, with extras of one diameter,
// leave the station more than it asks.
enum class FaceLimit { None, LeastBuildable, TooSmall, MinimumGoverns, ContinuousBarsGovern };

// A face to design. Nothing for the width is the rules' width; nothing for
// the height leaves the face unchecked.
struct FaceInput {
    std::optional<double> required; // cm²; nothing when it is not a usable number
    std::optional<int> width;
    std::optional<int> height;
    std::optional<int> concrete; // the face's own f'c, over the rules'
    std::optional<int> steel;    // the face's own fy, over the rules'
    // The required area already holds the code's minimum steel (ACI 318-19
    // 9.6.1.2 with 9.6.1.3), as an analysis program reports it: the
    // minimum is not asked of it again.
    bool minimumInRequired = false;
    // Which suggestion, from 0, wrapping; or the arrangement to judge as it
    // stands (set by hand, or kept from a file).
    std::size_t rank = 0;
    std::optional<Arrangement> given;
};

// What the code's checks find of the bars as they lie.
struct FaceChecks {
    std::optional<CodeCheck> code; // nothing for a face without bars in layers
    std::optional<double> spacing; // of the first layer's bars, centre to centre
    double largestSpacing = 0;     // for crack control
    bool spacingMet = true;

    [[nodiscard]] bool met() const
    {
        return spacingMet && (!code || (code->minimumMet && code->ductile));
    }
    friend bool operator==(const FaceChecks&, const FaceChecks&) = default;
};

struct FaceDesign {
    WidthStop stop = WidthStop::None;
    Arrangement arrangement{};
    // What the design command makes of the area and the arrangement;
    // nothing when the width stops it or the area is not a usable number.
    std::optional<DesignOutcome> outcome;
    // How the bars lie; nothing when they are none or fit no allowed layers.
    std::optional<LayerSplit> layers;
    bool fits = true; // the bars lie in the allowed layers
    FaceLimit limit = FaceLimit::None;
    // Nothing for a face without a height, without a verdict, or whose bars do not fit.
    std::optional<FaceChecks> checks;

    friend bool operator==(const FaceDesign&, const FaceDesign&) = default;
};

// The face designed under the suggester's rules. In a face of known height
// whose rules offer only buildable arrangements, the suggestions go: the
// approved ones that meet the minimum and ductility checks, in the
// ranking's order; when there are none, the buildable one with the least
// total that meets the area and both checks (the ranking's order among
// equal totals); then the approved ones that fail a check. When that is
// nothing, the rules' own choice (Suggester::suggest) stands. Without a
// height the suggestions are the rules' own.
[[nodiscard]] FaceDesign designFace(const FaceInput& input, const Suggester& suggester);

// The checks of bars laid in a face of that height for the required area;
// the minimum is met at once when the area already holds it.
[[nodiscard]] FaceChecks faceChecks(const LaidBars& bars, const BeamFace& face, int height,
                                    double required, bool minimumInRequired);

// The design command's outcome for an arrangement and a required area:
// the provided area as the lists' groups give it, and the verdict.
[[nodiscard]] std::optional<DesignOutcome> designOutcome(const Arrangement& arrangement,
                                                         double required);

} // namespace core
