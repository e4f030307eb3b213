// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/beam_rows.h"

#include "import/import_texts.h"
#include "sections/section_table.h"
#include "sections/section_texts.h"

#include <QHash>

#include <algorithm>
#include <cstddef>
#include <utility>

namespace ui {

namespace {

// Rebuilds whole beams from the flat list of table rows. beamKey names the beam a row belongs to,
// rowsOfBeams and rowsOfBeam gather the indices of rows with the same key, and beamOfRows turns
// one such group into the beam's data, its detailing choice and the row at each station. Rows that
// are incomplete or disagree do not stop the build: the reasons are collected in the beam's
// attention list. The indices are positions in the vector passed in, so they hold only while its
// rows keep their places.
constexpr double millimetresPerMetre = 1000.0;

std::size_t faceIndex(core::FaceSide face)
{
    return face == core::FaceSide::Top ? 0 : 1;
}

// The size all the beam's rows give, or nothing when one gives none or
// they differ.
std::optional<SectionSize> sizeOf(const std::vector<Section>& rows, const RowsOfBeam& beam,
                                  QStringList& reasons)
{
    std::optional<SectionSize> size;
    // Comparing with the size so far is enough, since the first difference returns: 300 x 500, 300
    // x 500, 300 x 600 ends at the third row with one reason added.
    for (const int row : beam.rows) {
        const Section& at = rows.at(static_cast<std::size_t>(row));
        if (!at.faceWidth.millimetres || !at.faceHeight.millimetres) {
            reasons.append(texts::beamRowsWithoutSize);
            return std::nullopt;
        }
        const SectionSize given{*at.faceWidth.millimetres, *at.faceHeight.millimetres};
        if (size && *size != given) {
            reasons.append(texts::beamSizesDiffer);
            return std::nullopt;
        }
        size = given;
    }
    return size;
}

// The shear envelope at every station, from the first row there that holds
// it; nothing when a station has none.
std::optional<std::array<LocationShear, core::stationCount>>
shearOf(const std::vector<Section>& rows, const BeamOfRows& beam)
{
    std::array<LocationShear, core::stationCount> shear{};
    for (std::size_t station = 0; station < core::stationCount; ++station) {
        std::optional<LocationShear> found;
        for (const auto& face : beam.rows) {
            // A top row without an envelope leaves found empty, so the bottom row at that station
            // is asked next. When both hold one, the top's is used.
            if (const std::optional<int> row = face.at(station); row && !found) {
                found = rows.at(static_cast<std::size_t>(*row)).place.shear;
            }
        }
        if (!found) {
            return std::nullopt;
        }
        shear.at(station) = *found;
    }
    return shear;
}

} // namespace

namespace {

QString beamKey(const QString& story, const QString& uniqueName, const QString& label)
{
    // The two control characters keep keys apart: in one story, a beam labelled B1 with no unique
    // name gets a different key from a beam whose unique name is B1.
    return story + QChar(u'\x1f') + (uniqueName.isEmpty() ? QChar(u'\x1e') + label : uniqueName);
}

} // namespace

QString beamKey(const SectionInput& row)
{
    // An imported row's key holds at least the separator, even when its story and names are blank,
    // so an empty key means a row that was not imported.
    return row.place.imported() ? beamKey(row.place.story, row.place.uniqueName, row.name)
                                : QString();
}

QString beamKey(const ExportedBeam& beam)
{
    return beamKey(beam.story, beam.uniqueName, beam.label);
}

std::vector<RowsOfBeam> rowsOfBeams(const std::vector<Section>& rows)
{
    std::vector<RowsOfBeam> beams;
    QHash<QString, std::size_t> byKey;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        QString key = beamKey(rows[row]);
        if (key.isEmpty()) {
            continue;
        }
        // A key not seen before yields beams.size(), which is the index the new beam gets when it
        // is pushed below.
        const std::size_t beam = byKey.value(key, beams.size());
        if (beam == beams.size()) {
            // The hash takes its copy of the key first, because the next line moves the key away.
            byKey.insert(key, beam);
            beams.push_back({std::move(key), {}});
        }
        beams.at(beam).rows.push_back(static_cast<int>(row));
    }
    return beams;
}

std::optional<RowsOfBeam> rowsOfBeam(const std::vector<Section>& rows, const QString& key)
{
    RowsOfBeam beam{key, {}};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (beamKey(rows[row]) == key) {
            beam.rows.push_back(static_cast<int>(row));
        }
    }
    return beam.rows.empty() ? std::nullopt : std::optional(std::move(beam));
}

core::FaceSide faceOf(const BeamPlace& place)
{
    // A place with no face counts as top.
    return place.face == BeamPlace::Face::Bottom ? core::FaceSide::Bottom : core::FaceSide::Top;
}

bool setInMainWindow(const SectionInput& row)
{
    // Being set by hand is not enough: a row that also holds continuous or extra bars still takes
    // part in its face's choice.
    return row.byHand && !row.continuous && !row.extra;
}

BeamOfRows beamOfRows(const std::vector<Section>& rows, const RowsOfBeam& beam)
{
    BeamOfRows made;
    ExportedBeam& exported = made.beam;
    // The group must hold at least one row. Story, names, section, length, materials and framing
    // come from this first row without comparing the others; only the size is compared, in sizeOf.
    const Section& first = rows.at(static_cast<std::size_t>(beam.rows.front()));
    exported.story = first.place.story;
    exported.label = first.name;
    exported.uniqueName = first.place.uniqueName;
    exported.section = first.place.section;
    exported.length = first.place.length;
    exported.concrete = first.concrete;
    exported.steel = first.steel;
    exported.framing = first.framing;

    // Top at 0 and bottom at 1, as faceIndex gives them. Each entry keeps its table index, so a
    // placed station leads back to its row.
    std::array<std::vector<LocatedRow>, 2> located;
    for (const int row : beam.rows) {
        const Section& at = rows.at(static_cast<std::size_t>(row));
        located.at(faceIndex(faceOf(at.place)))
            .push_back({at.place.location, static_cast<std::size_t>(row)});
        exported.shearProblems.append(at.place.shearProblems);
    }
    exported.shearProblems.removeDuplicates();
    for (const core::FaceSide face : {core::FaceSide::Top, core::FaceSide::Bottom}) {
        const std::size_t index = faceIndex(face);
        const PlacedStations placed = placedStations(located.at(index), texts::sectionsTable);
        exported.attention.append(placed.reasons);
        for (std::size_t station = 0; station < core::stationCount; ++station) {
            const std::optional<std::size_t> row = placed.rows.at(station);
            // The station keeps its default demand and an empty row index.
            if (!row) {
                continue;
            }
            made.rows.at(index).at(station) = static_cast<int>(*row);
            const Section& at = rows.at(*row);
            (face == core::FaceSide::Top ? made.choice.top : made.choice.bottom)
                .extras.at(station) = at.extra;
            core::StationDemand& demand = exported.stations.at(station);
            // Zero is a valid demand. A missing, negative or NaN area fails this test and is
            // reported with the text typed.
            if (at.required && *at.required >= 0.0) {
                (face == core::FaceSide::Top ? demand.top : demand.bottom) = *at.required;
            } else {
                exported.attention.append(
                    unreadCell(face == core::FaceSide::Top ? texts::topArea : texts::bottomArea,
                               station, at.area.trimmed()));
            }
        }
        // The face's choice is its first row's: its rows are changed
        // together, all but those whose bars the main window set.
        const std::vector<LocatedRow>& faceRows = located.at(index);
        const auto chooses = std::find_if(faceRows.begin(), faceRows.end(), [&](const auto& at) {
            return !setInMainWindow(rows.at(at.row));
        });
        // When the main window set every row of the face, or it has no rows, the choice keeps its
        // default rank and continuous bars.
        if (chooses != faceRows.end()) {
            const Section& at = rows.at(chooses->row);
            core::FaceChoice& choice =
                face == core::FaceSide::Top ? made.choice.top : made.choice.bottom;
            choice.rank = at.rank;
            choice.continuous = at.continuous;
        }
    }
    exported.attention.removeDuplicates();
    // One station without an envelope leaves shearKnown unset and all the shear demands at their
    // defaults.
    if (const auto shear = shearOf(rows, made)) {
        exported.shearKnown = true;
        for (std::size_t station = 0; station < core::stationCount; ++station) {
            core::StationDemand& demand = exported.stations.at(station);
            demand.shear = shear->at(station).shear;
            demand.torsionShear = shear->at(station).torsionShear;
            demand.torsionLongitudinal = shear->at(station).torsionLongitudinal;
        }
    }
    exported.attention.append(exported.shearProblems);
    exported.size = sizeOf(rows, beam, exported.attention);
    // The comparisons are negated so that a NaN length is refused too. The length is in metres and
    // the limit in millimetres: 6.5 is compared as 6500.
    if (!exported.length || !(*exported.length > 0.0) ||
        !(*exported.length * millimetresPerMetre <= core::largestBeamSize)) {
        exported.attention.append(texts::beamWithoutLength);
    }
    return made;
}

} // namespace ui
