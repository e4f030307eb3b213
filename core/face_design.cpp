// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/face_design.h"

#include "core/rebar_selection.h"

#include <array>
#include <vector>

namespace core {

namespace {

WidthStop widthStop(const Suggester& suggester, std::optional<int> width)
{
    if (!suggester.fitsNothing(width)) {
        return WidthStop::None;
    }
    const BeamFace face = suggester.faceOf(width);
    return holdsTwoBars(face, largestOffered(face)) ? WidthStop::TooWideToSpace
                                                    : WidthStop::NothingFits;
}

// The face with the row's own concrete, where it has one.
BeamFace checkedFace(const FaceInput& input, const Suggester& suggester)
{
    BeamFace face = suggester.faceOf(input.width);
    face.materials.concrete = input.concrete.value_or(face.materials.concrete);
    return face;
}

FaceChecks checksOf(const LaidBars& bars, const BeamFace& face, int height, double required)
{
    FaceChecks checks;
    checks.code = checkSection(bars, face, height, required);
    checks.spacing = firstLayerSpacing(bars, face);
    checks.largestSpacing = largestSpacing(face);
    checks.spacingMet = !checks.spacing || *checks.spacing <= checks.largestSpacing;
    return checks;
}

// The first suggestion is the best a buildable arrangement can give:
// uneconomical only when nothing smaller can be built, too little steel
// only when nothing buildable gives the area. An arrangement given (set by
// hand, or kept from a file written under other rules) is held against
// the first suggestion.
FaceLimit faceLimit(const FaceDesign& design, const FaceInput& input, const Suggester& suggester)
{
    if (!design.outcome || !suggester.rules().buildableOnly ||
        design.outcome->verdict == Verdict::Approved) {
        return FaceLimit::None;
    }
    const Verdict verdict = design.outcome->verdict;
    if (input.given) {
        FaceInput firstInput = input;
        firstInput.rank = 0;
        firstInput.given.reset();
        const FaceDesign first = designFace(firstInput, suggester);
        const bool buildable =
            isBuildable(kindsOf(design.arrangement), suggester.faceOf(input.width));
        if (!first.outcome || first.outcome->verdict != verdict ||
            (verdict == Verdict::Uneconomical &&
             (!buildable || design.outcome->provided.total > first.outcome->provided.total))) {
            return FaceLimit::None;
        }
    }
    return verdict == Verdict::Uneconomical ? FaceLimit::LeastBuildable : FaceLimit::TooSmall;
}

} // namespace

std::optional<DesignOutcome> designOutcome(const Arrangement& arrangement, double required)
{
    std::array<RebarGroup, ranking::groupCount> groups{};
    for (std::size_t group = 0; group < groups.size(); ++group) {
        const GroupChoice choice = arrangement.at(group);
        groups.at(group) =
            rebarGroup(decodeDiameter(choice.diameterIndex), decodeCount(choice.countIndex));
    }
    return assessDesign(provideArea(groups), required);
}

FaceDesign designFace(const FaceInput& input, const Suggester& suggester)
{
    FaceDesign design;
    const Arrangement kept = input.given.value_or(Arrangement{});
    design.arrangement = kept;
    design.stop = widthStop(suggester, input.width);
    if (design.stop != WidthStop::None || !input.required) {
        return design;
    }
    const double required = *input.required;
    if (!input.given) {
        if (const std::optional<Suggestion> suggestion =
                suggester.suggest(required, input.rank, input.width)) {
            design.arrangement = suggestion->arrangement;
        }
    }
    design.outcome = designOutcome(design.arrangement, required);
    if (!design.outcome) {
        design.arrangement = kept;
        return design;
    }
    const BeamFace face = checkedFace(input, suggester);
    const std::vector<ranking::Kind> kinds = kindsOf(design.arrangement);
    if (!kinds.empty()) {
        design.layers = layerSplit(kinds, face);
        design.fits = design.layers.has_value();
    }
    design.limit = faceLimit(design, input, suggester);
    if (input.height && design.layers) {
        design.checks = checksOf(laidBars(kinds, *design.layers), face, *input.height, required);
    }
    return design;
}

} // namespace core
