// SPDX-License-Identifier: GPL-3.0-or-later
#include "beams/detailed_beams.h"

#include "beams/beam_texts.h"

#include <utility>

namespace ui {

DetailedBeams::DetailedBeams(const BeamDesignExport& read, QStringList stories,
                             const core::SuggestionRules& rules)
    : m_read(&read), m_settings(rules.face), m_stories(std::move(stories))
{
    if (m_stories.isEmpty()) {
        for (const ExportedStory& story : read.stories()) {
            m_stories.append(story.name);
        }
    }
    const core::BeamDetailer detailer(rules.face);
    for (const ExportedBeam& beam : read.beams) {
        if (!m_stories.contains(beam.story)) {
            continue;
        }
        m_beams.push_back(&beam);
        const std::optional<core::BeamDemand> demand =
            demandOf(beam, rules.face.materials, rules.framing);
        m_demands.push_back(demand);
        m_details.push_back(demand ? std::optional(detailer.detail(*demand, beam.shearKnown))
                                   : std::nullopt);
    }
    // Built once the demands and details stand, which they refer to.
    for (std::size_t beam = 0; beam < m_beams.size(); ++beam) {
        const std::optional<core::BeamDemand>& demand = m_demands[beam];
        const std::optional<core::BeamDetail>& detail = m_details[beam];
        if (!demand || !detail) {
            m_scheduledIndex.emplace_back();
            continue;
        }
        m_scheduledIndex.emplace_back(m_scheduled.size());
        m_beamOfScheduled.push_back(beam);
        m_scheduled.push_back({*demand, *detail, false,
                               static_cast<std::size_t>(m_stories.indexOf(m_beams[beam]->story))});
    }
    m_types = core::beamTypes(m_scheduled);
    m_barLines = core::barList(m_scheduled, m_types, m_settings);
}

std::optional<double> DetailedBeams::weight(std::size_t beam) const
{
    const std::optional<std::size_t>& scheduled = m_scheduledIndex.at(beam);
    if (!scheduled) {
        return std::nullopt;
    }
    return core::weightPerBeam(m_barLines, m_types.typeOfBeams.at(*scheduled));
}

QString DetailedBeams::typeName(std::size_t beam) const
{
    const std::optional<std::size_t>& scheduled = m_scheduledIndex.at(beam);
    return scheduled ? ui::typeName(m_types.typeOfBeams.at(*scheduled)) : QString();
}

QString typeName(std::size_t type)
{
    return texts::beamType.arg(type + 1);
}

} // namespace ui
