// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/stirrup_design.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>

namespace core {

namespace {

constexpr double largestStirrupStrength = 420; // f_yt at most (20.2.2.4)
constexpr double highSteelStrength = 420;      // above it, hinge hoops close in (18.6.4.4)

// The beam as the stirrups see it.
struct Section {
    int width = 0;
    int height = 0;
    int cover = 0;
    int aggregate = 0;
    int bottomBar = 0;
    double rootConcrete = 0; // √f'c
    double steel = 0;        // fy of the longitudinal bars
    double stirrupSteel = 0; // f_yt
    Framing framing = Framing::Special;
};

// What one zone must carry: the stations whose demand it takes, and the
// smallest longitudinal bar of the hinge it lies in, if it is one.
struct ZoneRules {
    std::span<const StationDemand> stations;
    std::optional<int> hingeBar;
};

// V_s > 0.33·√f'c·b·d with V_s = (Av/s)·f_yt·d: d on both sides cancels.
bool highShear(const Section& section, std::span<const StationDemand> stations)
{
    return std::any_of(stations.begin(), stations.end(), [&section](const StationDemand& s) {
        return s.shear * section.stirrupSteel > 0.33 * section.rootConcrete * section.width;
    });
}

// How many legs the width holds: each leg holds a bottom bar, and no more
// bars than lie side by side in one layer.
int legsHeld(const Section& section, int diameter)
{
    BeamFace face;
    face.width = section.width;
    face.cover = section.cover;
    face.stirrup = diameter;
    face.aggregate = section.aggregate;
    int legs = 0;
    while (true) {
        const std::array<Bars, 1> layer{{{section.bottomBar, legs + 1}}};
        if (!layerFits(layer, face)) {
            return legs;
        }
        ++legs;
    }
}

// The hinge zone's own limit on the spacing (18.6.4.4, 18.4.2.4); none in an ordinary frame.
std::optional<double> hingeLimit(const Section& section, double depth, int diameter, int bar)
{
    switch (section.framing) {
    case Framing::Special: {
        const int bars = section.steel > highSteelStrength ? 5 : 6;
        return std::min({depth / 4, static_cast<double>(bars * bar), 150.0});
    }
    case Framing::Intermediate:
        return std::min({depth / 4, 8.0 * bar, 24.0 * diameter, 300.0});
    case Framing::Ordinary:
        break;
    }
    return std::nullopt;
}

// The largest spacing of this stirrup in the zone, or nothing when its legs
// do not reach across or do not fit, or no spacing of 75 mm or more will do.
std::optional<int> largestSpacing(const Section& section, const ZoneRules& zone, int diameter,
                                  int legs)
{
    const HoopSides sides = hoopSides(section.width, section.height, section.cover, diameter);
    const double depth = shearDepth(section.height, section.cover, diameter, section.bottomBar);
    if (sides.across <= 0 || sides.up <= 0 || depth <= 0) {
        return std::nullopt;
    }
    const bool high = highShear(section, zone.stations);
    // Legs across x₁ (9.7.6.2.3).
    const double legGap = high ? std::min(depth / 2, 300.0) : std::min(depth, 600.0);
    if (sides.across / (legs - 1) > legGap) {
        return std::nullopt;
    }
    const double area = std::numbers::pi / 4 * diameter * diameter;
    // Along the beam (9.7.6.2.2); the middle zone's d/2 of a special or
    // intermediate frame (18.6.4.6, 18.4.2.5) is within it.
    double limit = high ? std::min(depth / 4, 300.0) : std::min(depth / 2, 600.0);
    // The least shear steel (9.6.3.4).
    const double leastSteel =
        std::max(0.062 * section.rootConcrete, 0.35) * section.width / section.stirrupSteel;
    limit = std::min(limit, legs * area / leastSteel);
    for (const StationDemand& station : zone.stations) {
        const double need = station.shear + 2 * station.torsionShear;
        if (need > 0) {
            limit = std::min(limit, legs * area / need);
        }
        if (station.torsionShear > 0) {
            // The outer leg carries At/s; torsion's spacing limit (9.7.6.3.3).
            limit = std::min({limit, area / station.torsionShear, sides.perimeter() / 8, 300.0});
        }
    }
    if (zone.hingeBar) {
        if (const auto hinge = hingeLimit(section, depth, diameter, *zone.hingeBar)) {
            limit = std::min(limit, *hinge);
        }
    }
    const int spacing = static_cast<int>(std::floor(limit / spacingStep)) * spacingStep;
    return spacing >= leastSpacing ? std::optional<int>(spacing) : std::nullopt;
}

// The first stirrup, by legs and then by bar, that the zone takes.
std::optional<Stirrup> zoneStirrup(const Section& section, const ZoneRules& zone,
                                   const std::vector<int>& diameters)
{
    std::vector<int> held;
    held.reserve(diameters.size());
    for (const int diameter : diameters) {
        held.push_back(legsHeld(section, diameter));
    }
    const int mostLegs = held.empty() ? 0 : *std::max_element(held.begin(), held.end());
    for (int legs = hoopLegs; legs <= mostLegs; ++legs) {
        for (std::size_t i = 0; i < diameters.size(); ++i) {
            if (legs > held[i]) {
                continue;
            }
            if (const auto spacing = largestSpacing(section, zone, diameters[i], legs)) {
                return Stirrup{diameters[i], legs, *spacing};
            }
        }
    }
    return std::nullopt;
}

} // namespace

bool StirrupDesign::needsAttention() const
{
    return std::any_of(zones.begin(), zones.end(),
                       [](const StirrupZone& zone) { return !zone.stirrup; });
}

double shearDepth(int height, int cover, int stirrup, int bottomBar)
{
    return height - cover - stirrup - bottomBar / 2.0;
}

std::vector<int> stirrupDiameters(const BeamFace& face)
{
    std::vector<int> diameters{face.stirrup};
    for (const int diameter : offeredMillimetres(face)) {
        if (diameter > face.stirrup && diameter <= largestStirrup) {
            diameters.push_back(diameter);
        }
    }
    return diameters;
}

StirrupDesign designStirrups(const BeamDemand& beam, const BeamFace& face, const HeldBars& bars)
{
    const Section section{
        beam.width,
        beam.height,
        face.cover,
        face.aggregate,
        bars.bottom,
        std::sqrt(std::max(beam.materials.concrete, 0)),
        static_cast<double>(beam.materials.steel),
        std::min(static_cast<double>(beam.materials.steel), largestStirrupStrength),
        beam.framing};
    const bool designable = beam.width > 0 && beam.height > 0 && beam.materials.concrete > 0 &&
                            beam.materials.steel > 0 && bars.bottom > 0 && face.stirrup > 0;
    const std::vector<int> diameters = designable ? stirrupDiameters(face) : std::vector<int>{};

    const auto [startBar, endBar] = bars.smallestAtEnds;
    const double hinge = 2.0 * beam.height;
    StirrupDesign design;
    const auto add = [&](StirrupZoneKind kind, double length, ZoneRules zone) {
        design.zones.push_back({kind, length, zoneStirrup(section, zone, diameters)});
    };
    const auto only = [&beam](Station station) {
        return std::span<const StationDemand>(&beam.at(station), 1);
    };
    if (2 * hinge >= beam.length) {
        // The hinge zones meet: the whole beam is both, carries every
        // station's demand, and keeps to the stricter end's limits.
        add(StirrupZoneKind::Whole, beam.length, {beam.stations, std::min(startBar, endBar)});
    } else {
        add(StirrupZoneKind::Start, hinge, {only(Station::Start), startBar});
        add(StirrupZoneKind::Middle, beam.length - 2 * hinge, {only(Station::Middle), {}});
        add(StirrupZoneKind::End, hinge, {only(Station::End), endBar});
    }
    return design;
}

} // namespace core
