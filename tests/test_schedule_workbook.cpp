// SPDX-License-Identifier: GPL-3.0-or-later
// The beams' workbook read back: its sheets' names and headers, and each
// cell the number or the text that the tab-separated schedule and take-off
// write, for a small export and a real-sized one, under a full-stop and a
// comma locale; its layout and number formats as openpyxl reads them; and
// a cancelled workbook leaving the device untouched.
#include "beams/detailed_beams.h"
#include "beams/schedule_lines.h"
#include "beams/takeoff_lines.h"
#include "beams/takeoff_texts.h"
#include "import/beam_design_export.h"
#include "import/xlsx_reader.h"
#include "report/document_text.h"
#include "report/report_texts.h"
#include "report/schedule_workbook.h"
#include "support/every_arrangement.h"
#include "support/export_workbook.h"
#include "support/real_sized_export.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <clocale>
#include <memory>
#include <numeric>
#include <set>

namespace {

using Schedule = ui::ScheduleColumn;
using Takeoff = ui::TakeoffColumn;

// An export's beams, detailed, and the export they refer to.
struct Beams {
    ui::BeamDesignExport read;
    std::unique_ptr<ui::DetailedBeams> detailed;
};

std::unique_ptr<Beams> beamsOf(const QByteArray& workbook)
{
    auto beams = std::make_unique<Beams>();
    beams->read = ui::readBeamDesignExport(workbook);
    beams->detailed =
        std::make_unique<ui::DetailedBeams>(beams->read, QStringList{}, everyArrangement);
    return beams;
}

QByteArray written(const ui::DetailedBeams& beams, const QLocale& locale)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const ui::ExportResult result = ui::writeScheduleWorkbook(buffer, beams, locale);
    return result.written() ? buffer.data() : QByteArray();
}

// A tab-separated table as a script splits it: its lines, each its cells.
std::vector<QStringList> splitLines(const QString& text)
{
    std::vector<QStringList> lines;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        lines.push_back(line.split(u'\t'));
    }
    return lines;
}

template <typename Column> int at(Column column)
{
    return static_cast<int>(column);
}

// A sheet as it should read: the table's columns it shows, in order, those
// of them that are numbers, and the table's headers and lines it shows.
struct ExpectedSheet {
    QString name;
    std::vector<int> columns;
    std::set<int> numbers;
    QStringList headers;
    std::vector<QStringList> lines;
};

std::vector<int> everyColumn(std::size_t count)
{
    std::vector<int> columns(count);
    std::iota(columns.begin(), columns.end(), 0);
    return columns;
}

// The three sheets as the tab-separated schedule and take-off give them: the
// take-off's bar lines (the part "میلگرد") on the bar list, its totals on the
// take-off, each without the part's column.
std::vector<ExpectedSheet> expectedSheets(const ui::DetailedBeams& beams, const QLocale& locale)
{
    std::vector<QStringList> schedule =
        splitLines(ui::scheduleText(ui::scheduleLines(beams, locale)));
    const std::vector<QStringList> takeoff =
        splitLines(ui::takeoffText(ui::takeoffLines(beams, locale)));
    ExpectedSheet scheduleSheet{ui::texts::scheduleSheetName,
                                everyColumn(ui::scheduleColumnCount),
                                {at(Schedule::Width), at(Schedule::Height), at(Schedule::Length),
                                 at(Schedule::Hinge), at(Schedule::Weight)},
                                schedule.front(),
                                {schedule.begin() + 1, schedule.end()}};
    ExpectedSheet bars{ui::texts::barListSheetName,
                       {at(Takeoff::Type), at(Takeoff::Face), at(Takeoff::Kind),
                        at(Takeoff::PerBeam), at(Takeoff::Diameter), at(Takeoff::CutLength),
                        at(Takeoff::Beams), at(Takeoff::TotalLength), at(Takeoff::Weight)},
                       {at(Takeoff::PerBeam), at(Takeoff::Diameter), at(Takeoff::CutLength),
                        at(Takeoff::Beams), at(Takeoff::TotalLength), at(Takeoff::Weight)},
                       takeoff.front(),
                       {}};
    ExpectedSheet totals{ui::texts::takeoffSheetName,
                         {at(Takeoff::Story), at(Takeoff::Face), at(Takeoff::Diameter),
                          at(Takeoff::TotalLength), at(Takeoff::Weight), at(Takeoff::PerConcrete)},
                         {at(Takeoff::Diameter), at(Takeoff::TotalLength), at(Takeoff::Weight),
                          at(Takeoff::PerConcrete)},
                         takeoff.front(),
                         {}};
    for (std::size_t line = 1; line < takeoff.size(); ++line) {
        const QStringList& cells = takeoff.at(line);
        (cells.at(at(Takeoff::Part)) == ui::texts::barLinePart ? bars : totals)
            .lines.push_back(cells);
    }
    return {scheduleSheet, bars, totals};
}

// Where the sheet reads otherwise than expected, or nothing: its headers
// first, then each line's cells, those of a number column numbers equal to
// the text's (its decimal mark the locale's), the others the text in the
// documents' letters, an empty one empty.
QString mismatch(const ui::XlsxReader& workbook, int sheet, const ExpectedSheet& expected,
                 QChar decimalPoint)
{
    std::vector<ui::SheetRow> rows;
    QString error = workbook.readSheet(sheet, [&rows](ui::SheetRow&& row) {
        rows.push_back(std::move(row));
        return true;
    });
    if (!error.isEmpty()) {
        return error;
    }
    if (rows.size() != expected.lines.size() + 1) {
        return QStringLiteral("%1 rows for %2 lines").arg(rows.size()).arg(expected.lines.size());
    }
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const QStringList& line = row == 0 ? expected.headers : expected.lines.at(row - 1);
        for (std::size_t place = 0; place < expected.columns.size(); ++place) {
            const int column = expected.columns.at(place);
            const QString text = line.at(column);
            const ui::SheetCell cell =
                place < rows.at(row).size() ? rows.at(row).at(place) : ui::SheetCell{};
            const bool number = row > 0 && expected.numbers.contains(column) && !text.isEmpty();
            const bool same =
                number ? cell.number && cell.text.toDouble() ==
                                            QString(text).replace(decimalPoint, u'.').toDouble()
                       : !cell.number && cell.text == ui::documentText(text);
            if (!same) {
                return QStringLiteral("row %1, column %2: %3 for %4")
                    .arg(row)
                    .arg(place)
                    .arg(cell.text, text);
            }
        }
    }
    return {};
}

// Each sheet as openpyxl reads it: its title, direction, frozen cell and
// filter, and for each column the kinds of its cells below the headers,
// each whether it is a number and its number format.
const QString readLayout = QStringLiteral(R"(
import json, sys, openpyxl
sheets = []
for sheet in openpyxl.load_workbook(sys.argv[1]).worksheets:
    columns = [sorted({(isinstance(c.value, (int, float)), c.number_format)
                       for c in column if c.value is not None})
               for column in sheet.iter_cols(min_row=2, max_col=sheet.max_column)]
    last = list(sheet.iter_cols(min_row=2, min_col=sheet.max_column, max_col=sheet.max_column))[0]
    tinted = [c.row - 2 for c in last if c.fill.fill_type == "solid"]
    sheets.append({"title": sheet.title, "rightToLeft": bool(sheet.sheet_view.rightToLeft),
                   "frozen": sheet.freeze_panes, "filter": sheet.auto_filter.ref,
                   "columns": columns, "tinted": tinted})
print(json.dumps(sheets))
)");

QJsonArray layoutOf(const QString& path)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), readLayout, path});
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        qWarning().noquote() << python.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

// A number column's format.
struct ColumnFormat {
    int column;
    QString format;
};

} // namespace

class ScheduleWorkbookTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readsBackTheTables_data();
    void readsBackTheTables();
    void layout_data();
    void layout();
    void cancelledLeavesTheDeviceUntouched();

private:
    std::unique_ptr<Beams> m_small;
    std::unique_ptr<Beams> m_realSized;
    QTemporaryDir m_folder;
};

void ScheduleWorkbookTest::initTestCase()
{
    m_small = beamsOf(exported::workbook(exported::typedBeams()));
    m_realSized = beamsOf(exported::realSizedExport());
    QVERIFY2(m_small->read.error.isEmpty(), qPrintable(m_small->read.error));
    QVERIFY2(m_realSized->read.error.isEmpty(), qPrintable(m_realSized->read.error));
    QCOMPARE(m_realSized->detailed->count(), std::size_t{exported::realSizedBeams});
}

void ScheduleWorkbookTest::readsBackTheTables_data()
{
    QTest::addColumn<bool>("realSized");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QByteArray>("numericLocale"); // the C library's, while writing
    for (const bool realSized : {false, true}) {
        const char* const size = realSized ? "real-sized" : "small";
        QTest::addRow("%s, full stop", size) << realSized << QLocale::c() << QByteArray("C.UTF-8");
        QTest::addRow("%s, comma", size)
            << realSized << QLocale(QLocale::German) << QByteArray("de_DE.UTF-8");
    }
}

void ScheduleWorkbookTest::readsBackTheTables()
{
    QFETCH(bool, realSized);
    QFETCH(QLocale, locale);
    QFETCH(QByteArray, numericLocale);
    const ui::DetailedBeams& beams = *(realSized ? m_realSized : m_small)->detailed;
    QVERIFY2(std::setlocale(LC_NUMERIC, numericLocale.constData()) != nullptr,
             "the locale is not installed (scripts/test makes it)");
    const QByteArray bytes = written(beams, locale);
    std::setlocale(LC_NUMERIC, "C");
    QVERIFY(!bytes.isEmpty());

    const ui::XlsxReader workbook(bytes);
    QVERIFY2(workbook.error().isEmpty(), qPrintable(workbook.error()));
    const std::vector<ExpectedSheet> sheets = expectedSheets(beams, locale);
    QStringList names;
    for (const ExpectedSheet& sheet : sheets) {
        names.append(sheet.name);
    }
    QCOMPARE(workbook.sheetNames(), names);
    const QString point = locale.decimalPoint();
    for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet) {
        QVERIFY(!sheets.at(sheet).lines.empty());
        const QString why =
            mismatch(workbook, static_cast<int>(sheet), sheets.at(sheet), point.at(0));
        QVERIFY2(why.isEmpty(), qPrintable(sheets.at(sheet).name + u": "_qs + why));
    }
}

void ScheduleWorkbookTest::layout_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QList<ColumnFormat>>("formats"); // the columns' that are numbers

    const int schedule = 1 + static_cast<int>(m_small->detailed->count());
    QTest::newRow("schedule") << 0 << QStringLiteral("A1:V%1").arg(schedule)
                              << QList<ColumnFormat>{{at(Schedule::Width), u"0"_qs},
                                                     {at(Schedule::Height), u"0"_qs},
                                                     {at(Schedule::Length), u"0.00"_qs},
                                                     {at(Schedule::Hinge), u"0"_qs},
                                                     {at(Schedule::Weight), u"0.0"_qs}};
    const std::size_t bars = m_small->detailed->barLines().size();
    QTest::newRow("bar list") << 1 << QStringLiteral("A1:I%1").arg(bars + 1)
                              << QList<ColumnFormat>{{3, u"0"_qs}, {4, u"0"_qs},    {5, u"0.00"_qs},
                                                     {6, u"0"_qs}, {7, u"0.00"_qs}, {8, u"0.0"_qs}};
    const std::size_t totals = ui::takeoffLines(*m_small->detailed, QLocale::c()).size() - bars;
    QTest::newRow("take-off") << 2 << QStringLiteral("A1:F%1").arg(totals + 1)
                              << QList<ColumnFormat>{
                                     {2, u"0"_qs}, {3, u"0.00"_qs}, {4, u"0.0"_qs}, {5, u"0.0"_qs}};
}

// Each sheet right to left, its headers frozen above a filter over its
// rows; each number column's cells all numbers of its one format, each
// other column's all texts.
void ScheduleWorkbookTest::layout()
{
    QFETCH(int, sheet);
    QFETCH(QString, filter);
    QFETCH(QList<ColumnFormat>, formats);
    const QString path = m_folder.filePath(QStringLiteral("beams.xlsx"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(written(*m_small->detailed, QLocale::c())) > 0);
    file.close();

    const QJsonArray sheets = layoutOf(path);
    QCOMPARE(sheets.size(), 3);
    const QJsonObject read = sheets.at(sheet).toObject();
    QVERIFY(read[u"rightToLeft"].toBool());
    QCOMPARE(read[u"frozen"].toString(), u"A2"_qs);
    QCOMPARE(read[u"filter"].toString(), filter);
    // The schedule's check on the table's colour where its beam needs attention.
    QJsonArray attention;
    if (sheet == 0) {
        const std::vector<ui::ScheduleRow> rows =
            ui::scheduleRows(*m_small->detailed, QLocale::c());
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (rows.at(row).attention) {
                attention.append(static_cast<int>(row));
            }
        }
        QVERIFY(!attention.isEmpty());
    }
    QCOMPARE(read[u"tinted"].toArray(), attention);
    const QJsonArray columns = read[u"columns"].toArray();
    // Appended, not braced: a braced array of one array is a copy of it to clang.
    QJsonArray text;
    text.append(QJsonArray{false, u"General"_qs});
    for (int column = 0; column < columns.size(); ++column) {
        const auto number =
            std::find_if(formats.cbegin(), formats.cend(),
                         [column](const ColumnFormat& f) { return f.column == column; });
        const QJsonArray kinds = columns.at(column).toArray();
        if (number != formats.cend()) {
            QJsonArray numbers;
            numbers.append(QJsonArray{true, number->format});
            QCOMPARE(kinds, numbers);
        } else {
            QVERIFY2(kinds.isEmpty() || kinds == text, qPrintable(QString::number(column)));
        }
    }
}

void ScheduleWorkbookTest::cancelledLeavesTheDeviceUntouched()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    int asked = 0;
    const ui::ExportResult result = ui::writeScheduleWorkbook(
        buffer, *m_realSized->detailed, QLocale::c(), [&asked](int done, int total) {
            ++asked;
            return done < total / 2;
        });
    QVERIFY(result.cancelled);
    QVERIFY(result.error.isEmpty());
    QVERIFY(asked > 1);
    QCOMPARE(buffer.size(), 0);
}

QTEST_MAIN(ScheduleWorkbookTest)
#include "test_schedule_workbook.moc"
