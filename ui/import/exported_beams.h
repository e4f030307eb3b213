// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/beam.h"
#include "core/suggester.h"
#include "import/export_tables.h"
#include "import/exported_location.h"
#include "import/section_size.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

// The export's flexure locations grouped into beams, each joined with its
// shear envelope and its length: what a beam is detailed from.
namespace ui {

// One beam of the export, its stations in order from End-I.
struct ExportedBeam {
    QString story;
    QString label;
    QString uniqueName;
    QString section;
    std::optional<SectionSize> size; // from the section's name
    std::optional<double> length;    // m
    // As its locations have them (ExportedLocation): nothing where the
    // export does not say.
    std::optional<int> concrete;
    std::optional<int> steel;
    std::optional<core::Framing> framing;
    // Each station's demand: As top and bottom in cm², and Av/s and At/s
    // in mm²/mm and Al in mm² when `shearKnown`, else zero.
    std::array<core::StationDemand, core::stationCount> stations{};
    // Whether the shear envelope gave all three stations' Av/s, At/s and Al:
    // without it (an older export) the stirrups are unknown, not zero.
    bool shearKnown = false;
    // Each station's location in the export's flexure locations, or nothing.
    std::array<std::optional<std::size_t>, core::stationCount> locations{};
    // Why the beam cannot be detailed as the export gives it, one sentence
    // a reason ("As بالا در ابتدا خوانده نشد: «o/s»."); empty when it can.
    QStringList attention;
    // Of those, the reasons the shear envelope gave.
    QStringList shearProblems;

    [[nodiscard]] bool needsAttention() const { return !attention.isEmpty(); }
};

// The largest Av/s or At/s the beams take, in mm²/mm: far beyond any beam,
// and small enough to keep its 0.000001 mm²/mm exactly. Al is bound as
// the areas are (largestExportedArea).
inline constexpr double largestExportedShear = 1e6;

// A row of a table, with its location as the table names it.
struct LocatedRow {
    QString location;
    std::size_t row = 0;
};

// A beam's rows of one table at its stations, and why any could not be
// placed.
struct PlacedStations {
    std::array<std::optional<std::size_t>, core::stationCount> rows{};
    QStringList reasons;
};

// The rows at End-I, Middle and End-J by their locations' names (any
// case); when all are numbers (distances along the beam), the least is
// End-I and the largest End-J. A station missing or given twice, or a
// location not known, is a reason naming the table.
PlacedStations placedStations(const std::vector<LocatedRow>& rows, const QString& table);

// Why a cell of a quantity gives a beam no demand at a station: its text,
// or that it is empty.
QString unreadCell(const QString& quantity, std::size_t station, const QString& text);

// Whether the export's table is the shear envelope ("Concrete Beam Shear
// Envelope - ACI 318-19").
bool isShearTable(const QString& name);

// Groups the flexure locations into beams by their unique names, else by
// story and label, in the order each beam first appears. A beam's rows are
// placed at End-I, Middle and End-J by their Location's name (any case),
// never by their order; when all of a beam's locations are numbers (their
// distances along it), the least is End-I and the largest End-J. The shear
// envelope, when given, joins the same way: VRebar (Av/s) and TTrnRebar
// (At/s) converted from their units (mm²/m, cm²/m, in²/ft, any area over
// any length) to mm²/mm, and TLngRebar (Al) from mm², cm² or in² to mm².
// A station missing or given twice, a cell that holds no number the beam
// takes (o/s, empty, negative, beyond the bounds), a beam without a size
// or a length, and an envelope without one of its columns or readable
// units are reasons in the beams' `attention`; the locations stay rows.
// `flexure` is the flexure table's name, as the reasons give it.
std::vector<ExportedBeam> exportedBeams(const std::vector<ExportedLocation>& locations,
                                        const QString& flexure, const ExportTable* shear);

// The beam's demand with its lengths in mm, its materials and framing its
// own, else those given; nothing when it needs attention.
std::optional<core::BeamDemand> demandOf(const ExportedBeam& beam, const core::Materials& otherwise,
                                         core::Framing framingOtherwise = core::Framing::Special);

} // namespace ui
