// SPDX-License-Identifier: GPL-3.0-or-later
// An imported beam's station set by hand in the main window: its extras
// over the face's continuous bars, which one station never changes alone.
#include "core/arrangement_search.h"
#include "core/beam_detail.h"
#include "import/beam_design_export.h"
#include "sections/beam_rows.h"
#include "sections/section_document.h"
#include "sections/section_file.h"
#include "sections/section_recovery.h"
#include "sections/section_texts.h"
#include "support/export_workbook.h"

#include <QTemporaryDir>
#include <QTest>

#include <optional>

using ui::Section;

namespace {

// The bars as the main window's three groups give them.
core::Arrangement arrangementOf(core::BarSet continuous, core::BarSet extra)
{
    // A zero count drops the extra group whatever its diameter, so the bars come as the continuous
    // group alone.
    if (extra.count == 0) {
        return {{{continuous.diameter, continuous.count}, {0, 0}, {0, 0}}};
    }
    // Equal diameters merge into one group: 3 continuous bars and 2 extras come out as one group
    // of 5, so the split can only be recovered by knowing the face's continuous count.
    if (extra.diameter == continuous.diameter) {
        return {{{continuous.diameter, continuous.count + extra.count}, {0, 0}, {0, 0}}};
    }
    return {{{continuous.diameter, continuous.count}, {extra.diameter, extra.count}, {0, 0}}};
}

// The row of the first beam at the face and station.
int rowAt(const ui::SectionTable& table, ui::BeamPlace::Face face, const QString& location)
{
    // The first match in table order wins. With none the result is -1, which the caller has to
    // rule out before indexing by it.
    for (int row = 0; row < table.rowCount(); ++row) {
        const Section& at = table.section(row);
        if (at.place.face == face && at.place.location == location) {
            return row;
        }
    }
    return -1;
}

} // namespace

class BeamRowsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with the next by its _data suffix and runs the test once for each
    // row added here.
    void setsStationExtrasByHand_data();
    void setsStationExtrasByHand();
    void recoveryKeepsBeamsAndTheirExport();
};

void BeamRowsTest::setsStationExtrasByHand_data()
{
    QTest::addColumn<bool>("top");
    QTest::addColumn<QString>("location");
    // Extras as steps smaller than the continuous bars and a count; the
    // continuous bars given short by one when `short`.
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("shortOfContinuous");
    QTest::addColumn<bool>("taken");

    QTest::newRow("bottom middle: two of its own diameter")
        << false << "Middle" << 0 << 2 << false << true;
    QTest::newRow("bottom end: one step smaller") << false << "End-J" << 1 << 2 << false << true;
    // A count of 0 is still a choice: it is accepted and later read back as a set of zero bars,
    // not as an absent one.
    QTest::newRow("top start: the continuous bars alone")
        << true << "End-I" << 0 << 0 << false << true;
    QTest::newRow("top middle: no extras there") << true << "Middle" << 0 << 2 << false << false;
    QTest::newRow("three steps smaller: not an extra")
        << false << "Middle" << 3 << 2 << false << false;
    // The extras are a step smaller here so that the missing bar shows. At equal diameters the
    // groups would merge, and one continuous bar fewer with 2 extras would look like the full bars
    // with 1 extra.
    QTest::newRow("a continuous bar left out") << false << "Middle" << 1 << 2 << true << false;
}

void BeamRowsTest::setsStationExtrasByHand()
{
    QFETCH(bool, top);
    QFETCH(QString, location);
    QFETCH(int, step);
    QFETCH(int, count);
    QFETCH(bool, shortOfContinuous);
    QFETCH(bool, taken);

    // Declared before the document so that the folder is removed only after the document is
    // destroyed.
    const QTemporaryDir folder;
    ui::SectionDocument document(QLocale::c(), {}, nullptr, folder.path());
    const ui::BeamDesignExport read =
        ui::readBeamDesignExport(exported::workbook(exported::detailedBeams(true)));
    QVERIFY(document.importRows(read, {u"L8"_qs}) > 0);
    const ui::SectionTable& table = document.table();
    const int row =
        rowAt(table, top ? ui::BeamPlace::Face::Top : ui::BeamPlace::Face::Bottom, location);
    QVERIFY(row >= 0);
    // Copied by value, because taking the design and undoing it both change the table these rows
    // are compared with.
    const std::vector<Section> before = table.sections();
    QVERIFY(before.at(static_cast<std::size_t>(row)).beam->detail.has_value());
    const core::FaceDetail& face =
        top ? before.at(static_cast<std::size_t>(row)).beam->detail->top
            : before.at(static_cast<std::size_t>(row)).beam->detail->bottom;
    core::BarSet continuous = face.continuous;
    // Diameters are indices, not millimetres: the other beam tests have T16 as 6 and T20 as 8, so
    // one step down from 8 is 7.
    const core::BarSet extra{continuous.diameter - step, count};
    continuous.count -= shortOfContinuous ? 1 : 0;

    const QString area = before.at(static_cast<std::size_t>(row)).area;
    // The row's own area goes back unchanged, so the bars are the only thing that differs from the
    // imported design.
    QCOMPARE(document.takeDesign(row, area, arrangementOf(continuous, extra)), taken);
    if (!taken) {
        // The one step is the import's: a refused design must add nothing to undo.
        QCOMPARE(document.history().count(), 1);
        return;
    }
    const Section& set = table.section(row);
    // For the row without extras this expects a present value with count 0, which differs from the
    // nullopt expected after the undo.
    QCOMPARE(set.extra, std::optional(extra));
    QVERIFY(set.byHand);
    QVERIFY(set.beam->setByHand());
    QCOMPARE(table.index(row, ui::SectionTable::Arrangement).data(Qt::ToolTipRole).toString(),
             ui::texts::extraByHandTip);
    // The beam lays them at the station, and the row shows the beam's bars.
    const core::FaceDetail& now = top ? set.beam->detail->top : set.beam->detail->bottom;
    QCOMPARE(now.continuous, face.continuous);
    const core::StationBars& bars =
        now.stations.at(static_cast<std::size_t>(location == u"End-I"_qs    ? 0
                                                 : location == u"Middle"_qs ? 1
                                                                            : 2));
    // A station without extras holds no bar set, so a zero count of the same diameter stands in
    // and the comparison also works for the row with count 0.
    const core::BarSet laid = bars.extra ? bars.extra->bars : core::BarSet{extra.diameter, 0};
    QCOMPARE(laid, extra);
    QCOMPARE(set.arrangement, bars.arrangement);
    // One step, undone whole.
    document.history().undo();
    QCOMPARE(table.section(row).extra, std::nullopt);
    QCOMPARE(table.section(row).arrangement, before.at(static_cast<std::size_t>(row)).arrangement);
}

// A never-saved table of beams left behind comes back with its beams, its
// choices, and the export's name its report is headed with.
void BeamRowsTest::recoveryKeepsBeamsAndTheirExport()
{
    const QTemporaryDir folder;
    const ui::BeamDesignExport read =
        ui::readBeamDesignExport(exported::workbook(exported::detailedBeams(true)));
    std::vector<Section> left;
    {
        // The inner scope destroys this document before the folder is searched for copies left
        // behind, while the rows saved in the outer variable live on.
        ui::SectionDocument document(QLocale::c(), {}, nullptr, folder.path());
        QVERIFY(document.importRows(read, {u"L8"_qs}, folder.filePath(u"floor.xlsx"_qs)) > 0);
        // Four bars of the diameter the top already has, set through the document, give the
        // recovery a choice by hand to bring back.
        document.setContinuous(
            ui::beamKey(document.beams().beam(0)), core::FaceSide::Top,
            core::BarSet{document.beams().detail(0)->top.continuous.diameter, 4});
        left = document.table().sections();
        document.leaveRecoveryCopy();
    }
    const std::vector<ui::LeftCopy> copies = ui::SectionRecovery::leftBehind(folder.path());
    QCOMPARE(copies.size(), std::size_t{1});
    const ui::SectionFile copy = ui::loadSectionFile(copies.front().path, QLocale::c());
    QCOMPARE(copy.error, QString());
    // A different locale from the one the copy was written and loaded with. The loop below
    // compares places and bars, not number texts, which German would write with a decimal comma.
    ui::SectionDocument recovered(QLocale(QLocale::German), {}, nullptr, folder.path());
    recovered.recover(copy);
    QCOMPARE(recovered.headingName(), u"floor.xlsx"_qs);
    const std::vector<Section>& rows = recovered.table().sections();
    // Equal sizes have to be established first, since the loop indexes both lists by the same row.
    QCOMPARE(rows.size(), left.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        QCOMPARE(rows.at(row).place, left.at(row).place);
        QCOMPARE(rows.at(row).continuous, left.at(row).continuous);
        QCOMPARE(rows.at(row).arrangement, left.at(row).arrangement);
    }
    QVERIFY(recovered.beams().detailed(0).setByHand());
    QCOMPARE(recovered.beams().detail(0)->top.continuous.count, 4);
}

QTEST_GUILESS_MAIN(BeamRowsTest)
#include "test_beam_rows.moc"
