// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/beam.h"
#include "core/beam_detailer.h"
#include "core/section_bars.h"
#include "core/stirrup_geometry.h"

#include <QRectF>
#include <QSizeF>

#include <optional>
#include <vector>

class QPainter;

// A beam type's cross-section as its schedule line draws it, to scale: the
// outline, the stirrup with its crossties, and the top, bottom and side
// bars in their layers. Lengths in mm of the beam.
namespace ui {

struct SectionPicture {
    int width = 0;
    int height = 0;
    int cover = 0;
    int stirrupDiameter = 0;
    // Nothing when the beam's shear is not known: the hoop is then dashed.
    std::optional<core::Stirrup> stirrup;
    std::vector<core::PlacedBar> bars;
};

// The section at a support, the end whose bars are the more crowded
// (more layers, then more bars; End-I when alike), and at midspan, each
// with its zone's stirrup.
struct BeamSections {
    SectionPicture support;
    SectionPicture middle;
};
[[nodiscard]] BeamSections beamSections(const core::BeamDemand& beam,
                                        const core::BeamDetail& detail,
                                        const core::BeamFace& settings);

// Their size side by side, the support's on the right, at `dotsPerMm`
// dots of the page to a millimetre of the beam.
[[nodiscard]] QSizeF sectionsSize(const BeamSections& sections, double dotsPerMm);
// Draws them in a box of that size.
void drawSections(QPainter& painter, const BeamSections& sections, const QRectF& box,
                  double dotsPerMm);

} // namespace ui
