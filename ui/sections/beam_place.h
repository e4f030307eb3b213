// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace ui {

// Where a row imported from an analysis program's export lies: its story,
// the face and location on its beam, the beam's section and length, and the
// design code the export named. Empty for a row typed or pasted; the
// section's size and grade are the row's own (Section).
struct BeamPlace {
    enum class Face { None, Top, Bottom };

    QString story;
    Face face = Face::None;
    QString location;             // as the export names it: "End-I", "Middle", "End-J"
    QString section;              // the section's name
    std::optional<double> length; // the beam's length in m
    QString code;                 // the design code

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
