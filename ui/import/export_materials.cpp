// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/export_materials.h"

#include "import/import_texts.h"
#include "import/table_columns.h"

#include <QLocale>

#include <array>
#include <cmath>
#include <set>

namespace ui {

namespace {

// Turns an export's material, section and overwrites tables into lookups of strength by section
// and framing by beam. Construction does all the reading: strengths are converted to whole MPa and
// kept by material name, then each section row swaps its material names for those strengths.
// Framing is kept under two keys, the unique name and the story with the label, and a query tries
// them in that order. A cell that can't be read leaves no entry, while a strength unit that isn't
// known sets the error text.
constexpr QLatin1StringView rebarTable("Material Properties - Rebar Data");
constexpr QLatin1StringView concreteTable("Material Properties - Concrete Data");
constexpr QLatin1StringView
    sectionTable("Frame Section Property Definitions - Concrete Rectangular");
constexpr QLatin1StringView overwritesTable("Concrete Frame Design Overwrites");

// The names the frame sections' columns go by: the concrete's, and the
// longitudinal bars' material, as the program's versions write them.
constexpr std::array<QLatin1StringView, 4> concreteColumns{
    QLatin1StringView("Material"), QLatin1StringView("ConcMatl"),
    QLatin1StringView("ConcreteMaterial"), QLatin1StringView("ConcMat")};
constexpr std::array<QLatin1StringView, 8> rebarColumns{
    QLatin1StringView("LongRebarMat"),
    QLatin1StringView("LongRebarMatl"),
    QLatin1StringView("LongRebarMaterial"),
    QLatin1StringView("LongitudinalRebarMaterial"),
    QLatin1StringView("RebarMatL"),
    QLatin1StringView("RebarMatLong"),
    QLatin1StringView("FyMatl"),
    QLatin1StringView("FyMaterial")};

// Weaker than any material: a strength below a megapascal is taken for
// none given.
constexpr double weakest = 1.0;

// How many MPa one of the unit is, or nothing for a unit not known.
std::optional<double> megapascalsPer(const QString& unit)
{
    QString key = headerKey(unit);
    // "N/mm²" and "N/mm2" then reach the same entry of the map.
    key.replace(u'²', u'2');
    constexpr double kilogramForce = 9.80665; // N
    constexpr double psi = 0.006894757293168; // MPa
    // A square foot is 144 square inches.
    constexpr double psf = psi / 144.0;
    // One MPa is 1 N/mm², so each factor is the unit's force in N over its area in mm²: kgf/cm² is
    // 9.80665 N on 100 mm², or 0.0980665 MPa. A new key has to be written as headerKey gives it,
    // with 2 for ².
    static const QHash<QString, double> units{{QStringLiteral("mpa"), 1.0},
                                              {QStringLiteral("n/mm2"), 1.0},
                                              {QStringLiteral("gpa"), 1000.0},
                                              {QStringLiteral("kn/mm2"), 1000.0},
                                              {QStringLiteral("kn/cm2"), 10.0},
                                              {QStringLiteral("kpa"), 0.001},
                                              {QStringLiteral("kn/m2"), 0.001},
                                              {QStringLiteral("pa"), 1e-6},
                                              {QStringLiteral("n/m2"), 1e-6},
                                              {QStringLiteral("kgf/cm2"), kilogramForce / 100.0},
                                              {QStringLiteral("kgf/mm2"), kilogramForce},
                                              {QStringLiteral("kgf/m2"), kilogramForce * 1e-6},
                                              {QStringLiteral("tonf/m2"), kilogramForce * 1e-3},
                                              {QStringLiteral("psi"), psi},
                                              {QStringLiteral("lb/in2"), psi},
                                              {QStringLiteral("ksi"), psi * 1000.0},
                                              {QStringLiteral("kip/in2"), psi * 1000.0},
                                              {QStringLiteral("psf"), psf},
                                              {QStringLiteral("lb/ft2"), psf},
                                              {QStringLiteral("ksf"), psf * 1000.0},
                                              {QStringLiteral("kip/ft2"), psf * 1000.0}};
    const auto found = units.constFind(key);
    return found == units.constEnd() ? std::nullopt : std::optional(*found);
}

// A strength in whole MPa, or nothing for a cell that holds none.
std::optional<int> strengthOf(const SheetCell& cell, double perUnit)
{
    bool read = false;
    // The C locale reads a decimal point whatever the user's own locale writes.
    const double megapascals = QLocale::c().toDouble(cell.text.trimmed(), &read) * perUnit;
    // With psi, 4000 gives 27.58 and so 28 MPa; with ksi, 60 gives 413.69 and so 414. A zero falls
    // below `weakest` and counts as no strength.
    return read && std::isfinite(megapascals) && megapascals >= weakest
               ? std::optional(static_cast<int>(std::lround(megapascals)))
               : std::nullopt;
}

// Only the end of the text decides, so words before the framing's name don't matter; any other
// ending gives nothing.
std::optional<core::Framing> exportedFraming(const QString& text)
{
    const QString key = headerKey(text);
    if (key.endsWith(QLatin1StringView("special"))) {
        return core::Framing::Special;
    }
    if (key.endsWith(QLatin1StringView("intermediate"))) {
        return core::Framing::Intermediate;
    }
    if (key.endsWith(QLatin1StringView("ordinary"))) {
        return core::Framing::Ordinary;
    }
    return std::nullopt;
}

QString beamKey(const QString& story, const QString& label)
{
    // The line break keeps the two parts apart: without it story "1" with label "12" and story
    // "11" with label "2" would both be "112".
    return story + u'\n' + label;
}

bool named(const QString& name, QLatin1StringView table)
{
    return name.compare(table, Qt::CaseInsensitive) == 0;
}

} // namespace

bool isMaterialTable(const QString& name)
{
    // The constructor sorts tables by these same four tests, so a table added here needs a reader
    // there too. The overwrites table is matched by its beginning because its title goes on after
    // these words.
    return named(name, rebarTable) || named(name, concreteTable) || named(name, sectionTable) ||
           name.startsWith(overwritesTable, Qt::CaseInsensitive);
}

ExportMaterials::ExportMaterials(const std::vector<ExportTable>& tables)
{
    // The materials first, so that the sections can find theirs.
    for (const ExportTable& table : tables) {
        if (named(table.name, rebarTable)) {
            readStrengths(table, QStringLiteral("Fy"), m_steel);
        } else if (named(table.name, concreteTable)) {
            readStrengths(table, QStringLiteral("Fc"), m_concrete);
        }
    }
    // A second pass lets the section table stand before the material tables in the export; in a
    // single pass its lookups would find nothing yet.
    for (const ExportTable& table : tables) {
        if (named(table.name, sectionTable)) {
            readSections(table);
        } else if (table.name.startsWith(overwritesTable, Qt::CaseInsensitive)) {
            readFraming(table);
        }
    }
}

void ExportMaterials::readStrengths(const ExportTable& table, const QString& column,
                                    Strengths& into)
{
    const Columns columns(table);
    const int material = columns.find(QStringLiteral("Material"));
    const int strength = columns.find(column);
    // Without both columns and a units row nothing is stored, and the table counts as not given.
    if (material < 0 || strength < 0 || table.rows.size() <= unitsRow) {
        return;
    }
    const QString unit = textOf(table.rows.at(unitsRow), strength);
    const std::optional<double> perUnit = megapascalsPer(unit);
    if (!perUnit) {
        // No strength is taken without its unit, since a bare number could be psi as well as MPa.
        // A later table with an unknown unit replaces this text.
        m_error = texts::exportBadStrengthUnits.arg(unit, table.name);
        return;
    }
    // The distinct strengths after rounding, so 27.6 and 28.2 MPa count as one, 28.
    std::set<int> strengths;
    for (std::size_t row = firstDataRow; row < table.rows.size(); ++row) {
        const SheetRow& cells = table.rows.at(row);
        // A material without a readable strength is passed over and doesn't stop the others from
        // agreeing. A name that comes twice keeps its last strength.
        if (const std::optional<int> read = strengthOf(cellOf(cells, strength), *perUnit)) {
            into.byMaterial.insert(textOf(cells, material), *read);
            strengths.insert(*read);
        }
    }
    // A table with headers but no readable strength counts as none.
    into.table = !strengths.empty();
    if (strengths.size() == 1) {
        into.only = *strengths.begin();
    }
}

void ExportMaterials::readSections(const ExportTable& table)
{
    const Columns columns(table);
    const int name = columns.find(QStringLiteral("Name"));
    const int concrete = columns.findFirst(concreteColumns);
    const int rebar = columns.findFirst(rebarColumns);
    // Without a Name column there is nothing to file a strength under, so no row is read.
    for (std::size_t row = firstDataRow; row < table.rows.size() && name >= 0; ++row) {
        const SheetRow& cells = table.rows.at(row);
        for (const auto& [column, strengths] :
             {std::pair{concrete, &m_concrete}, std::pair{rebar, &m_steel}}) {
            const auto found = strengths->byMaterial.constFind(textOf(cells, column));
            // A section whose material isn't in the material table gets no entry, which leaves
            // Strengths::of to fall back on the only strength.
            if (column >= 0 && found != strengths->byMaterial.constEnd()) {
                strengths->bySection.insert(textOf(cells, name), *found);
            }
        }
    }
}

void ExportMaterials::readFraming(const ExportTable& table)
{
    const Columns columns(table);
    const int story = columns.find(QStringLiteral("Story"));
    const int label = columns.find(QStringLiteral("Label"));
    const int unique = columns.find(QStringLiteral("UniqueName"));
    const int framing = columns.find(QStringLiteral("FramingType"));
    for (std::size_t row = firstDataRow; row < table.rows.size() && framing >= 0; ++row) {
        const SheetRow& cells = table.rows.at(row);
        const std::optional<core::Framing> read = exportedFraming(textOf(cells, framing));
        // The beam gets no entry from this row, so framingOf gives nothing unless another row
        // names its framing.
        if (!read) {
            continue;
        }
        // Stored under an empty name, one beam's framing would answer for every beam without a
        // unique name, as framingOf tries that key first.
        if (!textOf(cells, unique).isEmpty()) {
            m_framingByUniqueName.insert(textOf(cells, unique), *read);
        }
        m_framingByStoryAndLabel.insert(beamKey(textOf(cells, story), textOf(cells, label)), *read);
    }
}

std::optional<int> ExportMaterials::Strengths::of(const QString& section) const
{
    const auto found = bySection.constFind(section);
    // With strengths 28 and 35 in the table `only` is empty, and a section not found gets nothing
    // rather than a guess.
    return found != bySection.constEnd() ? std::optional(*found) : only;
}

std::optional<int> ExportMaterials::concreteOf(const QString& section) const
{
    return m_concrete.of(section);
}

std::optional<int> ExportMaterials::steelOf(const QString& section) const
{
    return m_steel.of(section);
}

std::optional<core::Framing> ExportMaterials::framingOf(const QString& story, const QString& label,
                                                        const QString& uniqueName) const
{
    // The unique name goes first; story and label serve when it is empty or not among the
    // overwrites.
    if (const auto found = m_framingByUniqueName.constFind(uniqueName);
        found != m_framingByUniqueName.constEnd()) {
        return *found;
    }
    const auto found = m_framingByStoryAndLabel.constFind(beamKey(story, label));
    return found != m_framingByStoryAndLabel.constEnd() ? std::optional(*found) : std::nullopt;
}

} // namespace ui
