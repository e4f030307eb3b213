// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/beam.h"
#include "core/beam_detail.h"
#include "core/beam_detailer.h"
#include "import/exported_beams.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// The table's imported rows taken as the beams they were imported from:
// each beam made again from its rows, so that a beam is always what its
// rows hold, whatever edit, undo or file brought them.
namespace ui {

struct BeamPlace;
struct Section;
struct SectionInput;

// The key a row's beam is known by: its story and unique name, else its
// story and label; empty for a row not imported.
[[nodiscard]] QString beamKey(const SectionInput& row);
// The key of a beam its rows make.
[[nodiscard]] QString beamKey(const ExportedBeam& beam);

// A beam's rows, in the table's order.
struct RowsOfBeam {
    QString key;
    std::vector<int> rows;
};

// The imported rows by beam, in the order each beam first appears.
[[nodiscard]] std::vector<RowsOfBeam> rowsOfBeams(const std::vector<Section>& rows);

// The rows of the beam keyed, or nothing when no row is of it.
[[nodiscard]] std::optional<RowsOfBeam> rowsOfBeam(const std::vector<Section>& rows,
                                                   const QString& key);

// The face of a beam a row lies on.
[[nodiscard]] core::FaceSide faceOf(const BeamPlace& place);

// Whether the main window set the row's bars: the row keeps them, and
// chooses nothing for its face's other rows.
[[nodiscard]] bool setInMainWindow(const SectionInput& row);

// A beam as its rows give it: the beam itself, with why it cannot be
// detailed; which detailing of each face its rows hold; and the row at
// each station of each face (top, then bottom), where exactly one lies.
struct BeamOfRows {
    ExportedBeam beam;
    core::BeamChoice choice;
    std::array<std::array<std::optional<int>, core::stationCount>, 2> rows{};
};

[[nodiscard]] BeamOfRows beamOfRows(const std::vector<Section>& rows, const RowsOfBeam& beam);

} // namespace ui
