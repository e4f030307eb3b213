// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/beam_types.h"

#include <cmath>
#include <cstddef>
#include <optional>

namespace core {

namespace {

// Lengths are read from metres: a length 50 mm apart is within 50 mm
// whatever its last binary digits.
constexpr double roundingSlack = 1e-6;

bool within(double a, double b, double tolerance)
{
    return std::abs(a - b) <= tolerance + roundingSlack;
}

bool sameExtras(const std::optional<ExtraBars>& a, const std::optional<ExtraBars>& b,
                double tolerance)
{
    if (!a || !b) {
        return a.has_value() == b.has_value();
    }
    return a->bars == b->bars && within(a->length(), b->length(), tolerance);
}

bool sameFace(const FaceDetail& a, const FaceDetail& b, double tolerance)
{
    if (a.stop != b.stop || a.continuous != b.continuous) {
        return false;
    }
    for (std::size_t station = 0; station < stationCount; ++station) {
        if (!sameExtras(a.stations.at(station).extra, b.stations.at(station).extra, tolerance)) {
            return false;
        }
    }
    return true;
}

// The bars a site lays: their count and diameter. Why they are there
// (torsion, skin) and their spacing, which follows from the height, are not.
bool sameSideBars(const std::optional<SideBars>& a, const std::optional<SideBars>& b)
{
    if (!a || !b) {
        return a.has_value() == b.has_value();
    }
    return a->count == b->count && (a->count == 0 || a->diameter == b->diameter);
}

bool sameStirrups(const std::optional<StirrupDesign>& a, const std::optional<StirrupDesign>& b,
                  double tolerance)
{
    if (!a || !b) {
        return a.has_value() == b.has_value();
    }
    if (a->zones.size() != b->zones.size()) {
        return false;
    }
    for (std::size_t zone = 0; zone < a->zones.size(); ++zone) {
        const StirrupZone& one = a->zones[zone];
        const StirrupZone& other = b->zones[zone];
        if (one.kind != other.kind || one.stirrup != other.stirrup ||
            !within(one.length, other.length, tolerance)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool builtAlike(const ScheduledBeam& first, const ScheduledBeam& beam, double tolerance)
{
    const BeamDemand& a = first.demand;
    const BeamDemand& b = beam.demand;
    return a.width == b.width && a.height == b.height && a.materials == b.materials &&
           within(a.length, b.length, tolerance) &&
           sameFace(first.detail.top, beam.detail.top, tolerance) &&
           sameFace(first.detail.bottom, beam.detail.bottom, tolerance) &&
           sameSideBars(first.detail.side, beam.detail.side) &&
           sameStirrups(first.detail.stirrups, beam.detail.stirrups, tolerance);
}

BeamTypes beamTypes(std::span<const ScheduledBeam> beams, double tolerance)
{
    BeamTypes grouped;
    grouped.typeOfBeams.reserve(beams.size());
    for (std::size_t beam = 0; beam < beams.size(); ++beam) {
        const ScheduledBeam& candidate = beams[beam];
        std::size_t type = 0;
        for (; type < grouped.types.size(); ++type) {
            const ScheduledBeam& first = beams[grouped.types[type].first()];
            const bool exact = candidate.setByHand || first.setByHand;
            if (builtAlike(first, candidate, exact ? 0 : tolerance)) {
                break;
            }
        }
        if (type == grouped.types.size()) {
            grouped.types.emplace_back();
        }
        grouped.types[type].beams.push_back(beam);
        grouped.types[type].setByHand = grouped.types[type].setByHand || candidate.setByHand;
        grouped.typeOfBeams.push_back(type);
    }
    return grouped;
}

} // namespace core
