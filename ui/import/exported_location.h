// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/suggester.h"

#include <QString>

#include <optional>

namespace ui {

// An area cell of the export: its text as the file holds it ("786", "o/s",
// empty), and the area in cm² when it is a number the table takes. A
// number it does not take keeps its unit after it ("1E+308 mm²").
struct ExportedArea {
    QString text;
    std::optional<double> squareCentimetres;
};

// One location of a beam in the flexure table, with its top and bottom areas.
struct ExportedLocation {
    QString story;
    QString label;
    QString uniqueName; // the beam's name across stories, or nothing
    QString section;    // the section's name, which may give its size
    QString location;   // as the export names it: "End-I", "Middle", "End-J"
    ExportedArea top;
    ExportedArea bottom;
    std::optional<double> length; // the beam's length in m, from the frame assignments
    // The materials the analysis designed the section with, in MPa: from
    // the export's material tables, f'c else from a grade in the section's
    // name; and the beam's framing from the design overwrites.
    std::optional<int> concrete;
    std::optional<int> steel;
    std::optional<core::Framing> framing;
};

} // namespace ui
