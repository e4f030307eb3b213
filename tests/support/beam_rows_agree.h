// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sections/beam_rows.h"
#include "sections/section_table.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>

// Whether the sections table's imported rows and their beams agree, for
// tests of any length to check after every step.
namespace agree {

// The station a row lies at, by its location's name as the export writes it.
inline std::optional<std::size_t> stationOf(const ui::BeamPlace& place)
{
    const QStringList names{u"End-I"_qs, u"Middle"_qs, u"End-J"_qs};
    for (qsizetype station = 0; station < names.size(); ++station) {
        if (place.location.compare(names.at(station), Qt::CaseInsensitive) == 0) {
            return static_cast<std::size_t>(station);
        }
    }
    return std::nullopt;
}

// The station of its beam's detailing the row shows: that of a row of a
// beam detailed, on a face detailed, whose bars the main window did not
// set; else none.
inline const core::StationBars* stationShown(const ui::Section& row)
{
    const std::optional<std::size_t> station = stationOf(row.place);
    if (!row.beam || !row.beam->detail || !station || ui::setInMainWindow(row)) {
        return nullptr;
    }
    const core::FaceDetail& face = row.place.face == ui::BeamPlace::Face::Top
                                       ? row.beam->detail->top
                                       : row.beam->detail->bottom;
    return face.stop == core::DetailStop::None ? &face.stations.at(*station) : nullptr;
}

// What disagrees, row by row, empty when nothing does: every imported row
// has a beam; a row that shows its station (stationShown) holds its face's
// choice and shows the station's bars with the station's verdict; and the
// beams made again from the rows as they stand are the beams the rows
// hold, their rows shown as they are.
inline QString beamRowsDisagree(const ui::SectionTable& table)
{
    QStringList found;
    for (int row = 0; row < table.rowCount(); ++row) {
        const ui::Section& at = table.section(row);
        const QString where = QStringLiteral("row %1: ").arg(row);
        if (at.place.imported() != bool(at.beam)) {
            found.append(where + (at.beam ? u"a typed row with a beam"_qs
                                          : u"an imported row without its beam"_qs));
        }
        const core::StationBars* bars = stationShown(at);
        if (bars == nullptr) {
            continue;
        }
        const core::FaceChoice& choice = at.place.face == ui::BeamPlace::Face::Top
                                             ? at.beam->choice.top
                                             : at.beam->choice.bottom;
        if (at.rank != choice.rank || at.continuous != choice.continuous) {
            found.append(where + u"not its face's choice"_qs);
        }
        if (at.arrangement != bars->arrangement || at.design.arrangement != bars->arrangement) {
            found.append(where + u"not its station's bars, "_qs + at.summary);
        }
        if (at.design.outcome != bars->outcome || at.design.checks != bars->checks) {
            found.append(where + u"not its station's verdict, "_qs + at.verdict);
        }
    }
    for (const auto& [row, fresh] : table.beamsDetailed(table.sections())) {
        const ui::Section& at = table.section(row);
        const QString where = QStringLiteral("row %1: ").arg(row);
        if (fresh.arrangement != at.arrangement || fresh.design != at.design ||
            fresh.rank != at.rank || fresh.byHand != at.byHand || fresh.check != at.check ||
            fresh.verdict != at.verdict) {
            found.append(where + u"its beam made again shows "_qs + fresh.summary + u", not "_qs +
                         at.summary);
        }
        if (!at.beam || fresh.beam->detail != at.beam->detail ||
            fresh.beam->choice != at.beam->choice || fresh.beam->demand != at.beam->demand) {
            found.append(where + u"its beam is not the beam its rows make"_qs);
        }
    }
    return found.join(u'\n');
}

} // namespace agree
