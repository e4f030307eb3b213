// SPDX-License-Identifier: GPL-3.0-or-later
// An imported floor's rows in the sections table as the beams they come
// from, without a window: each row shows its station of its beam's
// detailing; edits, F2, typed continuous bars, new rules and removals
// detail the beams again, each one step that undoes whole; files keep the
// beams' shear and choices, older files group their rows into beams, and
// damaged beam fields are refused.
#include "beams/beam_texts.h"
#include "core/rank_key.h"
#include "import/beam_design_export.h"
#include "import/import_texts.h"
#include "sections/beam_rows.h"
#include "sections/file_texts.h"
#include "sections/section_document.h"
#include "sections/section_file.h"
#include "sections/section_table.h"
#include "sections/section_texts.h"
#include "support/beam_rows_agree.h"
#include "support/export_workbook.h"
#include "support/section_rows.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <vector>

using exported::Sheet;
using ui::BeamDesignExport;
using ui::BeamPlace;
using ui::Section;
using ui::SectionDocument;
using ui::SectionTable;

namespace {

// The beams' fy, which the export does not say.
const ui::ImportMaterials steel500{std::nullopt, 500, std::nullopt};

int diameter(int millimetres)
{
    return *core::diameterIndexOf(millimetres);
}

BeamDesignExport readExport(const std::vector<Sheet>& sheets)
{
    return ui::readBeamDesignExport(exported::workbook(sheets));
}

// The export's beams imported into the document, on every story it has.
void import(SectionDocument& document, const BeamDesignExport& read)
{
    QStringList stories;
    for (const ui::ExportedStory& story : read.stories()) {
        stories.append(story.name);
    }
    document.importRows(read, stories, u"export.xlsx"_qs, steel500);
}

// The rows of the beam of the row given, in table order.
std::vector<int> rowsOfBeam(const SectionTable& table, int row)
{
    const QString key = ui::beamKey(table.section(row));
    std::vector<int> rows;
    for (int other = 0; other < table.rowCount(); ++other) {
        if (ui::beamKey(table.section(other)) == key) {
            rows.push_back(other);
        }
    }
    return rows;
}

// The rows of a face of that beam.
std::vector<int> rowsOfFace(const SectionTable& table, int row, BeamPlace::Face face)
{
    std::vector<int> rows = rowsOfBeam(table, row);
    std::erase_if(rows, [&](int other) { return table.section(other).place.face != face; });
    return rows;
}

// What a row holds and shows, and of its beam which detailings are chosen:
// the table as undo and redo must give it back.
QStringList tableState(const SectionTable& table)
{
    QStringList rows;
    for (const Section& row : table.sections()) {
        QString beam;
        if (row.beam) {
            for (const core::FaceChoice& face : {row.beam->choice.top, row.beam->choice.bottom}) {
                beam += QStringLiteral(" %1:%2x%3")
                            .arg(face.rank)
                            .arg(face.continuous ? face.continuous->count : 0)
                            .arg(face.continuous ? face.continuous->diameter : 0);
            }
            beam += row.beam->detail ? u" detailed"_qs : u" not detailed"_qs;
        }
        rows.append(describedRow(row) + u'|' + row.width + u'|' + row.check + beam);
    }
    return rows;
}

// The row as a file keeps it and the table makes of it, by no locale.
void compareKept(const Section& reopened, const Section& saved)
{
    QCOMPARE(reopened.name, saved.name);
    QCOMPARE(reopened.place, saved.place);
    QCOMPARE(reopened.required, saved.required);
    QCOMPARE(reopened.faceWidth, saved.faceWidth);
    QCOMPARE(reopened.faceHeight, saved.faceHeight);
    QCOMPARE(reopened.concrete, saved.concrete);
    QCOMPARE(reopened.steel, saved.steel);
    QCOMPARE(reopened.framing, saved.framing);
    QCOMPARE(reopened.rank, saved.rank);
    QCOMPARE(reopened.byHand, saved.byHand);
    QCOMPARE(reopened.continuous, saved.continuous);
    QCOMPARE(reopened.arrangement, saved.arrangement);
    QCOMPARE(reopened.design, saved.design);
    QCOMPARE(reopened.check, saved.check);
    QCOMPARE(bool(reopened.beam), bool(saved.beam));
    if (saved.beam) {
        QCOMPARE(reopened.beam->choice, saved.beam->choice);
        QCOMPARE(reopened.beam->demand, saved.beam->demand);
        QCOMPARE(reopened.beam->detail, saved.beam->detail);
    }
}

// A beam's rows as an older program wrote them: each location's top, then
// its bottom, of a 500 × 600 beam in C45 of 3.4 m, without a unique name
// or a shear envelope; its height a number of millimetres before version 4.
QByteArray olderFile(int version)
{
    QByteArray rows;
    const std::array<const char*, 3> locations{"End-I", "Middle", "End-J"};
    const std::array<const char*, 3> tops{"12.02", "4.92", "13.8"};
    for (std::size_t at = 0; at < locations.size(); ++at) {
        for (const char* face : {"top", "bottom"}) {
            const QByteArray area = face == QByteArrayView("top") ? tops.at(at) : "6";
            QByteArray row = R"({"name":"B21","area":")" + area + R"(","areaValue":)" + area +
                             R"(,"width":"500","widthValue":500,)";
            row += version < 4 ? QByteArray(R"("height":600,)")
                               : QByteArray(R"("height":"600","heightValue":600,"concrete":45,)");
            if (version >= 5) {
                row += R"("steel":500,"framing":"special",)";
            }
            row += R"("story":"L8","face":")" + QByteArray(face) + R"(","location":")" +
                   locations.at(at) +
                   R"(","section":"B500X600-C45/55","length":3.4,"code":"ACI 318-19",)"
                   R"("suggestion":1,"groups":[{},{},{}]})";
            rows += (rows.isEmpty() ? "\n" : ",\n") + row;
        }
    }
    const QByteArray rules = QJsonDocument(QJsonDocument::fromJson(ui::sectionFileBytes({}, {}))
                                               .object()
                                               .value(u"rules"_qs)
                                               .toObject())
                                 .toJson(QJsonDocument::Compact);
    return R"({"format":"morvalen-sections","version":)" + QByteArray::number(version) + ',' +
           (version >= 5 ? R"("rules":)" + rules + ',' : QByteArray()) + R"("sections":[)" + rows +
           "\n]}\n";
}

} // namespace

Q_DECLARE_METATYPE(std::vector<Sheet>)

class TableBeamsTest : public QObject {
    Q_OBJECT

private slots:
    void rowsShowTheirBeams_data();
    void rowsShowTheirBeams();
    void notesContinuousBarsGovern();
    void roundTripsUnderAnotherLocale_data();
    void roundTripsUnderAnotherLocale();
    void opensOlderFilesAsBeams_data();
    void opensOlderFilesAsBeams();
    void refusesDamagedBeamFields_data();
    void refusesDamagedBeamFields();
    void takesOnlyContinuousBarsAFileKeeps_data();
    void takesOnlyContinuousBarsAFileKeeps();
    void newRulesDetailBeamsAgain();
    void removedRowsLeaveTheirBeamToAttention();
    void mainWindowDesignDetailsItsBeam_data();
    void mainWindowDesignDetailsItsBeam();
    void stationAreaGivenBackInOtherDigits();
    void editedAreaRestartsItsFace_data();
    void editedAreaRestartsItsFace();
    void clearedSizeIsAllTheBeamsRows_data();
    void clearedSizeIsAllTheBeamsRows();
    void importAgainKeepsTypedContinuousBars_data();
    void importAgainKeepsTypedContinuousBars();
    void stepsARowOfABeamNotDetailed();

private:
    QTemporaryDir m_folder;
};

void TableBeamsTest::rowsShowTheirBeams_data()
{
    QTest::addColumn<std::vector<Sheet>>("sheets");
    QTest::addColumn<int>("beams");
    QTest::addColumn<int>("detailed");
    QTest::addColumn<bool>("stirrups");

    QTest::newRow("with the shear envelope, one beam overstressed")
        << exported::detailedBeams(true) << 2 << 1 << true;
    QTest::newRow("without it: stirrups unknown")
        << exported::detailedBeams(false) << 2 << 1 << false;
    // Story1's B1 has only its Middle, and no bottom area.
    QTest::newRow("two stories, a beam of one location") << exported::floor() << 3 << 1 << false;
    QTest::newRow("three beams, two stories, 6 m")
        << exported::beamSheets({exported::beamB21(),
                                 exported::beamB21(u"L9"_qs, u"B21"_qs, u"921"_qs),
                                 exported::beamB21(u"L8"_qs, u"B23"_qs, u"823"_qs, 6.0)},
                                true)
        << 3 << 3 << true;
}

// Every detailed beam's six rows show its stations' bars and verdicts;
// the beams the document gives are the rows' own.
void TableBeamsTest::rowsShowTheirBeams()
{
    QFETCH(std::vector<Sheet>, sheets);
    QFETCH(int, beams);
    QFETCH(int, detailed);
    QFETCH(bool, stirrups);

    SectionDocument document(QLocale::c(), {}, nullptr, m_folder.path());
    import(document, readExport(sheets));
    const SectionTable& table = document.table();
    const QString disagree = agree::beamRowsDisagree(table);
    QVERIFY2(disagree.isEmpty(), qPrintable(disagree));
    QCOMPARE(document.history().count(), 1);

    const ui::DetailedBeams& all = document.beams();
    QCOMPARE(all.count(), std::size_t(beams));
    int found = 0;
    for (std::size_t beam = 0; beam < all.count(); ++beam) {
        const std::optional<core::BeamDetail>& detail = all.detail(beam);
        QCOMPARE(detail.has_value(), !all.beam(beam).needsAttention());
        if (!detail) {
            continue;
        }
        ++found;
        QCOMPARE(detail->stirrups.has_value(), stirrups);
        int rows = 0;
        for (int row = 0; row < table.rowCount(); ++row) {
            const Section& at = table.section(row);
            if (at.beam.get() != &all.detailed(beam)) {
                continue;
            }
            ++rows;
            const core::FaceDetail& face =
                at.place.face == BeamPlace::Face::Top ? detail->top : detail->bottom;
            QCOMPARE(at.arrangement, face.stations.at(*agree::stationOf(at.place)).arrangement);
        }
        QCOMPARE(rows, 6);
    }
    QCOMPARE(found, detailed);
}

// L8 B21's top at End-I: 3 T20 through with 3 T20 more give 18.84 cm² for
// 16.12, more than 7 % over; the ranking keeps it, and the row says why
// and needs no attention for it. End-J's 18.84 for 17.90 is approved.
void TableBeamsTest::notesContinuousBarsGovern()
{
    SectionDocument document(QLocale::c(), {}, nullptr, m_folder.path());
    import(document, readExport(exported::detailedBeams(true)));
    const SectionTable& table = document.table();
    const Section& start = table.section(0);
    QCOMPARE(start.place.location, u"End-I"_qs);
    QCOMPARE(start.summary, u"6 T 20"_qs);
    QCOMPARE(start.design.outcome->verdict, core::Verdict::Uneconomical);
    QCOMPARE(start.design.limit, core::FaceLimit::ContinuousBarsGovern);
    QVERIFY2(start.check.contains(ui::texts::continuousBarsGovern), qPrintable(start.check));
    QVERIFY(!start.checkFails);
    QVERIFY(!ui::needsAttention(start));
    // The same verdict without the beam's reason needs attention.
    Section alone = start;
    alone.design.limit = core::FaceLimit::None;
    QVERIFY(ui::needsAttention(alone));

    QCOMPARE(table.section(2).summary, u"3 T 20"_qs);
    const Section& end = table.section(4);
    QCOMPARE(end.summary, u"6 T 20"_qs);
    QCOMPARE(end.design.outcome->verdict, core::Verdict::Approved);
    QVERIFY(!end.check.contains(ui::texts::continuousBarsGovern));
    QVERIFY(!ui::needsAttention(end));
}

void TableBeamsTest::roundTripsUnderAnotherLocale_data()
{
    QTest::addColumn<QString>("locale");   // the table's, as the user types
    QTest::addColumn<QString>("reopened"); // the table's that opens the file

    QTest::newRow("C, then German") << u"C"_qs << u"de_DE"_qs;
    QTest::newRow("C, then Persian") << u"C"_qs << u"fa_IR"_qs;
    QTest::newRow("German, then C") << u"de_DE"_qs << u"C"_qs;
}

// Import, then an area, a width, F2 and continuous bars typed, each one
// step; every step undone gives back the table before it, redone the table
// after it; saved and opened under another locale, the same rows and beams.
void TableBeamsTest::roundTripsUnderAnotherLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, reopened);

    SectionDocument document{QLocale(locale), {}, nullptr, m_folder.path()};
    const SectionTable& table = document.table();
    QList<QStringList> states{tableState(table)};
    const auto stepped = [&] {
        QCOMPARE(document.history().count(), states.size());
        const QString disagree = agree::beamRowsDisagree(table);
        QVERIFY2(disagree.isEmpty(), qPrintable(disagree));
        states.append(tableState(table));
    };

    import(document, readExport(exported::detailedBeams(true)));
    stepped();
    const std::vector<int> beam = rowsOfBeam(table, 0);
    QCOMPARE(beam, (std::vector<int>{0, 1, 2, 3, 4, 5}));

    document.editCell(0, SectionTable::RequiredArea, QLocale(locale).toString(15.5));
    stepped();
    QCOMPARE(table.section(0).required, std::optional(15.5));
    QCOMPARE(table.section(0).beam->exported.stations.at(0).top, 15.5);

    // A beam has one section: a width typed in one row is all six rows'.
    document.editCell(3, SectionTable::Width, u"450"_qs);
    stepped();
    for (const int row : beam) {
        QCOMPARE(table.section(row).width, u"450"_qs);
        QCOMPARE(table.section(row).faceWidth.millimetres, std::optional(450));
    }
    QCOMPARE(table.section(0).beam->demand->width, 450);
    QCOMPARE(table.section(6).width, u"500"_qs);

    // F2 on the top's Middle steps the face: its three rows follow.
    const std::vector<int> top = rowsOfFace(table, 2, BeamPlace::Face::Top);
    QCOMPARE(top, (std::vector<int>{0, 2, 4}));
    const core::FaceDetail first = table.section(2).beam->detail->top;
    QVERIFY(first.count > 1);
    document.suggestNext(2);
    stepped();
    const core::FaceDetail second = table.section(2).beam->detail->top;
    QVERIFY(second.continuous != first.continuous || second.stations != first.stations);
    for (const int row : top) {
        QCOMPARE(table.section(row).rank, std::size_t{1});
        QCOMPARE(table.section(row).beam->choice.top.rank, std::size_t{1});
    }
    QCOMPARE(table.section(1).beam->choice.bottom.rank, std::size_t{0});

    const core::BarSet typed{diameter(20), 3};
    document.setContinuous(ui::beamKey(table.section(0)), core::FaceSide::Bottom, typed);
    stepped();
    for (const int row : rowsOfFace(table, 1, BeamPlace::Face::Bottom)) {
        const Section& at = table.section(row);
        QCOMPARE(at.continuous, std::optional(typed));
        QVERIFY(at.byHand);
        QCOMPARE(at.beam->detail->bottom.continuous, typed);
    }
    QCOMPARE(table.section(0).beam->choice.top.rank, std::size_t{1});
    QVERIFY(document.beams().detailed(0).setByHand());

    for (qsizetype state = states.size() - 1; state > 0; --state) {
        document.history().undo();
        QCOMPARE(tableState(table), states.at(state - 1));
        const QString disagree = agree::beamRowsDisagree(table);
        QVERIFY2(disagree.isEmpty(), qPrintable(disagree));
    }
    for (qsizetype state = 1; state < states.size(); ++state) {
        document.history().redo();
        QCOMPARE(tableState(table), states.at(state));
    }

    const QString path = m_folder.filePath(u"beams.morvalen"_qs);
    QCOMPARE(document.saveTo(path), QString());
    QVERIFY(ui::readFileBytes(path).bytes.contains(R"("version":6)"));
    SectionDocument other(QLocale(reopened), {}, nullptr, m_folder.path());
    QCOMPARE(other.open(path), QString());
    QCOMPARE(other.table().rowCount(), table.rowCount());
    for (int row = 0; row < table.rowCount(); ++row) {
        compareKept(other.table().section(row), table.section(row));
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    QVERIFY(table.section(0).place.shear.has_value());
    const QString disagree = agree::beamRowsDisagree(other.table());
    QVERIFY2(disagree.isEmpty(), qPrintable(disagree));
}

void TableBeamsTest::opensOlderFilesAsBeams_data()
{
    QTest::addColumn<int>("version");

    for (const int version : {3, 4, 5}) {
        QTest::addRow("version %d", version) << version;
    }
}

// An older program's imported rows open as the beam they make, detailed,
// its stirrups unknown: no file before version 6 held the shear envelope.
void TableBeamsTest::opensOlderFilesAsBeams()
{
    QFETCH(int, version);

    const QString path = m_folder.filePath(u"older.morvalen"_qs);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(olderFile(version));
    }
    core::SuggestionRules rules;
    rules.face.materials = {45, 500};
    SectionDocument document(QLocale::c(), rules, nullptr, m_folder.path());
    QCOMPARE(document.open(path), QString());
    const SectionTable& table = document.table();
    QCOMPARE(table.rowCount(), 6);
    const ui::DetailedBeams& beams = document.beams();
    QCOMPARE(beams.count(), std::size_t{1});
    QVERIFY2(!beams.beam(0).needsAttention(), qPrintable(beams.beam(0).attention.join(u' ')));
    QVERIFY(!beams.beam(0).shearKnown);
    QVERIFY(beams.detail(0).has_value());
    QCOMPARE(beams.detail(0)->stirrups, std::nullopt);
    for (const Section& row : table.sections()) {
        QCOMPARE(row.beam.get(), &beams.detailed(0));
        QCOMPARE(row.place.shear, std::nullopt);
    }
    const QString disagree = agree::beamRowsDisagree(table);
    QVERIFY2(disagree.isEmpty(), qPrintable(disagree));
    // The beam the rows were imported from, detailed without its shear.
    core::BeamDemand demand{500, 600, 3400, {45, 500}, core::Framing::Special, {}};
    for (std::size_t station = 0; station < core::stationCount; ++station) {
        demand.stations.at(station).top = std::array{12.02, 4.92, 13.8}.at(station);
        demand.stations.at(station).bottom = 6;
    }
    QCOMPARE(beams.detailed(0).demand, std::optional(demand));
    QCOMPARE(beams.detail(0),
             std::optional(core::BeamDetailer(table.suggestionRules().face).detail(demand, false)));
}

void TableBeamsTest::refusesDamagedBeamFields_data()
{
    QTest::addColumn<int>("row"); // of the file, from 1; the 13th is typed
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value"); // undefined: the key left out

    QTest::newRow("shear a text") << 1 << u"shear"_qs << QJsonValue(u"0.6"_qs);
    QTest::newRow("shear negative") << 1 << u"shear"_qs << QJsonValue(-0.1);
    QTest::newRow("torsion's shear beyond any export")
        << 2 << u"torsionShear"_qs << QJsonValue(2e6);
    QTest::newRow("torsion's longitudinal steel negative")
        << 3 << u"torsionLongitudinal"_qs << QJsonValue(-1840.0);
    QTest::newRow("torsion's shear left out") << 3 << u"torsionShear"_qs << QJsonValue();
    QTest::newRow("unique name a number") << 1 << u"uniqueName"_qs << QJsonValue(821);
    QTest::newRow("the envelope's reasons not texts")
        << 1 << u"shearProblems"_qs << QJsonValue(QJsonArray{1});
    QTest::newRow("continuous bars of no listed diameter")
        << 1 << u"continuous"_qs << QJsonValue(QJsonObject{{u"diameter"_qs, 24}, {u"count"_qs, 3}});
    QTest::newRow("continuous bars of no diameter")
        << 1 << u"continuous"_qs << QJsonValue(QJsonObject{{u"diameter"_qs, 0}, {u"count"_qs, 3}});
    QTest::newRow("one continuous bar")
        << 2 << u"continuous"_qs << QJsonValue(QJsonObject{{u"diameter"_qs, 20}, {u"count"_qs, 1}});
    QTest::newRow("more continuous bars than three groups")
        << 2 << u"continuous"_qs
        << QJsonValue(QJsonObject{{u"diameter"_qs, 20}, {u"count"_qs, 31}});
    QTest::newRow("continuous bars as text") << 1 << u"continuous"_qs << QJsonValue(u"3 T 20"_qs);
    QTest::newRow("continuous bars on a typed row")
        << 13 << u"continuous"_qs
        << QJsonValue(QJsonObject{{u"diameter"_qs, 20}, {u"count"_qs, 3}});
}

// A version 6 file damaged in a beam's field is refused whole, naming the
// row and the field, and the table stays as it was.
void TableBeamsTest::refusesDamagedBeamFields()
{
    QFETCH(int, row);
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);

    SectionDocument document(QLocale::c(), {}, nullptr, m_folder.path());
    import(document, readExport(exported::detailedBeams(true)));
    document.paste(u"A1\t3"_qs);
    QJsonObject file =
        QJsonDocument::fromJson(ui::sectionFileBytes(document.table().sections(), {})).object();
    QCOMPARE(file.value(u"version"_qs).toInt(), 6);
    QJsonArray rows = file.value(u"sections"_qs).toArray();
    QCOMPARE(rows.size(), 13);
    QJsonObject damaged = rows.at(row - 1).toObject();
    QVERIFY(!value.isUndefined() || damaged.contains(key));
    if (value.isUndefined()) {
        damaged.remove(key);
    } else {
        damaged.insert(key, value);
    }
    rows.replace(row - 1, damaged);
    file.insert(u"sections"_qs, rows);

    const QString why =
        ui::texts::fileBadRow.arg(QString::number(row), ui::texts::fileBadField.arg(key));
    const QByteArray bytes = QJsonDocument(file).toJson();
    QCOMPARE(ui::readSectionFile(bytes, QLocale::c()).error, why);

    const QString path = m_folder.filePath(u"damaged.morvalen"_qs);
    QCOMPARE(ui::saveSectionFile(path, bytes), QString());
    const QStringList before = tableState(document.table());
    QCOMPARE(document.open(path), ui::texts::fileNotOpened.arg(u"damaged.morvalen"_qs, why));
    QCOMPARE(tableState(document.table()), before);
}

Q_DECLARE_METATYPE(core::BarSet)

void TableBeamsTest::takesOnlyContinuousBarsAFileKeeps_data()
{
    QTest::addColumn<core::BarSet>("bars");
    QTest::addColumn<bool>("taken");

    QTest::newRow("three full groups") << core::BarSet{diameter(20), 30} << true;
    QTest::newRow("two") << core::BarSet{diameter(14), 2} << true;
    QTest::newRow("more than three full groups") << core::BarSet{diameter(20), 31} << false;
    QTest::newRow("one bar") << core::BarSet{diameter(20), 1} << false;
    QTest::newRow("none") << core::BarSet{diameter(20), 0} << false;
    QTest::newRow("no diameter") << core::BarSet{0, 3} << false;
    QTest::newRow("past the list")
        << core::BarSet{core::ranking::largestDiameterIndex + 1, 3} << false;
}

// Continuous bars typed are a step only when the file can keep them: the
// table is never one its own file refuses to open.
void TableBeamsTest::takesOnlyContinuousBarsAFileKeeps()
{
    QFETCH(core::BarSet, bars);
    QFETCH(bool, taken);

    SectionDocument document(QLocale::c(), {}, nullptr, m_folder.path());
    const SectionTable& table = document.table();
    import(document, readExport(exported::detailedBeams(true)));
    const QStringList before = tableState(table);
    document.setContinuous(ui::beamKey(table.section(0)), core::FaceSide::Top, bars);
    QCOMPARE(document.history().count(), taken ? 2 : 1);
    QCOMPARE(table.section(0).continuous, taken ? std::optional(bars) : std::nullopt);
    if (!taken) {
        QCOMPARE(tableState(table), before);
    }
    const QString path = m_folder.filePath(u"typed.morvalen"_qs);
    QCOMPARE(document.saveTo(path), QString());
    SectionDocument reopened(QLocale::c(), {}, nullptr, m_folder.path());
    QCOMPARE(reopened.open(path), QString());
    QCOMPARE(tableState(reopened.table()), tableState(table));
}

// New rules detail every beam again as one step: a face stepped by F2
// starts again from its first detailing, continuous bars typed stay; the
// step undone brings back the beams and the rules.
void TableBeamsTest::newRulesDetailBeamsAgain()
{
    SectionDocument document(QLocale::c(), {}, nullptr, m_folder.path());
    const SectionTable& table = document.table();
    import(document,
           readExport(exported::beamSheets(
               {exported::beamB21(), exported::beamB21(u"L8"_qs, u"B23"_qs, u"823"_qs)}, true)));
    QCOMPARE(table.rowCount(), 12);
    document.suggestNext(0);
    const core::BarSet typed{diameter(25), 3};
    document.setContinuous(ui::beamKey(table.section(6)), core::FaceSide::Top, typed);
    QCOMPARE(table.section(4).beam->choice.top.rank, std::size_t{1});
    QCOMPARE(table.section(10).beam->detail->top.continuous, typed);
    const QStringList before = tableState(table);
    const core::BeamDetail stepped = *table.section(0).beam->detail;
    const int steps = document.history().count();

    core::SuggestionRules rules;
    rules.framing = core::Framing::Intermediate;
    rules.face.cover = 50;
    document.setSuggestionRules(rules);
    QCOMPARE(document.history().count(), steps + 1);
    const QString disagree = agree::beamRowsDisagree(table);
    QVERIFY2(disagree.isEmpty(), qPrintable(disagree));
    for (const int row : rowsOfFace(table, 0, BeamPlace::Face::Top)) {
        QCOMPARE(table.section(row).rank, std::size_t{0});
        QCOMPARE(table.section(row).beam->choice.top.rank, std::size_t{0});
    }
    QVERIFY(*table.section(0).beam->detail != stepped);
    for (const int row : rowsOfFace(table, 6, BeamPlace::Face::Top)) {
        QCOMPARE(table.section(row).continuous, std::optional(typed));
        QCOMPARE(table.section(row).beam->detail->top.continuous, typed);
    }
    QCOMPARE(document.beams().settings(), rules.face);

    document.history().undo();
    QCOMPARE(tableState(table), before);
    QCOMPARE(*table.section(0).beam->detail, stepped);
    QCOMPARE(table.suggestionRules(), core::SuggestionRules{});
}

// A beam whose Middle top row is removed is missing a station: it needs
// attention, not detailed, and its other rows show suggestions of their
// own; undone, the beam is detailed again as it was.
void TableBeamsTest::removedRowsLeaveTheirBeamToAttention()
{
    SectionDocument document(QLocale::c(), {}, nullptr, m_folder.path());
    const SectionTable& table = document.table();
    import(document, readExport(exported::detailedBeams(true)));
    const QStringList before = tableState(table);
    const core::BeamDetail detailed = *document.beams().detail(0);
    QCOMPARE(table.section(2).place.location, u"Middle"_qs);

    document.removeRows({2});
    QCOMPARE(document.history().count(), 2);
    QCOMPARE(table.rowCount(), 11);
    const ui::DetailedBeams& beams = document.beams();
    QCOMPARE(beams.count(), std::size_t{2});
    QVERIFY(!beams.detail(0));
    QVERIFY(beams.beam(0).attention.contains(
        ui::texts::beamLocationMissing.arg(ui::texts::middleLocation, ui::texts::sectionsTable)));
    for (int row = 0; row < 5; ++row) {
        const Section& at = table.section(row);
        QCOMPARE(at.beam.get(), &beams.detailed(0));
        QVERIFY(at.readable());
        QVERIFY(!at.summary.isEmpty());
    }
    const QString disagree = agree::beamRowsDisagree(table);
    QVERIFY2(disagree.isEmpty(), qPrintable(disagree));

    document.history().undo();
    QCOMPARE(tableState(table), before);
    QCOMPARE(document.beams().detail(0), std::optional(detailed));
}

void TableBeamsTest::mainWindowDesignDetailsItsBeam_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("area");
    QTest::addColumn<std::size_t>("rank"); // of the face's rows after
    QTest::addColumn<bool>("taken");

    QTest::newRow("End-I's bars") << 0 << u"12.02"_qs << std::size_t{1} << true;
    QTest::newRow("Middle's bars: the top has no extras there")
        << 2 << u"4.92"_qs << std::size_t{1} << false;
    QTest::newRow("End-I's area too") << 0 << u"20"_qs << std::size_t{1} << true;
    QTest::newRow("End-J's area too") << 4 << u"15"_qs << std::size_t{1} << true;
    // The main window shows the area End-I asks, its torsion's share added;
    // given back with other bars, the row keeps the export's area.
    QTest::newRow("End-I's bars, its station's area") << 0 << QString() << std::size_t{1} << true;
}

// The main window's design of a beam's row is one step that sets its
// station's extras by hand over its face's continuous bars, which the face
// keeps from then on, and details its beam again: its area is the beam's
// at that station. Saved and opened, the table is the same.
void TableBeamsTest::mainWindowDesignDetailsItsBeam()
{
    QFETCH(int, row);
    QFETCH(QString, area);
    QFETCH(std::size_t, rank);
    QFETCH(bool, taken);

    SectionDocument document(QLocale::c(), {}, nullptr, m_folder.path());
    const SectionTable& table = document.table();
    import(document, readExport(exported::detailedBeams(true)));
    document.suggestNext(0);
    core::Arrangement bars = table.section(row).arrangement;
    ++bars.at(0).countIndex;
    const core::BarSet continuous = table.section(row).beam->detail->top.continuous;
    const int steps = document.history().count();
    const QString ownArea = table.section(row).area;
    const bool stationArea = area.isEmpty();
    if (stationArea) {
        area = table.section(row).stationArea;
        QVERIFY(!area.isEmpty() && area != ownArea);
    }
    QCOMPARE(document.takeDesign(row, area, bars), taken);
    if (!taken) {
        QCOMPARE(document.history().count(), steps);
        return;
    }
    QCOMPARE(document.history().count(), steps + 1);
    const QString disagree = agree::beamRowsDisagree(table);
    QVERIFY2(disagree.isEmpty(), qPrintable(disagree));
    QCOMPARE(table.section(row).arrangement, bars);
    const std::size_t station = *agree::stationOf(table.section(row).place);
    QCOMPARE(table.section(row).beam->exported.stations.at(station).top,
             (stationArea ? ownArea : area).toDouble());
    QCOMPARE(table.section(row).area, stationArea ? ownArea : area);
    QCOMPARE(table.section(row).beam->choice.top.rank, rank);
    for (const int other : rowsOfFace(table, 0, BeamPlace::Face::Top)) {
        QCOMPARE(table.section(other).rank, rank);
        QCOMPARE(table.section(other).continuous, std::optional(continuous));
    }

    const QString path = m_folder.filePath(u"designed.morvalen"_qs);
    QCOMPARE(document.saveTo(path), QString());
    SectionDocument reopened(QLocale::c(), {}, nullptr, m_folder.path());
    QCOMPARE(reopened.open(path), QString());
    for (int at = 0; at < table.rowCount(); ++at) {
        compareKept(reopened.table().section(at), table.section(at));
        if (QTest::currentTestFailed()) {
            return;
        }
    }
}

// The station's area the main window shows, given back with a Latin
// point where the locale writes a Persian one, is still not the row's new
// area: the torsion's share would be added to it again.
void TableBeamsTest::stationAreaGivenBackInOtherDigits()
{
    const QLocale persian(QLocale::Persian, QLocale::Iran);
    SectionDocument document(persian, {}, nullptr, m_folder.path());
    const SectionTable& table = document.table();
    import(document, readExport(exported::detailedBeams(true)));
    const Section before = table.section(0);
    QVERIFY(before.stationArea.contains(persian.decimalPoint()));
    core::Arrangement bars = before.arrangement;
    ++bars.at(0).countIndex;
    QVERIFY(document.takeDesign(
        0, QString(before.stationArea).replace(persian.decimalPoint(), u"."_qs), bars));
    QCOMPARE(table.section(0).area, before.area);
    QCOMPARE(table.section(0).stationArea, before.stationArea);
}

void TableBeamsTest::editedAreaRestartsItsFace_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("cleared"); // by Delete, else typed

    QTest::newRow("End-I typed") << 0 << false;
    QTest::newRow("Middle typed") << 2 << false;
    QTest::newRow("End-J typed") << 4 << false;
    QTest::newRow("Middle cleared") << 2 << true;
}

// A face stepped by F2 starts again from its first detailing when any of
// its areas changes, as a row starts again from its first suggestion: all
// its rows, whichever was edited; the other face keeps its choice.
void TableBeamsTest::editedAreaRestartsItsFace()
{
    QFETCH(int, row);
    QFETCH(bool, cleared);

    SectionDocument document(QLocale::c(), {}, nullptr, m_folder.path());
    const SectionTable& table = document.table();
    import(document, readExport(exported::detailedBeams(true)));
    document.suggestNext(0);
    document.suggestNext(1);
    const QStringList before = tableState(table);
    if (cleared) {
        QCOMPARE(document.clearCells({{row, SectionTable::RequiredArea}}), 1);
    } else {
        document.editCell(row, SectionTable::RequiredArea, u"11"_qs);
    }
    QCOMPARE(document.history().count(), 4);
    const QString disagree = agree::beamRowsDisagree(table);
    QVERIFY2(disagree.isEmpty(), qPrintable(disagree));
    for (const int other : rowsOfFace(table, 0, BeamPlace::Face::Top)) {
        QCOMPARE(table.section(other).rank, std::size_t{0});
    }
    for (const int other : rowsOfFace(table, 1, BeamPlace::Face::Bottom)) {
        QCOMPARE(table.section(other).rank, std::size_t{1});
    }
    QCOMPARE(table.section(0).beam->choice.top.rank, std::size_t{0});
    document.history().undo();
    QCOMPARE(tableState(table), before);
}

void TableBeamsTest::clearedSizeIsAllTheBeamsRows_data()
{
    QTest::addColumn<int>("column");

    QTest::newRow("width") << int(SectionTable::Width);
    QTest::newRow("height") << int(SectionTable::Height);
}

// A beam has one section: Delete on its width or height in one row empties
// it in all six, as typing one does, and not in another beam's rows.
void TableBeamsTest::clearedSizeIsAllTheBeamsRows()
{
    QFETCH(int, column);

    SectionDocument document(QLocale::c(), {}, nullptr, m_folder.path());
    const SectionTable& table = document.table();
    import(document, readExport(exported::detailedBeams(true)));
    const QStringList before = tableState(table);
    QCOMPARE(document.clearCells({{3, column}, {5, column}}), 6);
    QCOMPARE(document.history().count(), 2);
    for (int row = 0; row < table.rowCount(); ++row) {
        const QString cell = table.index(row, column).data(Qt::EditRole).toString();
        QCOMPARE(cell.isEmpty(), row < 6);
    }
    QVERIFY(!document.beams().detail(0));
    const QString disagree = agree::beamRowsDisagree(table);
    QVERIFY2(disagree.isEmpty(), qPrintable(disagree));
    document.history().undo();
    QCOMPARE(tableState(table), before);
}

void TableBeamsTest::importAgainKeepsTypedContinuousBars_data()
{
    QTest::addColumn<double>("endTop"); // End-J's top in the new export, mm²
    QTest::addColumn<bool>("removed");  // End-I's top row removed before

    QTest::newRow("the same export") << 1380.0 << false;
    QTest::newRow("End-J's top changed") << 1500.0 << false;
    QTest::newRow("End-I's top row imported again") << 1380.0 << true;
}

// Imported again in place of its rows, a beam keeps the continuous bars
// typed for its face, a row it brings back included, and its rows show
// the beam they make.
void TableBeamsTest::importAgainKeepsTypedContinuousBars()
{
    QFETCH(double, endTop);
    QFETCH(bool, removed);

    SectionDocument document(QLocale::c(), {}, nullptr, m_folder.path());
    const SectionTable& table = document.table();
    import(document, readExport(exported::detailedBeams(true)));
    const core::BarSet typed{diameter(25), 3};
    document.setContinuous(ui::beamKey(table.section(0)), core::FaceSide::Top, typed);
    if (removed) {
        document.removeRows({0});
    }
    exported::BeamRows again = exported::beamB21();
    again.top.at(2) = endTop;
    const std::optional<ui::ImportOutcome> outcome = document.importRows(
        readExport(exported::beamSheets({again}, true)), {u"L8"_qs}, u"export.xlsx"_qs, steel500,
        [](int) { return std::optional(ui::ImportChoice::Replace); });
    QCOMPARE(outcome->replaced, removed ? 5 : 6);
    // The face that keeps its typed bars is counted once, for its message.
    QCOMPARE(outcome->keptFaces, 1);
    QCOMPARE(table.rowCount(), 12);
    QCOMPARE(table.section(removed ? 3 : 4).required, std::optional(endTop / 100));
    const QString disagree = agree::beamRowsDisagree(table);
    QVERIFY2(disagree.isEmpty(), qPrintable(disagree));
    for (const int row : rowsOfFace(table, 0, BeamPlace::Face::Top)) {
        QCOMPARE(table.section(row).continuous, std::optional(typed));
        QVERIFY(!ui::setInMainWindow(table.section(row)));
    }
    QCOMPARE(table.section(1).beam->detail->top.continuous, typed);
}

// F2 on a row of a beam that cannot be detailed steps the row alone, and
// its beam, made again, holds the row's choice: End-I's bottom is its
// face's first row.
void TableBeamsTest::stepsARowOfABeamNotDetailed()
{
    SectionDocument document(QLocale::c(), {}, nullptr, m_folder.path());
    const SectionTable& table = document.table();
    import(document, readExport(exported::detailedBeams(true)));
    const QStringList before = tableState(table);
    const Section& start = table.section(7);
    QCOMPARE(start.place.location, u"End-I"_qs);
    QCOMPARE(start.place.face, BeamPlace::Face::Bottom);
    QVERIFY(start.readable() && !start.beam->detail);
    const QString summary = start.summary;
    document.suggestNext(7);
    QCOMPARE(document.history().count(), 2);
    QCOMPARE(table.section(7).rank, std::size_t{1});
    QVERIFY(table.section(7).summary != summary);
    QCOMPARE(table.section(9).rank, std::size_t{0});
    QCOMPARE(table.section(7).beam->choice.bottom.rank, std::size_t{1});
    const QString disagree = agree::beamRowsDisagree(table);
    QVERIFY2(disagree.isEmpty(), qPrintable(disagree));
    document.history().undo();
    QCOMPARE(tableState(table), before);
}

QTEST_MAIN(TableBeamsTest)
#include "test_table_beams.moc"
