// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace ui {

// The shear envelope at a location of a beam: Av/s and At/s of one leg in
// mm²/mm, and Al around the perimeter in mm².
struct LocationShear {
    double shear = 0;
    double torsionShear = 0;
    double torsionLongitudinal = 0;

    friend bool operator==(const LocationShear&, const LocationShear&) = default;
};

// Where a row imported from an analysis program's export lies: its story,
// the face and location on its beam, the beam's section and length, and the
// design code the export named; and what its beam is detailed from beside
// the row's own area and size: the beam's unique name, the location's shear
// envelope, and why the envelope could not be read. Empty for a row typed or pasted; the
// section's size and grade are the row's own (Section).
struct BeamPlace {
    enum class Face { None, Top, Bottom };

    QString story;
    Face face = Face::None;
    QString location;                   // as the export names it: "End-I", "Middle", "End-J"
    QString section;                    // the section's name
    std::optional<double> length;       // the beam's length in m
    QString code;                       // the design code
    QString uniqueName;                 // the beam's, when the export names it
    std::optional<LocationShear> shear; // nothing when the export gave none
    QStringList shearProblems;          // the envelope's reasons the beam needs attention

    [[nodiscard]] bool imported() const { return face != Face::None; }

    friend bool operator==(const BeamPlace&, const BeamPlace&) = default;
};

// The face and location as the table shows them: "بالا، ابتدا"; a location
// the export names otherwise is shown as it names it.
QString positionText(const BeamPlace& place);

// The order of positions along a beam: top before bottom, then start,
// middle, end, then other locations.
int positionOrder(const BeamPlace& place);

} // namespace ui
