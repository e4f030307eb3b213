// SPDX-License-Identifier: GPL-3.0-or-later
#include "beams/detailed_beams.h"

#include "beams/beam_texts.h"

#include <QSet>

#include <algorithm>
#include <map>
#include <utility>

namespace ui {

// Details beams and keeps them with the schedule built from them: their types, type names and bar
// list. Both constructors fill the beams and stories first and then call schedule(), which gives
// the beams that have a detail a second, denser numbering. Lookups by beam pass through that
// numbering to reach a type, and from the type a name or a weight. A subset is built the same way,
// then has its types, names and bar list replaced by ones taken from the whole.
std::shared_ptr<const DetailedBeam> detailedBeam(ExportedBeam beam, const core::BeamChoice& choice,
                                                 const core::BeamDetailer& detailer,
                                                 const core::SuggestionRules& rules)
{
    auto detailed = std::make_shared<DetailedBeam>();
    detailed->demand = demandOf(beam, rules.face.materials, rules.framing);
    if (detailed->demand) {
        detailed->detail = detailer.detail(*detailed->demand, beam.shearKnown, choice);
    }
    detailed->exported = std::move(beam);
    detailed->choice = choice;
    return detailed;
}

DetailedBeams::DetailedBeams(const BeamDesignExport& read, QStringList stories,
                             const core::SuggestionRules& rules)
    : m_settings(rules.face), m_stories(std::move(stories))
{
    // No stories given means every story of the export.
    if (m_stories.isEmpty()) {
        for (const ExportedStory& story : read.stories()) {
            m_stories.append(story.name);
        }
    }
    const core::BeamDetailer detailer(rules.face);
    QSet<QString> sections;
    for (const ExportedBeam& beam : read.beams) {
        // Counted before the story filter, so the held summary covers the whole export and not
        // just the beams taken.
        sections.insert(beam.section);
        if (m_stories.contains(beam.story)) {
            m_beams.push_back(detailedBeam(beam, {}, detailer, rules));
        }
    }
    // The stories start empty here and are filled by the loop below, again with all of the
    // export's, not only the chosen ones.
    m_held = {read.code, read.concreteTable, read.rebarTable,
              {},        read.beams.size(),  static_cast<std::size_t>(sections.size())};
    for (const ExportedStory& story : read.stories()) {
        m_held.stories.append(story.name);
    }
    schedule();
}

DetailedBeams::DetailedBeams(std::vector<std::shared_ptr<const DetailedBeam>> beams,
                             QStringList stories, const core::BeamFace& settings,
                             const QString& code)
    : m_settings(settings), m_stories(std::move(stories)), m_beams(std::move(beams))
{
    QSet<QString> sections;
    for (const std::shared_ptr<const DetailedBeam>& beam : m_beams) {
        sections.insert(beam->exported.section);
    }
    // Reads the members, as the parameters were moved from; here the summary covers just the beams
    // given, and has no tables.
    m_held = {code,      std::nullopt,   std::nullopt,
              m_stories, m_beams.size(), static_cast<std::size_t>(sections.size())};
    schedule();
}

std::unique_ptr<DetailedBeams> DetailedBeams::only(const std::vector<std::size_t>& beams) const
{
    std::vector<std::shared_ptr<const DetailedBeam>> kept;
    kept.reserve(beams.size());
    QStringList stories;
    for (const std::size_t beam : beams) {
        // Shares the detailed beam instead of detailing it again, so its bars stay the same in the
        // subset.
        kept.push_back(m_beams.at(beam));
        if (!stories.contains(m_beams.at(beam)->exported.story)) {
            stories.append(m_beams.at(beam)->exported.story);
        }
    }
    // The stories in the order they were taken.
    std::sort(stories.begin(), stories.end(), [this](const QString& a, const QString& b) {
        return m_stories.indexOf(a) < m_stories.indexOf(b);
    });
    // The constructor types these beams among themselves; those types, names and bar lines are
    // overwritten below.
    auto some = std::make_unique<DetailedBeams>(std::move(kept), std::move(stories), m_settings,
                                                m_held.code);
    // The types are these beams' of the whole floor's, with its names: a
    // schedule of some of the beams calls them what the whole one does.
    // Typed again among themselves, a type whose first beam is left out
    // could part, its beams being near that one and not each other.
    core::BeamTypes types;
    std::vector<QString> names;
    // Maps a type of the whole to its place in the subset, numbered by first appearance: beams of
    // whole types 4, 1, 4 become 0, 1, 0, while the names of 4 and 1 are carried over.
    std::map<std::size_t, std::size_t> typeOfWhole;
    for (std::size_t scheduled = 0; scheduled < some->m_scheduled.size(); ++scheduled) {
        // A beam detailed there is detailed here: the same beam.
        const std::optional<std::size_t>& here =
            m_scheduledIndex.at(beams.at(some->beamIndex(scheduled)));
        if (!here) {
            continue;
        }
        const std::size_t whole = m_types.typeOfBeams.at(*here);
        // The size is taken before the type is added, so it is the new type's index; for a type
        // already met the stored index stays.
        const auto [type, fresh] = typeOfWhole.try_emplace(whole, types.types.size());
        if (fresh) {
            types.types.push_back({{}, m_types.types.at(whole).setByHand});
            names.push_back(m_typeNames.at(whole));
        }
        types.types.at(type->second).beams.push_back(scheduled);
        types.typeOfBeams.push_back(type->second);
    }
    some->m_types = std::move(types);
    some->m_typeNames = std::move(names);
    // Must follow the new types, because weight() looks up the bar lines by type index.
    some->m_barLines = core::barList(some->m_scheduled, some->m_types, some->m_settings);
    return some;
}

// Built once the beams stand, which the scheduled beams refer to.
void DetailedBeams::schedule()
{
    for (const std::shared_ptr<const DetailedBeam>& beam : m_beams) {
        if (!beam->demand || !beam->detail) {
            // An empty entry keeps this list parallel to the beams.
            m_scheduledIndex.emplace_back();
            continue;
        }
        // The two lists are inverses: if the second of three beams has no detail, this one holds
        // 0, nothing, 1 and the other holds 0, 2. The size is read before the beam is added below,
        // which makes it that beam's own index.
        m_scheduledIndex.emplace_back(m_scheduled.size());
        m_beamOfScheduled.push_back(m_scheduledIndex.size() - 1);
        // A story not in the list gives -1, which would turn into a huge unsigned number; it is
        // raised to 0, the first story.
        m_scheduled.push_back({*beam->demand, *beam->detail, beam->setByHand(),
                               static_cast<std::size_t>(std::max(
                                   qsizetype{0}, m_stories.indexOf(beam->exported.story)))});
    }
    m_types = core::beamTypes(m_scheduled);
    m_typeNames.reserve(m_types.types.size());
    for (std::size_t type = 0; type < m_types.types.size(); ++type) {
        m_typeNames.push_back(ui::typeName(type));
    }
    m_barLines = core::barList(m_scheduled, m_types, m_settings);
}

std::optional<double> DetailedBeams::weight(std::size_t beam) const
{
    const std::optional<std::size_t>& scheduled = m_scheduledIndex.at(beam);
    // A beam without a detail has no weight, which is kept distinct from a weight of zero.
    if (!scheduled) {
        return std::nullopt;
    }
    return core::weightPerBeam(m_barLines, m_types.typeOfBeams.at(*scheduled));
}

QString DetailedBeams::typeName(std::size_t beam) const
{
    const std::optional<std::size_t>& scheduled = m_scheduledIndex.at(beam);
    return scheduled ? m_typeNames.at(m_types.typeOfBeams.at(*scheduled)) : QString();
}

QString typeName(std::size_t type)
{
    // Types count from 0 but names from 1, so type 0 is "B1".
    return texts::beamType.arg(type + 1);
}

} // namespace ui
