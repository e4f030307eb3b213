// SPDX-License-Identifier: GPL-3.0-or-later
// The beams an export's flexure locations make: grouped by unique name or
// by story and label, their stations placed by their locations' names or
// distances, joined with the shear envelope and the frame's lengths, and
// the reasons a beam is not detailed.
#include "import/beam_design_export.h"
#include "import/exported_beams.h"
#include "import/import_texts.h"
#include "support/export_workbook.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>

using exported::Row;
using exported::Sheet;
using ui::ExportedBeam;

namespace {

// One location of a beam as its export's tables give it: As top and bottom
// in mm², Av/s and At/s in the shear envelope's unit, Al in its own.
struct StationCells {
    // Holds either a name such as End-I, Middle or End-J, or a distance written as text such as
    // "3.25"; the cases below use both forms.
    QString location;
    // The amounts are variants, not doubles, so that a case can put text such as "o/s" in a cell
    // or leave it empty with an invalid QVariant.
    QVariant top;
    QVariant bottom;
    QVariant shear;
    QVariant torsionShear;
    QVariant torsionLongitudinal;
};

// One beam with its stations in the order their rows are written. An empty unique name leaves only
// story and label to tell the beam by, and the section's name carries the size and, where it has
// one, the concrete grade.
struct BeamCells {
    QString story;
    QString label;
    QString unique;
    QString section;
    std::vector<StationCells> stations;
    QVariant length; // m, in the frame assignments; nothing for none
};

// An export of beams: the shear envelope in its units or none; the
// flexure rows beam by beam, or location by location across the beams;
// the sheets in version 21's order, or another.
struct ExportCells {
    // Must hold at least one beam: sheetsOf() dereferences the largest element of this list
    // without checking for the end.
    std::vector<BeamCells> beams;
    bool shear = true;
    // Stands for both Av/s and At/s, so one unit that cannot be read spoils two columns.
    QString perLength = QStringLiteral("mm²/m");
    QString longitudinal = QStringLiteral("mm²");
    bool acrossBeams = false;
    bool reordered = false;
    // Changes to the sheets as made, the flexure's, the shear envelope's.
    std::function<void(std::vector<Row>&)> flexure = nullptr;
    // Runs on the shear rows even when shear is false, but then has no effect, as the sheet is not
    // added.
    std::function<void(std::vector<Row>&)> shearRows = nullptr;
};

// The name is the source of three values givesDemands() expects: width 400, height 600 and, from
// C45, concrete 45.
const QString wide = QStringLiteral("B400X600-C45/55");

// Story2's B1 (unique name 101) with torsion, Story2's B2 (102), and
// Story1's B1 without a unique name.
std::vector<BeamCells> floorBeams()
{
    // Areas are in mm² and the per-length values in mm²/m, so 786.0 is expected back as 7.86 cm²
    // and 523.6 as 0.5236 mm²/mm. The label B1 is on two stories on purpose: the label alone must
    // not join beams.
    return {
        {u"Story2"_qs,
         u"B1"_qs,
         u"101"_qs,
         wide,
         {{u"End-I"_qs, 786.0, 402.0, 523.6, 120.0, 850.0},
          {u"Middle"_qs, 250.0, 911.5, 300.0, 0.0, 0.0},
          {u"End-J"_qs, 800.0, 402.0, 540.2, 130.5, 900.0}},
         6.5},
        {u"Story2"_qs,
         u"B2"_qs,
         u"102"_qs,
         wide,
         {{u"End-I"_qs, 500.0, 300.0, 400.0, 0.0, 0.0},
          {u"Middle"_qs, 200.0, 600.0, 250.0, 0.0, 0.0},
          {u"End-J"_qs, 520.0, 300.0, 410.0, 0.0, 0.0}},
         5.0},
        {u"Story1"_qs,
         u"B1"_qs,
         QString(),
         u"B40X60"_qs,
         {{u"End-I"_qs, 310.0, 200.0, 350.0, 10.0, 100.0},
          {u"Middle"_qs, 150.0, 420.0, 200.0, 0.0, 0.0},
          {u"End-J"_qs, 330.0, 210.0, 360.0, 10.0, 100.0}},
         4.25},
    };
}

// Builds the tables in memory first, lets the case's callbacks alter the finished rows, and only
// then puts them into sheets. Callbacks therefore see every row, title, headers and units
// included.
std::vector<Sheet> sheetsOf(const ExportCells& cells)
{
    // Each table starts with title, headers and units, at indices 0, 1 and 2. Data begins at index
    // 3, which renameHeader() and the cases that erase or extend rows count on.
    std::vector<Row> flexure{exported::flexureTitle(), exported::flexureHeaders(),
                             exported::flexureUnits()};
    std::vector<Row> shear{exported::shearTitle(), exported::shearHeaders(),
                           exported::shearUnits(cells.perLength, cells.longitudinal)};
    std::vector<Row> lengths{{u"TABLE:  Frame Assignments - Summary"_qs},
                             {u"Story"_qs, u"Label"_qs, u"UniqueName"_qs, u"Length"_qs},
                             {QVariant(), QVariant(), QVariant(), u"m"_qs}};
    // Beams may differ in their number of stations once a case has removed one, so the loops run
    // to the longest and skip what a shorter beam has not.
    const std::size_t most =
        std::max_element(cells.beams.begin(), cells.beams.end(), [](const auto& a, const auto& b) {
            return a.stations.size() < b.stations.size();
        })->stations.size();
    // Beam by beam, or each station's place across the beams.
    const std::size_t outer = cells.acrossBeams ? most : cells.beams.size();
    // With three beams of three stations, the default order writes B1's three rows first; across
    // the beams it writes all the End-I rows, then all the Middle rows, then all the End-J rows.
    const std::size_t inner = cells.acrossBeams ? cells.beams.size() : most;
    for (std::size_t first = 0; first < outer; ++first) {
        for (std::size_t second = 0; second < inner; ++second) {
            // The two counters trade roles with the order: whichever runs over the beams picks the
            // beam, the other the station.
            const BeamCells& beam = cells.beams.at(cells.acrossBeams ? second : first);
            const std::size_t at = cells.acrossBeams ? first : second;
            // Reached when a station was popped: the beam then has two, while the others still
            // carry the loop to a third.
            if (at >= beam.stations.size()) {
                continue;
            }
            const StationCells& station = beam.stations.at(at);
            // Both tables get their row in the same pass, so a changed location name or a missing
            // station shows up in the flexure and the shear envelope alike. Cases with such a
            // change expect one message for each table.
            flexure.push_back(exported::location(beam.story, beam.label, beam.unique, beam.section,
                                                 station.location, station.top, station.bottom));
            shear.push_back(exported::shearLocation(
                beam.story, beam.label, beam.unique, beam.section, station.location, station.shear,
                station.torsionShear, station.torsionLongitudinal));
        }
    }
    for (const BeamCells& beam : cells.beams) {
        // An invalid length gives no row at all, not a row with an empty cell.
        if (beam.length.isValid()) {
            lengths.push_back({beam.story, beam.label, beam.unique, beam.length});
        }
    }
    // Applied after the last row is written, so that a callback's indices refer to the complete
    // table.
    if (cells.flexure) {
        cells.flexure(flexure);
    }
    if (cells.shearRows) {
        cells.shearRows(shear);
    }
    // The order matters to givesDemands_data(), which erases index 1, the frame assignments, and
    // then finds the flexure at index 1.
    std::vector<Sheet> sheets{exported::programControl(),
                              {u"Frame Assigns - Summary"_qs, lengths},
                              {u"Conc Bm Flx Env - ACI 318-19"_qs, flexure}};
    if (cells.shear) {
        sheets.push_back({u"Conc Bm Shr Env - ACI 318-19"_qs, shear});
    }
    // Reversing puts the shear envelope before the flexure and the frame assignments after it, so
    // a reader that joined tables in the order met would lose values.
    if (cells.reordered) {
        std::reverse(sheets.begin(), sheets.end());
    }
    return sheets;
}

// Each call starts from a fresh floor, so a change made for one case cannot reach another.
ExportCells floorExport(const std::function<void(ExportCells&)>& change = nullptr)
{
    ExportCells cells{floorBeams()};
    if (change) {
        change(cells);
    }
    return cells;
}

QByteArray workbookOf(const ExportCells& cells)
{
    return exported::workbook(sheetsOf(cells));
}

// A station's demand as the test lists it: As top and bottom (cm²), Av/s
// and At/s (mm²/mm), Al (mm²); a beam's three one after another.
using Demands = QList<double>;

// Flattens the stations to five values each, in a fixed order: the value at index i belongs to
// station i / 5 and field i % 5. Index 6, for example, is the bottom area at the middle, 9.115 in
// the first beam.
Demands demandsOf(const ExportedBeam& beam)
{
    Demands demands;
    for (const core::StationDemand& at : beam.stations) {
        demands << at.top << at.bottom << at.shear << at.torsionShear << at.torsionLongitudinal;
    }
    return demands;
}

// Story2's B1 as the floor's export gives it.
const Demands firstBeam{7.86, 4.02, 0.5236, 0.12, 850.0,  2.5,    9.115, 0.3,
                        0.0,  0.0,  8.0,    4.02, 0.5402, 0.1305, 900.0};
// The same without its shear.
const Demands firstBeamWithoutShear{7.86, 4.02, 0, 0, 0, 2.5, 9.115, 0, 0, 0, 8.0, 4.02, 0, 0, 0};

// The tables' full names, as the expected messages quote them; the sheets' own names are the
// shorter "Conc Bm Flx Env" and "Conc Bm Shr Env" forms.
const QString flexureTable = QStringLiteral("Concrete Beam Flexure Envelope - ACI 318-19");
const QString shearTable = QStringLiteral("Concrete Beam Shear Envelope - ACI 318-19");

// Renames a header of a table's rows.
void renameHeader(std::vector<Row>& rows, const QString& from, const QString& to)
{
    Row& headers = rows.at(1);
    // The header must be present under exactly this text: indexOf() gives -1 for one that is not,
    // which is no valid index.
    headers[headers.indexOf(from)] = to;
}

} // namespace

// Qt Test runs the private slots; makesBeams() and givesDemands() run once for each row their
// _data slot adds, keepsTheRows() just once.
class ExportedBeamsTest : public QObject {
    Q_OBJECT

private slots:
    void makesBeams_data();
    void makesBeams();
    void keepsTheRows();
    void givesDemands_data();
    void givesDemands();
};

void ExportedBeamsTest::makesBeams_data()
{
    // The columns are matched to QFETCH by name and type, but each row streams its values by
    // position, so the row helper below must follow this order.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("beams");
    QTest::addColumn<int>("beam"); // the one checked
    QTest::addColumn<QString>("story");
    QTest::addColumn<QString>("label");
    QTest::addColumn<Demands>("demands");
    QTest::addColumn<bool>("shearKnown");
    QTest::addColumn<double>("length"); // m; 0 for none
    QTest::addColumn<QStringList>("attention");

    using namespace ui::texts;
    // Fixes what the cases share: three beams are always expected, and the story follows from the
    // index, since only beam 2 stands on Story1. A case that damages a beam must still leave it in
    // the list, with its reasons in attention.
    const auto row = [](const char* name, const ExportCells& cells, int beam, const QString& label,
                        const Demands& demands, const QStringList& attention,
                        bool shearKnown = true, double length = 6.5) {
        QTest::newRow(name) << workbookOf(cells) << 3 << beam
                            << (beam == 2 ? u"Story1"_qs : u"Story2"_qs) << label << demands
                            << shearKnown << length << attention;
    };
    // The baseline: most later cases disturb the same first beam and expect either these demands
    // unchanged or a stated part of them.
    row("grouped by unique name, stations in order", floorExport(), 0, u"B1"_qs, firstBeam, {});
    row("rows of the beams interleaved",
        floorExport([](ExportCells& cells) { cells.acrossBeams = true; }), 0, u"B1"_qs, firstBeam,
        {});
    // Beam 2 shares its label with beam 0 and has no unique name, so it comes out right only if
    // the story is part of the key. Its 310 mm² becomes 3.1 cm² and its 350 mm²/m becomes 0.35
    // mm²/mm.
    row("by story and label without a unique name", floorExport(), 2, u"B1"_qs,
        {3.1, 2.0, 0.35, 0.01, 100.0, 1.5, 4.2, 0.2, 0, 0, 3.3, 2.1, 0.36, 0.01, 100.0}, {}, true,
        4.25);
    // Reversing gives End-J, Middle, End-I and the swap then Middle, End-J, End-I, so no station
    // is left at its usual place in the rows.
    row("locations out of order", floorExport([](ExportCells& cells) {
            std::reverse(cells.beams.front().stations.begin(), cells.beams.front().stations.end());
            std::swap(cells.beams.front().stations.at(0), cells.beams.front().stations.at(1));
        }),
        0, u"B1"_qs, firstBeam, {});
    row("sheets reordered, the shear envelope first",
        floorExport([](ExportCells& cells) { cells.reordered = true; }), 0, u"B1"_qs, firstBeam,
        {});
    // Case and blanks around the hyphen must not count when a location's name is matched.
    row("locations in other case and blanks", floorExport([](ExportCells& cells) {
            cells.beams.front().stations.at(0).location = u"end-i"_qs;
            cells.beams.front().stations.at(2).location = u"END - J"_qs;
        }),
        0, u"B1"_qs, firstBeam, {});
    // Distances along the beam: the least is End-I, the largest End-J.
    row("locations as distances", floorExport([](ExportCells& cells) {
            std::vector<StationCells>& stations = cells.beams.front().stations;
            // The ends are neither at 0 nor at the beam's full 6.5 m, so the stations can only be
            // placed by rank among the distances.
            stations.at(0).location = u"0.2"_qs;
            stations.at(1).location = u"3.25"_qs;
            stations.at(2).location = u"6.3"_qs;
            // Writes the rows as 6.3, 3.25, 0.2. Each location moves with its own values, so 786
            // mm² still belongs to the least distance and the expected demands stay the same.
            std::swap(stations.at(0), stations.at(2));
        }),
        0, u"B1"_qs, firstBeam, {});
    // With 0, 3.25 and 3.25 there is no telling which row is the middle and which the end, so no
    // station is filled, not even the clear one at 0. Demands(15, 0.0) needs its parentheses:
    // braces would make a list of the two numbers.
    row("two locations at one distance", floorExport([](ExportCells& cells) {
            std::vector<StationCells>& stations = cells.beams.front().stations;
            stations.at(0).location = u"0"_qs;
            stations.at(1).location = u"3.25"_qs;
            stations.at(2).location = u"3.25"_qs;
        }),
        0, u"B1"_qs, Demands(15, 0.0),
        {beamDistancesUnplaced.arg(flexureTable), beamDistancesUnplaced.arg(shearTable)}, false);

    // Av/s and At/s converted to mm²/mm, Al to mm².
    row("shear in cm²/m, Al in cm²", floorExport([](ExportCells& cells) {
            cells.perLength = u"cm²/m"_qs;
            // Spelt with a plain 2 here and with ² above, so both spellings have to be read.
            cells.longitudinal = u"cm2"_qs;
            // Dividing by 100 keeps the quantities equal: 523.6 mm²/m is 5.236 cm²/m, which is
            // 0.5236 mm²/mm again, and 850 mm² is 8.5 cm². Just the first beam is rescaled, as it
            // is the one checked.
            for (StationCells& at : cells.beams.front().stations) {
                at.shear = at.shear.toDouble() / 100.0;
                at.torsionShear = at.torsionShear.toDouble() / 100.0;
                at.torsionLongitudinal = at.torsionLongitudinal.toDouble() / 100.0;
            }
        }),
        0, u"B1"_qs, firstBeam, {});
    // An inch is 25.4 mm and a foot 304.8 mm, so 0.25 in²/ft is 0.25 × 645.16 / 304.8, about
    // 0.529167 mm²/mm, and 1.5 in² is 967.74 mm². The flexure areas stay in mm².
    row("shear in in²/ft, Al in in²", floorExport([](ExportCells& cells) {
            cells.perLength = u"in²/ft"_qs;
            cells.longitudinal = u"in²"_qs;
            cells.beams.front().stations = {{u"End-I"_qs, 786.0, 402.0, 0.25, 0.05, 1.5},
                                            {u"Middle"_qs, 250.0, 911.5, 0.1, 0.0, 0.0},
                                            {u"End-J"_qs, 800.0, 402.0, 0.3, 0.0, 2.0}};
        }),
        0, u"B1"_qs,
        {7.86, 4.02, 0.529167, 0.105833, 967.74, 2.5, 9.115, 0.211667, 0, 0, 8.0, 4.02, 0.635, 0,
         1290.32},
        {});
    row("headers with their symbols, version 22's Status", floorExport([](ExportCells& cells) {
            cells.shearRows = [](std::vector<Row>& rows) {
                renameHeader(rows, u"VRebar"_qs, u"VRebar (Av/s)"_qs);
                renameHeader(rows, u"TTrnRebar"_qs, u"TTrnRebar (At/s)"_qs);
                renameHeader(rows, u"TLngRebar"_qs, u"TLngRebar (Al)"_qs);
                // Starts below the title and gives headers, units and data one more cell at the
                // same place, which keeps the columns aligned. The columns behind it shift by one,
                // so they have to be found by their headers, not by fixed positions.
                for (std::size_t at = 1; at < rows.size(); ++at) {
                    rows.at(at).insert(5, at == 1 ? QVariant(u"Status"_qs) : QVariant(u"OK"_qs));
                }
            };
        }),
        0, u"B1"_qs, firstBeam, {});
    // Old exports without the envelope: the stirrups are unknown, not zero.
    row("no shear envelope", floorExport([](ExportCells& cells) { cells.shear = false; }), 0,
        u"B1"_qs, firstBeamWithoutShear, {}, false);

    // A beam the export does not design is not detailed, and says why.
    row("o/s and empty at a station", floorExport([](ExportCells& cells) {
            // A flexure cell that cannot be used costs only its own value: the middle's top and
            // the end's bottom become 0, while the other areas and the whole shear envelope are
            // kept.
            cells.beams.front().stations.at(1).top = u"o/s"_qs;
            cells.beams.front().stations.at(2).bottom = QVariant();
        }),
        0, u"B1"_qs,
        {7.86, 4.02, 0.5236, 0.12, 850.0, 0, 9.115, 0.3, 0, 0, 8.0, 0, 0.5402, 0.1305, 900.0},
        {beamCellUnread.arg(topArea, middleLocation, u"o/s"_qs),
         beamCellEmpty.arg(bottomArea, endLocation)});
    // Unlike a flexure cell, a single shear cell that is not a number takes the shear of all three
    // stations with it and clears shearKnown. The message quotes the cell as written, in capitals.
    row("o/s in the shear envelope", floorExport([](ExportCells& cells) {
            cells.beams.front().stations.at(0).shear = u"O/S"_qs;
        }),
        0, u"B1"_qs, firstBeamWithoutShear,
        {beamCellUnread.arg(u"Av/s"_qs, startLocation, u"O/S"_qs)}, false);
    // 1e308 is still a finite double, so a test for infinity alone would let it through. The
    // flexure's reason comes first, although its cell is the last one changed here, and the
    // comparison of attention depends on that order.
    row("numbers beyond the bounds or below zero", floorExport([](ExportCells& cells) {
            cells.beams.front().stations.at(0).torsionShear = 1e308;
            cells.beams.front().stations.at(2).torsionLongitudinal = -5.0;
            cells.beams.front().stations.at(1).top = -1.0;
        }),
        0, u"B1"_qs, {7.86, 4.02, 0, 0, 0, 0, 9.115, 0, 0, 0, 8.0, 4.02, 0, 0, 0},
        {beamCellUnread.arg(topArea, middleLocation, u"-1"_qs),
         beamCellUnread.arg(u"At/s"_qs, startLocation, u"1E+308"_qs),
         beamCellUnread.arg(u"Al"_qs, endLocation, u"-5"_qs)},
        false);
    // The stations that are there keep their flexure and only the end is 0, but the shear is
    // dropped for the whole beam because one of its locations is gone.
    row("a station missing",
        floorExport([](ExportCells& cells) { cells.beams.front().stations.pop_back(); }), 0,
        u"B1"_qs, {7.86, 4.02, 0, 0, 0, 2.5, 9.115, 0, 0, 0, 0, 0, 0, 0, 0},
        {beamLocationMissing.arg(endLocation, flexureTable),
         beamLocationMissing.arg(endLocation, shearTable)},
        false);
    // The first row for the middle counts: 2.5 and 9.115 stay, and the second row's 8.0 and 4.02
    // are not taken. As that row was the end's, each table reports both a double and a missing
    // location.
    row("a station twice", floorExport([](ExportCells& cells) {
            cells.beams.front().stations.at(2).location = u"Middle"_qs;
        }),
        0, u"B1"_qs, {7.86, 4.02, 0, 0, 0, 2.5, 9.115, 0, 0, 0, 0, 0, 0, 0, 0},
        {beamLocationTwice.arg(middleLocation, flexureTable),
         beamLocationMissing.arg(endLocation, flexureTable),
         beamLocationTwice.arg(middleLocation, shearTable),
         beamLocationMissing.arg(endLocation, shearTable)},
        false);
    // One wrong name gives two reasons, the unknown location and the middle that is missing for
    // it. Leaving out the shear envelope keeps its own messages out of the list.
    row("a location not known", floorExport([](ExportCells& cells) {
            cells.beams.front().stations.at(1).location = u"Centre"_qs;
            cells.shear = false;
        }),
        0, u"B1"_qs, {7.86, 4.02, 0, 0, 0, 0, 0, 0, 0, 0, 8.0, 4.02, 0, 0, 0},
        {beamLocationUnknown.arg(u"Centre"_qs, flexureTable),
         beamLocationMissing.arg(middleLocation, flexureTable)},
        false);
    row("a beam the shear envelope has not", floorExport([](ExportCells& cells) {
            cells.shearRows = [](std::vector<Row>& rows) {
                // Indices 3 to 5 are the first beam's three rows, right behind title, headers and
                // units; this holds only while the rows are written beam by beam.
                rows.erase(rows.begin() + 3, rows.begin() + 6);
            };
        }),
        0, u"B1"_qs, firstBeamWithoutShear,
        {beamLocationMissing.arg(startLocation, shearTable),
         beamLocationMissing.arg(middleLocation, shearTable),
         beamLocationMissing.arg(endLocation, shearTable)},
        false);
    // A column that is not found costs Av/s and At/s too, though theirs are intact: the envelope
    // is taken whole or not at all. The message names the column by its symbol Al, not by its
    // header.
    row("the shear envelope without a column", floorExport([](ExportCells& cells) {
            cells.shearRows = [](std::vector<Row>& rows) {
                renameHeader(rows, u"TLngRebar"_qs, u"Other"_qs);
            };
        }),
        0, u"B1"_qs, firstBeamWithoutShear, {exportNoColumn.arg(shearTable, u"Al"_qs)}, false);
    // The same message is expected twice, once for Av/s and once for At/s, which share the unit;
    // Al has its own unit and message.
    row("the shear envelope's units not read", floorExport([](ExportCells& cells) {
            cells.perLength = u"kip/ft"_qs;
            cells.longitudinal = u"kip"_qs;
        }),
        0, u"B1"_qs, firstBeamWithoutShear,
        {exportBadShearUnits.arg(u"kip/ft"_qs, shearTable),
         exportBadShearUnits.arg(u"kip/ft"_qs, shearTable),
         exportBadUnits.arg(u"kip"_qs, shearTable)},
        false);
    // The demands are still read in full; the missing size only adds a reason not to detail the
    // beam.
    row("no size in the section's name", floorExport([](ExportCells& cells) {
            for (BeamCells& beam : cells.beams) {
                beam.section = u"CONC-BEAM"_qs;
            }
        }),
        0, u"B1"_qs, firstBeam, {beamWithoutSize.arg(u"CONC-BEAM"_qs)});
    // The 0.0 stands for a length that is not set, as makesBeams() compares with value_or(0.0).
    row("no length",
        floorExport([](ExportCells& cells) { cells.beams.front().length = QVariant(); }), 0,
        u"B1"_qs, firstBeam, {beamWithoutLength}, true, 0.0);
    // The length read is kept at 150 m for the caller to see, yet the beam gets the same reason as
    // one without a length.
    row("a length beyond any beam",
        floorExport([](ExportCells& cells) { cells.beams.front().length = 150.0; }), 0, u"B1"_qs,
        firstBeam, {beamWithoutLength}, true, 150.0);
}

void ExportedBeamsTest::makesBeams()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, beams);
    QFETCH(int, beam);
    QFETCH(QString, story);
    QFETCH(QString, label);
    QFETCH(Demands, demands);
    QFETCH(bool, shearKnown);
    QFETCH(double, length);
    QFETCH(QStringList, attention);

    const ui::BeamDesignExport read = ui::readBeamDesignExport(bytes);
    // Checked before the beams are looked at, so a workbook that cannot be read fails with its own
    // message.
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QCOMPARE(read.beams.size(), static_cast<std::size_t>(beams));
    const ExportedBeam& checked = read.beams.at(static_cast<std::size_t>(beam));
    QCOMPARE(checked.story, story);
    QCOMPARE(checked.label, label);
    // Compares the order of the reasons as well as their text.
    QCOMPARE(checked.attention, attention);
    QCOMPARE(checked.needsAttention(), !attention.isEmpty());
    QCOMPARE(checked.shearKnown, shearKnown);
    QCOMPARE(checked.length.value_or(0.0), length);
    const Demands given = demandsOf(checked);
    // Must come before the loop, which indexes both lists by the size of the expected one.
    QCOMPARE(given.size(), demands.size());
    for (qsizetype at = 0; at < demands.size(); ++at) {
        // Converted values need not be exact in binary, hence the tolerance. The index in the
        // message leads back to the cell: 7 is station 1, field 2, the middle's Av/s.
        QVERIFY2(std::fabs(given.at(at) - demands.at(at)) < 1e-9,
                 qPrintable(u"%1: %2, not %3"_qs.arg(at).arg(given.at(at)).arg(demands.at(at))));
    }
    // Each station refers to its own row, which still says where it lies.
    for (std::size_t station = 0; station < core::stationCount; ++station) {
        // A station no row was found for has no index, so it is passed over here; its absence is
        // covered by the attention texts.
        if (const std::optional<std::size_t> location = checked.locations.at(station)) {
            const ui::ExportedLocation& at = read.locations.at(*location);
            QCOMPARE(at.label, label);
            QCOMPARE(at.story, story);
        }
    }
}

// The rows stay as they were read, six a beam: the beams sit beside them.
void ExportedBeamsTest::keepsTheRows()
{
    const ui::BeamDesignExport read = ui::readBeamDesignExport(workbookOf(floorExport()));
    // Three beams with three locations each.
    QCOMPARE(read.locations.size(), std::size_t{9});
    QCOMPARE(read.unreadableAreas(), 0);
    QCOMPARE(read.locations.front().uniqueName, u"101"_qs);
    // The flexure table made here has no length column; the 6.5 m is joined in from the frame
    // assignments.
    QCOMPARE(read.locations.front().length, std::optional(6.5));
    const ExportedBeam& first = read.beams.front();
    // The rows are written beam by beam, so the first beam's stations refer to the first three.
    QCOMPARE(first.locations, (std::array<std::optional<std::size_t>, 3>{
                                  std::size_t{0}, std::size_t{1}, std::size_t{2}}));
}

void ExportedBeamsTest::givesDemands_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("detailed");
    QTest::addColumn<double>("length"); // mm
    QTest::addColumn<int>("concrete");
    QTest::addColumn<int>("steel");
    QTest::addColumn<int>("framing");

    // Adds sheets behind the usual ones and applies the change last, so the usual sheets keep
    // their indices for it: 1 is the frame assignments, 2 the flexure.
    const auto withSheets = [](const std::vector<Sheet>& more,
                               const std::function<void(std::vector<Sheet>&)>& change = nullptr) {
        std::vector<Sheet> sheets = sheetsOf(floorExport());
        sheets.insert(sheets.end(), more.begin(), more.end());
        if (change) {
            change(sheets);
        }
        return exported::workbook(sheets);
    };
    // f'c from the grade in the name; fy and the framing from the settings.
    QTest::newRow("the settings where the export says nothing")
        << withSheets({}) << true << 6500.0 << 45 << 420 << int(core::Framing::Intermediate);
    // What the export states goes before the settings given to demandOf(): the expected steel is
    // 500 instead of 420, and the framing Ordinary instead of Intermediate.
    QTest::newRow("the export's materials and framing")
        << withSheets({exported::rebarData({{u"R500"_qs, 500.0}}),
                       exported::designOverwrites(u"Sway Ordinary"_qs, u"Sway Special"_qs)})
        << true << 6500.0 << 45 << 500 << int(core::Framing::Ordinary);
    // The length of the connectivity table, in mm, where the frame
    // assignments have none.
    QTest::newRow("a length from the beams' connectivity")
        << withSheets({{u"Beam Object Connectivity"_qs,
                        {{u"TABLE:  Beam Object Connectivity"_qs},
                         {u"Unique Name"_qs, u"Story"_qs, u"Label"_qs, u"Length"_qs},
                         {QVariant(), QVariant(), QVariant(), u"mm"_qs},
                         {u"101"_qs, u"Story2"_qs, u"B1"_qs, 7250.0}}}},
                      [](std::vector<Sheet>& sheets) { sheets.erase(sheets.begin() + 1); })
        << true << 7250.0 << 45 << 420 << int(core::Framing::Intermediate);
    QTest::newRow("a length beside the flexure rows, in ft")
        << withSheets({},
                      [](std::vector<Sheet>& sheets) {
                          // Removing the frame assignments leaves the flexure rows as the only
                          // source of a length and moves their sheet from index 2 to 1, which the
                          // next statement relies on.
                          sheets.erase(sheets.begin() + 1);
                          std::vector<Row>& rows = sheets.at(1).rows;
                          // Header, unit and data cells are each appended at the row's end, so the
                          // new column lines up; 20 ft × 304.8 gives the 6096 mm expected.
                          rows.at(1).append(u"Length"_qs);
                          rows.at(2).append(u"ft"_qs);
                          for (std::size_t at = 3; at < rows.size(); ++at) {
                              rows.at(at).append(20.0);
                          }
                      })
        << true << 6096.0 << 45 << 420 << int(core::Framing::Intermediate);
    // A single unread area is enough for no demand at all. The zeros only fill the remaining
    // columns, as givesDemands() returns before it compares them.
    QTest::newRow("a beam that needs attention")
        << exported::workbook(sheetsOf(floorExport(
               [](ExportCells& cells) { cells.beams.front().stations.at(0).top = u"o/s"_qs; })))
        << false << 0.0 << 0 << 0 << 0;
}

void ExportedBeamsTest::givesDemands()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, detailed);
    QFETCH(double, length);
    QFETCH(int, concrete);
    QFETCH(int, steel);
    QFETCH(int, framing);

    const ui::BeamDesignExport read = ui::readBeamDesignExport(bytes);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    const ExportedBeam& beam = read.beams.front();
    // The concrete of 30 given here differs from the grade in the section's name, so the 45
    // expected in the detailed cases shows that the name goes first.
    const std::optional<core::BeamDemand> demand =
        ui::demandOf(beam, {30, 420}, core::Framing::Intermediate);
    QCOMPARE(demand.has_value(), detailed);
    // Ends the case for a beam that is not detailed; below this point the demand may be
    // dereferenced.
    if (!demand) {
        return;
    }
    QCOMPARE(demand->width, 400);
    QCOMPARE(demand->height, 600);
    // The export's lengths are in m, the demand's in mm: 6.5 is expected as 6500.
    QCOMPARE(demand->length, length);
    QCOMPARE(demand->materials, (core::Materials{concrete, steel}));
    QCOMPARE(int(demand->framing), framing);
    QCOMPARE(demand->stations, beam.stations);
    // Confirms by name, not by index, that the last station is the one at End-J, with its 900 mm²
    // of Al.
    QCOMPARE(demand->at(core::Station::End).torsionLongitudinal, 900.0);
    // Without a framing of its own or given, a beam is in a special frame.
    if (!beam.framing) {
        // Leaves out the framing argument that was Intermediate above. The guard is needed because
        // a beam with a framing of its own would keep it; the dereference relies on the beam
        // having given a demand already.
        QCOMPARE(ui::demandOf(beam, {30, 420})->framing, core::Framing::Special);
    }
}

// Runs the tests with a core application and no window system. The moc file has to be included
// below because the Q_OBJECT class is declared in this source file, not in a header.
QTEST_GUILESS_MAIN(ExportedBeamsTest)
#include "test_exported_beams.moc"
