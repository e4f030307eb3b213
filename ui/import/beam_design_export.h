// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/suggester.h"
#include "files/file_bytes.h"
#include "import/exported_beams.h"
#include "import/exported_location.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace ui {

// The distinct values the locations have, from the least, and how many
// locations have none.
template <typename Value> struct ReadValues {
    std::vector<Value> values;
    int missing = 0;
};

// What an import gives the rows whose export says nothing of them: a value
// chosen in the preview, or nothing for the table's own rules.
struct ImportMaterials {
    std::optional<int> concrete;
    std::optional<int> steel;
    std::optional<core::Framing> framing;

    friend bool operator==(const ImportMaterials&, const ImportMaterials&) = default;
};

// A story of the export and how many beams it has.
struct ExportedStory {
    QString name;
    int beams = 0;
};

// What an analysis program's beam design export holds for the import: its
// flexure table's locations in the file's order, the beams they make with
// the shear envelope, and what the preview shows.
struct BeamDesignExport {
    QString table;    // the flexure table's name ("Concrete Beam Flexure Envelope - ACI 318-19")
    QString code;     // the design code, as the export names it
    QString areaUnit; // the unit of the areas as the export writes it ("mm²")
    std::vector<ExportedLocation> locations;
    std::vector<ExportedBeam> beams; // in the order each first appears (exportedBeams)
    // Whether the strengths came from the export's material tables; without
    // the concrete's, f'c comes from the grades in the sections' names.
    bool concreteTable = false;
    bool rebarTable = false;
    QString error; // why the export could not be read, or nothing

    // The stories in the order they first appear.
    [[nodiscard]] std::vector<ExportedStory> stories() const;
    // How many area cells hold no number ("o/s", empty): each is a row
    // without a verdict.
    [[nodiscard]] int unreadableAreas() const;
    // How many sections' names give no size.
    [[nodiscard]] int sectionsWithoutSize() const;
    // The materials and framings the locations have.
    [[nodiscard]] ReadValues<int> concretes() const;
    [[nodiscard]] ReadValues<int> steels() const;
    [[nodiscard]] ReadValues<core::Framing> framings() const;
};

// The largest area, in cm², that the table takes from an export, either
// sign: far more than any beam has, and small enough that every area keeps
// its 0.0001 cm² exactly and the design check's figures stay finite.
inline constexpr double largestExportedArea = 1e9;

// Whether an unreadable area's text is a number and its unit that the
// table does not take, once converted to cm²: larger than
// largestExportedArea, or not finite ("1E+308 mm²", "1e307 in²"). An
// imported row says so as its verdict, also when its file is opened again.
bool isAreaBeyondTable(const QString& text);

// Reads the export from a workbook's bytes or from its text form. The
// flexure table is found by its title on any sheet and its columns by their
// headers; areas are converted from the units row (mm², cm² or in²) to cm².
// The materials and framings come from their tables (ExportMaterials) when
// the export holds them; the lengths from "Frame Assignments - Summary",
// else "Beam Object Connectivity", else a Length column of the flexure
// table or the shear envelope. Without the flexure table, one of its columns
// Story, Label, Location, As Top and As Bot, or readable units (a material
// table's too), `error` says what was looked for.
BeamDesignExport readBeamDesignExport(const QByteArray& bytes);

// The bytes of the export at path; a file larger than any export
// (largestExportFile) is refused unread.
inline constexpr qint64 largestExportFile = qint64{256} * 1024 * 1024;
FileBytes readExportFile(const QString& path);

// Reads the export at path; `error` names the file.
BeamDesignExport loadBeamDesignExport(const QString& path);

// Whether a file is an export rather than a sections table or a paste's
// text: a zip archive (a workbook), a compound file (a password-protected
// workbook, which the import refuses as such), or text whose first lines
// hold a table's title ("TABLE:"). Only the file's first few kilobytes are
// read.
bool looksLikeBeamDesignExport(const QByteArray& bytes);

} // namespace ui
