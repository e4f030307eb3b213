// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/face_design.h"

#include "core/rank_key.h"
#include "core/rebar_selection.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace core {

namespace {

// Designs a face in two passes: designedBarLimit picks or takes over an arrangement, judges its
// area, lays its bars in layers and checks them; designFace then adds the limit that explains a
// verdict other than Approved. CheckedSuggestions makes the pick when the height is known and the
// rules offer buildable arrangements only; otherwise the suggester's own choice is used. A given
// arrangement is explained by running the first pass again for the first suggestion, so that pass
// must not set the limit itself.
WidthStop widthStop(const Suggester& suggester, const FaceInput& input)
{
    if (!suggester.fitsNothing(input.width, input.steel)) {
        return WidthStop::None;
    }
    const BeamFace face = suggester.faceOf(input.width, input.steel);
    return holdsTwoBars(face, largestOffered(face)) ? WidthStop::TooWideToSpace
                                                    : WidthStop::NothingFits;
}

// The face with the row's own materials, where it has them.
BeamFace checkedFace(const FaceInput& input, const Suggester& suggester)
{
    // faceOf takes the width and the steel but no concrete, so the row's concrete is put in
    // afterwards.
    BeamFace face = suggester.faceOf(input.width, input.steel);
    face.materials.concrete = input.concrete.value_or(face.materials.concrete);
    return face;
}

double totalOf(std::uint64_t key)
{
    // A key holding 12566 thousandths gives 12.566, so totals from keys compare with the required
    // area in cm².
    return static_cast<double>(ranking::RankKey::unpack(key).thousandths) / 1000.0;
}

// The suggestions of a face whose checks are known (designFace): the
// rank-th, wrapping, and whether the minimum governs it.
struct CheckedPick {
    Arrangement arrangement{};
    bool minimumGoverns = false;
};

// Holds what stays fixed for one row, so that passes can judge a key by itself while pick walks
// the ranked keys.
class CheckedSuggestions {
public:
    CheckedSuggestions(const FaceInput& input, int height, const BeamFace& face, double required)
        : m_face(face), m_height(height), m_required(required),
          m_minimumInRequired(input.minimumInRequired)
    {
    }

    [[nodiscard]] CheckedPick pick(const BuildableArrangements& arrangements,
                                   std::size_t rank) const
    {
        std::vector<std::uint64_t> order;
        std::vector<std::uint64_t> failing;
        // Splits the approved keys in one walk, so both lists keep the ranking's order.
        for (const std::uint64_t key :
             approvedAmong(arrangements.keys(), arrangements.starts(), m_required)) {
            (passes(key) ? order : failing).push_back(key);
        }
        // Needed even when the order is not empty: the total of this choice, made without the
        // checks, decides below whether the minimum governs.
        const std::uint64_t fallback =
            fallbackAmong(arrangements.keys(), arrangements.starts(), m_required);
        bool leastPassingFirst = false;
        if (order.empty()) {
            const std::span<const std::uint64_t> byTotal = arrangements.byTotal();
            // byTotal ascends by total, so the keys short of the area form a prefix that a binary
            // search can skip. The checks follow no such order, so from there the keys are tried
            // one by one until one passes.
            const auto meets =
                std::partition_point(byTotal.begin(), byTotal.end(), [this](std::uint64_t key) {
                    return totalOf(key) - m_required < 0.0;
                });
            const auto least = std::find_if(meets, byTotal.end(),
                                            [this](std::uint64_t key) { return passes(key); });
            if (least != byTotal.end()) {
                order.push_back(*least);
                leastPassingFirst = true;
            }
        }
        // The failing keys go last: they stay reachable by a higher rank but never come before one
        // that passes.
        order.insert(order.end(), failing.begin(), failing.end());
        if (order.empty()) {
            return {arrangementOf(fallback)};
        }
        // Wraps the rank: with three keys in order, rank 4 gives index 1. The empty order has
        // returned already, so the divisor is not 0.
        const std::size_t index = rank % order.size();
        // The minimum governs just for the key added for passing the checks, and when it costs
        // more steel than the unchecked choice. If that choice totals 10.05 and the added key
        // 12.06, index 0 reports it; index 1, an approved key that fails a check, does not.
        return {arrangementOf(order.at(index)),
                leastPassingFirst && index == 0 && totalOf(order.front()) > totalOf(fallback)};
    }

private:
    // Whether a buildable arrangement's bars meet the minimum and ductility checks.
    [[nodiscard]] bool passes(std::uint64_t key) const
    {
        std::vector<ranking::Kind> kinds;
        // Slots of the key without pieces are dropped, so that the split and the checks see real
        // bars only.
        for (const ranking::Kind& kind : ranking::RankKey::unpack(key).kinds) {
            if (kind.pieces > 0) {
                kinds.push_back(kind);
            }
        }
        const std::optional<LayerSplit> split = layerSplit(kinds, m_face);
        if (!split) {
            return false;
        }
        const std::optional<CodeCheck> code =
            checkSection(laidBars(kinds, *split), m_face, m_height, m_required);
        // A section that checkSection has nothing to say about counts as passing, as in
        // FaceChecks::met. Spacing is not asked here.
        return !code || ((code->minimumMet || m_minimumInRequired) && code->ductile);
    }

    BeamFace m_face;
    int m_height;
    double m_required;
    bool m_minimumInRequired;
};

} // namespace

FaceChecks faceChecks(const LaidBars& bars, const BeamFace& face, int height, double required,
                      bool minimumInRequired)
{
    FaceChecks checks;
    checks.code = checkSection(bars, face, height, required);
    // Overrides the flag alone; minimumArea keeps its computed value.
    if (checks.code && minimumInRequired) {
        checks.code->minimumMet = true;
    }
    checks.spacing = firstLayerSpacing(bars, face);
    checks.largestSpacing = largestSpacing(face);
    // Fewer than two bars have no spacing, which counts as met.
    checks.spacingMet = !checks.spacing || *checks.spacing <= checks.largestSpacing;
    return checks;
}

std::optional<DesignOutcome> designOutcome(const Arrangement& arrangement, double required)
{
    std::array<RebarGroup, ranking::groupCount> groups{};
    for (std::size_t group = 0; group < groups.size(); ++group) {
        const GroupChoice choice = arrangement.at(group);
        // A group without a diameter or count decodes to -1, which rebarGroup turns into 0, so it
        // adds no area.
        groups.at(group) =
            rebarGroup(decodeDiameter(choice.diameterIndex), decodeCount(choice.countIndex));
    }
    return assessDesign(provideArea(groups), required);
}

namespace {

// A face designed but for its limit, and whether the minimum governs its
// suggestion.
struct Designed {
    FaceDesign design;
    bool minimumGoverns = false;
};

Designed designedBarLimit(const FaceInput& input, const Suggester& suggester)
{
    Designed designed;
    FaceDesign& design = designed.design;
    // What the caller gets back whenever no verdict is reached: the given arrangement, or an empty
    // one.
    const Arrangement kept = input.given.value_or(Arrangement{});
    design.arrangement = kept;
    design.stop = widthStop(suggester, input);
    if (design.stop != WidthStop::None || !input.required) {
        return designed;
    }
    const double required = *input.required;
    const BeamFace face = checkedFace(input, suggester);
    if (input.given) {
        design.arrangement = *input.given;
    } else if (suggester.rules().buildableOnly && input.height) {
        const CheckedPick pick =
            CheckedSuggestions(input, *input.height, face, required)
                .pick(suggester.buildable(input.width, input.steel), input.rank);
        design.arrangement = pick.arrangement;
        designed.minimumGoverns = pick.minimumGoverns;
    } else if (const std::optional<Suggestion> suggestion =
                   suggester.suggest(required, input.rank, input.width, input.steel)) {
        design.arrangement = suggestion->arrangement;
    }
    design.outcome = designOutcome(design.arrangement, required);
    // An area too large or not finite has no verdict, so a suggestion made for it is withdrawn
    // again.
    if (!design.outcome) {
        design.arrangement = kept;
        return designed;
    }
    const std::vector<ranking::Kind> kinds = kindsOf(design.arrangement);
    // With no bars there is nothing to lay, so fits stays true and layers stays empty.
    if (!kinds.empty()) {
        design.layers = layerSplit(kinds, face);
        design.fits = design.layers.has_value();
    }
    if (input.height && design.layers) {
        design.checks = faceChecks(laidBars(kinds, *design.layers), face, *input.height, required,
                                   input.minimumInRequired);
    }
    return designed;
}

// A suggestion is the best a buildable arrangement can give: uneconomical
// only when nothing smaller can be built, too little steel only when
// nothing buildable gives the area.
FaceLimit suggestedLimit(const Designed& designed, const Suggester& suggester)
{
    const FaceDesign& design = designed.design;
    if (!design.outcome || !suggester.rules().buildableOnly ||
        design.outcome->verdict == Verdict::Approved) {
        return FaceLimit::None;
    }
    // Must come before the verdict is read: an uneconomical pick forced by the minimum would
    // otherwise be reported as LeastBuildable.
    if (designed.minimumGoverns) {
        return FaceLimit::MinimumGoverns;
    }
    return design.outcome->verdict == Verdict::Uneconomical ? FaceLimit::LeastBuildable
                                                            : FaceLimit::TooSmall;
}

// An arrangement given (set by hand, or kept from a file written under
// other rules) is held against the first suggestion.
FaceLimit givenLimit(const FaceDesign& design, const FaceInput& input, const Suggester& suggester)
{
    if (!design.outcome || !suggester.rules().buildableOnly ||
        design.outcome->verdict == Verdict::Approved) {
        return FaceLimit::None;
    }
    const Verdict verdict = design.outcome->verdict;
    // The copy drops the given arrangement and the rank, so the second run yields the first
    // suggestion for the same face and area.
    FaceInput firstInput = input;
    firstInput.rank = 0;
    firstInput.given.reset();
    const Designed first = designedBarLimit(firstInput, suggester);
    const bool buildable =
        isBuildable(kindsOf(design.arrangement), suggester.faceOf(input.width, input.steel));
    const std::optional<DesignOutcome>& firstOutcome = first.design.outcome;
    // The first suggestion explains the given bars only if it earns the same verdict. Uneconomical
    // bars must also be buildable and total no more than it: against a first total of 12.06, given
    // bars of 12.57 get no limit, since less steel would do. For too little steel the shared
    // verdict is enough.
    if (!firstOutcome || firstOutcome->verdict != verdict ||
        (verdict == Verdict::Uneconomical &&
         (!buildable || design.outcome->provided.total > firstOutcome->provided.total))) {
        return FaceLimit::None;
    }
    // Passes the first suggestion, not the given bars, because minimumGoverns is set only where a
    // suggestion was picked.
    return suggestedLimit(first, suggester);
}

} // namespace

FaceDesign designFace(const FaceInput& input, const Suggester& suggester)
{
    Designed designed = designedBarLimit(input, suggester);
    designed.design.limit = input.given ? givenLimit(designed.design, input, suggester)
                                        : suggestedLimit(designed, suggester);
    return designed.design;
}

} // namespace core
