// SPDX-License-Identifier: GPL-3.0-or-later
// The sections table's rows taken as the beams they were imported from.
#include "design/area_number.h"
#include "sections/beam_rows.h"
#include "sections/section_table.h"
#include "sections/section_words.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>

namespace ui {

namespace {

const core::FaceDetail& faceDetail(const core::BeamDetail& detail, core::FaceSide face)
{
    return face == core::FaceSide::Top ? detail.top : detail.bottom;
}

// The reference points into the choice given, so a change made through it alters that choice for
// the one face and leaves the other face as it was.
core::FaceChoice& faceChoice(core::BeamChoice& choice, core::FaceSide face)
{
    return face == core::FaceSide::Top ? choice.top : choice.bottom;
}

// The rows of one face of a beam, each with its choice of detailing.
SectionTable::RowChanges withChoice(const std::vector<Section>& rows, const RowsOfBeam& beam,
                                    core::FaceSide face, const core::FaceChoice& choice)
{
    // The choice is written on each row of the face, since beamsDetailed is handed rows and no
    // separate choice. Extras set by hand are dropped because they were chosen over the earlier
    // continuous bars. Rows of the other face get no change here.
    SectionTable::RowChanges changes;
    for (const int row : beam.rows) {
        Section changed = rows.at(static_cast<std::size_t>(row));
        if (faceOf(changed.place) == face) {
            changed.rank = choice.rank;
            changed.continuous = choice.continuous;
            changed.byHand = choice.continuous.has_value();
            changed.extra.reset();
            changes.emplace_back(row, std::move(changed));
        }
    }
    return changes;
}

// The pieces of each diameter an arrangement holds, by diameter index.
std::array<int, core::ranking::largestDiameterIndex + 1> piecesOf(const core::Arrangement& bars)
{
    std::array<int, core::ranking::largestDiameterIndex + 1> pieces{};
    for (const core::GroupChoice group : bars) {
        // Index 0 in either field means an empty group. Two groups of the same diameter add up, so
        // how an arrangement splits its bars between groups does not matter to the comparison.
        if (group.diameterIndex > 0 && group.countIndex > 0 &&
            group.diameterIndex <= core::ranking::largestDiameterIndex) {
            pieces.at(static_cast<std::size_t>(group.diameterIndex)) += group.countIndex;
        }
    }
    return pieces;
}

// The extras an arrangement adds to the continuous bars: one diameter, the
// continuous bars' or one or two steps smaller; nothing when it holds
// fewer than the continuous bars or another mix.
std::optional<core::BarSet> extrasOver(const core::Arrangement& bars, core::BarSet continuous)
{
    auto pieces = piecesOf(bars);
    // A reference, so that taking the continuous bars away below leaves in the array just what
    // lies beyond them.
    int& own = pieces.at(static_cast<std::size_t>(continuous.diameter));
    if (own < continuous.count) {
        return std::nullopt;
    }
    own -= continuous.count;
    // A count of 0 is a real answer: the arrangement is exactly the continuous bars, and the
    // station then has no extras by hand, which differs from nothing being set.
    std::optional<core::BarSet> extra = core::BarSet{continuous.diameter, 0};
    for (int diameter = 1; diameter <= core::ranking::largestDiameterIndex; ++diameter) {
        const int count = pieces.at(static_cast<std::size_t>(diameter));
        if (count == 0) {
            continue;
        }
        const int step = continuous.diameter - diameter;
        // With continuous bars 2 of index 5, an arrangement of 2 of index 5 and 3 of index 4 gives
        // 3 of index 4. With 4 of index 5 and 3 of index 4, two diameters are left over and it is
        // refused, as is index 6 (step -1) or index 2 (step 3).
        if (extra->count > 0 || step < 0 || step > 2) {
            return std::nullopt;
        }
        extra = core::BarSet{diameter, count};
    }
    return extra;
}

// The rows with the changes made.
std::vector<Section> changedRows(std::vector<Section> rows, const SectionTable::RowChanges& changes)
{
    for (const auto& [row, changed] : changes) {
        rows.at(static_cast<std::size_t>(row)) = changed;
    }
    return rows;
}

} // namespace

void SectionTable::designAsBeam(Section& row, const core::FaceChoice& choice,
                                const core::FaceDetail& detail, std::size_t station) const
{
    const core::StationBars& bars = detail.stations.at(station);
    // Its face's choice, whichever row brought it: a row imported again
    // in place of one removed holds it too.
    row.rank = choice.rank;
    row.continuous = choice.continuous;
    row.byHand = row.continuous.has_value() || row.extra.has_value();
    row.arrangement = bars.arrangement;
    // The arrangement has to be in place first, since the design takes it as it stands. What this
    // call derives from the row's own area is then partly replaced by the station's results.
    design(row, true);
    // The station's own verdict and checks: for the area its torsion and
    // its frame add to the row's, of the bars as the beam lays them.
    row.design.outcome = bars.outcome;
    row.design.layers = bars.layers;
    row.design.fits = bars.layers.has_value();
    row.design.checks = bars.checks;
    row.design.limit = bars.note == core::StationNote::ContinuousBarsGovern
                           ? core::FaceLimit::ContinuousBarsGovern
                           : core::FaceLimit::None;
    constexpr double thousandths = 1000;
    constexpr double sameArea = 1e-9;
    // Rounded up so that the text never understates the area: 12.3401 becomes 12.341. The small
    // amount taken off first keeps floating-point noise from lifting 12.340 to 12.341.
    row.stationArea =
        row.required && std::abs(bars.asked() - *row.required) < sameArea
            ? QString()
            : formatArea(std::ceil(bars.asked() * thousandths - 1e-6) / thousandths, m_locale);
    // The texts are made again here, because those from the design above were written before the
    // station's results replaced its own.
    describe(row, m_locale);
}

// Works on the rows given, not the table's, so callers can pass a changed copy and learn the
// outcome before anything is applied. The changes come beam by beam, stations before leftover
// rows, so they are not in row order.
SectionTable::RowChanges SectionTable::beamsDetailed(const std::vector<Section>& rows,
                                                     const QSet<QString>* keys) const
{
    RowChanges changes;
    for (const RowsOfBeam& beam : rowsOfBeams(rows)) {
        if (keys != nullptr && !keys->contains(beam.key)) {
            continue;
        }
        // Only the beam is moved out below; the choice and the rows by station are still read
        // after the move.
        BeamOfRows made = beamOfRows(rows, beam);
        const std::shared_ptr<const DetailedBeam> detailed =
            detailedBeam(std::move(made.beam), made.choice, m_detailer, m_suggester.rules());
        QSet<int> placed;
        for (const core::FaceSide face : {core::FaceSide::Top, core::FaceSide::Bottom}) {
            if (!detailed->detail) {
                break;
            }
            const auto& stations = made.rows.at(face == core::FaceSide::Top ? 0 : 1);
            const core::FaceDetail& detail = faceDetail(*detailed->detail, face);
            for (std::size_t station = 0; station < core::stationCount; ++station) {
                const std::optional<int> row = stations.at(station);
                // A row skipped here is not lost: it stays out of the placed set, and the loop
                // after the faces designs it on its own.
                if (!row || detail.stop != core::DetailStop::None ||
                    setInMainWindow(rows.at(static_cast<std::size_t>(*row)))) {
                    continue;
                }
                Section changed = rows.at(static_cast<std::size_t>(*row));
                changed.beam = detailed;
                designAsBeam(changed, faceChoice(made.choice, face), detail, station);
                changes.emplace_back(*row, std::move(changed));
                placed.insert(*row);
            }
        }
        // Takes in rows with no station, rows of a face whose detailing stopped, and the whole
        // beam when there is no detail. They still share the beam, but lose any station area, as
        // they are now judged for their own. Those set by hand keep their arrangement.
        for (const int row : beam.rows) {
            if (!placed.contains(row)) {
                Section changed = rows.at(static_cast<std::size_t>(row));
                changed.beam = detailed;
                changed.stationArea.clear();
                design(changed, changed.byHand);
                changes.emplace_back(row, std::move(changed));
            }
        }
    }
    return changes;
}

SectionTable::RowChanges SectionTable::nextDetailing(int row) const
{
    const Section& at = section(row);
    if (!at.beam || !at.beam->detail) {
        return {};
    }
    const core::FaceSide face = faceOf(at.place);
    const std::size_t count = faceDetail(*at.beam->detail, face).count;
    // Also guards the remainder below against division by zero.
    if (count == 0) {
        return {};
    }
    core::BeamChoice choice = at.beam->choice;
    core::FaceChoice& next = faceChoice(choice, face);
    // With three detailings the rank goes 0, 1, 2 and back to 0. From typed continuous bars it
    // goes to 0, the first detailing, whatever rank was stored.
    next.rank = next.continuous ? 0 : (next.rank + 1) % count;
    next.continuous.reset();
    return withFaceChoice(beamKey(at), face, next);
}

SectionTable::RowChanges SectionTable::withContinuous(const QString& key, core::FaceSide face,
                                                      std::optional<core::BarSet> continuous) const
{
    // Without bars this is rank 0 with nothing typed, which is how a typed choice is undone.
    return withFaceChoice(key, face, {0, continuous});
}

SectionTable::RowChanges SectionTable::withFaceChoice(const QString& key, core::FaceSide face,
                                                      const core::FaceChoice& choice) const
{
    const std::optional<RowsOfBeam> beam = rowsOfBeam(m_sections, key);
    if (!beam) {
        return {};
    }
    const QSet<QString> keys{key};
    // The key limits the work to one beam, but both its faces are detailed again, so rows of the
    // other face are among the changes too.
    return beamsDetailed(changedRows(m_sections, withChoice(m_sections, *beam, face, choice)),
                         &keys);
}

// Nothing tells the caller that the row cannot be handled as part of a beam; an empty list tells
// it that the row can, but no row is to change.
std::optional<SectionTable::RowChanges>
SectionTable::withExtrasByHand(int row, const QString& area,
                               const core::Arrangement& arrangement) const
{
    const Section& at = section(row);
    if (!at.beam || !at.beam->detail || setInMainWindow(at)) {
        return std::nullopt;
    }
    // The main window shows the station's area for the row's own: given
    // back, in whatever digits, the row keeps its area.
    const std::optional<double> given = parseArea(area, m_locale);
    const std::optional<double> shown = parseArea(at.stationArea, m_locale);
    // A station area shown as 12.341 and given back as 12.3410 counts as the row's own, since the
    // numbers are compared as well as the text.
    const bool ownArea = area == at.area || (given && shown && *given == *shown);
    // Shown and given back as it was, nothing is set.
    if (ownArea && arrangement == at.arrangement) {
        return RowChanges{};
    }
    const core::FaceSide face = faceOf(at.place);
    const core::FaceDetail& detail = faceDetail(*at.beam->detail, face);
    if (detail.stop != core::DetailStop::None) {
        return std::nullopt;
    }
    const QString key = beamKey(at);
    const std::optional<RowsOfBeam> beam = rowsOfBeam(m_sections, key);
    if (!beam) {
        return std::nullopt;
    }
    const BeamOfRows made = beamOfRows(m_sections, *beam);
    const auto& stations = made.rows.at(face == core::FaceSide::Top ? 0 : 1);
    // A row that holds no station gets the end position, which the range check below turns into no
    // change.
    const auto station = static_cast<std::size_t>(
        std::find(stations.begin(), stations.end(), std::optional(row)) - stations.begin());
    const std::optional<core::BarSet> extra = extrasOver(arrangement, detail.continuous);
    const bool topMiddle =
        face == core::FaceSide::Top && station == static_cast<std::size_t>(core::Station::Middle);
    if (station >= core::stationCount || !extra || (topMiddle && extra->count > 0)) {
        return RowChanges{};
    }
    std::vector<Section> rows = m_sections;
    // The bars given are over these continuous bars, which stay the
    // face's whatever its areas become.
    for (const int other : beam->rows) {
        Section& sibling = rows.at(static_cast<std::size_t>(other));
        if (faceOf(sibling.place) == face) {
            sibling.continuous = detail.continuous;
        }
    }
    Section& changed = rows.at(static_cast<std::size_t>(row));
    // Storing the station's area as the row's would count the torsion's share twice at the next
    // detailing.
    if (!ownArea) {
        changed.area = area;
        changed.required = given;
    }
    changed.extra = extra;
    const QSet<QString> keys{key};
    return beamsDetailed(rows, &keys);
}

std::unique_ptr<DetailedBeams> SectionTable::detailedBeams() const
{
    std::vector<std::shared_ptr<const DetailedBeam>> beams;
    // Rows of one beam share one object, so its address is enough to tell beams apart; the
    // pointers kept in the list hold those objects alive.
    QSet<const DetailedBeam*> seen;
    QStringList stories;
    for (const Section& row : m_sections) {
        if (row.beam && !seen.contains(row.beam.get())) {
            seen.insert(row.beam.get());
            beams.push_back(row.beam);
            if (!stories.contains(row.beam->exported.story)) {
                stories.append(row.beam->exported.story);
            }
        }
    }
    return std::make_unique<DetailedBeams>(std::move(beams), std::move(stories),
                                           m_suggester.rules().face);
}

} // namespace ui
