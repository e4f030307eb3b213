// SPDX-License-Identifier: GPL-3.0-or-later
#include "beams/beam_rows.h"

#include "core/beam_detailer.h"

namespace ui {

namespace {

// Details each beam of an export that lies on the wanted stories, and hands its bars back per
// location, in a list that runs parallel to the export's locations. Control goes from the beam to
// its demand, to its detail, then station by station to the location each station came from. A
// face that stopped gives no bars, and its stations are left unread.
std::optional<core::Arrangement> barsAt(const core::FaceDetail& face, std::size_t station)
{
    if (face.stop != core::DetailStop::None) {
        return std::nullopt;
    }
    return face.stations.at(station).arrangement;
}

} // namespace

std::vector<LocationBars> beamBarsOfLocations(const BeamDesignExport& read,
                                              const QStringList& stories,
                                              const core::SuggestionRules& rules,
                                              const ImportMaterials& chosen)
{
    // Sized up front with both faces empty, so a skipped beam's locations keep nothing and indexes
    // still match the export's.
    std::vector<LocationBars> bars(read.locations.size());
    // Each material falls back by itself: with only concrete chosen, steel still comes from the
    // rules.
    const core::Materials otherwise{chosen.concrete.value_or(rules.face.materials.concrete),
                                    chosen.steel.value_or(rules.face.materials.steel)};
    const core::Framing framing = chosen.framing.value_or(rules.framing);
    // The stirrups are not asked for: the rows hold the faces' bars alone.
    const core::BeamDetailer detailer(rules.face);
    for (const ExportedBeam& beam : read.beams) {
        if (!stories.contains(beam.story)) {
            continue;
        }
        const std::optional<core::BeamDemand> demand = demandOf(beam, otherwise, framing);
        if (!demand) {
            continue;
        }
        const core::BeamDetail detail = detailer.detail(*demand, false);
        for (std::size_t station = 0; station < core::stationCount; ++station) {
            if (const std::optional<std::size_t> location = beam.locations.at(station)) {
                bars.at(*location) = {barsAt(detail.top, station), barsAt(detail.bottom, station)};
            }
        }
    }
    return bars;
}

} // namespace ui
