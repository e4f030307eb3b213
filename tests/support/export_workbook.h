// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/xlsxwriter_library.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <QtEndian>

#include <xlsxwriter.h>

#include <array>
#include <utility>
#include <vector>

// An analysis program's export as the tests and benchmarks make it: sheets
// of rows, each cell a text, a number (a double) or empty.
namespace exported {

using Row = QVariantList;

struct Sheet {
    QString name;
    std::vector<Row> rows;
};

// A flexure table's title, headers and units: version 21's columns, and the
// areas' unit.
inline Row flexureTitle(const QString& code = QStringLiteral("ACI 318-19"))
{
    return {QStringLiteral("TABLE:  Concrete Beam Flexure Envelope - ") + code};
}

inline Row flexureHeaders()
{
    return {QStringLiteral("Story"),
            QStringLiteral("Label"),
            QStringLiteral("UniqueName"),
            QStringLiteral("Section"),
            QStringLiteral("Location"),
            QStringLiteral("-ve Moment Combo"),
            QStringLiteral("-ve Moment"),
            QStringLiteral("As Top"),
            QStringLiteral("+ve Moment Combo"),
            QStringLiteral("+ve Moment"),
            QStringLiteral("As Bot")};
}

inline Row flexureUnits(const QString& area = QStringLiteral("mm²"))
{
    return {QVariant(),
            QVariant(),
            QVariant(),
            QVariant(),
            QVariant(),
            QVariant(),
            QStringLiteral("kN-m"),
            area,
            QVariant(),
            QStringLiteral("kN-m"),
            area};
}

// A location's row in version 21's columns.
inline Row location(const QString& story, const QString& label, const QString& unique,
                    const QString& section, const QString& at, const QVariant& top,
                    const QVariant& bottom)
{
    return {story,   label, unique,
            section, at,    QStringLiteral("DCon2"),
            -120.5,  top,   QStringLiteral("DCon3"),
            80.25,   bottom};
}

// The shear envelope's title, headers and units: version 21's columns, Av/s
// and At/s in the unit given, Al in its own.
inline Row shearTitle()
{
    return {QStringLiteral("TABLE:  Concrete Beam Shear Envelope - ACI 318-19")};
}

inline Row shearHeaders()
{
    return {QStringLiteral("Story"),
            QStringLiteral("Label"),
            QStringLiteral("UniqueName"),
            QStringLiteral("Section"),
            QStringLiteral("Location"),
            QStringLiteral("Shear Design Combo"),
            QStringLiteral("Shear Force"),
            QStringLiteral("Torsion for Av/s"),
            QStringLiteral("VRebar"),
            QStringLiteral("TTrnCombo"),
            QStringLiteral("Torsion for TTrnRebar"),
            QStringLiteral("TTrnRebar"),
            QStringLiteral("TLngCombo"),
            QStringLiteral("Torsion for TLngRebar"),
            QStringLiteral("TLngRebar")};
}

inline Row shearUnits(const QString& perLength = QStringLiteral("mm²/m"),
                      const QString& area = QStringLiteral("mm²"))
{
    // The five key columns and the combination's have no unit.
    Row units(6);
    units << QStringLiteral("kN") << QStringLiteral("kN-m") << perLength << QVariant()
          << QStringLiteral("kN-m") << perLength << QVariant() << QStringLiteral("kN-m") << area;
    return units;
}

// A location's row of the shear envelope in version 21's columns.
inline Row shearLocation(const QString& story, const QString& label, const QString& unique,
                         const QString& section, const QString& at, const QVariant& shear,
                         const QVariant& torsionShear, const QVariant& torsionLongitudinal)
{
    return {story,
            label,
            unique,
            section,
            at,
            QStringLiteral("DCon4"),
            150.5,
            12.25,
            shear,
            QStringLiteral("DCon4"),
            12.25,
            torsionShear,
            QStringLiteral("DCon4"),
            12.25,
            torsionLongitudinal};
}

// The beams' lengths: B1 of Story2 by its unique name, B1 of Story1 by
// story and label.
inline Sheet frameAssignments()
{
    return {QStringLiteral("Frame Assigns - Summary"),
            {{QStringLiteral("TABLE:  Frame Assignments - Summary")},
             {QStringLiteral("Story"), QStringLiteral("Label"), QStringLiteral("UniqueName"),
              QStringLiteral("Design Type"), QStringLiteral("Length")},
             {QVariant(), QVariant(), QVariant(), QVariant(), QStringLiteral("m")},
             {QStringLiteral("Story2"), QStringLiteral("B1"), QStringLiteral("101"),
              QStringLiteral("Beam"), 6.5},
             {QStringLiteral("Story1"), QStringLiteral("B1"), QString(), QStringLiteral("Beam"),
              4.25}}};
}

// The design code, with an empty units row (a row a workbook leaves out).
inline Sheet programControl()
{
    return {
        QStringLiteral("Program Control"),
        {{QStringLiteral("TABLE:  Program Control")},
         {QStringLiteral("ProgramName"), QStringLiteral("Version"), QStringLiteral("ConcFrmCode")},
         {},
         {QStringLiteral("Analysis"), QStringLiteral("21.0.0"), QStringLiteral("ACI 318-19")}}};
}

// A material table: "Rebar Data" with Fy, or "Concrete Data" with Fc, each
// material's strength in the unit.
struct Strength {
    QString material;
    QVariant strength;
};

inline Sheet materialData(const QString& kind, const QString& column,
                          const std::vector<Strength>& materials, const QString& unit)
{
    Sheet sheet{
        QStringLiteral("Mat Prop - ") + kind,
        {{QStringLiteral("TABLE:  Material Properties - ") + kind + QStringLiteral(" Data")},
         {QStringLiteral("Material"), column, QStringLiteral("Fu")},
         {QVariant(), unit, unit}}};
    for (const Strength& material : materials) {
        sheet.rows.push_back({material.material, material.strength, material.strength});
    }
    return sheet;
}

inline Sheet rebarData(const std::vector<Strength>& materials,
                       const QString& unit = QStringLiteral("MPa"))
{
    return materialData(QStringLiteral("Rebar"), QStringLiteral("Fy"), materials, unit);
}

inline Sheet concreteData(const std::vector<Strength>& materials,
                          const QString& unit = QStringLiteral("MPa"))
{
    return materialData(QStringLiteral("Concrete"), QStringLiteral("Fc"), materials, unit);
}

// The frame sections: each section's name, concrete and longitudinal bars'
// material, the latter under the header given.
struct FrameSection {
    QString name;
    QString concrete;
    QString rebar;
};

inline Sheet frameSections(const std::vector<FrameSection>& sections,
                           const QString& rebarHeader = QStringLiteral("LongRebarMat"))
{
    Sheet sheet{QStringLiteral("Frame Sec Def - Conc Rect"),
                {{QStringLiteral("TABLE:  Frame Section Property Definitions - Concrete "
                                 "Rectangular")},
                 {QStringLiteral("Name"), QStringLiteral("Material"), QStringLiteral("Depth"),
                  QStringLiteral("Width"), rebarHeader},
                 {QVariant(), QVariant(), QStringLiteral("mm"), QStringLiteral("mm")}}};
    for (const FrameSection& section : sections) {
        sheet.rows.push_back({section.name, section.concrete, 600.0, 400.0, section.rebar});
    }
    return sheet;
}

// The design overwrites: B1 of Story2 by its unique name, B1 of Story1 by
// story and label, each with its framing; B2 of Story2 has none.
inline Sheet designOverwrites(const QString& upper, const QString& lower)
{
    return {
        QStringLiteral("Conc Frm Ovwr - ACI 318-19"),
        {{QStringLiteral("TABLE:  Concrete Frame Design Overwrites - ACI 318-19")},
         {QStringLiteral("Story"), QStringLiteral("Label"), QStringLiteral("UniqueName"),
          QStringLiteral("Design Section"), QStringLiteral("FramingType")},
         {},
         {QString(), QString(), QStringLiteral("101"), QStringLiteral("B400X600-C45/55"), upper},
         {QStringLiteral("Story1"), QStringLiteral("B1"), QString(), QStringLiteral("B40X60"),
          lower}}};
}

// A floor of two stories: beam B1 of Story2 at its three locations, B2 of
// Story2 overstressed, and B1 of Story1 with an empty bottom area.
inline std::vector<Row> floorRows(const QVariant& firstTop = 786.0)
{
    const QString section = QStringLiteral("B400X600-C45/55");
    return {
        location(QStringLiteral("Story2"), QStringLiteral("B1"), QStringLiteral("101"), section,
                 QStringLiteral("End-I"), firstTop, 402.0),
        location(QStringLiteral("Story2"), QStringLiteral("B1"), QStringLiteral("101"), section,
                 QStringLiteral("Middle"), 250.0, 911.5),
        location(QStringLiteral("Story2"), QStringLiteral("B1"), QStringLiteral("101"), section,
                 QStringLiteral("End-J"), 800.0, 402.0),
        location(QStringLiteral("Story2"), QStringLiteral("B2"), QStringLiteral("102"), section,
                 QStringLiteral("End-I"), QStringLiteral("o/s"), QStringLiteral("O/S")),
        location(QStringLiteral("Story1"), QStringLiteral("B1"), QString(),
                 QStringLiteral("B40X60"), QStringLiteral("Middle"), 310.0, QVariant()),
    };
}

// The floor's whole export: the program control, the frame assignments and
// the flexure table, its areas in the unit; then any sheets given.
inline std::vector<Sheet> floor(const QString& unit = QStringLiteral("mm²"),
                                const QVariant& firstTop = 786.0,
                                const std::vector<Sheet>& more = {})
{
    std::vector<Row> rows{flexureTitle(), flexureHeaders(), flexureUnits(unit)};
    for (Row& row : floorRows(firstTop)) {
        rows.push_back(std::move(row));
    }
    std::vector<Sheet> sheets{programControl(),
                              frameAssignments(),
                              {QStringLiteral("Conc Bm Flx Env - ACI 318-19"), rows}};
    sheets.insert(sheets.end(), more.begin(), more.end());
    return sheets;
}

// A beam of the export in B500X600-C45/55: its areas in mm² at End-I,
// Middle and End-J, its length in m, and its Av/s and At/s in mm²/m and Al
// in mm² at each location.
struct BeamRows {
    QString story;
    QString label;
    QString unique;
    double length = 0;
    std::array<QVariant, 3> top;
    double bottom = 0;
    double shear = 0;
    double torsionShear = 0;
    double torsionLongitudinal = 0;
};

// The sheets of the beams, with their shear envelope when `shear`.
inline std::vector<Sheet> beamSheets(const std::vector<BeamRows>& beams, bool shear)
{
    const QString section = u"B500X600-C45/55"_qs;
    const std::array<QString, 3> at{u"End-I"_qs, u"Middle"_qs, u"End-J"_qs};
    std::vector<Row> flexure{flexureTitle(), flexureHeaders(), flexureUnits()};
    std::vector<Row> envelope{shearTitle(), shearHeaders(), shearUnits()};
    Sheet lengths{u"Frame Assigns - Summary"_qs,
                  {{u"TABLE:  Frame Assignments - Summary"_qs},
                   {u"Story"_qs, u"Label"_qs, u"UniqueName"_qs, u"Length"_qs},
                   {QVariant(), QVariant(), QVariant(), u"m"_qs}}};
    for (const BeamRows& beam : beams) {
        for (std::size_t s = 0; s < 3; ++s) {
            flexure.push_back(location(beam.story, beam.label, beam.unique, section, at.at(s),
                                       beam.top.at(s), beam.bottom));
            envelope.push_back(shearLocation(beam.story, beam.label, beam.unique, section, at.at(s),
                                             beam.shear, beam.torsionShear,
                                             beam.torsionLongitudinal));
        }
        lengths.rows.push_back({beam.story, beam.label, beam.unique, beam.length});
    }
    std::vector<Sheet> sheets{
        programControl(), lengths, {u"Conc Bm Flx Env - ACI 318-19"_qs, flexure}};
    if (shear) {
        sheets.push_back({u"Conc Bm Shr Env - ACI 318-19"_qs, envelope});
    }
    return sheets;
}

// B21 of story L8, 500 × 600 in C45, 3.4 m, its top asking 12.02 · 4.92 ·
// 13.80 cm² and its bottom 6 cm², with Av/s 600 and At/s 150 mm²/m and Al
// 1840 mm² at each location when the shear envelope is given; at another
// story, of another label or length.
inline BeamRows beamB21(const QString& story = u"L8"_qs, const QString& label = u"B21"_qs,
                        const QString& unique = u"821"_qs, double length = 3.4)
{
    return {story, label, unique, length, {1202.0, 492.0, 1380.0}, 600, 600, 150, 1840};
}

// The sheets of two beams of story L8: B21 (beamB21()), and B22,
// overstressed at End-I.
inline std::vector<Sheet> detailedBeams(bool shear)
{
    return beamSheets(
        {beamB21(),
         {u"L8"_qs, u"B22"_qs, u"822"_qs, 5.0, {u"o/s"_qs, 900.0, 900.0}, 500, 400, 0, 0}},
        shear);
}

// B21 of L8 and of L9, alike; B22 of L8, not detailed; and B23 of L9, as
// B21 but 14 m long, with the shear envelope.
inline std::vector<Sheet> typedBeams()
{
    return beamSheets(
        {beamB21(),
         {u"L8"_qs, u"B22"_qs, u"822"_qs, 5.0, {u"o/s"_qs, 900.0, 900.0}, 500, 400, 0, 0},
         beamB21(u"L9"_qs, u"B21"_qs, u"921"_qs),
         beamB21(u"L9"_qs, u"B23"_qs, u"923"_qs, 14)},
        true);
}

// The workbook's bytes; with inline strings (libxlsxwriter's constant-memory
// mode) rather than shared ones.
inline QByteArray workbook(const std::vector<Sheet>& sheets, bool inlineStrings = false)
{
    const ui::XlsxWriterLibrary& xlsx = *ui::xlsxWriterLibrary().functions;
    const QTemporaryDir folder;
    const QByteArray path = folder.filePath(QStringLiteral("export.xlsx")).toLocal8Bit();
    QByteArray temporary = folder.path().toLocal8Bit();
    lxw_workbook_options options{};
    options.constant_memory = inlineStrings ? LXW_TRUE : LXW_FALSE;
    options.tmpdir = temporary.data();
    lxw_workbook* book = xlsx.workbookNew(path.constData(), &options);
    for (const Sheet& sheet : sheets) {
        lxw_worksheet* written = xlsx.addWorksheet(book, sheet.name.toUtf8().constData());
        for (std::size_t row = 0; row < sheet.rows.size(); ++row) {
            const Row& cells = sheet.rows.at(row);
            for (int column = 0; column < cells.size(); ++column) {
                const QVariant& cell = cells.at(column);
                const auto r = static_cast<lxw_row_t>(row);
                const auto c = static_cast<lxw_col_t>(column);
                if (cell.typeId() == QMetaType::Double || cell.typeId() == QMetaType::Int) {
                    xlsx.writeNumber(written, r, c, cell.toDouble(), nullptr);
                } else if (cell.isValid()) {
                    xlsx.writeString(written, r, c, cell.toString().toUtf8().constData(), nullptr);
                }
            }
        }
    }
    xlsx.close(book);
    QFile file(QString::fromLocal8Bit(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A password-protected workbook as its maker lays it out: a compound file,
// its signature in a 512-byte header, then a directory sector of 128-byte
// entries whose names (UTF-16LE) are its streams, the encrypted package's
// among them.
inline QByteArray encryptedWorkbook()
{
    QByteArray bytes("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
    bytes.append(512 - bytes.size(), '\0');
    for (const QByteArray& name :
         {QByteArray("Root Entry"), QByteArray("EncryptionInfo"), QByteArray("EncryptedPackage")}) {
        const qsizetype entry = bytes.size();
        for (const char letter : name) {
            bytes.append(letter).append('\0');
        }
        bytes.append(entry + 128 - bytes.size(), '\0');
    }
    bytes.append(512 - 3 * 128, '\0');
    return bytes;
}

// The workbook with unused bytes before its archive's directory, which
// readers skip: as large as a workbook with pictures, and as fast to make
// at any size. The end record, the archive's last 22 bytes (there is no
// comment), says where the directory starts.
inline QByteArray padded(QByteArray workbook, qsizetype padding)
{
    constexpr qsizetype endRecord = 22;
    constexpr qsizetype directoryOffset = 16;
    const qsizetype end = workbook.size() - endRecord;
    const auto directory =
        qFromLittleEndian<quint32>(workbook.mid(end + directoryOffset, 4).constData());
    workbook.insert(directory, QByteArray(padding, '\0'));
    QByteArray moved(4, '\0');
    qToLittleEndian(static_cast<quint32>(directory + padding), moved.data());
    workbook.replace(end + padding + directoryOffset, 4, moved);
    return workbook;
}

// The same sheets as the export's text form: cells parted by the separator,
// tables one after another.
inline QByteArray text(const std::vector<Sheet>& sheets, QChar separator = u'\t')
{
    QStringList lines;
    for (const Sheet& sheet : sheets) {
        for (const Row& cells : sheet.rows) {
            QStringList texts;
            for (const QVariant& cell : cells) {
                texts.append(cell.toString());
            }
            lines.append(texts.join(separator));
        }
    }
    return (lines.join(u'\n') + u'\n').toUtf8();
}

} // namespace exported
