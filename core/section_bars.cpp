// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/section_bars.h"

#include "core/code_checks.h"

namespace core {

// Turns bar counts into centre points for a section drawing. Each face layer is first flattened
// into a left-to-right list of diameters, filled from both ends inwards, and the list is then
// spread across the width; side bars need no list. Layers must arrive largest diameter first,
// because the given order alone decides which bars lie outermost.
std::vector<int> layerOrder(const std::vector<Bars>& layer)
{
    int pieces = 0;
    for (const Bars& bars : layer) {
        pieces += bars.count;
    }
    std::vector<int> order(static_cast<std::size_t>(pieces));
    std::size_t left = 0;
    std::size_t right = order.size();
    std::vector<int> odd;
    for (const Bars& bars : layer) {
        int count = bars.count;
        for (; count >= 2; count -= 2) {
            order.at(left++) = bars.diameter;
            order.at(--right) = bars.diameter;
        }
        if (count == 1) {
            odd.push_back(bars.diameter);
        }
    }
    // Odd bars wait until every pair is placed, so they fill the gap left in the middle: 3 of 20
    // and 2 of 16 give 20, 16, 20, 16, 20.
    for (const int diameter : odd) {
        order.at(left++) = diameter;
    }
    return order;
}

std::vector<PlacedBar> placeFaceBars(const LaidBars& bars, FaceSide side, int height,
                                     const BeamFace& face)
{
    std::vector<PlacedBar> placed;
    if (bars.first.empty()) {
        return placed;
    }
    const double inside = face.cover + face.stirrup;
    const double largest = bars.first.front().diameter;
    const double leftmost = inside + largest / 2;
    const double span = face.width - 2 * leftmost;
    const auto layer = [&](const std::vector<Bars>& laid, double base) {
        const std::vector<int> order = layerOrder(laid);
        const auto count = static_cast<double>(order.size());
        for (std::size_t at = 0; at < order.size(); ++at) {
            // A lone bar is centred separately, since count - 1 would be a zero divisor. With
            // leftmost 60 and span 180, three bars lie at 60, 150 and 240.
            const double across = order.size() == 1
                                      ? face.width / 2.0
                                      : leftmost + span * static_cast<double>(at) / (count - 1);
            const double fromFace = base + order.at(at) / 2.0;
            placed.push_back(
                {across, side == FaceSide::Bottom ? fromFace : height - fromFace, order.at(at)});
        }
    };
    layer(bars.first, inside);
    layer(bars.second, inside + largest + layerGap);
    return placed;
}

std::vector<PlacedBar> placeSideBars(int count, int diameter, int height, const BeamFace& face,
                                     int bottomLargest, int topLargest)
{
    std::vector<PlacedBar> placed;
    const double inside = face.cover + face.stirrup;
    const double lowest = inside + bottomLargest / 2.0;
    const double highest = height - inside - topLargest / 2.0;
    for (const double across : {inside + diameter / 2.0, face.width - inside - diameter / 2.0}) {
        for (int bar = 1; bar <= count; ++bar) {
            // Dividing by count + 1 keeps both ends free for the corner bars: two bars between 60
            // and 540 lie at 220 and 380.
            placed.push_back({across, lowest + (highest - lowest) * bar / (count + 1), diameter});
        }
    }
    return placed;
}

} // namespace core
