// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/beam_lists.h"

#include "report/report_texts.h"
#include "report/schedule_texts.h"

#include <QStringList>

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>

namespace ui {

namespace {

// The stories by their indexes, runs of three or more as their ends.
QString storiesText(const QStringList& stories, const std::set<qsizetype>& taken)
{
    constexpr qsizetype shortestRun = 3;
    QStringList parts;
    for (auto at = taken.begin(); at != taken.end();) {
        auto end = std::next(at);
        // A set is sorted and holds no index twice, so the run goes on while each index is one
        // above the last; end stops one past it.
        while (end != taken.end() && *end == *std::prev(end) + 1) {
            ++end;
        }
        const qsizetype first = *at;
        const qsizetype last = *std::prev(end);
        // Indexes {2, 3, 4, 5, 7} give the run 2 to 5, written as its two ends, then 7 alone; a
        // run of two, such as {2, 3}, is written as two names.
        if (last - first + 1 >= shortestRun) {
            parts.append(texts::storyRange.arg(stories.at(first), stories.at(last)));
        } else {
            for (qsizetype story = first; story <= last; ++story) {
                parts.append(stories.at(story));
            }
        }
        at = end;
    }
    return parts.join(texts::listSeparator);
}

} // namespace

// Works in two passes: first the stories of each label, then the labels that share an equal set of
// stories. Both tables are vectors searched from the front, which keeps the order of first
// appearance that a sorted map would lose. No indexes give an empty text.
QString beamsByStory(const DetailedBeams& beams, const std::vector<std::size_t>& indexes)
{
    // Each label's stories, the labels in the order they first appear.
    std::vector<std::pair<QString, std::set<qsizetype>>> labels;
    for (const std::size_t index : indexes) {
        const ExportedBeam& beam = beams.beam(index);
        // The place in the list, not the name, makes neighbouring stories consecutive numbers for
        // storiesText. The story must be in the list, as at() takes only a valid index there.
        const qsizetype story = beams.stories().indexOf(beam.story);
        auto known = std::find_if(labels.begin(), labels.end(),
                                  [&beam](const auto& label) { return label.first == beam.label; });
        if (known == labels.end()) {
            labels.push_back({beam.label, {}});
            known = std::prev(labels.end());
        }
        known->second.insert(story);
    }
    // The labels of each set of stories.
    std::vector<std::pair<std::set<qsizetype>, QStringList>> groups;
    // Sets are compared whole: B1 and B2 both on {2, 3} share a group, while B3 on {2} alone
    // starts another.
    for (const auto& labelled : labels) {
        const std::set<qsizetype>& stories = labelled.second;
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&stories](const auto& known) { return known.first == stories; });
        if (group == groups.end()) {
            groups.push_back({stories, {}});
            group = std::prev(groups.end());
        }
        group->second.append(labelled.first);
    }
    QStringList written;
    for (const auto& [stories, named] : groups) {
        written.append(texts::storyLabels.arg(storiesText(beams.stories(), stories),
                                              named.join(texts::listSeparator)));
    }
    return written.join(texts::groupSeparator);
}

} // namespace ui
