// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule as it leaves the program: the PDF report read back through
// its text layer (poppler's pdftotext) and its font list (pdffonts), the
// workbook read back by openpyxl under a full-stop and a comma locale, and
// an export that fails or is cancelled leaving no file.
#include "design/design_texts.h"
#include "import/beam_design_export.h"
#include "import/zip_archive.h"
#include "report/document_text.h"
#include "report/export_file.h"
#include "report/pdf_report.h"
#include "report/report_texts.h"
#include "report/xlsx_workbook.h"
#include "sections/check_texts.h"
#include "sections/file_texts.h"
#include "sections/section_columns.h"
#include "sections/section_document.h"
#include "sections/section_file.h"
#include "sections/section_table.h"
#include "sections/section_texts.h"
#include "support/every_arrangement.h"
#include "support/pdf_text.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// A fixed day, so the heading can be checked by its text: pdfReport looks for both 2026-12-14 and
// the same day in the Persian calendar, 1405/09/23.
const QDate reportDay(2026, 12, 14);

// A table of the given rows: pasted text, or a sections file's JSON.
std::unique_ptr<ui::SectionDocument> tableOf(const QByteArray& input)
{
    auto document = std::make_unique<ui::SectionDocument>(QLocale::c(), everyArrangement);
    // The first byte alone decides: handSetFile's JSON opens with a brace and goes through the
    // file reader, while the other inputs are tab-separated text and take the paste path.
    if (input.startsWith('{')) {
        document->take(ui::readSectionFile(input, QLocale::c()), {});
    } else {
        document->paste(QString::fromUtf8(input));
    }
    return document;
}

// Every row of the document's table to the file.
ui::ExportResult exportAll(const QString& path, ui::ExportFormat format,
                           const ui::SectionDocument& document, const ui::ReportHeading& heading,
                           const ui::ExportProgress& progress = {})
{
    const ui::SectionTable& table = document.table();
    return ui::exportTable(path, format, table, table.allRows(), heading, progress);
}

using pdf::comparable;
using pdf::pageCount;
using pdf::pageText;
using pdf::run;

// The letters the documents write Persian with in place of the Arabic yeh,
// alef maksura and kaf: none of those is left.
bool hasArabicLetters(const QString& text)
{
    // U+064A is the Arabic yeh, U+0649 the alef maksura and U+0643 the kaf; one of them anywhere
    // in the text is enough for true.
    return text.contains(QChar(0x064A)) || text.contains(QChar(0x0649)) ||
           text.contains(QChar(0x0643));
}

// An analysis program's export as text: two beams of Story2 with their
// lengths, top and bottom at one end of each.
const QByteArray floorExport = "TABLE:  Frame Assignments - Summary\n"
                               "Story\tLabel\tUniqueName\tDesign Type\tLength\n"
                               "\t\t\t\tm\n"
                               "Story2\tB1\t101\tBeam\t1.4512\n"
                               "Story2\tB2\t102\tBeam\t6.5\n"
                               "TABLE:  Concrete Beam Flexure Envelope - ACI 318-19\n"
                               "Story\tLabel\tUniqueName\tSection\tLocation\t-ve Moment Combo\t"
                               "-ve Moment\tAs Top\t+ve Moment Combo\t+ve Moment\tAs Bot\n"
                               "\t\t\t\t\t\tkN-m\tmm²\t\tkN-m\tmm²\n"
                               "Story2\tB1\t101\tB400X600-C45/55\tEnd-I\tDCon2\t-120.5\t786\t"
                               "DCon3\t80.25\t402\n"
                               "Story2\tB2\t102\tB300X700-C25/30\tEnd-J\tDCon2\t-120.5\t310\t"
                               "DCon3\t80.25\t5200\n";

QByteArray manyRows(int count)
{
    QByteArray text;
    for (int row = 1; row <= count; ++row) {
        text += "B" + QByteArray::number(row) + "\t" + QByteArray::number(row % 40 + 0.5) + "\n";
    }
    return text;
}

// A sections file with one row whose arrangement was set by hand, of the
// version before files kept their rules: it opens with the table's.
QByteArray handSetFile()
{
    // Three groups, of which only the first holds bars: 4 of diameter 16. The zero pairs stand for
    // the empty groups.
    const QJsonArray groups{QJsonObject{{u"diameter"_qs, 16}, {u"count"_qs, 4}},
                            QJsonObject{{u"diameter"_qs, 0}, {u"count"_qs, 0}},
                            QJsonObject{{u"diameter"_qs, 0}, {u"count"_qs, 0}}};
    // The required area is text, as typed, and not a number. The bars give 8.038 for the 7 asked,
    // which is why pdfReport expects this row to be called uneconomical.
    const QJsonObject row{{u"name"_qs, u"تیر دستی"_qs},
                          {u"area"_qs, u"7"_qs},
                          {u"byHand"_qs, true},
                          {u"groups"_qs, groups}};
    return QJsonDocument(QJsonObject{{u"format"_qs, u"morvalen-sections"_qs},
                                     {u"version"_qs, 4},
                                     {u"sections"_qs, QJsonArray{row}}})
        .toJson();
}

// The workbook as openpyxl reads it: per cell its value and type, then the
// sheet's direction, frozen cell, filter range, column widths and the
// header row's height.
const QString readWorkbook = QStringLiteral(R"(
import json, sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).active
cells = [[[c.value, type(c.value).__name__, c.number_format] for c in row]
         for row in sheet.iter_rows()]
widths = [sheet.column_dimensions[c].width for c in "ABCDEFGH"]
print(json.dumps({"title": sheet.title, "cells": cells,
                  "rightToLeft": bool(sheet.sheet_view.rightToLeft),
                  "frozen": sheet.freeze_panes, "filter": sheet.auto_filter.ref,
                  "widths": widths, "headerHeight": sheet.row_dimensions[1].height}))
)");

// What a written file says as text: a report's text layer, a workbook's
// sheet and strings, or the file itself.
QString writtenText(const QString& path, ui::ExportFormat format)
{
    // The dash makes pdftotext write to standard output, which run returns, so no text file is
    // left beside the report.
    if (format == ui::ExportFormat::Pdf) {
        return run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    }
    // A file that cannot be opened gives empty bytes and no failure here; the caller has to check
    // that the returned text is not empty.
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (format != ui::ExportFormat::Xlsx) {
        return QString::fromUtf8(bytes);
    }
    // A workbook is a zip archive, so its text cannot be searched in the raw bytes. Numbers stand
    // in the sheet's own part and texts in the shared strings, hence both are joined.
    const ui::ZipArchive workbook(bytes);
    QString parts;
    for (const QString& part : {u"xl/worksheets/sheet1.xml"_qs, u"xl/sharedStrings.xml"_qs}) {
        QString error;
        // A part that cannot be read adds nothing and its error is dropped. Only when both parts
        // fail is the result empty.
        parts += QString::fromUtf8(workbook.read(part, error).value_or(QByteArray()));
    }
    return parts;
}

} // namespace

// Qt Test runs the private slots in the order declared and calls each test once per row of the
// _data slot of the same name. A failed check returns from the running slot only, so whatever a
// test changes outside itself must be put back before its first check.
class ReportTest : public QObject {
    Q_OBJECT

private slots:
    void pdfReport_data();
    void pdfReport();
    void pdfFontsEmbedded();
    void pdfHeadingAndLengths_data();
    void pdfHeadingAndLengths();
    void pdfStatesTheRowsMaterials();
    void workbook_data();
    void workbook();
    void failedOrCancelledExportLeavesNoFile_data();
    void failedOrCancelledExportLeavesNoFile();
    void writesNoInfinity_data();
    void writesNoInfinity();

private:
    // Lives as long as the test object and is deleted with its contents. Each test writes under
    // its own file name, but the data rows of one test may reuse it, so a later row overwrites the
    // file of an earlier one.
    QTemporaryDir m_folder;
};

void ReportTest::pdfReport_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("expected"); // runs of a row's cells, anywhere
    // Texts sought on the final page alone, mainly the totals that close the schedule.
    QTest::addColumn<QStringList>("lastPage");
    // A lower bound and not an exact count, so small changes of layout do not fail the test.
    QTest::addColumn<int>("leastPages");

    const QString approved = ui::texts::approved;
    // The cells of a row are run together here. "4.54 T 1244.522" is the required 4.5, the bars 4
    // T 12, the layers 4 and the provided area 4.522, from 4 x 3.14 x 1.2² / 4. The second row
    // likewise has 12.5, 4 T 20, 4 and 12.56.
    QTest::newRow("right-to-left names")
        << QByteArray("تیر B3 طبقه ۱ محور A\t4.5\nستون ۱\t12.5\n")
        << QStringList{u"1تیر B3 طبقه ۱ محور A4.54 T 1244.522"_qs + approved,
                       u"2ستون ۱12.54 T 20412.56"_qs + approved}
        << QStringList{ui::texts::countApproved.arg(2), ui::texts::countAll.arg(2)} << 1;
    // A wrapped cell's lines come out of the text layer apart from its row.
    QTest::newRow("unreadable and negative areas")
        << QByteArray("name\tAs\nB1\tabc\nB2\t-3.5\n")
        << QStringList{u"1B1abc"_qs, ui::texts::enterNumber, u"2B2-3.5"_qs, ui::texts::uneconomical}
        << QStringList{ui::texts::countUnreadableArea.arg(1), ui::texts::countUneconomical.arg(1)}
        << 1;
    // "4 T 164" is 4 T 16 followed by its layers, 4. The provided area is 4 x 3.14 x 1.6² / 4 =
    // 8.038.
    QTest::newRow("a row set by hand")
        << handSetFile()
        << QStringList{u"تیر دستی"_qs, u"4 T 164"_qs, u"8.038"_qs, ui::texts::uneconomical}
        << QStringList{ui::texts::countUneconomical.arg(1), ui::texts::countAll.arg(1)} << 1;
    // The mark o/s is not a number, so the totals count it among the unreadable areas, yet its row
    // must carry the overstressed verdict and its explanation in the check column.
    QTest::newRow("overstressed: the check says why")
        << QByteArray("B1\t4.5\nB2\to/s\n")
        << QStringList{u"2B2o/s"_qs, ui::texts::overstressed, ui::texts::checkOverstressed}
        << QStringList{ui::texts::countUnreadableArea.arg(1)} << 1;
    // "90B90" is row number 90 beside the name B90: the last row has to share the final page with
    // the totals.
    QTest::newRow("three pages") << manyRows(90) << QStringList{}
                                 << QStringList{ui::texts::countAll.arg(90), u"90B90"_qs} << 3;
}

void ReportTest::pdfReport()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, lastPage);
    QFETCH(int, leastPages);

    const auto table = tableOf(input);
    const QString path = m_folder.filePath(QStringLiteral("report.pdf"));
    QVERIFY(exportAll(path, ui::ExportFormat::Pdf, *table, {u"floor-3.morvalen"_qs, reportDay})
                .written());

    // Taken first because the page count is used three times: against the lower bound, in each
    // page's "page n of m" line, and to find the last page.
    const int pages = pageCount(path);
    QVERIFY2(pages >= leastPages, qPrintable(QString::number(pages)));
    const QString first = pageText(path, 1);
    // The heading and assumptions of page one. Pasted rows bring no materials of their own, so 25
    // and 400 MPa are expected here; pdfStatesTheRowsMaterials covers rows that do bring them.
    for (const QString& heading : {ui::texts::reportTitle, u"floor-3.morvalen"_qs, u"1405/09/23"_qs,
                                   u"2026-12-14"_qs, u"ACI 318-19"_qs, u"f'c = 25 MPa"_qs,
                                   u"fy = 400 MPa"_qs, u"T12"_qs, u"T25"_qs, u"T32"_qs}) {
        QVERIFY2(first.contains(comparable(heading)), qPrintable(heading));
    }
    // Only imported rows hold the analysis program's minimum.
    QVERIFY(!first.contains(comparable(ui::documentText(ui::texts::importedMinimum))));
    QString all;
    // Each page must repeat the column headers and carry its own number and the total, so that a
    // loose sheet can still be read.
    for (int page = 1; page <= pages; ++page) {
        const QString text = pageText(path, page);
        for (const QString& header :
             {ui::texts::rowNumberHeader, ui::texts::beamLabelHeader, ui::texts::verdictHeader,
              ui::texts::reportPage.arg(page).arg(pages)}) {
            QVERIFY2(text.contains(comparable(header)),
                     qPrintable(QStringLiteral("page %1: %2").arg(page).arg(header)));
        }
        // Rows may fall on any page, so they are looked for in the joined text of all pages.
        all += text;
    }
    // The expected texts go through documentText because the report's own wording does; without
    // it, a text written with other letter forms would not match.
    for (const QString& row : expected) {
        QVERIFY2(all.contains(comparable(ui::documentText(row))), qPrintable(row));
    }
    const QString last = pageText(path, pages);
    for (const QString& line : lastPage) {
        QVERIFY2(last.contains(comparable(ui::documentText(line))), qPrintable(line));
    }
    QVERIFY(!hasArabicLetters(all));
}

void ReportTest::pdfFontsEmbedded()
{
    // One Persian and one Latin name, so that the report needs faces for both scripts.
    const auto table = tableOf("تیر ۱\t4.5\nB2\tx\n");
    // Unlike the other tests, this one calls the PDF writer directly on a memory device, without
    // exportTable. The buffer has to be open for writing before the call.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QVERIFY(ui::writePdfReport(pdf, table->table().sections(), {{}, reportDay},
                               table->table().suggestionRules())
                .written());
    const QString path = m_folder.filePath(QStringLiteral("fonts.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pdf.data());
    // pdffonts reads the file by its path, so it must be closed first: QFile may still hold the
    // last bytes in its buffer.
    file.close();

    // name, type, encoding, emb, sub, uni, object ID: after the two heading lines.
    const QStringList lines =
        run(QStringLiteral("pdffonts"), {path}).split(u'\n', Qt::SkipEmptyParts);
    QStringList faces;
    for (const QString& line : lines.mid(2)) {
        const QStringList fields = line.simplified().split(u' ');
        // Counted from the end, because a type such as "CID TrueType" is two words and shifts the
        // fields after it. The last five are emb, sub, uni and the two numbers of the object ID.
        QCOMPARE(fields.at(fields.size() - 5), u"yes"_qs); // embedded
        faces.append(fields.constFirst());
    }
    // The order in which pdffonts lists the fonts does not matter, so the names are sorted before
    // they are compared.
    faces.sort();
    // The exact list, so a fallback face taken from the system fails as surely as a missing one.
    // It also catches a pdffonts run without output, for which the loop above checks nothing.
    QCOMPARE(faces, (QStringList{u"DejaVuSans"_qs, u"DejaVuSans-Bold"_qs,
                                 u"NotoSansArabicUI-Bold"_qs, u"NotoSansArabicUI-Regular"_qs}));
}

void ReportTest::pdfHeadingAndLengths_data()
{
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("undone");
    QTest::addColumn<QString>("heading");
    QTest::newRow("imported") << false << false << u"floor-2.txt"_qs;
    QTest::newRow("imported, then saved") << true << false << u"floor-2.morvalen"_qs;
    // After the undo no file name is left, and the report prints the text for an untitled table.
    QTest::newRow("imported, then undone") << false << true << ui::texts::untitled;
}

// The heading names the table's file, else the export its rows came from;
// an imported beam's length has two decimals.
void ReportTest::pdfHeadingAndLengths()
{
    QFETCH(bool, saved);
    QFETCH(bool, undone);
    QFETCH(QString, heading);

    ui::SectionDocument document(QLocale::c(), everyArrangement);
    // Two beams with a top and a bottom area each make the four rows that importRows must report.
    // The path given with them only supplies a name: no floor-2.txt is ever written.
    const ui::BeamDesignExport read = ui::readBeamDesignExport(floorExport);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QCOMPARE(document.importRows(read, {u"Story2"_qs}, m_folder.filePath(u"floor-2.txt"_qs)), 4);
    if (saved) {
        // saveTo returns its error text, so empty means saved. From then on the table's own file
        // name takes the place of the export's.
        QVERIFY(document.saveTo(m_folder.filePath(u"floor-2.morvalen"_qs)).isEmpty());
    }
    // Undo takes the imported rows out again, and the pasted row gives the report something to
    // show that did not come from the export.
    if (undone) {
        document.history().undo();
        document.paste(u"B9\t4.5\n"_qs);
    }
    // headingName is empty for an untitled table, and the report puts the text in its place. The
    // data row holds the printed text, hence the exception for the undone case.
    QCOMPARE(document.headingName(), undone ? QString() : heading);

    const QString path = m_folder.filePath(QStringLiteral("imported.pdf"));
    QVERIFY(exportAll(path, ui::ExportFormat::Pdf, document, {document.headingName(), reportDay})
                .written());
    const QString first = pageText(path, 1);
    QVERIFY2(first.contains(comparable(ui::texts::reportFile.arg(heading))), qPrintable(first));
    // The assumptions say once that the imported rows' areas hold the minimum.
    QCOMPARE(first.count(comparable(ui::documentText(ui::texts::importedMinimum))), undone ? 0 : 1);
    // 1.4512 must read 1.45 and 6.5 must read 6.50. The second check is needed because the
    // unrounded 1.4512 also contains 1.45 and would pass the first.
    if (!undone) {
        QVERIFY2(first.contains(u"1.45"_qs) && first.contains(u"6.50"_qs), qPrintable(first));
        QVERIFY(!first.contains(u"1.4512"_qs));
    }
}

// The first page names the f'c and fy the rows were checked with: an
// export's own and its sections' grades, not the rules' they were not.
void ReportTest::pdfStatesTheRowsMaterials()
{
    // The steel's 500 MPa comes from the rebar table and the concrete from the section names:
    // C30/37 counts as 30 and C45/55 as 45.
    const QByteArray exported =
        "TABLE:  Material Properties - Rebar Data\n"
        "Material\tFy\tFu\n"
        "\tMPa\tMPa\n"
        "A500\t500\t650\n"
        "\n"
        "TABLE:  Concrete Beam Flexure Envelope - ACI 318-19\n"
        "Story\tLabel\tUniqueName\tSection\tLocation\t-ve Moment Combo\t-ve Moment\tAs Top\t"
        "+ve Moment Combo\t+ve Moment\tAs Bot\n"
        "\t\t\t\t\t\tkN-m\tmm²\t\tkN-m\tmm²\n"
        "S1\tB1\t1\tB400X600-C30/37\tMiddle\tD\t-1\t700\tD\t1\t500\n"
        "S1\tB2\t2\tB400X600-C45/55\tMiddle\tD\t-1\t700\tD\t1\t500\n";
    ui::SectionDocument document(QLocale::c(), everyArrangement);
    const ui::BeamDesignExport read = ui::readBeamDesignExport(exported);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QCOMPARE(document.importRows(read, {u"S1"_qs}), 4);

    const QString path = m_folder.filePath(QStringLiteral("materials.pdf"));
    QVERIFY(
        exportAll(path, ui::ExportFormat::Pdf, document, {u"floor.txt"_qs, reportDay}).written());
    const QString first = pageText(path, 1);
    // Both concrete grades are listed, parted by the Persian comma, while the one steel grade is
    // named once.
    QVERIFY2(first.contains(comparable(u"f'c = 30، 45 MPa و fy = 500 MPa"_qs)), qPrintable(first));
    // 400 MPa is what pasted rows are reported with; here no row was checked with it, so it must
    // not appear.
    QVERIFY2(!first.contains(comparable(u"fy = 400 MPa"_qs)), qPrintable(first));
}

void ReportTest::workbook_data()
{
    // The German locale has a decimal comma. A number formatted through the C library would come
    // out as 4,5 there, which is not a valid number in a workbook's XML.
    QTest::addColumn<QByteArray>("numericLocale");
    QTest::newRow("C.UTF-8") << QByteArray("C.UTF-8");
    QTest::newRow("de_DE.UTF-8") << QByteArray("de_DE.UTF-8");
}

void ReportTest::workbook()
{
    QFETCH(QByteArray, numericLocale);
    // setlocale returns null for a locale that is not installed. Failing here is needed, since the
    // test would otherwise run under the old locale and prove nothing.
    QVERIFY2(std::setlocale(LC_NUMERIC, numericLocale.constData()) != nullptr,
             "the locale is not installed (scripts/test makes it)");
    const auto table = tableOf("نام\tAs\nتیر ۱\t4.50\nB2\tx\nB3\t-3.5\nB4\t12.5\n");
    // Rows count from 0 without the header line: the first gets 300 by 500, and the third, B3, a
    // width that is not a number.
    table->editCell(0, ui::SectionTable::Width, u"300"_qs);
    table->editCell(2, ui::SectionTable::Width, u"wide"_qs);
    table->editCell(0, ui::SectionTable::Height, u"500"_qs);
    const QString path = m_folder.filePath(QStringLiteral("floor.xlsx"));
    const ui::ExportResult result =
        exportAll(path, ui::ExportFormat::Xlsx, *table, {{}, reportDay});
    // Restored before the result is checked, because a failed check returns at once and would
    // leave the comma locale to the tests that follow.
    std::setlocale(LC_NUMERIC, "C");
    QVERIFY2(result.written(), qPrintable(result.error));

    // If the script fails, its output does not parse and the object is empty, so the title check
    // below fails.
    const QJsonObject sheet =
        QJsonDocument::fromJson(
            run(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), readWorkbook, path})
                .toUtf8())
            .object();
    QCOMPARE(sheet[u"title"].toString(), ui::texts::sheetName);
    QVERIFY(sheet[u"rightToLeft"].toBool());
    QCOMPARE(sheet[u"frozen"].toString(), u"A2"_qs);
    // Ten columns, A to J, and five rows: the header and the four beams.
    QCOMPARE(sheet[u"filter"].toString(), u"A1:J5"_qs);
    const QJsonArray widths = sheet[u"widths"].toArray();
    for (const auto& width : widths) {
        QVERIFY(width.toDouble() >= 8);
    }
    // Each header wraps onto two lines at most, beside its filter button,
    // and the header row is two lines (of 15 points) high.
    for (int column = 1; column < widths.size(); ++column) {
        // Sheet column 0 holds the row number, which columnsFor does not list, hence the step back
        // by one. Half the title's length, rounded up, is one of two lines, and 2 more leave room
        // for the button: 9 characters need 5 + 2 = 7.
        const QString title = ui::sectionColumns().at(ui::columnsFor(false).at(column - 1)).header;
        QVERIFY2(widths.at(column).toDouble() >= std::ceil(title.size() / 2.0) + 2,
                 qPrintable(title));
    }
    QCOMPARE(sheet[u"headerHeight"].toDouble(), 30.0);

    const QJsonArray cells = sheet[u"cells"].toArray();
    // Row 0 is the header, so row 1 is the first beam. An index out of range gives an empty array,
    // which fails the comparison and does not crash.
    const auto cell = [&cells](int row, int column) {
        return cells.at(row).toArray().at(column).toArray();
    };
    const QJsonArray header = cells.at(0).toArray();
    QCOMPARE(header.at(1).toArray().at(0).toString(), ui::texts::beamLabelHeader);
    QCOMPARE(header.at(3).toArray().at(0).toString(), ui::texts::widthHeader);
    QCOMPARE(header.at(4).toArray().at(0).toString(), ui::texts::heightHeader);
    QCOMPARE(header.at(6).toArray().at(0).toString(), ui::texts::layersHeader);
    QCOMPARE(header.at(8).toArray().at(0).toString(), ui::texts::verdictHeader);
    QCOMPARE(header.at(9).toArray().at(0).toString(), ui::texts::checkHeader);

    // value, type, number format
    QCOMPARE(cell(1, 0), (QJsonArray{1, u"int"_qs, u"0"_qs}));
    QCOMPARE(cell(1, 1).at(0).toString(), u"تیر ۱"_qs);
    // The cell is a number, but its format keeps the decimals as typed: 4.50 is stored as 4.5 and
    // shown with two places, and -3.5 further down with one.
    QCOMPARE(cell(1, 2), (QJsonArray{4.5, u"float"_qs, u"0.00"_qs}));
    QCOMPARE(cell(1, 3), (QJsonArray{300, u"int"_qs, u"0"_qs}));
    QCOMPARE(cell(1, 4), (QJsonArray{500, u"int"_qs, u"0"_qs}));
    QCOMPARE(cell(1, 5).at(0).toString(), u"4 T 12"_qs);
    QCOMPARE(cell(1, 6).at(0).toString(), u"4"_qs);
    QCOMPARE(cell(1, 7), (QJsonArray{4.522, u"float"_qs, u"0.000"_qs}));
    QCOMPARE(cell(1, 8).at(0).toString(), ui::documentText(ui::texts::approved.trimmed()));
    // The bars cover the 4.5 asked, so the verdict is approved, yet 4.522 is below the minimum of
    // 4.66 for this 300 by 500 section. The two columns answer different questions.
    QCOMPARE(cell(1, 9).at(0).toString(), u"کمتر از حداقل آرماتور (As,min = 4.66 cm2)"_qs);
    // An area that is no number stays as text. Its width was never given and no bars were chosen,
    // so those cells are truly empty, not zero or an empty text.
    QCOMPARE(cell(2, 2).at(0).toString(), u"x"_qs);
    QCOMPARE(cell(2, 3).at(1).toString(), u"NoneType"_qs);
    QCOMPARE(cell(2, 7).at(1).toString(), u"NoneType"_qs);
    QCOMPARE(cell(2, 8).at(0).toString(), ui::documentText(ui::texts::enterNumber.trimmed()));
    QCOMPARE(cell(3, 2), (QJsonArray{-3.5, u"float"_qs, u"0.0"_qs}));
    QCOMPARE(cell(3, 3).at(0).toString(), u"wide"_qs);
    // The unreadable width decides the verdict before the area does: in pdfReport the same -3.5
    // without a width is called uneconomical.
    QCOMPARE(cell(3, 8).at(0).toString(), ui::texts::unreadableWidth);
    QCOMPARE(cell(4, 7), (QJsonArray{12.56, u"float"_qs, u"0.00"_qs}));
    // Every text of the sheet, its shared strings, in the documents' letters.
    for (const auto& row : cells) {
        const QJsonArray values = row.toArray();
        for (const auto& value : values) {
            // toString gives an empty text for numbers and empty cells, so only real texts are
            // tested. The header row is included.
            const QString text = value.toArray().at(0).toString();
            QVERIFY2(!hasArabicLetters(text), qPrintable(text));
        }
    }
}

void ReportTest::failedOrCancelledExportLeavesNoFile_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("cancel");
    const auto pdf = static_cast<int>(ui::ExportFormat::Pdf);
    const auto xlsx = static_cast<int>(ui::ExportFormat::Xlsx);
    QTest::newRow("PDF cancelled") << pdf << true;
    QTest::newRow("workbook cancelled") << xlsx << true;
    QTest::newRow("PDF in a missing folder") << pdf << false;
    QTest::newRow("workbook in a missing folder") << xlsx << false;
}

void ReportTest::failedOrCancelledExportLeavesNoFile()
{
    QFETCH(int, format);
    QFETCH(bool, cancel);
    // Enough rows for the progress callback to be asked several times before the halfway point.
    const auto table = tableOf(manyRows(600));
    const QTemporaryDir folder;
    // The folder "missing" is never created, so opening the file inside it has to fail.
    const QString path = folder.filePath(cancel ? u"cancelled"_qs : u"missing/out"_qs);
    int asked = 0;
    const ui::ExportResult result = exportAll(path, static_cast<ui::ExportFormat>(format), *table,
                                              {{}, reportDay}, [&asked](int done, int total) {
                                                  ++asked;
                                                  // Returning false cancels, here as soon as half the
                                                  // work is done: with a total of 600, at 300.
                                                  return done < total / 2;
                                              });
    QCOMPARE(result.cancelled, cancel);
    // Cancelling is not an error: the error text is empty when cancelled and filled when the
    // folder is missing.
    QCOMPARE(result.error.isEmpty(), cancel);
    // More than one call shows that the export went on after the first answer and was stopped
    // partway, not before it began.
    QVERIFY(!cancel || asked > 1);
    QVERIFY(!QFile::exists(path));
    // Looks at the whole folder, so a partly written file under another name would be noticed too.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{});
}

// No format writes a number that is not finite: not an area the export
// gave beyond the table (1e308 mm², 1e307 in²), nor one that reached the
// table some other way.
void ReportTest::writesNoInfinity_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("imported");
    // Two sources by four formats make eight rows, named like "PDF, an infinite area".
    for (const bool imported : {true, false}) {
        for (const auto& [name, format] :
             {std::pair{"PDF", ui::ExportFormat::Pdf},
              std::pair{"workbook", ui::ExportFormat::Xlsx},
              std::pair{"TSV", ui::ExportFormat::Tsv},
              std::pair{"sections file", ui::ExportFormat::SectionFile}}) {
            QTest::addRow("%s, %s", name,
                          imported ? "exported areas beyond the table" : "an infinite area")
                << static_cast<int>(format) << imported;
        }
    }
}

void ReportTest::writesNoInfinity()
{
    QFETCH(int, format);
    QFETCH(bool, imported);
    const auto written = static_cast<ui::ExportFormat>(format);

    ui::SectionDocument document(QLocale::c(), everyArrangement);
    if (imported) {
        // The two areas have different units, so both conversions are tried. 1e307 in² is about
        // 6.5e309 mm², past the largest double of about 1.8e308, so a step through mm² would
        // overflow.
        const ui::BeamDesignExport read =
            ui::readBeamDesignExport("TABLE:  Concrete Beam Flexure Envelope - ACI 318-19\n"
                                     "Story\tLabel\tSection\tLocation\tAs Top\tAs Bot\n"
                                     "\t\t\t\tmm²\tin²\n"
                                     "Story1\tB1\tB400X600\tMiddle\t1e308\t1e307\n");
        // Both rows are kept in spite of their areas; the import does not drop them.
        QCOMPARE(document.importRows(read, {u"Story1"_qs}), 2);
    } else {
        // Built by hand so that no reader sees the value. The text of the area is an ordinary 7.5
        // and only the number beside it is infinite, so a writer that trusts the number gives
        // itself away.
        ui::SectionInput infinite;
        infinite.name = u"B1"_qs;
        infinite.area = u"7.5"_qs;
        infinite.required = std::numeric_limits<double>::infinity();
        ui::SectionFile file;
        file.sections = {infinite};
        document.take(file, {});
    }
    const QString path = m_folder.filePath(u"infinite."_qs + QString::number(format));
    // Refusing to export would be no answer: the file has to be written, only without the number.
    QVERIFY(exportAll(path, written, document, {u"floor.morvalen"_qs, reportDay}).written());

    const QString text = writtenText(path, written);
    // An empty text would pass the search below without proving anything.
    QVERIFY(!text.isEmpty());
    // The word boundaries keep longer words that merely contain these letters, such as "info",
    // from matching.
    static const QRegularExpression notFinite(QStringLiteral("\\b(inf|infinity|nan)\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    QVERIFY2(!notFinite.match(text).hasMatch(), qPrintable(text));
    // This format is read back by the program itself, so the file must also open without an error
    // and still hold each row: two imported ones or the single one built by hand.
    if (written == ui::ExportFormat::SectionFile) {
        const ui::SectionFile reopened = ui::readSectionFile(text.toUtf8(), QLocale::c());
        QVERIFY2(reopened.error.isEmpty(), qPrintable(reopened.error));
        QCOMPARE(reopened.sections.size(), imported ? std::size_t{2} : std::size_t{1});
    }
}

// The moc file included below carries the meta-object code of ReportTest, needed because a class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(ReportTest)
#include "test_report.moc"
