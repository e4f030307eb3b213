// SPDX-License-Identifier: GPL-3.0-or-later
// The beams' schedule report: its parts in their order, read back through
// the PDF's text layer (poppler's pdftotext); the real-sized export's pages
// before the bar list; the bar list and the take-off as the take-off's own
// lines; a type's stories and labels; and its cross-sections as drawn.
#include "beams/detailed_beams.h"
#include "beams/takeoff_lines.h"
#include "beams/takeoff_texts.h"
#include "import/beam_design_export.h"
#include "report/beam_lists.h"
#include "report/beam_section_drawing.h"
#include "report/document_text.h"
#include "report/report_texts.h"
#include "report/schedule_parts.h"
#include "report/schedule_report.h"
#include "report/schedule_texts.h"
#include "support/pdf_text.h"
#include "support/real_sized_export.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>

namespace {

const QDate reportDay(2026, 12, 14);

// The parts' headings, in their order.
const std::array<QString, ui::schedulePartCount> headings{
    ui::texts::assumptionsHeading, ui::texts::typesHeading, ui::texts::indexHeading,
    ui::texts::barListHeading, ui::texts::takeoffHeading};

// An export read and its beams detailed under the default rules.
struct Detailed {
    explicit Detailed(const QByteArray& workbook)
        : read(ui::readBeamDesignExport(workbook)), beams(read, {}, rules)
    {
    }
    core::SuggestionRules rules;
    ui::BeamDesignExport read;
    ui::DetailedBeams beams;
};

// The schedule's report of the beams written to `path`.
bool writeReport(const ui::DetailedBeams& beams, const QString& path)
{
    QBuffer made;
    made.open(QIODevice::WriteOnly);
    if (!ui::writeScheduleReport(made, beams, {u"floor.xlsx"_qs, reportDay}, {}).written()) {
        return false;
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(made.data()) == made.size();
}

// The first page, from 1, holding each part's heading; 0 for one not found.
std::array<int, ui::schedulePartCount> firstPages(const QStringList& pages)
{
    std::array<int, ui::schedulePartCount> found{};
    for (std::size_t part = 0; part < headings.size(); ++part) {
        const QString heading = pdf::comparable(ui::documentText(headings.at(part)));
        for (qsizetype page = 0; page < pages.size(); ++page) {
            if (pages.at(page).contains(heading)) {
                found.at(part) = static_cast<int>(page) + 1;
                break;
            }
        }
    }
    return found;
}

// Beams of B500X600-C45/55 built alike, each of a story and label.
QByteArray beamsOn(const QStringList& places)
{
    std::vector<exported::BeamRows> rows;
    for (const QString& place : places) {
        const QStringList named = place.split(u' ');
        rows.push_back(
            exported::beamB21(named.at(0), named.at(1), QString::number(rows.size() + 1)));
    }
    return exported::workbook(exported::beamSheets(rows, true));
}

const ui::ReportPart& partOf(const std::vector<ui::ReportPart>& parts, ui::SchedulePart part)
{
    return parts.at(static_cast<std::size_t>(part));
}

QStringList cellsOf(const ui::ReportRow& row)
{
    QStringList cells;
    for (const QStringList& cell : row.cells) {
        cells.append(cell.join(u'\n'));
    }
    return cells;
}

} // namespace

class ScheduleReportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void partsInTheirOrder();
    void pagesBeforeTheBarList();
    void barListAndTakeoffAreTheTakeoffLines();
    void eachTypeOnce();
    void someBeamsKeepTheirTypesNames();
    void beamsByStory_data();
    void beamsByStory();
    void sectionsAtTheCrowdedSupportAndMidspan();
    void sectionsDrawnToScale();
    void crosstiesHoldBars();

private:
    QTemporaryDir m_folder;
    std::unique_ptr<Detailed> m_real;
    QStringList m_realPages; // the real-sized export's report, page by page
};

void ScheduleReportTest::initTestCase()
{
    m_real = std::make_unique<Detailed>(exported::realSizedExport());
    QCOMPARE(m_real->beams.count(), std::size_t{exported::realSizedBeams});
    const QString path = m_folder.filePath(QStringLiteral("real.pdf"));
    QVERIFY(writeReport(m_real->beams, path));
    m_realPages = pdf::pagesText(path);
    QCOMPARE(m_realPages.size(), pdf::pageCount(path));
}

// Assumptions, types, index, bar list, take-off, each from a page of its
// own; the first page states the cut lengths' assumptions; every page
// says which it is of how many.
void ScheduleReportTest::partsInTheirOrder()
{
    const std::array<int, ui::schedulePartCount> first = firstPages(m_realPages);
    QCOMPARE(first.at(0), 1);
    QCOMPARE(first.at(1), 2);
    for (std::size_t part = 1; part < first.size(); ++part) {
        QVERIFY2(first.at(part) > first.at(part - 1), qPrintable(headings.at(part)));
    }
    const QString& assumptions = m_realPages.constFirst();
    for (const QString& stated :
         {ui::texts::scheduleReportTitle, u"floor.xlsx"_qs, u"1405/09/23"_qs, u"ACI 318-19"_qs,
          u"12 m"_qs, u"max(1.3·ℓd، 300 mm)"_qs, ui::texts::anchorageNotCounted,
          ui::texts::exportHeld.arg(exported::realSizedBeams)
              .arg(exported::realSizedStories)
              .arg(exported::realSizedSections)}) {
        QVERIFY2(assumptions.contains(pdf::comparable(ui::documentText(stated))),
                 qPrintable(stated));
    }
    const auto pages = static_cast<int>(m_realPages.size());
    // pdftotext reads a line of a page full of Latin text left to right.
    const QStringList words = ui::texts::reportPage.split(u' ');
    for (int page = 1; page <= pages; ++page) {
        const QString footer = ui::texts::reportPage.arg(page).arg(pages);
        const QString leftToRight =
            QStringList{QString::number(pages), words.at(2), QString::number(page), words.at(0)}
                .join(QString());
        const QString& text = m_realPages.at(page - 1);
        QVERIFY2(text.contains(pdf::comparable(footer)) ||
                     text.contains(pdf::comparable(leftToRight)),
                 qPrintable(footer));
    }
}

// The assumptions, the schedule of 957 types and the index of 1,053 beams
// take no more than 70 pages.
void ScheduleReportTest::pagesBeforeTheBarList()
{
    const int barList =
        firstPages(m_realPages).at(static_cast<std::size_t>(ui::SchedulePart::BarList));
    QVERIFY2(barList - 1 <= 70, qPrintable(QString::number(barList - 1)));
}

// A line of the bar list for each of the take-off's, its cells the
// take-off's own; the take-off's totals under each story's name, the
// story's steel all told in bold. The report's bar list pages show each
// line's weight, its take-off pages the building's.
void ScheduleReportTest::barListAndTakeoffAreTheTakeoffLines()
{
    using Column = ui::TakeoffColumn;
    const ui::DetailedBeams& beams = m_real->beams;
    const std::vector<ui::ReportPart> parts =
        ui::scheduleParts(beams, m_real->rules, ui::drawingScale(beams, 100));
    const ui::ReportPart& bars = partOf(parts, ui::SchedulePart::BarList);
    const ui::ReportPart& totals = partOf(parts, ui::SchedulePart::Takeoff);
    const auto cell = [](const ui::TakeoffLine& line, Column column) {
        return line.at(static_cast<std::size_t>(column));
    };
    std::size_t bar = 0;
    // The take-off says first what it leaves out: 96 beams not detailed.
    QCOMPARE(totals.rows.front().look, ui::RowLook::Group);
    QVERIFY(totals.rows.front().cells.at(0).at(0).startsWith(
        ui::texts::takeoffLeftOut.arg(ui::texts::leftOutBeams.arg(96))));
    std::size_t total = 1;
    QString story;
    for (const ui::TakeoffLine& line : ui::takeoffLines(beams, QLocale::c())) {
        if (cell(line, Column::Part) == ui::texts::barLinePart) {
            QCOMPARE(cellsOf(bars.rows.at(bar++)),
                     (QStringList{cell(line, Column::Type), cell(line, Column::Face),
                                  cell(line, Column::Kind), cell(line, Column::PerBeam),
                                  cell(line, Column::Diameter), cell(line, Column::CutLength),
                                  cell(line, Column::Beams), cell(line, Column::TotalLength),
                                  cell(line, Column::Weight)}));
            continue;
        }
        if (cell(line, Column::Story) != story) {
            story = cell(line, Column::Story);
            const ui::ReportRow& heading = totals.rows.at(total++);
            QCOMPARE(heading.look, ui::RowLook::Group);
            QCOMPARE(heading.cells.at(0).at(0), story == ui::texts::wholeBuilding
                                                    ? ui::texts::takeoffBuilding
                                                    : ui::texts::indexStory.arg(story));
        }
        const ui::ReportRow& row = totals.rows.at(total++);
        // A story's steel all told is named as the total it is.
        const bool allTold = cell(line, Column::Diameter).isEmpty();
        QCOMPARE(cellsOf(row),
                 (QStringList{allTold ? ui::texts::totalPart : cell(line, Column::Face),
                              cell(line, Column::Diameter), cell(line, Column::TotalLength),
                              cell(line, Column::Weight), cell(line, Column::PerConcrete)}));
        QCOMPARE(row.look, allTold ? ui::RowLook::Total : ui::RowLook::Plain);
    }
    QCOMPARE(bar, bars.rows.size());
    QCOMPARE(total, totals.rows.size());

    // The written pages of a small export.
    const Detailed typed(beamsOn({u"L8 B21"_qs, u"L9 B21"_qs, u"L9 B23"_qs}));
    const QString path = m_folder.filePath(QStringLiteral("typed.pdf"));
    QVERIFY(writeReport(typed.beams, path));
    const QStringList pages = pdf::pagesText(path);
    const std::array<int, ui::schedulePartCount> first = firstPages(pages);
    const int barList = first.at(static_cast<std::size_t>(ui::SchedulePart::BarList));
    const int takeoff = first.at(static_cast<std::size_t>(ui::SchedulePart::Takeoff));
    const QString barPages = pages.mid(barList - 1, takeoff - barList).join(QString());
    const QString takeoffPages = pages.mid(takeoff - 1).join(QString());
    for (const ui::TakeoffLine& line : ui::takeoffLines(typed.beams, QLocale::c())) {
        const QString& weight = cell(line, Column::Weight);
        const bool isBar = cell(line, Column::Part) == ui::texts::barLinePart;
        QVERIFY2((isBar ? barPages : takeoffPages).contains(weight), qPrintable(weight));
    }
}

// A line per type in the types' order, named as its beams are; on the
// check's colour when a beam of it needs attention.
void ScheduleReportTest::eachTypeOnce()
{
    const ui::DetailedBeams& beams = m_real->beams;
    const std::vector<ui::ReportPart> parts =
        ui::scheduleParts(beams, m_real->rules, ui::drawingScale(beams, 100));
    const ui::ReportPart& types = partOf(parts, ui::SchedulePart::Types);
    QCOMPARE(types.rows.size(), beams.types().types.size());
    int tinted = 0;
    for (std::size_t type = 0; type < types.rows.size(); ++type) {
        const ui::ReportRow& row = types.rows.at(type);
        QCOMPARE(row.cells.at(0).at(0), ui::typeName(type));
        std::vector<std::size_t> indexes;
        bool attention = false;
        for (const std::size_t scheduled : beams.types().types.at(type).beams) {
            const std::size_t index = beams.beamIndex(scheduled);
            indexes.push_back(index);
            attention = attention || beams.detail(index)->needsAttention();
        }
        QCOMPARE(row.cells.at(1).at(0), ui::beamsByStory(beams, indexes));
        QCOMPARE(row.tinted.has_value(), attention);
        tinted += attention ? 1 : 0;
        QVERIFY(row.pictureColumn.has_value());
    }
    QVERIFY(tinted > 0);
}

// The schedule of some of the beams (a story, those that need attention)
// calls each type what the whole floor's does, in its lines and its bar
// list, and keeps its beams together: 5.04 and 4.96 m are each within
// 50 mm of the 5.00 m first beam of their type, not of each other.
void ScheduleReportTest::someBeamsKeepTheirTypesNames()
{
    const Detailed near(exported::workbook(
        exported::beamSheets({exported::beamB21(u"L7"_qs, u"B21"_qs, u"1"_qs, 5.00),
                              exported::beamB21(u"L8"_qs, u"B21"_qs, u"2"_qs, 5.04),
                              exported::beamB21(u"L9"_qs, u"B21"_qs, u"3"_qs, 4.96)},
                             true)));
    QCOMPARE(near.beams.types().types.size(), std::size_t{1});
    const std::unique_ptr<ui::DetailedBeams> two = near.beams.only({1, 2});
    QCOMPARE(two->types().types.size(), std::size_t{1});
    QCOMPARE(two->typeName(0), u"B1"_qs);
    QCOMPARE(two->typeName(1), u"B1"_qs);
    for (const core::BarLine& line : two->barLines()) {
        QCOMPARE(line.beams, 2);
    }

    const ui::DetailedBeams& whole = m_real->beams;
    std::vector<std::size_t> kept;
    for (std::size_t beam = 0; beam < whole.count(); beam += 7) {
        kept.push_back(beam);
    }
    const std::unique_ptr<ui::DetailedBeams> some = whole.only(kept);
    QSet<QString> names;
    for (std::size_t at = 0; at < kept.size(); ++at) {
        QCOMPARE(some->typeName(at), whole.typeName(kept.at(at)));
        if (!some->typeName(at).isEmpty()) {
            names.insert(some->typeName(at));
        }
    }
    QCOMPARE(static_cast<std::size_t>(names.size()), some->types().types.size());
    for (const ui::TakeoffLine& line : ui::takeoffLines(*some, QLocale::c())) {
        if (line.at(0) == ui::texts::barLinePart) {
            QVERIFY2(names.contains(line.at(1)), qPrintable(line.at(1)));
        }
    }
}

void ScheduleReportTest::beamsByStory_data()
{
    QTest::addColumn<QStringList>("beams"); // story and label, in the export's order
    QTest::addColumn<QString>("listed");

    QTest::newRow("one") << QStringList{u"L1 B21"_qs} << u"L1:\u00a0B21"_qs;
    QTest::newRow("two stories in a row")
        << QStringList{u"L1 B21"_qs, u"L2 B21"_qs} << u"L1، L2:\u00a0B21"_qs;
    QTest::newRow("three and more in a row, then apart")
        << QStringList{u"L1 B21"_qs, u"L2 B21"_qs, u"L3 B21"_qs, u"L4 B9"_qs, u"L5 B21"_qs}
        << u"L1–L3، L5:\u00a0B21؛ L4:\u00a0B9"_qs;
    QTest::newRow("labels on the same stories together")
        << QStringList{u"L1 B21"_qs, u"L1 B22"_qs, u"L2 B21"_qs, u"L2 B22"_qs, u"L2 B23"_qs}
        << u"L1، L2:\u00a0B21، B22؛ L2:\u00a0B23"_qs;
}

// A type's beams named by story, each set of stories once.
void ScheduleReportTest::beamsByStory()
{
    QFETCH(QStringList, beams);
    QFETCH(QString, listed);
    const Detailed detailed(beamsOn(beams));
    std::vector<std::size_t> all(detailed.beams.count());
    std::iota(all.begin(), all.end(), std::size_t{0});
    QCOMPARE(ui::beamsByStory(detailed.beams, all), listed);
}

// L8 B21 (500 × 600) at End-I: 3 T 20 continuous with 3 T 20 extra on top,
// one layer of six, in its hinge zone's hoops; at midspan the three alone;
// with its side bars.
// Its corner bars lie c + ds + d/2 = 60 mm in from the sides and faces.
void ScheduleReportTest::sectionsAtTheCrowdedSupportAndMidspan()
{
    const Detailed detailed(beamsOn({u"L8 B21"_qs}));
    const core::ScheduledBeam& beam = detailed.beams.scheduled().at(0);
    const ui::BeamSections sections =
        ui::beamSections(beam.demand, beam.detail, detailed.beams.settings());
    // The top's bars, above the side bars.
    const auto top = [](const ui::SectionPicture& picture) {
        std::vector<core::PlacedBar> bars;
        std::copy_if(
            picture.bars.begin(), picture.bars.end(), std::back_inserter(bars),
            [&picture](const core::PlacedBar& bar) { return bar.up > picture.height - 100; });
        return bars;
    };
    const std::vector<core::PlacedBar> support = top(sections.support);
    QCOMPARE(support.size(), std::size_t{6});
    QCOMPARE(support.front(), (core::PlacedBar{60, 540, 20}));
    QCOMPARE(support.back(), (core::PlacedBar{440, 540, 20}));
    QCOMPARE(top(sections.middle).size(), std::size_t{3});
    // 5 T 12 on each side face against the hoop, between the bottom's 4 T 18
    // and the top's T 20: the third 59 + (540 - 59)·3/6 mm up.
    QVERIFY(std::any_of(sections.support.bars.begin(), sections.support.bars.end(),
                        [](const core::PlacedBar& bar) {
                            return bar == core::PlacedBar{56, 299.5, 12};
                        }));
    QVERIFY(sections.support.stirrup.has_value());
    QCOMPARE(sections.support.stirrup, beam.detail.stirrups->zones.front().stirrup);
    QCOMPARE(sections.middle.stirrup, beam.detail.stirrups->zones.at(1).stirrup);
}

// At 1:50 on a 300 dpi page, 500 mm are 118 dots: the outline where it
// lies, a corner bar dark at its centre, the section's middle white.
void ScheduleReportTest::sectionsDrawnToScale()
{
    const Detailed detailed(beamsOn({u"L8 B21"_qs}));
    const core::ScheduledBeam& beam = detailed.beams.scheduled().at(0);
    const ui::BeamSections sections =
        ui::beamSections(beam.demand, beam.detail, detailed.beams.settings());
    const double scale = 300 / 25.4 / 50;
    const QSizeF size = ui::sectionsSize(sections, scale);
    QCOMPARE(qRound(size.height()), qRound(600 * scale));
    QImage image(size.toSize() + QSize(2, 2), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    ui::drawSections(painter, sections, QRectF(QPointF(1, 1), size), scale);
    painter.end();
    // The support's section is on the right.
    const double left = 1 + size.width() - 500 * scale;
    const auto at = [&](double across, double up) {
        return image.pixelColor(qRound(left + across * scale), qRound(1 + (600 - up) * scale));
    };
    const auto dark = [](const QColor& colour) { return colour.lightness() < 96; };
    QVERIFY(dark(at(0, 300)));
    QVERIFY(dark(at(60, 540)));
    QCOMPARE(at(250, 300), QColor(Qt::white));
}

// A crosstie holds the top bar nearest where the legs' even spacing would
// put it, not the gap between two bars.
void ScheduleReportTest::crosstiesHoldBars()
{
    ui::SectionPicture picture{500, 600, 40, 10, core::Stirrup{10, 3, 100}, {}};
    for (const double across : {60.0, 150.0, 262.0, 350.0, 440.0}) {
        picture.bars.push_back({across, 545, 20});
    }
    for (const double across : {60.0, 440.0}) {
        picture.bars.push_back({across, 55, 20});
    }
    const ui::BeamSections sections{picture, picture};
    const double scale = 300 / 25.4 / 10;
    const QSizeF size = ui::sectionsSize(sections, scale);
    QImage image(size.toSize() + QSize(2, 2), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    ui::drawSections(painter, sections, QRectF(QPointF(1, 1), size), scale);
    painter.end();
    const auto at = [&](double across, double up) {
        return image.pixelColor(qRound(1 + across * scale), qRound(1 + (600 - up) * scale));
    };
    // The hoop's sides at 45 mm in from the faces: the even place is 250.
    QVERIFY(at(262, 300) != QColor(Qt::white));
    QCOMPARE(at(250 - 6, 300), QColor(Qt::white));

    // Two crossties and one bar between the corners: the first holds it,
    // the other keeps its even place, 45 + 410 · 2/3.
    picture.stirrup = core::Stirrup{10, 4, 100};
    picture.bars = {{60, 545, 20}, {250, 545, 20}, {440, 545, 20}, {60, 55, 20}, {440, 55, 20}};
    image.fill(Qt::white);
    QPainter again(&image);
    ui::drawSections(again, {picture, picture}, QRectF(QPointF(1, 1), size), scale);
    again.end();
    QVERIFY(at(250, 300) != QColor(Qt::white));
    QVERIFY(at(318, 300) != QColor(Qt::white));
    QCOMPARE(at(182, 300), QColor(Qt::white));
}

QTEST_MAIN(ScheduleReportTest)
#include "test_schedule_report.moc"
