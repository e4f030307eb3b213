// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/design_check.h"

#include "core/bar_sizes.h"
#include "core/rebar_selection.h"

#include <cmath>

namespace core {

namespace {

constexpr double thousandths = 1000.0;
// Added to the total in the percentage's divisor, so that with nothing
// selected (a total of 0) the percentage stays finite. It is part of the
// rule every verdict follows, so it is added to every total, not only to 0.
constexpr double emptyTotalGuard = 0.001;
constexpr double percentScale = 100.0;
constexpr double excessLimitPercent = 7.0;

// A required area below this bound leaves more than 7 % excess over a total
// of k thousandths. From 100 (T - R) / (T + 0.001) > 7 with T = k / 1000:
// R < (93 k - 7) / 100000, worked out exactly on the decimals. The percentage
// itself, computed in binary floating point, lands a few units in the last
// place above 7 for about half of the totals whose excess is exactly 7 %.
double uneconomicalBelow(double total)
{
    constexpr double factor = percentScale - excessLimitPercent; // 93
    constexpr double offset = 7.0; // excess limit × empty-total guard × 1000, kept exact
    constexpr double scale = thousandths * percentScale; // 100000
    const double wholeThousandths = std::nearbyint(total * thousandths);
    return (factor * wholeThousandths - offset) / scale;
}

} // namespace

RebarGroup rebarGroup(float decodedDiameter, float decodedCount)
{
    return {decodedDiameter == noneSelected ? 0.0F : decodedDiameter,
            decodedCount == noneSelected ? 0.0F : decodedCount};
}

double groupArea(RebarGroup group)
{
    return bars::handArea(group.diameter, group.count);
}

double roundToThousandths(double x)
{
    // x * 1000 is split into its rounded product and the product's exact
    // error, so that a product that rounded onto a half is still judged by
    // the side of the half its exact value lies on.
    const double product = x * thousandths;
    const double error = std::fma(x, thousandths, -product);
    double whole = std::nearbyint(product);  // ties to even
    const double distance = product - whole; // exact: |distance| <= 0.5
    if (std::fabs(distance) == 0.5 && error != 0.0) {
        if (distance > 0.0 && error > 0.0) {
            whole += 1.0;
        } else if (distance < 0.0 && error < 0.0) {
            whole -= 1.0;
        }
    }
    return whole / thousandths;
}

ProvidedArea provideArea(const std::array<RebarGroup, 3>& groups)
{
    ProvidedArea provided;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        provided.groupArea.at(i) = groupArea(groups.at(i));
    }
    const auto& area = provided.groupArea;
    provided.total = roundToThousandths(area[0] + area[1] + area[2]);
    return provided;
}

std::optional<DesignOutcome> assessDesign(const ProvidedArea& provided, double required)
{
    DesignOutcome outcome{provided};
    outcome.surplus = provided.total - required;
    outcome.percent = outcome.surplus / (provided.total + emptyTotalGuard) * percentScale;
    if (!std::isfinite(outcome.percent)) {
        return std::nullopt;
    }
    if (outcome.surplus < 0.0) {
        outcome.verdict = Verdict::Insufficient;
    } else if (required < uneconomicalBelow(provided.total)) {
        outcome.verdict = Verdict::Uneconomical;
    } else {
        outcome.verdict = Verdict::Approved;
    }
    return outcome;
}

} // namespace core
