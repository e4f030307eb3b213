// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/import_replacement.h"

#include "sections/beam_rows.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace ui {

namespace {

// A beam by its story and label; a row's place by its beam, face and location.
using Beam = std::pair<QString, QString>;
using Place = std::tuple<QString, QString, BeamPlace::Face, QString>;

Beam beamOf(const Section& section)
{
    return {section.place.story, section.name};
}

Place placeOf(const Section& section)
{
    return {section.place.story, section.name, section.place.face, section.place.location};
}

std::set<Beam> beamsOf(const std::vector<Section>& sections)
{
    std::set<Beam> beams;
    for (const Section& section : sections) {
        beams.insert(beamOf(section));
    }
    return beams;
}

// The table's rows of the beams, each place's in table order.
std::map<Place, std::deque<int>> rowsAt(const SectionTable& table, const std::set<Beam>& beams)
{
    std::map<Place, std::deque<int>> rows;
    for (int row = 0; row < table.rowCount(); ++row) {
        const Section& section = table.section(row);
        if (section.place.imported() && beams.contains(beamOf(section))) {
            rows[placeOf(section)].push_back(row);
        }
    }
    return rows;
}

// An area that cannot be read is the same while its text is.
bool sameArea(const Section& before, const Section& after)
{
    return before.required == after.required && (before.required || before.area == after.area);
}

} // namespace

int rowsOfSameBeams(const SectionTable& table, const std::vector<Section>& imported)
{
    int count = 0;
    for (const auto& [place, rows] : rowsAt(table, beamsOf(imported))) {
        count += static_cast<int>(rows.size());
    }
    return count;
}

ImportReplacement replacementOf(const SectionTable& table, std::vector<Section> imported)
{
    std::map<Place, std::deque<int>> waiting = rowsAt(table, beamsOf(imported));
    ImportReplacement replacement;
    std::set<std::pair<QString, BeamPlace::Face>> typedFaces;
    for (Section& fresh : imported) {
        const auto found = waiting.find(placeOf(fresh));
        if (found == waiting.end() || found->second.empty()) {
            replacement.added.push_back(std::move(fresh));
            continue;
        }
        const int row = found->second.front();
        found->second.pop_front();
        const Section& before = table.section(row);
        // Continuous bars typed for a face stay its beam's, whatever its areas.
        fresh.continuous = before.continuous;
        if (before.continuous) {
            typedFaces.emplace(beamKey(before), before.place.face);
        }
        if (!sameArea(before, fresh)) {
            ++replacement.changed;
        } else if (before.byHand) {
            fresh.byHand = true;
            fresh.rank = before.rank;
            fresh.arrangement = before.arrangement;
            fresh.extra = before.extra;
            fresh = table.judged(fresh);
            // Continuous bars alone are the face's, kept whatever the areas.
            replacement.kept += before.continuous && !before.extra ? 0 : 1;
        }
        replacement.replaced.emplace_back(row, std::move(fresh));
    }
    replacement.keptFaces = static_cast<int>(typedFaces.size());
    for (const auto& [place, rows] : waiting) {
        replacement.removed.insert(replacement.removed.end(), rows.begin(), rows.end());
    }
    std::sort(replacement.removed.begin(), replacement.removed.end());
    return replacement;
}

} // namespace ui
