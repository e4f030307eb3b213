// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/beam_design_export.h"

#include "import/export_materials.h"
#include "import/export_tables.h"
#include "import/import_texts.h"
#include "import/section_size.h"
#include "import/table_columns.h"

#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace ui {

namespace {

// Reads the bytes of an export into one location per filled row of its flexure table, with areas
// in cm² and lengths in m. The columns and units are checked first; materials, lengths and the
// design code are then gathered from the other tables, the rows are walked, and the beams are
// built from the finished rows. A refusal is an export that holds only its error, to which loading
// from a path adds the file's name. The counts and summaries at the end work on the locations
// already read.
constexpr QLatin1StringView flexureTable("Concrete Beam Flexure Envelope");
// The tables that give the beams' lengths, the first that has a beam's
// before the others.
constexpr std::array<QLatin1StringView, 2> lengthTables{
    QLatin1StringView("Frame Assignments - Summary"),
    QLatin1StringView("Beam Object Connectivity")};
constexpr QLatin1StringView programControl("Program Control");
constexpr QLatin1StringView codeColumn("ConcFrmCode");
constexpr QLatin1StringView codeSeparator(" - ");

// How much of a file tells whether it is an export.
constexpr qint64 lookedAt = 4096;
// Areas are kept to 0.0001 cm² (0.01 mm²): the digits a converted area needs.
constexpr double areaDigits = 10'000.0;

// The area in cm², kept to its digits, when the table takes it.
std::optional<double> takenArea(double number, double perUnit)
{
    return convertedWithin(number, perUnit, largestExportedArea, areaDigits);
}

// A number the table does not take keeps its unit, which the table's cm²
// would belie, and which tells why the cell is unreadable when the file
// is opened again (isAreaBeyondTable).
ExportedArea areaOf(const SheetCell& cell, double perUnit, const QString& unit)
{
    ExportedArea area{cell.text.trimmed(), std::nullopt};
    if (const std::optional<double> number = numberOf(cell)) {
        area.squareCentimetres = takenArea(*number, perUnit);
        if (!area.squareCentimetres) {
            // The unit loses its own blanks, so that the last blank in the text is the one between
            // number and unit: "mm 2" is added as "mm2", and isAreaBeyondTable can split there.
            area.text += u' ' + QString(unit).remove(u' ');
        }
    }
    return area;
}

// The beams' lengths in m, by unique name and by story and label.
struct Lengths {
    QHash<QString, double> byUniqueName;
    QHash<QString, double> byStoryAndLabel;

    // The line break keeps pairs apart that would otherwise run together: story "S1" with label
    // "1B" and story "S11" with label "B" would both give "S11B".
    static QString key(const QString& story, const QString& label) { return story + u'\n' + label; }
};

// Adds the lengths of the beams the table has and `lengths` has not: from
// its Length column, in its units row's unit.
void addLengths(const ExportTable& table, Lengths& lengths)
{
    const Columns columns(table);
    const int story = columns.find(QStringLiteral("Story"));
    const int label = columns.find(QStringLiteral("Label"));
    const int unique = columns.find(QStringLiteral("UniqueName"));
    const int length = columns.find(QStringLiteral("Length"));
    // A table without a Length column or a units row adds nothing, so the flexure and shear tables
    // can be offered here whether or not they have lengths.
    if (length < 0 || table.rows.size() <= unitsRow) {
        return;
    }
    const std::optional<double> perUnit = metresPer(textOf(table.rows.at(unitsRow), length));
    if (!perUnit) {
        return;
    }
    for (std::size_t row = firstDataRow; row < table.rows.size(); ++row) {
        const SheetRow& cells = table.rows.at(row);
        const std::optional<double> metres = numberOf(cellOf(cells, length));
        // A row without a readable length claims no key, which leaves a later table free to supply
        // that beam.
        if (!metres) {
            continue;
        }
        const QString uniqueName = textOf(cells, unique);
        // The first length found for a key stays, so the order of the calls to addLengths ranks
        // the tables. With a factor of 0.001, a cell of 6000 is kept as 6 m.
        if (!uniqueName.isEmpty() && !lengths.byUniqueName.contains(uniqueName)) {
            lengths.byUniqueName.insert(uniqueName, *metres * *perUnit);
        }
        const QString key = Lengths::key(textOf(cells, story), textOf(cells, label));
        if (!lengths.byStoryAndLabel.contains(key)) {
            lengths.byStoryAndLabel.insert(key, *metres * *perUnit);
        }
    }
}

bool isLengthTable(const QString& name)
{
    return std::any_of(lengthTables.begin(), lengthTables.end(), [&name](QLatin1StringView table) {
        return name.compare(table, Qt::CaseInsensitive) == 0;
    });
}

// The design code the program control names, or nothing.
QString codeOf(const ExportTable& table)
{
    const int column = Columns(table).find(QString(codeColumn));
    for (std::size_t row = firstDataRow; row < table.rows.size(); ++row) {
        if (!textOf(table.rows.at(row), column).isEmpty()) {
            return textOf(table.rows.at(row), column);
        }
    }
    return {};
}

// Only the start has to match, as the title may go on with the design code; the length tables must
// match in full.
bool isFlexureTable(const QString& name)
{
    return name.startsWith(flexureTable, Qt::CaseInsensitive);
}

// Starts from a fresh export, so that nothing read before the refusal goes out with the error.
BeamDesignExport refused(QString error)
{
    BeamDesignExport read;
    read.error = std::move(error);
    return read;
}

// Gathers one optional member of the locations into sorted, distinct values and counts the
// locations that lack it: 30, 25, none, 30 gives the values 25 and 30, with 1 missing.
template <typename Value>
ReadValues<Value> readValues(const std::vector<ExportedLocation>& locations,
                             std::optional<Value> ExportedLocation::*member)
{
    ReadValues<Value> read;
    for (const ExportedLocation& at : locations) {
        if (const std::optional<Value>& value = at.*member) {
            read.values.push_back(*value);
        } else {
            ++read.missing;
        }
    }
    std::sort(read.values.begin(), read.values.end());
    // std::unique drops only equal neighbours, so the sort has to come first.
    read.values.erase(std::unique(read.values.begin(), read.values.end()), read.values.end());
    return read;
}

} // namespace

BeamDesignExport readBeamDesignExport(const QByteArray& bytes)
{
    // The predicate names the tables wanted from the file; a table that a later step starts to use
    // has to be named here as well.
    const ExportTables found = readExportTables(bytes, [](const QString& name) {
        return isFlexureTable(name) || isShearTable(name) || isLengthTable(name) ||
               name.compare(programControl, Qt::CaseInsensitive) == 0 || isMaterialTable(name);
    });
    if (!found.error.isEmpty()) {
        return refused(found.error);
    }
    const auto flexure =
        std::find_if(found.tables.begin(), found.tables.end(),
                     [](const ExportTable& table) { return isFlexureTable(table.name); });
    if (flexure == found.tables.end()) {
        return refused(texts::exportNoTable);
    }
    BeamDesignExport read;
    read.table = flexure->name;
    const Columns columns(*flexure);
    // Filled in the order of `names` and unpacked in that same order below, so the two lists must
    // change together.
    std::array<int, 5> required{};
    const std::array<QString, 5> names{QStringLiteral("Story"), QStringLiteral("Label"),
                                       QStringLiteral("Location"), QStringLiteral("As Top"),
                                       QStringLiteral("As Bot")};
    for (std::size_t column = 0; column < names.size(); ++column) {
        required.at(column) = columns.find(names.at(column));
        if (required.at(column) < 0) {
            return refused(texts::exportNoColumn.arg(read.table, names.at(column)));
        }
    }
    const auto [story, label, location, top, bottom] = required;
    // These two columns are optional: their absence does not refuse the export.
    const int unique = columns.find(QStringLiteral("UniqueName"));
    const int section = columns.find(QStringLiteral("Section"));

    // A table that ends before its units row gets an empty one, so that the row is not looked up
    // out of range.
    const SheetRow units =
        flexure->rows.size() > unitsRow ? flexure->rows.at(unitsRow) : SheetRow{};
    // Top and bottom each have a factor of their own, as their columns may be in different units.
    const std::optional<double> topUnit = squareCentimetresPer(textOf(units, top));
    const std::optional<double> bottomUnit = squareCentimetresPer(textOf(units, bottom));
    if (!topUnit || !bottomUnit) {
        // The message quotes the unit that failed: the bottom's if the top's was understood, else
        // the top's.
        return refused(
            texts::exportBadUnits.arg(textOf(units, topUnit ? bottom : top), read.table));
    }
    read.areaUnit = textOf(units, top);
    const ExportMaterials materials(found.tables);
    if (!materials.error().isEmpty()) {
        return refused(materials.error());
    }
    read.concreteTable = materials.hasConcreteTable();
    read.rebarTable = materials.hasRebarTable();

    const auto shear =
        std::find_if(found.tables.begin(), found.tables.end(),
                     [](const ExportTable& table) { return isShearTable(table.name); });
    // Points into found.tables, which must stay unchanged while it is used; null when the export
    // has no shear table.
    const ExportTable* shearTable = shear == found.tables.end() ? nullptr : &*shear;
    Lengths lengths;
    // The outer loop goes by name, so that lengthTables decides which table comes first and not
    // the order in the file.
    for (const QLatin1StringView name : lengthTables) {
        for (const ExportTable& table : found.tables) {
            if (table.name.compare(name, Qt::CaseInsensitive) == 0) {
                addLengths(table, lengths);
            }
        }
    }
    // A length beside the beam's own rows comes after the frame's tables.
    addLengths(*flexure, lengths);
    if (shearTable != nullptr) {
        addLengths(*shearTable, lengths);
    }
    for (const ExportTable& table : found.tables) {
        if (table.name.compare(programControl, Qt::CaseInsensitive) == 0) {
            read.code = codeOf(table);
        }
    }
    // Without a code from the program control, the table's title may give it: "Concrete Beam
    // Flexure Envelope - ACI 318-14" has its first separator at 30, and the text from 33 on is
    // "ACI 318-14".
    if (read.code.isEmpty() && read.table.contains(codeSeparator)) {
        read.code =
            read.table.mid(read.table.indexOf(codeSeparator) + codeSeparator.size()).trimmed();
    }

    for (std::size_t row = firstDataRow; row < flexure->rows.size(); ++row) {
        const SheetRow& cells = flexure->rows.at(row);
        // A blank row makes no location, so it does not count among the unreadable areas either.
        if (isBlank(cells)) {
            continue;
        }
        // The reference holds only until the next emplace_back, which may move the locations; it
        // is not kept beyond its row.
        ExportedLocation& added = read.locations.emplace_back();
        added.story = textOf(cells, story);
        added.label = textOf(cells, label);
        added.section = textOf(cells, section);
        added.location = textOf(cells, location);
        added.top = areaOf(cellOf(cells, top), *topUnit, read.areaUnit);
        added.bottom = areaOf(cellOf(cells, bottom), *bottomUnit, textOf(units, bottom));
        added.uniqueName = textOf(cells, unique);
        const QString& uniqueName = added.uniqueName;
        added.concrete = materials.concreteOf(added.section);
        // The grade taken from the section's name only fills the gap where the material tables
        // give none.
        if (!added.concrete) {
            added.concrete = concreteGrade(added.section);
        }
        added.steel = materials.steelOf(added.section);
        added.framing = materials.framingOf(added.story, added.label, uniqueName);
        // The unique name is tried first, and story and label only when it has no length.
        if (lengths.byUniqueName.contains(uniqueName)) {
            added.length = lengths.byUniqueName.value(uniqueName);
        } else if (const auto byLabel =
                       lengths.byStoryAndLabel.constFind(Lengths::key(added.story, added.label));
                   byLabel != lengths.byStoryAndLabel.constEnd()) {
            added.length = *byLabel;
        }
    }
    // Comes after the loop because it works from the whole list of locations.
    read.beams = exportedBeams(read.locations, read.table, shearTable);
    return read;
}

FileBytes readExportFile(const QString& path)
{
    return readFileBytes(path, largestExportFile, texts::exportTooLarge);
}

BeamDesignExport loadBeamDesignExport(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const FileBytes file = readExportFile(path);
    if (!file.error.isEmpty()) {
        return refused(texts::exportNotOpened.arg(name, file.error));
    }
    BeamDesignExport read = readBeamDesignExport(file.bytes);
    // A file that opens but is refused for its contents gets the same wording as one that cannot
    // be read.
    if (!read.error.isEmpty()) {
        read.error = texts::exportNotOpened.arg(name, read.error);
    }
    return read;
}

bool looksLikeBeamDesignExport(const QByteArray& bytes)
{
    // A password-protected workbook too, to be refused as such.
    if (isZipArchive(bytes) || isCompoundFile(bytes)) {
        // These two are accepted by their container alone; whether they hold the right tables
        // shows only when they are read.
        return true;
    }
    // The cut may split a character at the end, which fromUtf8 replaces without disturbing the
    // text before it.
    const QByteArray start = bytes.left(lookedAt);
    // The title is the first line of a text export; a byte order mark,
    // blanks or a quote may come before it.
    static const QRegularExpression title(QStringLiteral("^\\W*TABLE:"),
                                          QRegularExpression::MultilineOption |
                                              QRegularExpression::CaseInsensitiveOption);
    return title.match(QString::fromUtf8(start)).hasMatch();
}

// Undoes what areaOf did to an area the table would not take: splits the text at its last blank
// into number and unit, and converts again. True only if both parts are understood and the area is
// still not taken; a plain "4.5" has no blank and gives false.
bool isAreaBeyondTable(const QString& text)
{
    const QString trimmed = text.trimmed();
    const qsizetype blank = trimmed.lastIndexOf(u' ');
    if (blank < 0) {
        return false;
    }
    const std::optional<double> perUnit = squareCentimetresPer(trimmed.sliced(blank + 1));
    const std::optional<double> number = numberOf({trimmed.first(blank), false});
    return perUnit && number && !takenArea(*number, *perUnit);
}

// Lists the stories in the order they first appear, each with its number of different labels: rows
// S2/B1, S2/B1, S1/B1 give S2 with 1 beam, then S1 with 1.
std::vector<ExportedStory> BeamDesignExport::stories() const
{
    std::vector<ExportedStory> stories;
    QHash<QString, std::size_t> places;
    QSet<QString> beams;
    for (const ExportedLocation& at : locations) {
        // The place a new story will get, right only while it is taken before the push_back.
        std::size_t place = stories.size();
        if (const auto found = places.constFind(at.story); found != places.constEnd()) {
            place = *found;
        } else {
            places.insert(at.story, place);
            stories.push_back({at.story, 0});
        }
        // A beam has a row for each of its locations but counts once; the same label in another
        // story is another beam.
        if (!beams.contains(Lengths::key(at.story, at.label))) {
            beams.insert(Lengths::key(at.story, at.label));
            ++stories.at(place).beams;
        }
    }
    return stories;
}

// Counts cells, not rows: a location with neither area readable adds two.
int BeamDesignExport::unreadableAreas() const
{
    return static_cast<int>(
        std::count_if(locations.begin(), locations.end(),
                      [](const ExportedLocation& at) { return !at.top.squareCentimetres; }) +
        std::count_if(locations.begin(), locations.end(),
                      [](const ExportedLocation& at) { return !at.bottom.squareCentimetres; }));
}

// Counts different section names, so ten rows of one section without a size add one.
int BeamDesignExport::sectionsWithoutSize() const
{
    QSet<QString> without;
    for (const ExportedLocation& at : locations) {
        if (!sectionSize(at.section)) {
            without.insert(at.section);
        }
    }
    return static_cast<int>(without.size());
}

ReadValues<int> BeamDesignExport::concretes() const
{
    return readValues(locations, &ExportedLocation::concrete);
}

ReadValues<int> BeamDesignExport::steels() const
{
    return readValues(locations, &ExportedLocation::steel);
}

// readValues sorts and compares what it gathers, so Framing must keep an order and an equality.
ReadValues<core::Framing> BeamDesignExport::framings() const
{
    return readValues(locations, &ExportedLocation::framing);
}

} // namespace ui
