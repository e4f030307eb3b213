// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/beam_face.h"

#include "core/bar_sizes.h"
#include "core/code_checks.h"

#include <algorithm>
#include <array>

namespace core {

namespace {

using ranking::Kind;

// Decides whether a set of bars can be laid in a beam face, and how. An arrangement's groups are
// first merged into distinct diameters, sorted from the largest down, and the later steps rely on
// that order. The split search tries one layer, then moves ever more of the smallest bars to a
// second until both fit. Buildability adds the limits on the mix of diameters and on crack spacing
// to that search. The remaining functions answer which diameters a face offers and whether the
// face itself is usable.
constexpr int cornerBars = 2;
constexpr std::size_t largestKinds = ranking::groupCount;

int millimetres(int diameterIndex)
{
    return bars::millimetres(diameterIndex);
}

// A layer's bars, each diameter once, from the largest down.
struct Layer {
    std::array<Bars, largestKinds> bars{};
    std::size_t count = 0;

    void add(int diameter, int pieces)
    {
        // Diameters with no pieces are dropped, so the front entry is the largest one really
        // present, which the spacing in layerFits depends on.
        if (pieces > 0 && count < bars.size()) {
            bars.at(count++) = {diameter, pieces};
        }
    }
    [[nodiscard]] std::span<const Bars> all() const { return std::span(bars).first(count); }
};

} // namespace

std::vector<Kind> kindsOf(const Arrangement& arrangement)
{
    std::vector<Kind> kinds;
    for (const GroupChoice group : arrangement) {
        const float diameter = decodeDiameter(group.diameterIndex);
        const float count = decodeCount(group.countIndex);
        if (diameter <= 0.0F || count <= 0.0F) {
            continue;
        }
        // Groups of the same diameter merge: 10 and 4 pieces become one kind of 14.
        const auto same = std::find_if(kinds.begin(), kinds.end(), [group](const Kind& kind) {
            return kind.diameter == group.diameterIndex;
        });
        if (same == kinds.end()) {
            kinds.push_back({group.diameterIndex, group.countIndex});
        } else {
            same->pieces += group.countIndex;
        }
    }
    std::sort(kinds.begin(), kinds.end(),
              [](const Kind& a, const Kind& b) { return a.diameter > b.diameter; });
    return kinds;
}

bool layerFits(std::span<const Bars> layer, const BeamFace& face)
{
    // Three times every length, so that 4/3 of the aggregate stays a whole number.
    const int room = 3 * (face.width - 2 * (face.cover + face.stirrup));
    int pieces = 0;
    int widths = 0;
    int oddCounts = 0;
    for (const Bars& bars : layer) {
        pieces += bars.count;
        widths += 3 * bars.diameter * bars.count;
        oddCounts += bars.count % 2;
    }
    // An empty layer never fits; layerSplit answers for the empty arrangement before it gets here.
    if (pieces == 0) {
        return false;
    }
    // Tripled like the room. For a width of 300, cover 40, stirrup 10 and aggregate 25, the room
    // is 600 and the spacing for T20 is max(75, 60, 100) = 100. Four bars take 240 + 300 = 540 and
    // fit; five take 300 + 400 = 700 and don't.
    const int spacing = std::max({3 * 25, 3 * layer.front().diameter, 4 * face.aggregate});
    // A bar left over from an odd count can only lie on the centre line, and there is room for one
    // there.
    return oddCounts <= 1 && widths + (pieces - 1) * spacing <= room;
}

namespace {

int piecesOf(std::span<const Kind> kinds)
{
    int total = 0;
    for (const Kind& kind : kinds) {
        total += kind.pieces;
    }
    return total;
}

// The two layers when the second holds the `second` smallest bars: it takes
// them from the smallest diameter up.
std::array<Layer, 2> splitAt(std::span<const Kind> kinds, int second)
{
    std::array<Layer, 2> split;
    int smaller = piecesOf(kinds); // pieces of the smaller diameters
    for (const Kind& kind : kinds) {
        smaller -= kind.pieces;
        // The second layer takes from this diameter what the smaller ones can't supply. With 4
        // larger and 3 smaller bars and second = 4, the larger gives clamp(4 - 3, 0, 4) = 1 and
        // the smaller clamp(4 - 0, 0, 3) = 3.
        const int above = std::clamp(second - smaller, 0, kind.pieces);
        split[0].add(millimetres(kind.diameter), kind.pieces - above);
        split[1].add(millimetres(kind.diameter), above);
    }
    return split;
}

} // namespace

std::optional<LayerSplit> layerSplit(std::span<const Kind> kinds, const BeamFace& face)
{
    const int total = piecesOf(kinds);
    if (total == 0) {
        // A split of 0 and 0, not nullopt: having no bars counts as a valid layout.
        return LayerSplit{};
    }
    // The span points into a temporary, which lives until the whole condition is evaluated; it
    // must not be kept beyond that.
    if (layerFits(splitAt(kinds, 0)[0].all(), face)) {
        return LayerSplit{total, 0};
    }
    if (face.layers < 2) {
        return std::nullopt;
    }
    // Starts at 2 so that the second layer is never a single bar, and stops before it outnumbers
    // the first: 7 bars try 2, then 3. Fewer than 4 bars never reach a second layer.
    for (int second = 2; second <= total - second; ++second) {
        const std::array<Layer, 2> split = splitAt(kinds, second);
        if (layerFits(split[0].all(), face) && layerFits(split[1].all(), face)) {
            return LayerSplit{total - second, second};
        }
    }
    return std::nullopt;
}

std::optional<LayerSplit> layerSplit(const Arrangement& arrangement, const BeamFace& face)
{
    return layerSplit(kindsOf(arrangement), face);
}

LaidBars laidBars(std::span<const Kind> kinds, LayerSplit split)
{
    const std::array<Layer, 2> layers = splitAt(kinds, split.second);
    const auto bars = [](const Layer& layer) {
        // Copies the bars out, since the spans refer to the local layers.
        return std::vector<Bars>(layer.all().begin(), layer.all().end());
    };
    return {bars(layers[0]), bars(layers[1])};
}

bool isBuildable(std::span<const Kind> kinds, const BeamFace& face)
{
    // Must come first: the checks below read front().
    if (kinds.empty()) {
        return true;
    }
    if (kinds.size() > 2 || kinds.front().pieces < cornerBars) {
        return false;
    }
    if (!std::all_of(kinds.begin(), kinds.end(),
                     [&face](const Kind& kind) { return offers(face, kind.diameter); })) {
        return false;
    }
    if (kinds.size() == 2 && kinds.front().diameter - kinds.back().diameter > diametersInAStep) {
        return false;
    }
    // The crack check needs the split, because it depends on how many bars end up in the first
    // layer.
    const std::optional<LayerSplit> split = layerSplit(kinds, face);
    return split && spacedForCracks(kinds, *split, face);
}

bool spacedForCracks(std::span<const Kind> kinds, LayerSplit split, const BeamFace& face)
{
    // The first layer holds the largest bars.
    const std::optional<double> spacing =
        kinds.empty() ? std::nullopt
                      : firstLayerSpacing(split.first, millimetres(kinds.front().diameter), face);
    return !spacing || *spacing <= largestSpacing(face);
}

bool offers(const BeamFace& face, int diameterIndex)
{
    // The range is tested first because bitset::test throws on a position outside the set.
    return diameterIndex > 0 && diameterIndex <= ranking::largestDiameterIndex &&
           face.diameters.test(static_cast<std::size_t>(diameterIndex));
}

std::vector<int> offeredMillimetres(const BeamFace& face)
{
    std::vector<int> offered;
    for (int index = 1; index <= ranking::largestDiameterIndex; ++index) {
        if (offers(face, index)) {
            offered.push_back(millimetres(index));
        }
    }
    return offered;
}

int largestOffered(const BeamFace& face)
{
    for (int index = ranking::largestDiameterIndex; index > 0; --index) {
        if (offers(face, index)) {
            return index;
        }
    }
    // Index 0 is the full-stop item, never a diameter, so it can stand for none.
    return 0;
}

bool holdsTwoBars(const BeamFace& face, int diameterIndex)
{
    const std::array<Bars, 1> pair{{{millimetres(diameterIndex), 2}}};
    // Without the first test, an index that decodes to 0 would pass as two bars of no width.
    return pair.front().diameter > 0 && layerFits(pair, face);
}

FaceProblem faceProblem(const BeamFace& face)
{
    if (largestOffered(face) == 0) {
        return FaceProblem::NoDiameters;
    }
    if (face.layers < 1 || face.layers > 2) {
        return FaceProblem::Layers;
    }
    // Two smaller bars need no more room than two of the largest, so this one test covers every
    // offered diameter. It relies on the check above having ruled out index 0.
    if (!holdsTwoBars(face, largestOffered(face))) {
        return FaceProblem::NoRoomForLargest;
    }
    return FaceProblem::None;
}

} // namespace core
