// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/bar_sizes.h"
#include "core/code_checks.h"
#include "core/face_design.h"
#include "core/longitudinal_detailer.h"
#include "core/rank_key.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

// The slow search the beams' detailing is checked against: every continuous
// bars C and every station's every extra bars, each combination judged on
// its own and ranked plainly by what a site pays for.
namespace detailings {

using core::BarSet;
using core::ranking::Kind;

// What ranks a detailing, in the ranking's order.
struct Criteria {
    bool ductile = false;
    int layers = 0;
    int diameters = 0;
    double weight = 0;
    int bars = 0;
    int continuousDiameter = 0;
};

// Weights are the same to the milligram: runs that are fractions of the
// length often weigh the same, and sums in another order differ in their
// last bits.
inline bool sameWeight(double a, double b)
{
    return std::fabs(a - b) < 1e-6;
}

inline bool before(const Criteria& a, const Criteria& b)
{
    if (a.ductile != b.ductile) {
        return a.ductile;
    }
    if (a.layers != b.layers) {
        return a.layers < b.layers;
    }
    if (a.diameters != b.diameters) {
        return a.diameters < b.diameters;
    }
    if (!sameWeight(a.weight, b.weight)) {
        return a.weight < b.weight;
    }
    if (a.bars != b.bars) {
        return a.bars < b.bars;
    }
    return a.continuousDiameter > b.continuousDiameter;
}

inline bool same(const Criteria& a, const Criteria& b)
{
    return !before(a, b) && !before(b, a);
}

inline double kilograms(BarSet bars, double length)
{
    return bars.count * core::bars::kilogramsPerMetre(core::bars::millimetres(bars.diameter)) *
           length / 1000;
}

inline bool mayBeLongitudinal(const core::FaceRequirement& r, int diameter)
{
    return core::offers(r.face, diameter) &&
           !core::tooSmallForHoops(core::bars::millimetres(diameter), r.face.materials, r.framing);
}

inline double provided(const std::vector<Kind>& kinds)
{
    return core::designOutcome(core::arrangementOf(kinds), 0)->provided.total;
}

// One station's bars judged: nothing when they are no candidate.
struct Judged {
    std::optional<BarSet> extra;
    int layers = 0;
    bool ductile = false;
    double weight = 0;
};

inline std::optional<Judged> judge(const core::FaceRequirement& r, BarSet c, std::size_t station,
                                   std::optional<BarSet> extra)
{
    std::vector<Kind> kinds{{c.diameter, c.count}};
    Judged judged{extra};
    if (extra) {
        const int below = c.diameter - extra->diameter;
        if (!r.takesExtras(station) || below < 0 || below > 2 ||
            !mayBeLongitudinal(r, extra->diameter)) {
            return std::nullopt;
        }
        const auto run = core::extraRun(r, static_cast<core::Station>(station), *extra);
        if (!run) {
            return std::nullopt;
        }
        judged.weight = kilograms(*extra, run->length());
        if (below == 0) {
            kinds.front().pieces += extra->count;
        } else {
            kinds.push_back({extra->diameter, extra->count});
        }
    }
    int groups = 0;
    for (const Kind& kind : kinds) {
        groups += (kind.pieces + 9) / 10;
    }
    if (groups > 3 || !core::isBuildable(kinds, r.face)) {
        return std::nullopt;
    }
    const double area = provided(kinds);
    if (area - r.asked(station) < 0 ||
        r.continuousShare * area > provided({{c.diameter, c.count}})) {
        return std::nullopt;
    }
    const core::LayerSplit split = *core::layerSplit(kinds, r.face);
    judged.layers = split.layers();
    const auto check = core::checkSection(core::laidBars(kinds, split), r.face, r.height, 0);
    judged.ductile = !check || check->ductile;
    return judged;
}

inline Criteria criteriaOf(const core::FaceRequirement& r, BarSet c,
                           const std::array<const Judged*, 3>& stations)
{
    Criteria criteria{true, 0, 1, kilograms(c, r.length), c.count, c.diameter};
    std::vector<int> diameters{c.diameter};
    for (const Judged* judged : stations) {
        criteria.ductile = criteria.ductile && judged->ductile;
        criteria.layers = std::max(criteria.layers, judged->layers);
        criteria.weight += judged->weight;
        if (judged->extra) {
            criteria.bars += judged->extra->count;
            if (std::find(diameters.begin(), diameters.end(), judged->extra->diameter) ==
                diameters.end()) {
                diameters.push_back(judged->extra->diameter);
            }
        }
    }
    criteria.diameters = static_cast<int>(diameters.size());
    return criteria;
}

// The criteria of a detailing as the fast search gave it, judged plainly;
// nothing when one of its stations is no candidate.
inline std::optional<Criteria> criteriaOf(const core::FaceRequirement& r,
                                          const core::FaceDetail& detail)
{
    std::array<Judged, 3> judged;
    std::array<const Judged*, 3> stations{};
    for (std::size_t s = 0; s < 3; ++s) {
        const auto& extra = detail.stations.at(s).extra;
        const auto one =
            judge(r, detail.continuous, s, extra ? std::optional(extra->bars) : std::nullopt);
        if (!one) {
            return std::nullopt;
        }
        judged.at(s) = *one;
        stations.at(s) = &judged.at(s);
    }
    return criteriaOf(r, detail.continuous, stations);
}

// For each continuous bars, up to the fewest of each diameter that carry
// every station alone, the best of every combination of extras; all of
// them in the ranking's order.
inline std::vector<Criteria> everyContinuousBest(const core::FaceRequirement& r)
{
    std::vector<Criteria> found;
    for (int d = 1; d <= core::ranking::largestDiameterIndex; ++d) {
        if (!mayBeLongitudinal(r, d)) {
            continue;
        }
        for (int n = 2; n <= 30; ++n) {
            const BarSet c{d, n};
            std::array<std::vector<Judged>, 3> options;
            bool carriesAll = true;
            for (std::size_t s = 0; s < 3; ++s) {
                const auto alone = judge(r, c, s, std::nullopt);
                carriesAll = carriesAll && alone.has_value();
                if (alone) {
                    options.at(s).push_back(*alone);
                }
                for (int e = d - 2; e <= d; ++e) {
                    for (int m = 1; m <= 30; ++m) {
                        if (const auto with = judge(r, c, s, BarSet{e, m})) {
                            options.at(s).push_back(*with);
                        }
                    }
                }
            }
            std::optional<Criteria> best;
            for (const Judged& start : options[0]) {
                for (const Judged& middle : options[1]) {
                    for (const Judged& end : options[2]) {
                        const Criteria criteria = criteriaOf(r, c, {&start, &middle, &end});
                        if (!best || before(criteria, *best)) {
                            best = criteria;
                        }
                    }
                }
            }
            if (best) {
                found.push_back(*best);
            }
            // More continuous bars than carry every station alone are left out.
            if (carriesAll) {
                break;
            }
        }
    }
    std::sort(found.begin(), found.end(), before);
    return found;
}

} // namespace detailings
