// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule as it leaves the program: the PDF report read back through
// its text layer (poppler's pdftotext) and its font list (pdffonts), the
// workbook read back by openpyxl under a full-stop and a comma locale, and
// an export that fails or is cancelled leaving no file.
#include "design/design_texts.h"
#include "report/export_file.h"
#include "report/pdf_report.h"
#include "report/report_texts.h"
#include "report/xlsx_workbook.h"
#include "sections/section_columns.h"
#include "sections/section_document.h"
#include "sections/section_file.h"
#include "sections/section_table.h"
#include "sections/section_texts.h"
#include "support/every_arrangement.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <cmath>

namespace {

const QDate reportDay(2026, 12, 14);

// A table of the given rows: pasted text, or a sections file's JSON.
std::unique_ptr<ui::SectionDocument> tableOf(const QByteArray& input)
{
    auto document = std::make_unique<ui::SectionDocument>(QLocale::c(), everyArrangement);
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

// pdftotext gives Arabic letters in their presentation forms, marks the
// direction of each run, breaks lines where cells wrap and moves colons and
// brackets around the runs: compare letters and digits only, after NFKC.
QString comparable(const QString& text)
{
    static const QRegularExpression dropped(
        QStringLiteral("[\\s\\x{200e}\\x{200f}\\x{202a}-\\x{202e}\\x{2066}-\\x{2069}:()]"));
    return text.normalized(QString::NormalizationForm_KC).remove(dropped);
}

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning().noquote() << program << arguments << process.readAllStandardError();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pageCount(const QString& pdf)
{
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                          QRegularExpression::MultilineOption);
    return pages.match(run(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
}

QString pageText(const QString& pdf, int page)
{
    const QString number = QString::number(page);
    return comparable(
        run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), number, QStringLiteral("-l"),
                                          number, pdf, QStringLiteral("-")}));
}

QByteArray manyRows(int count)
{
    QByteArray text;
    for (int row = 1; row <= count; ++row) {
        text += "B" + QByteArray::number(row) + "\t" + QByteArray::number(row % 40 + 0.5) + "\n";
    }
    return text;
}

// A sections file with one row whose arrangement was set by hand.
QByteArray handSetFile()
{
    const QJsonArray groups{QJsonObject{{u"diameter"_qs, 16}, {u"count"_qs, 4}},
                            QJsonObject{{u"diameter"_qs, 0}, {u"count"_qs, 0}},
                            QJsonObject{{u"diameter"_qs, 0}, {u"count"_qs, 0}}};
    const QJsonObject row{{u"name"_qs, u"تیر دستی"_qs},
                          {u"area"_qs, u"7"_qs},
                          {u"byHand"_qs, true},
                          {u"groups"_qs, groups}};
    return QJsonDocument(QJsonObject{{u"format"_qs, u"morvalen-sections"_qs},
                                     {u"version"_qs, ui::sectionFileVersion},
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

} // namespace

class ReportTest : public QObject {
    Q_OBJECT

private slots:
    void pdfReport_data();
    void pdfReport();
    void pdfFontsEmbedded();
    void workbook_data();
    void workbook();
    void failedOrCancelledExportLeavesNoFile_data();
    void failedOrCancelledExportLeavesNoFile();

private:
    QTemporaryDir m_folder;
};

void ReportTest::pdfReport_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("expected"); // runs of a row's cells, anywhere
    QTest::addColumn<QStringList>("lastPage");
    QTest::addColumn<int>("leastPages");

    const QString approved = ui::texts::approved;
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
    QTest::newRow("a row set by hand")
        << handSetFile()
        << QStringList{u"تیر دستی"_qs, u"4 T 164"_qs, u"8.038"_qs, ui::texts::uneconomical}
        << QStringList{ui::texts::countUneconomical.arg(1), ui::texts::countAll.arg(1)} << 1;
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

    const int pages = pageCount(path);
    QVERIFY2(pages >= leastPages, qPrintable(QString::number(pages)));
    const QString first = pageText(path, 1);
    for (const QString& heading : {ui::texts::reportTitle, u"floor-3.morvalen"_qs, u"1405/09/23"_qs,
                                   u"2026-12-14"_qs, u"ACI 318-19"_qs, u"f'c = 25 MPa"_qs,
                                   u"fy = 400 MPa"_qs, u"T12"_qs, u"T25"_qs, u"T32"_qs}) {
        QVERIFY2(first.contains(comparable(heading)), qPrintable(heading));
    }
    QString all;
    for (int page = 1; page <= pages; ++page) {
        const QString text = pageText(path, page);
        for (const QString& header :
             {ui::texts::rowNumberHeader, ui::texts::beamLabelHeader, ui::texts::verdictHeader,
              ui::texts::reportPage.arg(page).arg(pages)}) {
            QVERIFY2(text.contains(comparable(header)),
                     qPrintable(QStringLiteral("page %1: %2").arg(page).arg(header)));
        }
        all += text;
    }
    for (const QString& row : expected) {
        QVERIFY2(all.contains(comparable(row)), qPrintable(row));
    }
    const QString last = pageText(path, pages);
    for (const QString& line : lastPage) {
        QVERIFY2(last.contains(comparable(line)), qPrintable(line));
    }
}

void ReportTest::pdfFontsEmbedded()
{
    const auto table = tableOf("تیر ۱\t4.5\nB2\tx\n");
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QVERIFY(ui::writePdfReport(pdf, table->table().sections(), {{}, reportDay},
                               table->table().suggestionRules())
                .written());
    const QString path = m_folder.filePath(QStringLiteral("fonts.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pdf.data());
    file.close();

    // name, type, encoding, emb, sub, uni, object ID: after the two heading lines.
    const QStringList lines =
        run(QStringLiteral("pdffonts"), {path}).split(u'\n', Qt::SkipEmptyParts);
    QStringList faces;
    for (const QString& line : lines.mid(2)) {
        const QStringList fields = line.simplified().split(u' ');
        QCOMPARE(fields.at(fields.size() - 5), u"yes"_qs); // embedded
        faces.append(fields.constFirst());
    }
    faces.sort();
    QCOMPARE(faces, (QStringList{u"DejaVuSans"_qs, u"DejaVuSans-Bold"_qs,
                                 u"NotoSansArabicUI-Bold"_qs, u"NotoSansArabicUI-Regular"_qs}));
}

void ReportTest::workbook_data()
{
    QTest::addColumn<QByteArray>("numericLocale");
    QTest::newRow("C.UTF-8") << QByteArray("C.UTF-8");
    QTest::newRow("de_DE.UTF-8") << QByteArray("de_DE.UTF-8");
}

void ReportTest::workbook()
{
    QFETCH(QByteArray, numericLocale);
    QVERIFY2(std::setlocale(LC_NUMERIC, numericLocale.constData()) != nullptr,
             "the locale is not installed (scripts/test makes it)");
    const auto table = tableOf("نام\tAs\nتیر ۱\t4.50\nB2\tx\nB3\t-3.5\nB4\t12.5\n");
    table->editCell(0, ui::SectionTable::Width, u"300"_qs);
    table->editCell(2, ui::SectionTable::Width, u"wide"_qs);
    table->editCell(0, ui::SectionTable::Height, u"500"_qs);
    const QString path = m_folder.filePath(QStringLiteral("floor.xlsx"));
    const ui::ExportResult result =
        exportAll(path, ui::ExportFormat::Xlsx, *table, {{}, reportDay});
    std::setlocale(LC_NUMERIC, "C");
    QVERIFY2(result.written(), qPrintable(result.error));

    const QJsonObject sheet =
        QJsonDocument::fromJson(
            run(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), readWorkbook, path})
                .toUtf8())
            .object();
    QCOMPARE(sheet[u"title"].toString(), ui::texts::sheetName);
    QVERIFY(sheet[u"rightToLeft"].toBool());
    QCOMPARE(sheet[u"frozen"].toString(), u"A2"_qs);
    QCOMPARE(sheet[u"filter"].toString(), u"A1:J5"_qs);
    const QJsonArray widths = sheet[u"widths"].toArray();
    for (const auto& width : widths) {
        QVERIFY(width.toDouble() >= 8);
    }
    // Each header wraps onto two lines at most, beside its filter button,
    // and the header row is two lines (of 15 points) high.
    for (int column = 1; column < widths.size(); ++column) {
        const QString title = ui::sectionColumns().at(ui::columnsFor(false).at(column - 1)).header;
        QVERIFY2(widths.at(column).toDouble() >= std::ceil(title.size() / 2.0) + 2,
                 qPrintable(title));
    }
    QCOMPARE(sheet[u"headerHeight"].toDouble(), 30.0);

    const QJsonArray cells = sheet[u"cells"].toArray();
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
    QCOMPARE(cell(1, 2), (QJsonArray{4.5, u"float"_qs, u"0.00"_qs}));
    QCOMPARE(cell(1, 3), (QJsonArray{300, u"int"_qs, u"0"_qs}));
    QCOMPARE(cell(1, 4), (QJsonArray{500, u"int"_qs, u"0"_qs}));
    QCOMPARE(cell(1, 5).at(0).toString(), u"4 T 12"_qs);
    QCOMPARE(cell(1, 6).at(0).toString(), u"4"_qs);
    QCOMPARE(cell(1, 7), (QJsonArray{4.522, u"float"_qs, u"0.000"_qs}));
    QCOMPARE(cell(1, 8).at(0).toString(), ui::texts::approved.trimmed());
    QCOMPARE(cell(1, 9).at(0).toString(), u"کمتر از حداقل آرماتور (As,min = 4.66 cm2)"_qs);
    QCOMPARE(cell(2, 2).at(0).toString(), u"x"_qs);
    QCOMPARE(cell(2, 3).at(1).toString(), u"NoneType"_qs);
    QCOMPARE(cell(2, 7).at(1).toString(), u"NoneType"_qs);
    QCOMPARE(cell(2, 8).at(0).toString(), ui::texts::enterNumber.trimmed());
    QCOMPARE(cell(3, 2), (QJsonArray{-3.5, u"float"_qs, u"0.0"_qs}));
    QCOMPARE(cell(3, 3).at(0).toString(), u"wide"_qs);
    QCOMPARE(cell(3, 8).at(0).toString(), ui::texts::unreadableWidth);
    QCOMPARE(cell(4, 7), (QJsonArray{12.56, u"float"_qs, u"0.00"_qs}));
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
    const auto table = tableOf(manyRows(600));
    const QTemporaryDir folder;
    const QString path = folder.filePath(cancel ? u"cancelled"_qs : u"missing/out"_qs);
    int asked = 0;
    const ui::ExportResult result = exportAll(path, static_cast<ui::ExportFormat>(format), *table,
                                              {{}, reportDay}, [&asked](int done, int total) {
                                                  ++asked;
                                                  return done < total / 2;
                                              });
    QCOMPARE(result.cancelled, cancel);
    QCOMPARE(result.error.isEmpty(), cancel);
    QVERIFY(!cancel || asked > 1);
    QVERIFY(!QFile::exists(path));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{});
}

QTEST_MAIN(ReportTest)
#include "test_report.moc"
