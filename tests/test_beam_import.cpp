// SPDX-License-Identifier: GPL-3.0-or-later
// An analysis program's beam design export read without a window: workbooks
// made here with libxlsxwriter (shared and inline strings) and the text
// form; the rows they give; the errors; hostile archives; the rows through
// the document's history and its file.
#include "core/beam_detailer.h"
#include "import/beam_design_export.h"
#include "import/export_tables.h"
#include "import/import_texts.h"
#include "import/section_size.h"
#include "import/table_bounds.h"
#include "import/xlsx_reader.h"
#include "import/zip_archive.h"
#include "sections/check_texts.h"
#include "sections/file_kind.h"
#include "sections/section_document.h"
#include "sections/section_file.h"
#include "sections/section_table.h"
#include "sections/section_texts.h"
#include "support/export_workbook.h"
#include "support/stored_zip.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <limits>
#include <optional>
#include <tuple>

// Feeds byte arrays shaped like a beam design export to the reader and checks what comes out at
// each depth: sheets, titled tables, locations, section rows, and rows saved to a file and opened
// again. Well-formed input comes from the exported:: fixtures, and input no library would write
// comes from the handmade archives built by the helpers below, which assemble the XML and zip
// entries as plain bytes. A refusal is expected as an error text together with an empty result, so
// most tests compare both. No state passes between tests: each one makes its own documents and
// temporary folders.
Q_DECLARE_METATYPE(core::Framing)

using exported::Row;
using exported::Sheet;
using ui::BeamDesignExport;
using ui::BeamPlace;
using ui::Section;

namespace {

// The flexure sheet's rows, changed by `change`.
std::vector<Sheet> changedExport(const std::function<void(std::vector<Row>&)>& change)
{
    std::vector<Sheet> sheets = exported::floor();
    // This counts on the flexure sheet being the last of the fixture's sheets. Callers also count
    // on its layout: row 0 is the title, row 1 the headers, row 2 the units, and the locations
    // follow.
    change(sheets.back().rows);
    return sheets;
}

// A workbook of one sheet written by hand: the sheet's XML, where the
// relationship points, the part that holds it and how the archive stores
// it, how many times the workbook lists it, and its shared strings (none
// listed when absent; listed but left out of the archive when empty).
struct Handmade {
    // The complete worksheet document, usually from sheetXml, and not only its rows.
    QByteArray sheet = {};
    // Relative to xl/, where the workbook lies, so with the defaults target and part name the same
    // entry. Changing target alone makes the workbook point at something the archive does not
    // hold.
    QByteArray target = "worksheets/sheet1.xml";
    QByteArray part = "xl/worksheets/sheet1.xml";
    // With -1 no false size is declared; any other value is what the archive claims while it still
    // stores the real bytes.
    qint64 declaredSheetSize = -1;
    // The zip entry's general purpose flags; bit 0 marks an entry as encrypted.
    quint16 sheetFlags = 0;
    int listings = 1;
    // Three states: nullopt leaves the strings out altogether, an empty array writes the
    // relationship without the part, and text writes both.
    std::optional<QByteArray> sharedStrings = std::nullopt;
    // withLastEntryAt needs this set, because it patches the offset in the zip64 extra field.
    bool zip64 = false;
};

QByteArray handmade(const Handmade& book)
{
    QByteArray relations =
        "<?xml version='1.0'?><Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>"
        "<Relationship Id='rId1' Type='http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet' Target='" +
        book.target + "'/>";
    // Asks only whether the option is set, whereas the entry below also asks for content. The gap
    // between the two conditions is what produces a part that is listed but missing.
    if (book.sharedStrings) {
        relations +=
            "<Relationship Id='rId2' Type='http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings' Target='sharedStrings.xml'/>";
    }
    relations += "</Relationships>";
    QByteArray workbook =
        "<?xml version='1.0'?><workbook xmlns='http://schemas.openxmlformats.org/spreadsheetml/2006/main' xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships'><sheets>";
    // The names run Flexure, Flexure2, Flexure3 and so on with sheet ids of their own, but every
    // listing carries the same r:id and so leads to the one stored part.
    for (int listing = 1; listing <= book.listings; ++listing) {
        workbook += "<sheet name='Flexure" +
                    (listing == 1 ? QByteArray() : QByteArray::number(listing)) + "' sheetId='" +
                    QByteArray::number(listing) + "' r:id='rId1'/>";
    }
    workbook += "</sheets></workbook>";
    // The order of the entries matters to the tests that patch bytes: the sheet is the third
    // entry, and the last one as long as no shared strings follow it.
    std::vector<zipped::ZipEntry> entries{
        {"xl/_rels/workbook.xml.rels", relations},
        {"xl/workbook.xml", workbook},
        {book.part, book.sheet, book.declaredSheetSize, book.sheetFlags}};
    if (book.sharedStrings && !book.sharedStrings->isEmpty()) {
        entries.push_back({"xl/sharedStrings.xml", *book.sharedStrings});
    }
    return zipped::storedZip(entries, book.zip64);
}

// A zip64 archive whose directory says its last entry starts at `offset`.
QByteArray withLastEntryAt(QByteArray archive, quint64 offset)
{
    QByteArray place;
    zipped::put64(place, offset);
    // PK\x01\x02 opens each entry of the zip's central directory, so the last match is the last
    // entry, which is the sheet in a handmade archive without shared strings.
    const qsizetype at = archive.lastIndexOf(QByteArray("PK\x01\x02", 4));
    // The name's length is a little-endian 16-bit number at byte 28 of the entry. The casts keep a
    // byte of 0x80 or more from counting as negative where char is signed.
    const auto nameLength = static_cast<unsigned char>(archive.at(at + 28)) +
                            256 * static_cast<unsigned char>(archive.at(at + 29));
    // Past the entry's fixed part and name: the extra field's id and
    // length, its two sizes, then the offset.
    archive.replace(at + 46 + nameLength + 4 + 16, 8, place);
    return archive;
}

QByteArray handmadeWorkbook(const QByteArray& target, const QByteArray& sheet,
                            qint64 declaredSheetSize = -1)
{
    // Leaves part at its default, so a different target leads away from the stored sheet. The
    // named fields have to keep the order in which Handmade declares them.
    return handmade({.sheet = sheet, .target = target, .declaredSheetSize = declaredSheetSize});
}

QByteArray sheetXml(const QByteArray& rows)
{
    // Puts the rows in as they are, without escaping or balancing tags; the XML error cases depend
    // on that to get an unclosed row through.
    return "<?xml version='1.0'?><worksheet xmlns='http://schemas.openxmlformats.org/spreadsheetml/2006/main'><sheetData>" +
           rows + "</sheetData></worksheet>";
}

QByteArray inlineRow(int number, const QByteArray& text)
{
    return "<row r='" + QByteArray::number(number) + "'><c r='A" + QByteArray::number(number) +
           "' t='inlineStr'><is><t>" + text + "</t></is></c></row>";
}

// A row of inline strings from column A on, then the cells `after` as they
// stand.
QByteArray cellsRow(int number, const QList<QByteArray>& cells, const QByteArray& after = {})
{
    // Each cell gets a reference made of its column letter and the row's number, such as C4 for
    // the third cell of row 4.
    const QByteArray at = QByteArray::number(number);
    QByteArray row = "<row r='" + at + "'>";
    for (qsizetype column = 0; column < cells.size(); ++column) {
        // One letter per column, so this works for at most 26 cells. An empty string still writes
        // a cell, with empty text in it.
        row += "<c r='" + QByteArray(1, static_cast<char>('A' + column)) + at +
               "' t='inlineStr'><is><t>" + cells.at(column) + "</t></is></c>";
    }
    // The extra cells go inside the same row element, so they should carry references to the right
    // of the listed cells.
    return row + after + "</row>";
}

// The two blanks after the colon are part of the input; the tests expect the table's name to start
// at Concrete.
const QByteArray flexureTitle = "TABLE:  Concrete Beam Flexure Envelope - ACI 318-19";
// These are the five columns the reader insists on: refusesBadExports_data renames each in turn
// and expects a refusal that names it.
const QList<QByteArray> flexureHeaders{"Story", "Label", "Location", "As Top", "As Bot"};
// With mm2 over both areas, the 1234.5 written below is expected back as 12.345 cm².
const QList<QByteArray> flexureUnits{"", "", "", "mm2", "mm2"};

// A flexure table of `locations` rows, each with the cells `after` too
// (%1 its row number), and the rows `below` after the table.
QByteArray flexureSheet(int locations, const QByteArray& after = {}, const QByteArray& below = {})
{
    // The table's head takes sheet rows 1 to 3, so a table of n locations ends at row n + 3.
    QByteArray rows =
        cellsRow(1, {flexureTitle}) + cellsRow(2, flexureHeaders) + cellsRow(3, flexureUnits);
    for (int location = 0; location < locations; ++location) {
        // Location 0 stands in row 4 under the label B0, location 1 in row 5 under B1.
        const int number = 4 + location;
        // The replacement changes its byte array in place, so it works on a fresh copy of the
        // extra cells for each row; otherwise the first row's number would stay in all of them. In
        // row 6 a cell XFD%1 becomes XFD6.
        rows += cellsRow(number,
                         {"Story1", "B" + QByteArray::number(location), "Middle", "1234.5", "o/s"},
                         QByteArray(after).replace("%1", QByteArray::number(number)));
    }
    // Rows passed as below need numbers past the table's last one: two locations fill rows 1 to 5,
    // so they start at 6 or later.
    return sheetXml(rows + below);
}

// The export's text form of the same table: lines of tab-separated cells.
QByteArray flexureText(int locations, const QByteArray& after = {})
{
    // Headers and units are joined from the same lists the workbook form uses, so both forms
    // describe one table.
    QByteArray text =
        flexureTitle + "\n" + flexureHeaders.join('\t') + "\n" + flexureUnits.join('\t') + "\n";
    for (int location = 0; location < locations; ++location) {
        // The extra text follows o/s directly; it has to begin with a tab to become cells of its
        // own and not lengthen the area's text.
        text += "Story1\tB" + QByteArray::number(location) + "\tMiddle\t1234.5\to/s" + after + "\n";
    }
    return text;
}

// Every table the export holds.
ui::ExportTables allTables(const QByteArray& bytes)
{
    // The filter accepts every name it is asked about, so a test sees the raw tables before any
    // choice of columns, units or locations is made.
    return ui::readExportTables(bytes, [](const QString&) { return true; });
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data is
// not run as a test but fills the table for the slot named before the suffix, so the two names
// have to match exactly. The columns it adds are fetched again by name and type.
class BeamImportTest : public QObject {
    Q_OBJECT

private slots:
    void readsExports_data();
    void readsExports();
    void keepsUnreadableLocations();
    void refusesAreasBeyondTable_data();
    void refusesAreasBeyondTable();
    void readsSectionSizes_data();
    void readsSectionSizes();
    void refusesBadExports_data();
    void refusesBadExports();
    void refusesHostileArchives_data();
    void refusesHostileArchives();
    void readsCellsWithoutReferences();
    void keepsTablesOwnColumns_data();
    void keepsTablesOwnColumns();
    void readsAPartOnce_data();
    void readsAPartOnce();
    void boundsCellTexts_data();
    void boundsCellTexts();
    void boundsTableRows_data();
    void boundsTableRows();
    void namesWhyRefused_data();
    void namesWhyRefused();
    void readsZip64Archives();
    void givesNoSheetsWithAnError_data();
    void givesNoSheetsWithAnError();
    void readsMaterials_data();
    void readsMaterials();
    void makesRowsOfChosenStories();
    void rowsCheckWithTheirMaterials();
    void importsAsOneStepAndKeepsInFile();
    void judgesExportedFaces_data();
    void judgesExportedFaces();
};

// Every row describes the same floor and differs only in its encoding, unit, code or columns, so
// one test body can demand the same five locations of all of them.
void BeamImportTest::readsExports_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("firstTop"); // cm²

    // The fixture's first top area is 786 mm², and 786 / 100 = 7.86 cm².
    QTest::newRow("workbook, shared strings, mm²")
        << exported::workbook(exported::floor()) << u"ACI 318-19"_qs << u"mm²"_qs << 7.86;
    QTest::newRow("workbook, inline strings")
        << exported::workbook(exported::floor(), true) << u"ACI 318-19"_qs << u"mm²"_qs << 7.86;
    QTest::newRow("cm²") << exported::workbook(exported::floor(u"cm²"_qs, 7.86)) << u"ACI 318-19"_qs
                         << u"cm²"_qs << 7.86;
    // 1.5 in² × 6.4516 = 9.6774 cm². The unit is expected back as the export spelled it, in2 and
    // not in².
    QTest::newRow("in²") << exported::workbook(exported::floor(u"in2"_qs, 1.5)) << u"ACI 318-19"_qs
                         << u"in2"_qs << 9.6774;
    // The area is a text cell here, 786 in quotation marks so to speak, and has to be read as the
    // number it spells.
    QTest::newRow("area written as a label")
        << exported::workbook(exported::floor(u"mm²"_qs, u"786"_qs)) << u"ACI 318-19"_qs
        << u"mm²"_qs << 7.86;
    // Version 22 adds a Status column; columns are found by their headers.
    QTest::newRow("version 22 Status column")
        << exported::workbook(changedExport([](std::vector<Row>& rows) {
               // Starts at 1 to leave the title alone. Everything from index 2 on moves one column
               // to the right, in the header, units and location rows alike, so a reader that used
               // fixed positions would pick the wrong cells.
               for (std::size_t row = 1; row < rows.size(); ++row) {
                   rows.at(row).insert(2, row == 1 ? QVariant(u"Status"_qs)
                                                   : (row == 2 ? QVariant() : QVariant(u"OK"_qs)));
               }
           }))
        << u"ACI 318-19"_qs << u"mm²"_qs << 7.86;
    // Without the program control, the title names the code.
    QTest::newRow("other code, double blanks") <<
        [] {
            std::vector<Sheet> sheets = exported::floor();
            // The first sheet is the program control. With it gone the code can come only from the
            // title, and the second blank after the dash must not end up in it.
            sheets.erase(sheets.begin());
            sheets.back().rows.front() = {
                u"TABLE:  Concrete Beam Flexure Envelope -  TS 500-2000(R2018)"_qs};
            return exported::workbook(sheets);
        }() << u"TS 500-2000(R2018)"_qs << u"mm²"_qs
                                               << 7.86;
    // The text form has to yield what the workbook yields; the comma variant also makes the reader
    // find out the separator for itself.
    QTest::newRow("text, tabs") << exported::text(exported::floor()) << u"ACI 318-19"_qs
                                << u"mm²"_qs << 7.86;
    QTest::newRow("text, commas") << exported::text(exported::floor(), u',') << u"ACI 318-19"_qs
                                  << u"mm²"_qs << 7.86;
}

void BeamImportTest::readsExports()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, code);
    QFETCH(QString, unit);
    QFETCH(double, firstTop);

    const BeamDesignExport read = ui::readBeamDesignExport(bytes);
    // Checked first because the later lines index into the locations; on a failure the reader's
    // own message is printed.
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QVERIFY(read.table.startsWith(u"Concrete Beam Flexure Envelope - "_qs));
    QCOMPARE(read.code, code);
    QCOMPARE(read.areaUnit, unit);
    QCOMPARE(read.locations.size(), std::size_t{5});
    const ui::ExportedLocation& first = read.locations.front();
    QCOMPARE(first.story, u"Story2"_qs);
    QCOMPARE(first.label, u"B1"_qs);
    QCOMPARE(first.location, u"End-I"_qs);
    QCOMPARE(first.section, u"B400X600-C45/55"_qs);
    // Compares the optionals with plain equality, so the converted area has to match the literal
    // without the tolerance QCOMPARE gives to bare doubles.
    QCOMPARE(first.top.squareCentimetres, std::optional(firstTop));
    // Lengths joined by unique name, and by story and label without one.
    QCOMPARE(first.length, std::optional(6.5));
    QCOMPARE(read.locations.back().length, std::optional(4.25));
    QCOMPARE(read.locations.at(2).location, u"End-J"_qs);

    const std::vector<ui::ExportedStory> stories = read.stories();
    QCOMPARE(stories.size(), std::size_t{2});
    QCOMPARE(stories.front().name, u"Story2"_qs);
    // Counts beams and not locations: Story2 has four locations, three of B1 and one of B2, which
    // makes two beams.
    QCOMPARE(stories.front().beams, 2);
    QCOMPARE(stories.back().beams, 1);
}

void BeamImportTest::keepsUnreadableLocations()
{
    const BeamDesignExport read = ui::readBeamDesignExport(exported::workbook(exported::floor()));
    // Index 3 is B2 on Story2, the only location of its beam.
    const ui::ExportedLocation& overstressed = read.locations.at(3);
    // The text is kept as the export wrote it, in small letters here and in capitals for the
    // bottom, yet neither is taken for a number.
    QCOMPARE(overstressed.top.text, u"o/s"_qs);
    QCOMPARE(overstressed.bottom.text, u"O/S"_qs);
    QVERIFY(!overstressed.top.squareCentimetres && !overstressed.bottom.squareCentimetres);
    QCOMPARE(read.locations.back().bottom.text, QString());
    // Both faces of the overstressed location, and the empty bottom area of the last one.
    QCOMPARE(read.unreadableAreas(), 3);
    QCOMPARE(read.sectionsWithoutSize(), 0);
}

// An area that overflows once converted is an unreadable cell that says
// why, written with its unit and never as infinity, and so reopened.
void BeamImportTest::refusesAreasBeyondTable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text"); // the top area as the row keeps it

    // A number cell has no spelling of its own, so its text is written anew as 1E+308, with the
    // unit after it.
    QTest::newRow("1e308 mm²") << exported::workbook(exported::floor(u"mm²"_qs, 1e308))
                               << u"1E+308 mm²"_qs;
    QTest::newRow("1e307 in²") << exported::workbook(exported::floor(u"in²"_qs, 1e307))
                               << u"1E+307 in²"_qs;
    // The bound applies to the magnitude, so a huge negative area is refused in the same way.
    QTest::newRow("-1e308 mm²") << exported::workbook(exported::floor(u"mm²"_qs, -1e308))
                                << u"-1E+308 mm²"_qs;
    // Given as text, the area keeps the spelling it had in the export, with a small e and no plus
    // sign.
    QTest::newRow("text form, 1e308 mm2")
        << exported::text(exported::floor(u"mm2"_qs, u"1e308"_qs)) << u"1e308 mm2"_qs;
    // Already in cm², so no conversion is involved: the value fits a double easily and is refused
    // only because it exceeds the largest area allowed.
    QTest::newRow("just beyond the largest area")
        << exported::text(exported::floor(u"cm²"_qs, u"1000000000.01"_qs))
        << u"1000000000.01 cm²"_qs;
}

void BeamImportTest::refusesAreasBeyondTable()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);

    const BeamDesignExport read = ui::readBeamDesignExport(bytes);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    const ui::ExportedArea& top = read.locations.front().top;
    QCOMPARE(top.squareCentimetres, std::nullopt);
    QCOMPARE(top.text, text);
    // The judgement needs nothing but the kept text, which is how a row read back from a file can
    // reach the same verdict without the export.
    QVERIFY(ui::isAreaBeyondTable(top.text));
    // The fixture's usual three, plus the first top area.
    QCOMPARE(read.unreadableAreas(), 4);

    const QTemporaryDir folder;
    ui::SectionDocument document(QLocale::c(), {}, nullptr, folder.path());
    document.importRows(read, {u"Story2"_qs});
    // Only Story2 is imported, so row 0 is the top of its first location, the area under test.
    const Section& row = document.table().section(0);
    QCOMPARE(row.area, text);
    QVERIFY(!row.readable());
    QCOMPARE(row.verdict, ui::texts::areaBeyondTable);

    const QString path = folder.filePath(u"floor.morvalen"_qs);
    QCOMPARE(document.saveTo(path), QString());
    const QByteArray saved = ui::readFileBytes(path).bytes;
    // Looks for inf in any case throughout the file, since an infinite number would have no valid
    // form there.
    QVERIFY2(!saved.toLower().contains("inf"), saved.constData());
    // A German locale writes decimals with a comma. The area 1000000000.01 cm² has to come back
    // unchanged, so the file cannot depend on the locale of whoever opens it.
    ui::SectionDocument reopened(QLocale(QLocale::German), {}, nullptr, folder.path());
    QCOMPARE(reopened.open(path), QString());
    const Section& again = reopened.table().section(0);
    QCOMPARE(again.area, text);
    QCOMPARE(again.required, std::nullopt);
    QCOMPARE(again.verdict, ui::texts::areaBeyondTable);
    // Row 1 is the bottom of the same location and has a readable area; one refused area must not
    // cost its neighbour its value.
    QCOMPARE(reopened.table().section(1).required, document.table().section(1).required);
}

void BeamImportTest::readsSectionSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width"); // 0: no size
    QTest::addColumn<int>("height");

    // The digits of the grade after the dash must not be mixed up with the size.
    QTest::newRow("millimetres, grade") << u"B400X600-C45/55"_qs << 400 << 600;
    QTest::newRow("small x") << u"B600x1200-C45/55"_qs << 600 << 1200;
    // Both sides are under 100, so they are taken as centimetres and multiplied by ten: 40 and 60
    // give 400 and 600 mm.
    QTest::newRow("centimetres") << u"B40X60"_qs << 400 << 600;
    // One side of 100 or more settles the unit for both, so the 60 stays 60 mm and does not become
    // 600.
    QTest::newRow("one side from 100 up: millimetres") << u"B100X60"_qs << 100 << 60;
    QTest::newRow("blanks around X") << u"CB 30 x 50"_qs << 300 << 500;
    QTest::newRow("no size") << u"CONC-BEAM"_qs << 0 << 0;
    // The name has the form of a size, but a side of zero gives no size at all.
    QTest::newRow("zero") << u"B0X600"_qs << 0 << 0;
}

void BeamImportTest::readsSectionSizes()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);

    const std::optional<ui::SectionSize> size = ui::sectionSize(name);
    // A width of 0 in the data stands for no size expected, so the comparison below runs only for
    // names that give one.
    QCOMPARE(size.has_value(), width > 0);
    if (size) {
        QCOMPARE(*size, (ui::SectionSize{width, height}));
    }
}

void BeamImportTest::refusesBadExports_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    const QByteArray workbook = exported::workbook(exported::floor());
    // The length 10, three bytes and seven letters, has to be given: the literal opens with a zero
    // byte and would otherwise count as empty.
    QTest::newRow("not a zip archive")
        << QByteArray("\x00\x01\x02garbage", 10) << ui::texts::exportNotZip;
    // A zip's directory lies at its end, so the first half of the file has lost it.
    QTest::newRow("damaged archive")
        << workbook.left(workbook.size() / 2) << ui::texts::exportNotZip;
    // The largest 64-bit offset is chosen because adding anything to it wraps round to a small
    // number; a bounds check that adds a length to the offset would then let the entry pass.
    QTest::newRow("entry past the archive's end")
        << withLastEntryAt(handmade({.sheet = flexureSheet(1), .zip64 = true}),
                           std::numeric_limits<quint64>::max())
        << ui::texts::exportNotZip;
    // The workbook itself is sound and two of its tables are present, so the message has to be
    // about the missing table and not about the file.
    QTest::newRow("no flexure table")
        << exported::workbook({exported::programControl(), exported::frameAssignments()})
        << ui::texts::exportNoTable;
    QTest::newRow("text without the table")
        << exported::text({exported::frameAssignments()}) << ui::texts::exportNoTable;
    for (const QString& column :
         {u"Story"_qs, u"Label"_qs, u"Location"_qs, u"As Top"_qs, u"As Bot"_qs}) {
        // The header is renamed and not removed, so all other columns stay in place and only the
        // one looked for is missing.
        QTest::addRow("no %s column", qPrintable(column))
            << exported::workbook(changedExport([&column](std::vector<Row>& rows) {
                   const qsizetype at = rows.at(1).indexOf(column);
                   rows.at(1)[at] = u"Other"_qs;
               }))
            << ui::texts::exportNoColumn.arg(u"Concrete Beam Flexure Envelope - ACI 318-19"_qs,
                                             column);
    }
    // The kip is a unit of force, not of stress. The message names the rebar table, although the
    // areas themselves can be read.
    QTest::newRow("strength's unit not read")
        << exported::workbook(exported::floor(u"mm²"_qs, 786.0,
                                              {exported::rebarData({{u"R"_qs, 60.0}}, u"kip"_qs)}))
        << ui::texts::exportBadStrengthUnits.arg(u"kip"_qs, u"Material Properties - Rebar Data"_qs);
    QTest::newRow("units not read")
        << exported::workbook(
               changedExport([](std::vector<Row>& rows) { rows.at(2)[10] = u"kip"_qs; }))
        << ui::texts::exportBadUnits.arg(u"kip"_qs,
                                         u"Concrete Beam Flexure Envelope - ACI 318-19"_qs);
}

void BeamImportTest::refusesBadExports()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    const BeamDesignExport read = ui::readBeamDesignExport(bytes);
    QCOMPARE(read.error, message);
    // A refusal never comes with part of the locations.
    QVERIFY(read.locations.empty());
}

void BeamImportTest::refusesHostileArchives_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    // The title alone is enough for the sheet to be taken as the flexure table, so each case gets
    // as far as the table if nothing stops it earlier.
    const QByteArray title = inlineRow(1, "TABLE:  Concrete Beam Flexure Envelope - ACI 318-19");
    const QString sheet = u"xl/worksheets/sheet1.xml"_qs;
    // The control case: this archive is read without trouble up to the missing Story column. The
    // refusals that follow therefore come from what each row changes, not from the handmade form.
    QTest::newRow("readable by hand")
        << handmadeWorkbook("worksheets/sheet1.xml", sheetXml(title))
        << ui::texts::exportNoColumn.arg(u"Concrete Beam Flexure Envelope - ACI 318-19"_qs,
                                         u"Story"_qs);
    // The target is resolved from xl/, so the first .. cancels that folder and ../etc/passwd
    // remains, which lies outside the archive.
    QTest::newRow("part outside the archive")
        << handmadeWorkbook("../../etc/passwd", sheetXml(title))
        << ui::texts::exportPartOutside.arg(u"../etc/passwd"_qs);
    // Only the declared size is 300 MB. The entry stays small, so the refusal has to come from the
    // declaration, before anything is unpacked.
    QTest::newRow("larger than 256 MB")
        << handmadeWorkbook("worksheets/sheet1.xml", sheetXml(title), qint64{300} * 1024 * 1024)
        << ui::texts::exportPartTooLarge.arg(sheet);
    // The entry is stored, so its size in the archive is its true size; 1000 times that plus one
    // byte is the smallest claim past the ratio.
    QTest::newRow("compressed more than 1000 times")
        << handmadeWorkbook("worksheets/sheet1.xml", sheetXml(title),
                            1000 * sheetXml(title).size() + 1)
        << ui::texts::exportPartTooLarge.arg(sheet);
    // One byte too many breaks neither limit above and shows only when the data is compared with
    // its declaration.
    QTest::newRow("size not as declared")
        << handmadeWorkbook("worksheets/sheet1.xml", sheetXml(title), sheetXml(title).size() + 1)
        << ui::texts::exportDamagedPart.arg(sheet);
    // Excel's sheets end at row 1,048,576, so this is the first number beyond.
    QTest::newRow("row past the sheet's limit")
        << handmadeWorkbook("worksheets/sheet1.xml", sheetXml(title + inlineRow(1048577, "x")))
        << ui::texts::exportTooManyRows.arg(u"Flexure"_qs);
    // Excel's last column is XFD, the 16,384th; ZZZZ would be the 475,254th.
    QTest::newRow("column past the sheet's limit")
        << handmadeWorkbook(
               "worksheets/sheet1.xml",
               sheetXml("<row r='1'><c r='ZZZZ1' t='inlineStr'><is><t>x</t></is></c></row>"))
        << ui::texts::exportDamagedPart.arg(sheet);
    // The cell asks for string 7, but the workbook has no shared strings at all.
    QTest::newRow("shared string that is not there")
        << handmadeWorkbook("worksheets/sheet1.xml",
                            sheetXml("<row r='1'><c r='A1' t='s'><v>7</v></c></row>"))
        << ui::texts::exportDamagedPart.arg(sheet);
    // The row and cell are never closed, so the parser fails only after the title has been read.
    QTest::newRow("XML error names its part")
        << handmadeWorkbook("worksheets/sheet1.xml", sheetXml(title + "<row><c>"))
        << ui::texts::exportBadXml.arg(sheet);
}

void BeamImportTest::refusesHostileArchives()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    const BeamDesignExport read = ui::readBeamDesignExport(bytes);
    // An XML error's message goes on with the parser's words and line.
    QVERIFY2(read.error.startsWith(message.section(u'%', 0, 0)), qPrintable(read.error));
    QVERIFY(read.locations.empty());
}

// A writer may leave out the rows' and cells' references: they follow on.
void BeamImportTest::readsCellsWithoutReferences()
{
    QByteArray rows;
    // The empty cells of the units row are needed here: without references a cell's place is its
    // count, and they push mm2 under the fourth and fifth headers.
    for (const QList<QByteArray>& cells :
         QList<QList<QByteArray>>{{"TABLE:  Concrete Beam Flexure Envelope - ACI 318-19"},
                                  {"Story", "Label", "Location", "As Top", "As Bot"},
                                  {"", "", "", "mm2", "mm2"},
                                  {"Story1", "B7", "Middle", "1234.5", "o/s"}}) {
        rows += "<row>";
        for (const QByteArray& cell : cells) {
            rows += "<c t='inlineStr'><is><t>" + cell + "</t></is></c>";
        }
        rows += "</row>";
    }
    const BeamDesignExport read =
        ui::readBeamDesignExport(handmadeWorkbook("worksheets/sheet1.xml", sheetXml(rows)));
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QCOMPARE(read.locations.size(), std::size_t{1});
    QCOMPARE(read.locations.front().label, u"B7"_qs);
    QCOMPARE(read.locations.front().top.squareCentimetres, std::optional(12.345));
    QCOMPARE(read.locations.front().bottom.text, u"o/s"_qs);
}

// A cell far to the right costs no more than one near: the table keeps its
// headers' columns, and the reader gives no more.
void BeamImportTest::keepsTablesOwnColumns_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // XFD is the last column a sheet can have, 16,384 cells into the row. flexureSheet puts the
    // row's number in place of %1.
    const QByteArray far = "<c r='XFD%1' t='inlineStr'><is><t>x</t></is></c>";
    QTest::newRow("a cell at XFD in every data row") << handmade({.sheet = flexureSheet(3, far)});
    QTest::newRow("a number at XFD")
        << handmade({.sheet = flexureSheet(3, "<c r='XFD%1'><v>7</v></c>")});
    // The empty cell lies in the header row itself, where it could stretch the table to the full
    // width if it counted as a header. The far cells in the units row and the last row would then
    // be kept as well.
    QTest::newRow("headers with an empty cell at XFD") << handmade(
        {.sheet =
             sheetXml(cellsRow(1, {flexureTitle}) + cellsRow(2, flexureHeaders, "<c r='XFD2'/>") +
                      cellsRow(3, flexureUnits, far).replace("%1", "3") +
                      cellsRow(4, {"Story1", "B0", "Middle", "1", "2"}) +
                      cellsRow(5, {"Story1", "B1", "Middle", "1", "2"}) +
                      cellsRow(6, {"Story1", "B2", "Middle", "1", "2"}, far).replace("%1", "6"))});
    // The text form has no cell references, so the distance has to be written out as separators;
    // kept in full, each row would have more than 100,000 cells.
    QTest::newRow("text, 100,000 tabs after every row")
        << flexureText(3, QByteArray(100'000, '\t') + "x");
}

void BeamImportTest::keepsTablesOwnColumns()
{
    QFETCH(QByteArray, bytes);

    const ui::ExportTables found = allTables(bytes);
    QVERIFY2(found.error.isEmpty(), qPrintable(found.error));
    QCOMPARE(found.tables.size(), std::size_t{1});
    const std::vector<ui::SheetRow>& rows = found.tables.front().rows;
    // Headers, units and three locations. The title names the table and is not one of its rows.
    QCOMPARE(rows.size(), std::size_t{5});
    for (const ui::SheetRow& row : rows) {
        QVERIFY(row.size() <= std::size_t{5});
    }
    QCOMPARE(ui::readBeamDesignExport(bytes).locations.size(), std::size_t{3});

    // The reader itself keeps no cell past the width it is given.
    const ui::XlsxReader workbook(bytes);
    // The text form is not an archive and has no sheet to read, so this part applies to the
    // workbooks only.
    if (ui::isZipArchive(bytes)) {
        // Asks for a width of 2 although the table is five cells wide, which shows that the limit
        // comes from the caller and not from the headers.
        QCOMPARE(workbook.readSheet(
                     0, [](const ui::SheetRow& row) { return row.size() <= std::size_t{2}; },
                     [] { return 2; }),
                 QString());
    }
}

// However often the workbook lists a sheet's part, it is one sheet, read once.
void BeamImportTest::readsAPartOnce_data()
{
    QTest::addColumn<int>("listings");

    QTest::newRow("listed once") << 1;
    QTest::newRow("listed 50 times") << 50;
}

void BeamImportTest::readsAPartOnce()
{
    QFETCH(int, listings);

    const QByteArray bytes = handmade({.sheet = flexureSheet(2), .listings = listings});
    // The name of the first listing is the one kept; Flexure2 to Flexure50 do not appear.
    QCOMPARE(ui::XlsxReader(bytes).sheetNames(), QStringList{u"Flexure"_qs});
    QCOMPARE(allTables(bytes).tables.size(), std::size_t{1});
    // Read once per listing, the same part would give 100 locations.
    QCOMPARE(ui::readBeamDesignExport(bytes).locations.size(), std::size_t{2});
}

// Excel's own limit on a cell's characters, wherever the text comes from.
void BeamImportTest::boundsCellTexts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message"); // empty: read, the longest cell that long

    // The sheet's second row holds one cell that points at string 0, so the first of the items
    // passed in is the text that gets used. No headers are needed, since allTables returns a table
    // as soon as it has its title.
    const auto shared = [](const QByteArray& items) {
        return handmade(
            {.sheet = sheetXml(cellsRow(1, {flexureTitle}) +
                               "<row r='2'><c r='A2' t='s'><v>0</v></c></row>"),
             .sharedStrings =
                 "<?xml version='1.0'?><sst xmlns='http://schemas.openxmlformats.org/spreadsheetml/2006/main'>" +
                 items + "</sst>"});
    };
    // Takes the whole cell and not just its text, because the cases differ in how the cell stores
    // it.
    const auto inSheet = [](const QByteArray& cell) {
        return handmade(
            {.sheet = sheetXml(cellsRow(1, {flexureTitle}) + "<row r='2'>" + cell + "</row>")});
    };
    // Plain ASCII, so the bytes written and the characters counted are the same number.
    const QByteArray longest(ui::largestCellCharacters, 'x');
    const QString bound = QString::number(ui::largestCellCharacters);
    // The error names the part the text came from, so the same excess reads differently for the
    // shared strings and for the sheet.
    const QString inStrings = ui::texts::exportCellTooLong.arg(u"xl/sharedStrings.xml"_qs, bound);
    const QString inSheetPart =
        ui::texts::exportCellTooLong.arg(u"xl/worksheets/sheet1.xml"_qs, bound);
    QTest::newRow("shared string of 32,767 characters")
        << shared("<si><t>" + longest + "</t></si>") << QString();
    QTest::newRow("shared string of 32,768 characters")
        << shared("<si><t>" + longest + "x</t></si>") << inStrings;
    // Neither run is too long by itself; the bound is on the 32,767 + 1 characters they make
    // together.
    QTest::newRow("shared string of runs past the bound together")
        << shared("<si><r><t>" + longest + "</t></r><r><t>x</t></r></si>") << inStrings;
    // The cell uses string 0, a single x. String 1 is refused all the same, so the bound applies
    // while the strings are read and not when a cell asks for one.
    QTest::newRow("a long shared string no cell uses")
        << shared("<si><t>x</t></si><si><t>" + longest + "x</t></si>") << inStrings;
    QTest::newRow("inline string of 32,768 characters")
        << inSheet("<c r='A2' t='inlineStr'><is><t>" + longest + "x</t></is></c>") << inSheetPart;
    QTest::newRow("value of 32,768 characters")
        << inSheet("<c r='A2' t='str'><v>" + longest + "x</v></c>") << inSheetPart;
}

void BeamImportTest::boundsCellTexts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    const ui::ExportTables found = allTables(bytes);
    QCOMPARE(found.error, message);
    if (message.isEmpty()) {
        // The first row is the one right under the title, which holds the long cell.
        QCOMPARE(found.tables.front().rows.front().front().text.size(),
                 qsizetype{ui::largestCellCharacters});
    } else {
        QVERIFY(found.tables.empty());
    }
}

// A table's rows under its title, headers and units among them, up to
// largestTableRows; blank rows count only where a row follows.
void BeamImportTest::boundsTableRows_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("rows"); // the rows kept, or 0: refused

    // The headers and the units count as rows, so the table reaches the limit with two locations
    // fewer: 199,998 + 2 = 200,000.
    const int locations = ui::largestTableRows - 2;
    QTest::newRow("text, 200,000 rows") << flexureText(locations) << ui::largestTableRows;
    QTest::newRow("text, 200,001 rows") << flexureText(locations + 1) << 0;
    QTest::newRow("workbook, 200,001 rows")
        << handmade({.sheet = flexureSheet(locations + 1)}) << 0;
    // The table itself ends at row 5, and the stray cell stands in row 200,005. The table would
    // have to reach down to it, so the distance is refused although hardly any row has content.
    QTest::newRow("workbook, a row far below the table")
        << handmade({.sheet = flexureSheet(2, {}, cellsRow(ui::largestTableRows + 5, {"x"}))}) << 0;
    // Neither row has any content, the second one holding just an empty cell, so they add nothing:
    // headers, units and two locations make 4.
    QTest::newRow("workbook, blank rows far below the table")
        << handmade({.sheet = flexureSheet(
                         2, {}, "<row r='900000'/><row r='1000000'><c r='A1000000'/></row>")})
        << 4;
}

void BeamImportTest::boundsTableRows()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, rows);

    const ui::ExportTables found = allTables(bytes);
    if (rows == 0) {
        QCOMPARE(found.error, ui::texts::exportTableTooLong.arg(
                                  u"Concrete Beam Flexure Envelope - ACI 318-19"_qs,
                                  QString::number(ui::largestTableRows)));
        QVERIFY(found.tables.empty());
        // The number has to appear without group separators.
        QVERIFY(found.error.contains(u"200000"_qs));
    } else {
        QVERIFY2(found.error.isEmpty(), qPrintable(found.error));
        QCOMPARE(found.tables.front().rows.size(), static_cast<std::size_t>(rows));
    }
}

// What cannot be read is named for what it is, whole; each is still taken
// for an export, so that the import says why.
void BeamImportTest::namesWhyRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    const QByteArray sheet = flexureSheet(1);
    QTest::newRow("password-protected workbook")
        << exported::encryptedWorkbook() << ui::texts::exportEncrypted;
    QTest::newRow("old workbook (.xls)")
        << QByteArray(exported::encryptedWorkbook()).replace("P\0a\0c\0k", "X\0X\0X\0X")
        << ui::texts::exportNotZip;
    // The sheet's bytes are ordinary XML; the flag alone says that they are encrypted.
    QTest::newRow("encrypted entry")
        << handmade({.sheet = sheet, .sheetFlags = 1})
        << ui::texts::exportPartEncrypted.arg(u"xl/worksheets/sheet1.xml"_qs);
    // A part's name may itself contain %1. Filling in name and line in two steps would put the
    // line into the name, so the expected text passes both at once, which replaces each
    // placeholder only once.
    QTest::newRow("XML error in a part named with %1")
        << handmade({.sheet = sheetXml(cellsRow(1, {flexureTitle}) + "<row><c>"),
                     .target = "worksheets/sheet%1.xml",
                     .part = "xl/worksheets/sheet%1.xml"})
        << ui::texts::exportBadXml.arg(u"xl/worksheets/sheet%1.xml"_qs, u"1"_qs);
    // The sheet's directory entry pointed at the first entry's bytes.
    QByteArray overlapping = handmade({.sheet = sheet});
    // Starting from -1 makes the first search begin at byte 0. After three finds this is the third
    // directory entry, the sheet's in the order handmade writes them.
    qsizetype entry = -1;
    for (int found = 0; found < 3; ++found) {
        entry = overlapping.indexOf("PK\x01\x02", entry + 1);
    }
    // Byte 42 of a directory entry holds the 32-bit position of its data, and zero is the start of
    // the archive, where the first entry lies. This holds for the plain form only; with zip64 the
    // position is in the extra field.
    overlapping.replace(entry + 42, 4, QByteArray(4, '\0'));
    QTest::newRow("entries that share their bytes") << overlapping << ui::texts::exportNotZip;
}

void BeamImportTest::namesWhyRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    // Recognising the file and reading it are separate questions: each of these is recognised and
    // then refused.
    QVERIFY(ui::looksLikeBeamDesignExport(bytes));
    const BeamDesignExport read = ui::readBeamDesignExport(bytes);
    QCOMPARE(read.error, message);
    // An open %2 would mean that the parser's line never made it into the message.
    QVERIFY(!read.error.contains(u"%2"_qs));
    QVERIFY(read.locations.empty());

    // The window takes the file for an export as the command line does.
    const QTemporaryDir folder;
    QFile file(folder.filePath(u"floor.xlsx"_qs));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    // Closing writes out what is still buffered, so that fileKindOf finds the complete file when
    // it opens the path.
    file.close();
    QCOMPARE(ui::fileKindOf(file.fileName()), ui::FileKind::BeamDesignExport);
}

// An archive with zip64's end record and extra fields, as some writers make
// every archive, reads as any other.
void BeamImportTest::readsZip64Archives()
{
    const BeamDesignExport read =
        ui::readBeamDesignExport(handmade({.sheet = flexureSheet(2), .zip64 = true}));
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QCOMPARE(read.locations.size(), std::size_t{2});
    // flexureSheet counts its labels from B0, so the second location is B1.
    QCOMPARE(read.locations.back().label, u"B1"_qs);
    QCOMPARE(read.locations.back().top.squareCentimetres, std::optional(12.345));
}

// A workbook that cannot be read has no sheets, whatever was read first.
void BeamImportTest::givesNoSheetsWithAnError_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    // An empty array, unlike no array, still writes the relationship, so the workbook promises a
    // part that the archive lacks.
    QTest::newRow("shared strings listed, not there")
        << handmade({.sheet = flexureSheet(1), .sharedStrings = QByteArray()})
        << ui::texts::exportPartMissing.arg(u"xl/sharedStrings.xml"_qs);
    // The elements are left open on the only line there is, hence the line number 1 in the
    // message.
    QTest::newRow("shared strings not XML")
        << handmade({.sheet = flexureSheet(1), .sharedStrings = "<sst><si>"})
        << ui::texts::exportBadXml.arg(u"xl/sharedStrings.xml"_qs, u"1"_qs);
}

void BeamImportTest::givesNoSheetsWithAnError()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    const ui::XlsxReader workbook(bytes);
    QCOMPARE(workbook.error(), message);
    // The workbook part does list a sheet, so the names found there have to be dropped once the
    // shared strings fail.
    QVERIFY(workbook.sheetNames().isEmpty());
}

using Strengths = QList<int>; // per location, 0 for none
using Framings = QList<int>;  // per location, -1 for none

void BeamImportTest::readsMaterials_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Strengths>("steel");
    QTest::addColumn<Strengths>("concrete");
    QTest::addColumn<Framings>("framing");
    QTest::addColumn<bool>("tables"); // the strengths came from material tables

    using exported::Strength;
    // This name carries a grade, C45, while the narrow one has none. Without concrete tables the
    // expected f'c is therefore 45 for the first four locations and 0 for the last.
    const QString wide = u"B400X600-C45/55"_qs;
    const QString narrow = u"B40X60"_qs;
    const auto floor = [](const std::vector<Sheet>& more) {
        return exported::workbook(exported::floor(u"mm²"_qs, 786.0, more));
    };
    // The locations: three of B1 and one of B2 in the wide section, one of
    // B1 of Story1 in the narrow one.
    const auto each = [](int wideValue, int narrowValue) {
        return QList<int>{wideValue, wideValue, wideValue, wideValue, narrowValue};
    };
    const Framings none{-1, -1, -1, -1, -1};

    QTest::newRow("no material tables: f'c from the grade in the name")
        << floor({}) << each(0, 0) << each(45, 0) << none << false;
    // A single rebar material leaves no doubt, so it applies to every location even without a
    // table of sections.
    QTest::newRow("one rebar material") << floor({exported::rebarData({{u"A615Gr500"_qs, 500.0}})})
                                        << each(500, 500) << each(45, 0) << none << false;
    // With two candidates and nothing that assigns them, no strength is picked and none is guessed
    // from the order.
    QTest::newRow("several rebar materials, no sections: none chosen")
        << floor({exported::rebarData({{u"R400"_qs, 400.0}, {u"R500"_qs, 500.0}})}) << each(0, 0)
        << each(45, 0) << none << false;
    QTest::newRow("each section's own materials")
        << floor({exported::rebarData({{u"R420"_qs, 420.0}, {u"R500"_qs, 500.0}}),
                  exported::concreteData({{u"C30"_qs, 30.0}, {u"C40"_qs, 40.0}}),
                  exported::frameSections(
                      {{wide, u"C40"_qs, u"R500"_qs}, {narrow, u"C30"_qs, u"R420"_qs}})})
        << each(500, 420) << each(40, 30) << none << true;
    // The rebar column goes by different headers, and all of them have to be found. The sections
    // also name the concretes C40 and C30, but with no concrete table to give their strengths f'c
    // still comes from the grade.
    for (const QString& header : {u"RebarMatL"_qs, u"FyMatl"_qs, u"Long Rebar Matl"_qs}) {
        QTest::addRow("rebar material column %s", qPrintable(header))
            << floor(
                   {exported::rebarData({{u"R420"_qs, 420.0}, {u"R500"_qs, 500.0}}),
                    exported::frameSections(
                        {{wide, u"C40"_qs, u"R500"_qs}, {narrow, u"C30"_qs, u"R420"_qs}}, header)})
            << each(500, 420) << each(45, 0) << none << false;
    }
    // The concrete table wins over the name: 35 is expected even where the name says C45.
    QTest::newRow("text form") << exported::text(
                                      exported::floor(u"mm²"_qs, 786.0,
                                                      {exported::rebarData({{u"R"_qs, 500.0}}),
                                                       exported::concreteData({{u"C"_qs, 35.0}})}))
                               << each(500, 500) << each(35, 35) << none << true;
    // Units converted to whole MPa.
    for (const auto& [unit, fy, fc, megapascalsFy, megapascalsFc] :
         {std::tuple{u"N/mm²"_qs, 500.0, 30.0, 500, 30}, std::tuple{u"ksi"_qs, 60.0, 4.0, 414, 28},
          std::tuple{u"psi"_qs, 60000.0, 5000.0, 414, 34},
          std::tuple{u"kgf/cm2"_qs, 4200.0, 300.0, 412, 29},
          std::tuple{u"kN/m²"_qs, 420000.0, 25000.0, 420, 25},
          std::tuple{u"Pa"_qs, 4.0e8, 3.0e7, 400, 30}}) {
        // The empty framing list means that framing is not compared in these rows, unlike none,
        // which demands that every location be without it.
        QTest::addRow("strengths in %s", qPrintable(unit))
            << floor({exported::rebarData({{u"R"_qs, fy}}, unit),
                      exported::concreteData({{u"C"_qs, fc}}, unit)})
            << each(megapascalsFy, megapascalsFy) << each(megapascalsFc, megapascalsFc)
            << Framings() << true;
    }
    // The overwrites reach the three locations of B1 on Story2 and the one on Story1. B2 has no
    // entry and stays at -1.
    QTest::newRow("framing by unique name, and by story and label")
        << floor({exported::designOverwrites(u"Sway Intermediate"_qs, u"Sway Ordinary"_qs)})
        << each(0, 0) << each(45, 0)
        << Framings{int(core::Framing::Intermediate), int(core::Framing::Intermediate),
                    int(core::Framing::Intermediate), -1, int(core::Framing::Ordinary)}
        << false;
    QTest::newRow("special framing")
        << floor({exported::designOverwrites(u"Sway Special"_qs, u"Sway Special"_qs)}) << each(0, 0)
        << each(45, 0) << Framings{0, 0, 0, -1, 0} << false;
}

void BeamImportTest::readsMaterials()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Strengths, steel);
    QFETCH(Strengths, concrete);
    QFETCH(Framings, framing);
    QFETCH(bool, tables);

    const BeamDesignExport read = ui::readBeamDesignExport(bytes);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QCOMPARE(read.locations.size(), std::size_t{5});
    Strengths steels;
    Strengths concretes;
    Framings framings;
    for (const ui::ExportedLocation& at : read.locations) {
        // Turns absence into the 0 that the expected lists use.
        steels.append(at.steel.value_or(0));
        concretes.append(at.concrete.value_or(0));
        framings.append(at.framing ? static_cast<int>(*at.framing) : -1);
    }
    QCOMPARE(steels, steel);
    QCOMPARE(concretes, concrete);
    if (!framing.isEmpty()) {
        QCOMPARE(framings, framing);
    }
    // This is about the concrete only: rows with nothing but a rebar table expect false, although
    // their steel did come from a table.
    QCOMPARE(read.concreteTable, tables);
    // What the preview shows: the distinct values, and the locations without.
    QCOMPARE(read.steels().missing, static_cast<int>(steel.count(0)));
    // The list of distinct values is empty exactly when no location has a strength.
    QCOMPARE(read.concretes().values.empty(), concrete.count(0) == concrete.size());
}

void BeamImportTest::makesRowsOfChosenStories()
{
    const BeamDesignExport read = ui::readBeamDesignExport(exported::workbook(exported::floor()));
    const ui::SectionTable table(QLocale::c());
    // Makes the rows without adding them to the table; importing into a document is tested further
    // down.
    const std::vector<Section> rows = table.sectionsOf(read, {u"Story2"_qs});
    // Four locations on Story2 with two faces each. Location i gives row 2i for its top and row 2i
    // + 1 for its bottom.
    QCOMPARE(rows.size(), std::size_t{8});
    // Each location gives its top, then its bottom, in the export's order.
    const Section& top = rows.at(0);
    QCOMPARE(top.name, u"B1"_qs);
    // The area is written converted to cm² and without a unit, whereas an area that cannot be used
    // keeps its own.
    QCOMPARE(top.area, u"7.86"_qs);
    QCOMPARE(top.required, std::optional(7.86));
    QCOMPARE(top.width, u"400"_qs);
    QCOMPARE(top.place, (BeamPlace{u"Story2"_qs,
                                   BeamPlace::Face::Top,
                                   u"End-I"_qs,
                                   u"B400X600-C45/55"_qs,
                                   6.5,
                                   u"ACI 318-19"_qs,
                                   top.place.uniqueName,
                                   std::nullopt,
                                   {}}));
    // The section's name gives the row its height and its concrete.
    QCOMPARE(top.height, u"600"_qs);
    QCOMPARE(top.faceHeight.millimetres, std::optional(600));
    QCOMPARE(top.concrete, std::optional(45));
    QCOMPARE(ui::positionText(top.place), u"بالا، ابتدا"_qs);
    QVERIFY(top.readable());
    QCOMPARE(rows.at(1).place.face, BeamPlace::Face::Bottom);
    QCOMPARE(rows.at(1).area, u"4.02"_qs);
    QCOMPARE(ui::positionText(rows.at(3).place), u"پایین، وسط"_qs);
    QCOMPARE(ui::positionText(rows.at(5).place), u"پایین، انتها"_qs);
    // Nothing is dropped: an overstressed location is a row that says so.
    QCOMPARE(rows.at(6).area, u"o/s"_qs);
    QVERIFY(!rows.at(6).readable());
    QCOMPARE(rows.at(6).verdict, ui::texts::overstressed);
    QCOMPARE(rows.at(7).verdict, ui::texts::overstressed);

    const std::vector<Section> lower = table.sectionsOf(read, {u"Story1"_qs});
    QCOMPARE(lower.size(), std::size_t{2});
    // The name is B40X60 here, so both sides have been turned from centimetres into millimetres.
    QCOMPARE(lower.at(0).width, u"400"_qs);
    QCOMPARE(lower.at(0).height, u"600"_qs);
    // An empty area gets a verdict of its own, different from that of an overstressed one.
    QCOMPARE(lower.at(1).area, QString());
    QCOMPARE(lower.at(1).verdict, ui::texts::noAreaExported);
}

// A row's fy and f'c from its export, or chosen for the rows it says
// nothing of, reach its check and its file; its framing goes with it.
void BeamImportTest::rowsCheckWithTheirMaterials()
{
    const BeamDesignExport read = ui::readBeamDesignExport(exported::workbook(
        exported::floor(u"mm²"_qs, 6000.0,
                        {exported::rebarData({{u"R420"_qs, 420.0}, {u"R500"_qs, 500.0}}),
                         exported::frameSections({{u"B400X600-C45/55"_qs, u"C"_qs, u"R500"_qs}}),
                         exported::designOverwrites(u"Sway Ordinary"_qs, u"Sway Ordinary"_qs)})));
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    const ui::SectionTable table(QLocale::c());
    // Concrete, steel and framing in that order. These fill gaps only: the front row keeps 45, 500
    // and its ordinary framing from the export.
    const ui::ImportMaterials chosen{30, 460, core::Framing::Intermediate};
    const std::vector<Section> rows = table.sectionsOf(read, {u"Story2"_qs, u"Story1"_qs}, chosen);
    QCOMPARE(rows.front().steel, std::optional(500));
    QCOMPARE(rows.front().concrete, std::optional(45));
    QCOMPARE(rows.front().framing, std::optional(core::Framing::Ordinary));
    // B2 has no framing in the overwrites, Story1's section no materials.
    QCOMPARE(rows.at(6).framing, std::optional(core::Framing::Intermediate));
    QCOMPARE(rows.back().steel, std::optional(460));
    QCOMPARE(rows.back().concrete, std::optional(30));

    // The check is the one the rules would make with the row's materials.
    core::SuggestionRules designed;
    // The same concrete and steel as the front row, but set as the rules of a second table.
    designed.face.materials = {45, 500};
    ui::SectionTable byRules(QLocale::c());
    byRules.setSuggestionRules(designed);
    Section plain = rows.front();
    // Without strengths of its own the row is judged by the rules of whichever table judges it.
    plain.steel.reset();
    plain.concrete.reset();
    QCOMPARE(table.judged(rows.front()).check, byRules.judged(plain).check);
    // Guards the comparison above: if the table's own default rules gave the same check, equality
    // would not show that the row's materials were used.
    QVERIFY(table.judged(rows.front()).check != table.judged(plain).check);

    const ui::SectionFile kept =
        ui::readSectionFile(ui::sectionFileBytes(rows, table.suggestionRules()), QLocale::c());
    QCOMPARE(kept.error, QString());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        QCOMPARE(kept.sections.at(row).steel, rows.at(row).steel);
        QCOMPARE(kept.sections.at(row).concrete, rows.at(row).concrete);
        QCOMPARE(kept.sections.at(row).framing, rows.at(row).framing);
    }
}

void BeamImportTest::importsAsOneStepAndKeepsInFile()
{
    const QTemporaryDir folder;
    const BeamDesignExport read = ui::readBeamDesignExport(exported::text(exported::floor()));
    ui::SectionDocument document(QLocale::c(), {}, nullptr, folder.path());
    // A row made by hand before the import shows that importing appends, 1 + 10 = 11, and that one
    // undo takes back all ten imported rows but not this one.
    document.paste(u"A1\t3"_qs);
    QCOMPARE(document.importRows(read, {u"Story2"_qs, u"Story1"_qs}), 10);
    QCOMPARE(document.table().rowCount(), 11);
    // Taken as a copy, because the undo and redo that follow change the table's own rows.
    const std::vector<Section> imported = document.table().sections();
    document.history().undo();
    QCOMPARE(document.table().rowCount(), 1);
    document.history().redo();

    const QString path = folder.filePath(u"floor.morvalen"_qs);
    QCOMPARE(document.saveTo(path), QString());
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Compares the raw bytes, so a new version of the file format, or a blank after the colon, has
    // to be followed here.
    QVERIFY(saved.readAll().contains("\"version\":6"));
    ui::SectionDocument reopened(QLocale(QLocale::German), {}, nullptr, folder.path());
    QCOMPARE(reopened.open(path), QString());
    const std::vector<Section>& rows = reopened.table().sections();
    // All eleven rows are compared, the pasted one included.
    QCOMPARE(rows.size(), imported.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        QCOMPARE(rows.at(row).place, imported.at(row).place);
        QCOMPARE(rows.at(row).required, imported.at(row).required);
        QCOMPARE(rows.at(row).arrangement, imported.at(row).arrangement);
        QCOMPARE(rows.at(row).verdict, imported.at(row).verdict);
    }
}

void BeamImportTest::judgesExportedFaces_data()
{
    // Rows 0 and 1 are the top and bottom of B1, rows 2 and 3 those of B2.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("arrangement");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("check");
    QTest::addColumn<bool>("fails");

    const QString separator = ui::texts::checkSeparator;
    const QColor red(0xFF, 0x00, 0x00);
    // B1 in 300 x 600: its top needs no steel, its bottom more than the
    // width can hold; B2 in 400 x 600: its top exactly As,min =
    // 0.25·√45/500·400·(600 − 62) = 722 mm², its bottom overstressed.
    QTest::newRow("no steel needed: the corner bars")
        << 0 << u"2 T 12"_qs << u"غیراقتصادی"_qs << QColor(0xFF, 0xFF, 0x00)
        << ui::texts::checkMet + separator + ui::texts::checkLeastBuildable << false;
    // Six bars of 32 mm are 4825 mm², short of the 5000 mm² the export asks for, so the row shows
    // the bars suggested and still fails.
    QTest::newRow("too much for the width: never met")
        << 1 << u"6 T 32"_qs << u"کم"_qs << red
        << u"شکل‌پذیری کافی نیست (εt = 0.0026 < 0.0055)"_qs + separator +
               ui::texts::checkTooSmall
        << true;
    // Three bars of 18 mm are 763 mm², enough for 722. The exported area already contains the
    // minimum, so the check must not find it short.
    QTest::newRow("the export's As,min: no less than the minimum")
        << 2 << u"3 T 18"_qs << u"تأیید"_qs << QColor(0x00, 0xFF, 0x00) << ui::texts::checkMet
        << false;
    // An overstressed face has no area to design for, so no bars are suggested, and the failure is
    // reported through the mark and the check.
    QTest::newRow("overstressed: a red mark and why")
        << 3 << QString() << u"بیش از ظرفیت"_qs << red << ui::texts::checkOverstressed << true;
}

// A small export through its reading and the table: every face has bars
// or says why not, too little steel is never what the code asks, and an
// imported area holds the minimum, as its check's tip says.
void BeamImportTest::judgesExportedFaces()
{
    QFETCH(int, row);
    QFETCH(QString, arrangement);
    QFETCH(QString, mark);
    QFETCH(QColor, colour);
    QFETCH(QString, check);
    QFETCH(bool, fails);

    // Both names end in the grade C45 and the export has a single rebar material of 500, which
    // gives every row the f'c 45 and fy 500 checked below.
    const QString narrow = u"B300X600-C45/55"_qs;
    const QString wide = u"B400X600-C45/55"_qs;
    const BeamDesignExport read = ui::readBeamDesignExport(exported::workbook(
        {exported::programControl(),
         exported::rebarData({{u"A615Gr500"_qs, 500.0}}),
         {u"Conc Bm Flx Env - ACI 318-19"_qs,
          {exported::flexureTitle(), exported::flexureHeaders(), exported::flexureUnits(),
           exported::location(u"Story1"_qs, u"B1"_qs, u"1"_qs, narrow, u"End-I"_qs, 0.0, 5000.0),
           exported::location(u"Story1"_qs, u"B2"_qs, u"2"_qs, wide, u"End-I"_qs, 722.0,
                              u"o/s"_qs)}}}));
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    ui::SectionDocument document(QLocale::c(), core::SuggestionRules{});
    QCOMPARE(document.importRows(read, {u"Story1"_qs}), 4);
    const ui::SectionTable& table = document.table();
    const Section& face = table.section(row);
    QCOMPARE(face.steel, std::optional(500));
    QCOMPARE(face.concrete, std::optional(45));

    QCOMPARE(face.summary, arrangement);
    // The mark and its colour are read through the model's roles, as a view would get them, while
    // the arrangement and the check come from the row itself.
    const QModelIndex verdict = table.index(row, ui::SectionTable::Verdict);
    QCOMPARE(verdict.data(Qt::DisplayRole).toString(), mark);
    QCOMPARE(verdict.data(Qt::BackgroundRole).value<QColor>(), colour);
    QCOMPARE(face.check, check);
    // The Persian words say that the steel is less than the minimum, a complaint that no imported
    // face may get.
    QVERIFY(!face.check.contains(u"کمتر از حداقل آرماتور"_qs));
    QCOMPARE(face.checkFails, fails);
    // The minimum is said once, in the tip of a checked row's check.
    const QString tip = table.index(row, ui::SectionTable::Check).data(Qt::ToolTipRole).toString();
    // The sentence about the minimum is added on a line of its own and only where the design was
    // checked; elsewhere the tip repeats the check and nothing more.
    QCOMPARE(tip, face.design.checks ? check + u'\n' + ui::texts::importedMinimum : check);
}

// Starts the tests with a core application, so no display is needed; QColor is a plain value and
// works without a window system. The moc include after it is required because a class with
// Q_OBJECT is declared in a source file.
QTEST_GUILESS_MAIN(BeamImportTest)
#include "test_beam_import.moc"
