// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/beam.h"
#include "core/beam_detailer.h"

// What a beam's steel weighs as a site orders it by the kilogram: true
// areas times lengths, kg.
namespace core {

// The beam's steel: its faces' bars (continuous over L, each extra over its
// run), its side bars over L on both side faces, and each zone's hoops and
// crossties at their cut lengths in the settings' cover. Stirrups unknown
// or not fitting weigh nothing.
[[nodiscard]] double steelWeight(const BeamDetail& detail, const BeamDemand& beam,
                                 const BeamFace& settings);

} // namespace core
