// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/exported_beams.h"

#include "import/beam_design_export.h"
#include "import/import_texts.h"
#include "import/table_columns.h"

#include <QHash>

#include <algorithm>
#include <tuple>
#include <utility>

namespace ui {

namespace {

using core::StationDemand;

// Turns flexure rows, and shear rows when a shear table is given, into beams with a demand at each
// station. exportedBeams drives the work: the flexure rows are grouped into beams, the shear rows
// are matched to those beams, and readFlexure and readShear then place each beam's rows through
// placedStations before reading cells. What cannot be read does not stop the import but gathers as
// sentences in the beam's attention, and demandOf gives a demand only while that list is empty.
// Rows travel as indexes, so the locations and the table must stay unchanged until exportedBeams
// returns.
constexpr QLatin1StringView shearTable("Concrete Beam Shear Envelope");

// The envelope's columns as the program's versions head them.
constexpr std::array<QLatin1StringView, 3> shearColumns{
    QLatin1StringView("VRebar"), QLatin1StringView("VRebar (Av/s)"), QLatin1StringView("Av/s")};
// findFirst tries these in the order written, so an earlier spelling wins when a table has more
// than one of them.
constexpr std::array<QLatin1StringView, 3> torsionShearColumns{
    QLatin1StringView("TTrnRebar"), QLatin1StringView("TTrnRebar (At/s)"),
    QLatin1StringView("At/s")};
constexpr std::array<QLatin1StringView, 3> torsionLongitudinalColumns{
    QLatin1StringView("TLngRebar"), QLatin1StringView("TLngRebar (Al)"), QLatin1StringView("Al")};
// The index in this array is the station number everywhere here, so its order must match the texts
// in stationTexts.
constexpr std::array<QLatin1StringView, core::stationCount> stationNames{
    QLatin1StringView("End-I"), QLatin1StringView("Middle"), QLatin1StringView("End-J")};

// Av/s and At/s are kept to 0.000001 mm²/mm (0.001 mm²/m); Al, as the
// areas are, to 0.01 mm².
constexpr double shearDigits = 1e6;
constexpr double squareMillimetreDigits = 100.0;
constexpr double squareMillimetresPerSquareCentimetre = 100.0;
constexpr double millimetresPerMetre = 1000.0;

// Holds addresses of the shared texts rather than copies, in station order, so that a station
// number picks its wording directly.
const std::array<const QString*, core::stationCount>& stationTexts()
{
    static const std::array<const QString*, core::stationCount> texts{
        &texts::startLocation, &texts::middleLocation, &texts::endLocation};
    return texts;
}

const QString& stationText(std::size_t station)
{
    return *stationTexts().at(station);
}

// Both sides go through headerKey, so case and spaces do not matter: "END - I" and "End-I" both
// become "end-i" and give station 0.
std::optional<std::size_t> stationNamed(const QString& location)
{
    const QString key = headerKey(location);
    for (std::size_t station = 0; station < stationNames.size(); ++station) {
        if (key == headerKey(stationNames.at(station))) {
            return station;
        }
    }
    return std::nullopt;
}

} // namespace

// Locations that are all numbers are distances along the beam, whose
// order gives the stations; other locations are known by their names.
PlacedStations placedStations(const std::vector<LocatedRow>& rows, const QString& table)
{
    PlacedStations placed;
    std::vector<std::pair<double, std::size_t>> distances;
    for (const LocatedRow& at : rows) {
        // Every location is tried as a number first, since the distance rule holds only when all
        // of them are numbers. In a mix such as "0.3", "Middle", "End-J", the "0.3" falls through
        // to the names below and is reported as unknown.
        if (const std::optional<double> distance = numberOf({at.location, false})) {
            distances.emplace_back(*distance, at.row);
        }
    }
    // The check for empty rows matters: zero distances would equal zero rows and be reported as
    // badly spaced, whereas a beam without rows should get a missing reason for each station.
    if (!rows.empty() && distances.size() == rows.size()) {
        // Pairs sort by distance and carry their row along, so the table's own order has no
        // effect: 5.7, 0.3 and 3.0 put the second row at End-I, the third at Middle and the first
        // at End-J. Sorting also brings equal distances together, which adjacent_find needs.
        std::sort(distances.begin(), distances.end());
        const bool apart = std::adjacent_find(distances.begin(), distances.end(),
                                              [](const auto& a, const auto& b) {
                                                  return a.first == b.first;
                                              }) == distances.end();
        if (distances.size() != core::stationCount || !apart) {
            placed.reasons.append(texts::beamDistancesUnplaced.arg(table));
            return placed;
        }
        for (std::size_t station = 0; station < core::stationCount; ++station) {
            placed.rows.at(station) = distances.at(station).second;
        }
        return placed;
    }
    // The first row named for a station keeps it and later ones only set this flag, so three rows
    // at one station still give a single reason. The row stays placed, and its cells are read
    // although the beam already needs attention.
    std::array<bool, core::stationCount> twice{};
    for (const LocatedRow& at : rows) {
        const std::optional<std::size_t> station = stationNamed(at.location);
        if (!station) {
            placed.reasons.append(texts::beamLocationUnknown.arg(at.location, table));
        } else if (placed.rows.at(*station)) {
            twice.at(*station) = true;
        } else {
            placed.rows.at(*station) = at.row;
        }
    }
    for (std::size_t station = 0; station < core::stationCount; ++station) {
        if (!placed.rows.at(station)) {
            placed.reasons.append(texts::beamLocationMissing.arg(stationText(station), table));
        } else if (twice.at(station)) {
            placed.reasons.append(texts::beamLocationTwice.arg(stationText(station), table));
        }
    }
    return placed;
}

QString unreadCell(const QString& quantity, std::size_t station, const QString& text)
{
    return text.isEmpty() ? texts::beamCellEmpty.arg(quantity, stationText(station))
                          : texts::beamCellUnread.arg(quantity, stationText(station), text);
}

namespace {

// A demand is a number from zero up: a negative one is no steel a beam asks for.
std::optional<double> demandIn(const std::optional<double>& value)
{
    // Written as a test for zero or more, so a NaN fails it just as a negative number does.
    return value && *value >= 0.0 ? value : std::nullopt;
}

// How many mm²/mm one of a unit of area per length is ("mm²/m", "in²/ft"),
// or nothing.
std::optional<double> squareMillimetresPerMillimetre(const QString& unit)
{
    // Splits at the last slash and converts each side by itself. For "mm²/m" that is 0.01 * 100 /
    // (1 * 1000) = 0.001, and for "cm²/m" it is 1 * 100 / 1000 = 0.1. A side that is not a known
    // unit makes the whole unit unreadable.
    const qsizetype slash = unit.lastIndexOf(u'/');
    if (slash < 0) {
        return std::nullopt;
    }
    const std::optional<double> area = squareCentimetresPer(unit.first(slash));
    const std::optional<double> length = metresPer(unit.sliced(slash + 1));
    if (!area || !length) {
        return std::nullopt;
    }
    return *area * squareMillimetresPerSquareCentimetre / (*length * millimetresPerMetre);
}

// A quantity of the shear envelope: its column, how much of the beam's
// unit one of the table's is, and its bound and digits there.
struct ShearColumn {
    // Points at one of the static names below, which outlive every ShearColumn; a pointer to a
    // temporary string would dangle.
    const QString* name = nullptr;
    // A pointer to member lets one loop read, store and clear all three quantities.
    double StationDemand::*member = nullptr;
    int column = -1;
    double perUnit = 1.0;
    // Compared after conversion, so it is in the beam's unit and not the table's.
    double largest = 0.0;
    double digits = 1.0;
};

// The name is a function's static so that it has a lasting address for ShearColumn to keep.
const QString& shearName()
{
    static const QString name = QStringLiteral("Av/s");
    return name;
}

const QString& torsionShearName()
{
    static const QString name = QStringLiteral("At/s");
    return name;
}

const QString& torsionLongitudinalName()
{
    static const QString name = QStringLiteral("Al");
    return name;
}

// The shear envelope's columns, or why they cannot be read: a reason every
// beam then has.
struct ShearColumns {
    int story = -1;
    int label = -1;
    int unique = -1;
    int location = -1;
    std::array<ShearColumn, 3> quantities{};
    QStringList problems;
};

// Looks up the columns and units once for the whole table. All problems are collected rather than
// stopping at the first, and the columns are fit for reading cells only while that list is empty,
// which readShear checks first.
ShearColumns shearColumnsOf(const ExportTable& table)
{
    ShearColumns read;
    const Columns columns(table);
    read.story = columns.find(QStringLiteral("Story"));
    read.label = columns.find(QStringLiteral("Label"));
    read.unique = columns.find(QStringLiteral("UniqueName"));
    read.location = columns.find(QStringLiteral("Location"));
    // UniqueName is left out on purpose of the required columns: without it textOf gives an empty
    // name and rows are matched by story and label.
    for (const auto& [column, header] : {std::pair{read.story, QStringLiteral("Story")},
                                         std::pair{read.label, QStringLiteral("Label")},
                                         std::pair{read.location, QStringLiteral("Location")}}) {
        if (column < 0) {
            read.problems.append(texts::exportNoColumn.arg(table.name, header));
        }
    }
    read.quantities = {
        ShearColumn{&shearName(), &StationDemand::shear, columns.findFirst(shearColumns), 1.0,
                    largestExportedShear, shearDigits},
        ShearColumn{&torsionShearName(), &StationDemand::torsionShear,
                    columns.findFirst(torsionShearColumns), 1.0, largestExportedShear, shearDigits},
        ShearColumn{&torsionLongitudinalName(), &StationDemand::torsionLongitudinal,
                    columns.findFirst(torsionLongitudinalColumns), 1.0,
                    largestExportedArea * squareMillimetresPerSquareCentimetre,
                    squareMillimetreDigits}};
    // A table too short to have a units row gets an empty one, so each quantity's unit reads as
    // empty and becomes a reason instead of an out-of-range access.
    const SheetRow units = table.rows.size() > unitsRow ? table.rows.at(unitsRow) : SheetRow{};
    for (ShearColumn& quantity : read.quantities) {
        if (quantity.column < 0) {
            read.problems.append(texts::exportNoColumn.arg(table.name, *quantity.name));
            continue;
        }
        const QString unit = textOf(units, quantity.column);
        // Al is a plain area while the other two are areas per length, which decides both the
        // parser and the wording of the reason. An Al unit is first read in cm² and then taken to
        // mm²: "in²" gives 6.4516 * 100 = 645.16.
        const bool perLength = quantity.member != &StationDemand::torsionLongitudinal;
        std::optional<double> perUnit =
            perLength ? squareMillimetresPerMillimetre(unit) : squareCentimetresPer(unit);
        if (perUnit && !perLength) {
            *perUnit *= squareMillimetresPerSquareCentimetre;
        }
        if (!perUnit) {
            read.problems.append((perLength ? texts::exportBadShearUnits : texts::exportBadUnits)
                                     .arg(unit, table.name));
            continue;
        }
        quantity.perUnit = *perUnit;
    }
    return read;
}

// The line break keeps the two parts apart: without it, story "1" with label "2B" and story "12"
// with label "B" would share the key "12B".
QString beamKey(const QString& story, const QString& label)
{
    return story + u'\n' + label;
}

// The beams as the locations first name them, each with its locations'
// places among them.
struct Grouped {
    std::vector<ExportedBeam> beams;
    std::vector<std::vector<LocatedRow>> flexureRows;
    QHash<QString, std::size_t> byUniqueName;
    QHash<QString, std::size_t> byStoryAndLabel; // the first beam of each, unique name or none

    // The beam a row of another table belongs to, or nothing.
    [[nodiscard]] std::optional<std::size_t> find(const QString& story, const QString& label,
                                                  const QString& uniqueName) const
    {
        // A unique name decides when it is known. One that is empty or matches no beam falls back
        // to story and label, where the first beam seen under that pair is the answer.
        if (const auto found = byUniqueName.constFind(uniqueName);
            !uniqueName.isEmpty() && found != byUniqueName.constEnd()) {
            return *found;
        }
        const auto found = byStoryAndLabel.constFind(beamKey(story, label));
        return found != byStoryAndLabel.constEnd() ? std::optional(*found) : std::nullopt;
    }
};

// Takes the beam's properties from its first location only; later rows of the same beam add their
// place in the table and nothing else.
ExportedBeam beamAt(const ExportedLocation& at)
{
    ExportedBeam beam;
    beam.story = at.story;
    beam.label = at.label;
    beam.uniqueName = at.uniqueName;
    beam.section = at.section;
    beam.size = sectionSize(at.section);
    beam.length = at.length;
    beam.concrete = at.concrete;
    beam.steel = at.steel;
    beam.framing = at.framing;
    return beam;
}

// Gives each new beam the next index and keeps beams and flexureRows parallel, one entry in each
// per beam. Rows with unique names "12", "12", "15" get the indexes 0, 0, 1.
Grouped grouped(const std::vector<ExportedLocation>& locations)
{
    Grouped grouped;
    // Beams without a unique name are told apart by story and label alone.
    QHash<QString, std::size_t> withoutUniqueName;
    for (std::size_t row = 0; row < locations.size(); ++row) {
        const ExportedLocation& at = locations.at(row);
        const QString key = beamKey(at.story, at.label);
        QHash<QString, std::size_t>& byKey =
            at.uniqueName.isEmpty() ? withoutUniqueName : grouped.byUniqueName;
        const QString& groupKey = at.uniqueName.isEmpty() ? key : at.uniqueName;
        // The current size stands for "not seen yet": no stored index can equal it, and it is the
        // index the new beam gets when pushed below. The push must therefore stay within the
        // branch that inserts the key.
        std::size_t beam = byKey.value(groupKey, grouped.beams.size());
        if (beam == grouped.beams.size()) {
            byKey.insert(groupKey, beam);
            // Only the first beam under a story and label is kept, so a later one with another
            // unique name does not take over the fallback.
            if (!grouped.byStoryAndLabel.contains(key)) {
                grouped.byStoryAndLabel.insert(key, beam);
            }
            grouped.beams.push_back(beamAt(at));
            grouped.flexureRows.emplace_back();
        }
        grouped.flexureRows.at(beam).push_back({at.location, row});
    }
    return grouped;
}

// Reads whichever stations were placed even when others failed, so the user sees every unreadable
// cell at once. A station without a row is skipped, as placedStations has already given its
// reason.
void readFlexure(ExportedBeam& beam, const std::vector<LocatedRow>& rows,
                 const std::vector<ExportedLocation>& locations, const QString& table)
{
    const PlacedStations at = placedStations(rows, table);
    beam.attention.append(at.reasons);
    for (std::size_t station = 0; station < core::stationCount; ++station) {
        const std::optional<std::size_t> row = at.rows.at(station);
        beam.locations.at(station) = row;
        if (!row) {
            continue;
        }
        const ExportedLocation& location = locations.at(*row);
        StationDemand& demand = beam.stations.at(station);
        for (const auto& [area, quantity, member] :
             {std::tuple{&location.top, &texts::topArea, &StationDemand::top},
              std::tuple{&location.bottom, &texts::bottomArea, &StationDemand::bottom}}) {
            // The area was converted to cm² before it came here; what remains is to refuse a
            // missing or negative value and quote the cell's text.
            if (const std::optional<double> value = demandIn(area->squareCentimetres)) {
                demand.*member = *value;
            } else {
                beam.attention.append(unreadCell(*quantity, station, area->text));
            }
        }
    }
}

// Shear is taken whole or not at all: one unplaced station or unread cell leaves shearKnown false.
// It must run once per beam, since it appends the beam's whole shearProblems list to attention.
void readShear(ExportedBeam& beam, const std::vector<LocatedRow>& rows, const ExportTable& table,
               const ShearColumns& columns)
{
    // The columns are at fault for the whole table, so every beam gets the same reasons and no
    // cell is touched. Past this point each quantity has a column and a unit.
    if (!columns.problems.isEmpty()) {
        beam.shearProblems.append(columns.problems);
        beam.attention.append(columns.problems);
        return;
    }
    const PlacedStations at = placedStations(rows, table.name);
    beam.shearProblems.append(at.reasons);
    bool read = at.reasons.isEmpty();
    for (std::size_t station = 0; station < core::stationCount; ++station) {
        const std::optional<std::size_t> row = at.rows.at(station);
        if (!row) {
            continue;
        }
        const SheetRow& cells = table.rows.at(*row);
        for (const ShearColumn& quantity : columns.quantities) {
            const SheetCell& cell = cellOf(cells, quantity.column);
            const std::optional<double> number = numberOf(cell);
            // The number is converted and bounded first, then checked for sign. With "mm²/m", 786
            // becomes 786 * 0.001 = 0.786 mm²/mm; text such as "o/s" has no number and goes to the
            // reason below.
            if (const std::optional<double> value =
                    demandIn(number ? convertedWithin(*number, quantity.perUnit, quantity.largest,
                                                      quantity.digits)
                                    : std::nullopt)) {
                beam.stations.at(station).*quantity.member = *value;
            } else {
                beam.shearProblems.append(unreadCell(*quantity.name, station, cell.text.trimmed()));
                read = false;
            }
        }
    }
    beam.attention.append(beam.shearProblems);
    beam.shearKnown = read;
    // Clears what was read before the failure, so that a partly read envelope cannot pass for a
    // real demand at some stations.
    if (!read) {
        for (StationDemand& demand : beam.stations) {
            for (const ShearColumn& quantity : columns.quantities) {
                demand.*quantity.member = 0.0;
            }
        }
    }
}

} // namespace

bool isShearTable(const QString& name)
{
    // Matches the start of the name only, so a design code after it does not matter.
    return name.startsWith(shearTable, Qt::CaseInsensitive);
}

// Grouping comes first, because the shear rows can only be matched to beams that the flexure
// locations have named. Without a shear table, shearKnown stays false but no reason is added, so
// such a beam can still give a demand.
std::vector<ExportedBeam> exportedBeams(const std::vector<ExportedLocation>& locations,
                                        const QString& flexure, const ExportTable* shear)
{
    Grouped beams = grouped(locations);
    std::vector<std::vector<LocatedRow>> shearRows(beams.beams.size());
    ShearColumns columns;
    if (shear != nullptr) {
        columns = shearColumnsOf(*shear);
        for (std::size_t row = firstDataRow; row < shear->rows.size(); ++row) {
            const SheetRow& cells = shear->rows.at(row);
            if (isBlank(cells)) {
                continue;
            }
            // A shear row that matches no beam is passed over. The row kept is its index in the
            // whole table, headings included, as readShear looks it up there.
            if (const std::optional<std::size_t> beam =
                    beams.find(textOf(cells, columns.story), textOf(cells, columns.label),
                               textOf(cells, columns.unique))) {
                shearRows.at(*beam).push_back({textOf(cells, columns.location), row});
            }
        }
    }
    for (std::size_t index = 0; index < beams.beams.size(); ++index) {
        ExportedBeam& beam = beams.beams.at(index);
        readFlexure(beam, beams.flexureRows.at(index), locations, flexure);
        if (shear != nullptr) {
            readShear(beam, shearRows.at(index), *shear, columns);
        }
        if (!beam.size) {
            beam.attention.append(texts::beamWithoutSize.arg(beam.section));
        }
        // The comparisons are negated so that a NaN length fails them too. The bound is in
        // millimetres: a length of 6 m is compared as 6000.
        if (!beam.length || !(*beam.length > 0.0) ||
            !(*beam.length * millimetresPerMetre <= core::largestBeamSize)) {
            beam.attention.append(texts::beamWithoutLength);
        }
    }
    // A member of a local object is not moved by a plain return, so without std::move the whole
    // list would be copied.
    return std::move(beams.beams);
}

// Each material and the framing falls back on its own, so a beam may keep its concrete and take
// the given steel. shearKnown is not consulted here: a caller that must tell unknown shear from
// zero has to read it from the beam.
std::optional<core::BeamDemand> demandOf(const ExportedBeam& beam, const core::Materials& otherwise,
                                         core::Framing framingOtherwise)
{
    // Size and length are tested as well as the reasons because they are dereferenced below, and a
    // beam not built by exportedBeams could lack them without a reason.
    if (beam.needsAttention() || !beam.size || !beam.length) {
        return std::nullopt;
    }
    core::BeamDemand demand;
    demand.width = beam.size->width;
    demand.height = beam.size->height;
    demand.length = *beam.length * millimetresPerMetre;
    demand.materials = {beam.concrete.value_or(otherwise.concrete),
                        beam.steel.value_or(otherwise.steel)};
    demand.framing = beam.framing.value_or(framingOtherwise);
    demand.stations = beam.stations;
    return demand;
}

} // namespace ui
