// SPDX-License-Identifier: GPL-3.0-or-later
// `morvalen --export OUT IN` as a script runs it: the real program, with no
// display, writing each kind of output from each kind of input, and each
// error ending with a message, a failing status and no OUT; an analysis
// program's export by story; --help and --version as well; and on a full
// disk, each kind refused and the OUT it would replace kept byte for byte.
#include "beams/beam_texts.h"
#include "files/file_problem_texts.h"
#include "import/beam_design_export.h"
#include "import/import_texts.h"
#include "import/table_bounds.h"
#include "import/xlsx_reader.h"
#include "report/command_texts.h"
#include "report/document_text.h"
#include "report/schedule_texts.h"
#include "sections/file_kind.h"
#include "sections/file_texts.h"
#include "sections/section_document.h"
#include "sections/section_file.h"
#include "sections/section_table.h"
#include "sections/section_texts.h"
#include "support/damaged_section_files.h"
#include "support/export_workbook.h"
#include "support/file_size_limit.h"
#include "support/pdf_text.h"
#include "support/real_sized_export.h"
#include "support/section_rows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <cmath>
#include <map>
#include <optional>
#include <utility>

namespace {

// Starts the built program through morvalen() and judges each run by its exit status, its two
// output streams and the file left at OUT. initTestCase() stores these pasted lines twice, as text
// and as a sections file, and writes() exports both; the other tests make their own inputs in a
// fresh folder. Expected tables come from the same ui classes run inside the test. The suggestion
// rules sit in settings shared with the child process, so they must be saved before a run, and
// takesWidths() has to put them back.
const QString pasted = u"نام\tAs\nتیر ۱\t4.5\nB2\tx\nB3\t12.5\n"_qs;

// A status of -1 means no normal exit. A run that fails to start or times out returns these
// defaults, and -1 also passes a "not 0" check, so a test expecting failure must check the message
// too.
struct Run {
    int status = -1;
    QString output;
    QString errors;
};

// The program as a script starts it: no display, and the C locale's numbers;
// with room for files of that many bytes only, if `room` is not 0, and as
// much address space only, if `addressSpace` is not 0.
Run morvalen(const QStringList& arguments, qint64 room = 0, qint64 addressSpace = 0)
{
    QProcess process;
#ifdef Q_OS_UNIX
    if (room > 0 || addressSpace > 0) {
        process.setChildProcessModifier([room, addressSpace] {
            if (room > 0) {
                limitFileSize(room);
            }
            if (addressSpace > 0) {
                const rlimit bound{static_cast<rlim_t>(addressSpace),
                                   static_cast<rlim_t>(addressSpace)};
                setrlimit(RLIMIT_AS, &bound);
            }
        });
    }
#else
    Q_ASSERT(room == 0 && addressSpace == 0);
#endif
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : {u"DISPLAY"_qs, u"WAYLAND_DISPLAY"_qs, u"QT_QPA_PLATFORM"_qs,
                                u"LANGUAGE"_qs, u"XDG_RUNTIME_DIR"_qs}) {
        environment.remove(name);
    }
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(MORVALEN_PROGRAM), arguments);
    if (!process.waitForFinished(60000)) {
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Opened without text mode, so bytes reach the disk unchanged on every platform. False if the
// folder is missing or the write is short.
bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A missing file reads as empty, so an OUT that was never written fails the content checks in
// writes().
QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines `option` writes of exported::typedBeams(), each its cells; empty if it fails.
std::vector<QStringList>
typedTable(const QString& option,
           const QByteArray& workbook = exported::workbook(exported::typedBeams()))
{
    const QTemporaryDir folder;
    const QString in = folder.filePath(QStringLiteral("floor.xlsx"));
    const QString out = folder.filePath(QStringLiteral("beams.tsv"));
    if (!write(in, workbook) ||
        morvalen({QStringLiteral("--export"), out, in, option}).status != 0) {
        return {};
    }
    std::vector<QStringList> lines;
    for (const QString& line : QString::fromUtf8(read(out)).split(u'\n', Qt::SkipEmptyParts)) {
        lines.push_back(line.split(u'\t'));
    }
    return lines;
}

} // namespace

class ExportCommandTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void writes_data();
    void writes();
    void refuses_data();
    void refuses();
    void refusesDamagedSectionFiles_data();
    void refusesDamagedSectionFiles();
    void boundsEachKind_data();
    void boundsEachKind();
    void helpAndVersion_data();
    void helpAndVersion();
    void takesWidths();
    void importsStories_data();
    void foldsBlanksOfStory_data();
    void foldsBlanksOfStory();
    void importsStories();
    void refusesLongTextInBoundedMemory_data();
    void refusesLongTextInBoundedMemory();
    void keepsTheOldFileOnAFullDisk_data();
    void keepsTheOldFileOnAFullDisk();
    void takesMaterials_data();
    void takesMaterials();
    void writesSchedule_data();
    void writesSchedule();
    void writesScheduleReport();
    void refusesSchedule_data();
    void refusesSchedule();
    void writesBeamTablesOfSectionsFile();
    void numbersTypes();
    void writesScheduleWorkbook();
    void writesTakeoff_data();
    void writesTakeoff();
    void totalsAreTheLinesSums_data();
    void totalsAreTheLinesSums();

private:
    QTemporaryDir m_folder;
    QString m_text;
    QString m_file;
};

void ExportCommandTest::initTestCase()
{
    // The program reads its suggestion rules from the settings.
    suggestEveryArrangement();
    m_text = m_folder.filePath(u"طبقه ۱.txt"_qs);
    m_file = m_folder.filePath(QStringLiteral("floor.morvalen"));
    QVERIFY(write(m_text, pasted.toUtf8()));
    QVERIFY(write(m_file, ui::sectionFileBytes(pastedRows(pasted), everyArrangement)));
}

void ExportCommandTest::writes_data()
{
    QTest::addColumn<bool>("fromText");
    QTest::addColumn<QString>("suffix");
    for (const bool fromText : {true, false}) {
        for (const QString& suffix : {u"pdf"_qs, u"xlsx"_qs, u"tsv"_qs, u"morvalen"_qs}) {
            const QString input = fromText ? QStringLiteral("text") : QStringLiteral("file");
            QTest::addRow("%s to .%s", qPrintable(input), qPrintable(suffix)) << fromText << suffix;
        }
    }
}

void ExportCommandTest::writes()
{
    QFETCH(bool, fromText);
    QFETCH(QString, suffix);
    const QTemporaryDir folder;
    // The suffix alone tells the program which kind of output to write; no option names it.
    const QString out = folder.filePath(u"جدول."_qs + suffix);

    const Run run = morvalen({QStringLiteral("--export"), out, fromText ? m_text : m_file});
    QVERIFY2(run.status == 0, qPrintable(run.errors));
    const QByteArray written = read(out);
    if (suffix == u"pdf") {
        QVERIFY(written.startsWith("%PDF-"));
    } else if (suffix == u"xlsx") {
        // An xlsx file is a ZIP archive, and those begin with PK. For this kind and for PDF only
        // the signature is checked.
        QVERIFY(written.startsWith("PK"));
    } else if (suffix == u"tsv") {
        // The C locale and everyArrangement match what the child gets from its environment and the
        // saved settings; with other values the suggestions or number formats could differ.
        ui::SectionDocument document(QLocale::c(), everyArrangement);
        document.paste(pasted);
        QCOMPARE(QString::fromUtf8(written), document.table().copy(document.table().allRows()));
    } else {
        // The written file is read back and its rows compared, not its bytes, so the layout of the
        // format may change without failing this test.
        ui::SectionDocument document(QLocale::c(), everyArrangement);
        document.take(ui::readSectionFile(written, QLocale::c()), {});
        QCOMPARE(describedRows(document.table().sections()), describedRows(pastedRows(pasted)));
    }
}

void ExportCommandTest::refuses_data()
{
    QTest::addColumn<QByteArray>("input"); // written as IN, unless empty
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("message"); // %IN and %OUT name the files

    const QString in = u"%IN"_qs;
    const QString out = u"%OUT"_qs;
    QTest::newRow("missing input") << QByteArray() << u"out.pdf"_qs
                                   << ui::texts::inputNotRead.arg(in, ui::texts::fileNotFound);
    QTest::newRow("neither text nor a sections file")
        << QByteArray("B1\t4.5\n\xff\xfe\x00\x01", 9) << u"out.pdf"_qs
        << ui::texts::inputNotText.arg(in);
    QTest::newRow("damaged sections file")
        << QByteArray(R"({"format": "morvalen-sections", "version": 1, "sect)") << u"out.xlsx"_qs
        << ui::texts::inputRefused.arg(in, ui::texts::fileNotJson.arg(52));
    // As the window refuses it: an empty report is no answer to an empty file.
    QTest::newRow("blank input") << QByteArray(" \n") << u"out.pdf"_qs
                                 << ui::texts::inputRefused.arg(in, ui::texts::fileEmpty);
    QTest::newRow("unknown kind of output")
        << pasted.toUtf8() << u"out.docx"_qs << ui::texts::unknownOutput.arg(out);
    QTest::newRow("output folder missing")
        << pasted.toUtf8() << u"missing/out.pdf"_qs
        << ui::texts::outputNotWritten.arg(out, ui::texts::folderNotFound);
    QTest::newRow("a file where the output's folder should be")
        << pasted.toUtf8() << u"in.txt/out.pdf"_qs
        << ui::texts::outputNotWritten.arg(out, ui::texts::folderNotFound);
    // OUT/ is made a folder first.
    QTest::newRow("a folder in the output's way")
        << pasted.toUtf8() << u"taken.pdf/"_qs
        << ui::texts::outputNotWritten.arg(out, ui::texts::folderInTheWay);
    QTest::newRow("export without the flexure table")
        << exported::workbook({exported::programControl()}) << u"out.pdf"_qs
        << ui::texts::inputRefused.arg(in, ui::texts::exportNoTable);
    QTest::newRow("damaged export")
        << exported::workbook(exported::floor()).left(200) << u"out.pdf"_qs
        << ui::texts::inputRefused.arg(in, ui::texts::exportNotZip);
    QTest::newRow("password-protected workbook")
        << exported::encryptedWorkbook() << u"out.pdf"_qs
        << ui::texts::inputRefused.arg(in, ui::texts::exportEncrypted);
    QTest::newRow("a text of more rows than a table holds")
        << QByteArray("4.5\n").repeated(ui::largestTableRows + 1) << u"out.pdf"_qs
        << ui::texts::inputRefused.arg(in, ui::texts::textTooManyRows.arg(ui::largestTableRows));
}

void ExportCommandTest::refuses()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, out);
    const QTemporaryDir folder;
    if (out.endsWith(u'/')) {
        // The slash only marks the row; it goes before the message is filled in, so the expected
        // path has none.
        out.chop(1);
        QVERIFY(QDir(folder.path()).mkdir(out));
    }
    QFETCH(QString, message);
    const QString in = folder.filePath(QStringLiteral("in.txt"));
    // The "missing input" row leaves its input empty, so no file is made and the program is given
    // a path that does not exist.
    if (!input.isEmpty()) {
        QVERIFY(write(in, input));
    }

    const Run run = morvalen({QStringLiteral("--export"), folder.filePath(out), in});
    QCOMPARE_NE(run.status, 0);
    const QString expected =
        QString(message)
            .replace(u"%IN"_qs, QDir::toNativeSeparators(in))
            .replace(u"%OUT"_qs, QDir::toNativeSeparators(folder.filePath(out)));
    QVERIFY2(run.errors.contains(u"morvalen: "_qs + expected), qPrintable(run.errors));
    // isFile() rather than exists(), because the row with a folder in the way leaves that folder
    // at OUT.
    QVERIFY(!QFileInfo(folder.filePath(out)).isFile());
}

// A damaged sections file is refused as one, with the words the window
// gives (the file's reading's), not exported as pasted text.
void ExportCommandTest::refusesDamagedSectionFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    for (const damaged::SectionFile& file : damaged::sectionFiles()) {
        QTest::newRow(file.why) << file.name << file.bytes;
    }
}

void ExportCommandTest::refusesDamagedSectionFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const QTemporaryDir folder;
    const QString in = folder.filePath(name);
    const QString out = folder.filePath(QStringLiteral("out.tsv"));
    QVERIFY(write(in, bytes));

    const Run run = morvalen({QStringLiteral("--export"), out, in});
    QCOMPARE_NE(run.status, 0);
    QVERIFY(!QFile::exists(out));
    const QString why = ui::readSectionFile(bytes, QLocale::c()).error;
    QVERIFY(!why.isEmpty());
    QCOMPARE(run.errors, u"morvalen: "_qs +
                             ui::texts::inputRefused.arg(QDir::toNativeSeparators(in), why) +
                             u'\n');
    // The window decides alike, and says the same.
    QCOMPARE(ui::fileKindOf(in), ui::FileKind::SectionFile);
    QCOMPARE(ui::loadSectionFile(in, QLocale::c()).error, ui::texts::fileNotOpened.arg(name, why));
}

// Each kind of file has its own bound: a workbook larger than any sections
// file is still an export.
void ExportCommandTest::boundsEachKind_data()
{
    constexpr qsizetype megabyte = qsizetype{1024} * 1024;
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message"); // empty: exported; %IN names the file

    QTest::newRow("workbook of 40 MB")
        << u"floor.xlsx"_qs
        << exported::padded(exported::workbook(exported::floor()), 40 * megabyte) << QString();
    QTest::newRow("sections file of 33 MB")
        << u"floor.morvalen"_qs << damaged::whole + QByteArray(33 * megabyte, ' ')
        << ui::texts::inputNotRead.arg(u"%IN"_qs, ui::texts::fileTooLarge.arg(32));
}

void ExportCommandTest::boundsEachKind()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const QTemporaryDir folder;
    const QString in = folder.filePath(name);
    const QString out = folder.filePath(QStringLiteral("out.tsv"));
    QVERIFY(write(in, bytes));

    const Run run = morvalen({QStringLiteral("--export"), out, in});
    if (!message.isEmpty()) {
        QCOMPARE_NE(run.status, 0);
        QCOMPARE(run.errors, u"morvalen: "_qs +
                                 message.replace(u"%IN"_qs, QDir::toNativeSeparators(in)) + u'\n');
        return;
    }
    QVERIFY2(run.status == 0, qPrintable(run.errors));
    QCOMPARE(QString::fromUtf8(read(out)).trimmed().split(u'\n').size(), 11);
}

void ExportCommandTest::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("shown");
    QTest::newRow("help") << QStringList{u"--help"_qs} << 0 << u"--export <OUT>"_qs;
    QTest::newRow("version") << QStringList{u"--version"_qs} << 0 << u"morvalen "_qs;
    QTest::newRow("export without input")
        << QStringList{u"--export"_qs, u"out.pdf"_qs} << 1 << ui::texts::exportNeedsFiles;
    QTest::newRow("help names the width") << QStringList{u"--help"_qs} << 0 << u"--width <MM>"_qs;
    QTest::newRow("width not a whole number")
        << QStringList{u"--export"_qs, u"out.tsv"_qs, u"in.txt"_qs, u"--width"_qs, u"300.5"_qs} << 1
        << ui::texts::widthNotWhole;
    QTest::newRow("width of nothing")
        << QStringList{u"--export"_qs, u"out.tsv"_qs, u"in.txt"_qs, u"--width=0"_qs} << 1
        << ui::texts::widthNotWhole;
    QTest::newRow("width without export")
        << QStringList{u"--width"_qs, u"300"_qs} << 1 << ui::texts::widthWithoutExport;
    QTest::newRow("help names fy") << QStringList{u"--help"_qs} << 0 << u"--fy <MPa>"_qs;
    QTest::newRow("help names the framing")
        << QStringList{u"--help"_qs} << 0 << u"--framing <KIND>"_qs;
    QTest::newRow("fy not a whole number")
        << QStringList{u"--export"_qs, u"out.tsv"_qs, u"in.txt"_qs, u"--fy"_qs, u"412.5"_qs} << 1
        << ui::texts::strengthNotWhole.arg(u"--fy"_qs).arg(240).arg(690);
    QTest::newRow("fc beyond the settings' bounds")
        << QStringList{u"--export"_qs, u"out.tsv"_qs, u"in.txt"_qs, u"--fc=250"_qs} << 1
        << ui::texts::strengthNotWhole.arg(u"--fc"_qs).arg(17).arg(100);
    QTest::newRow("framing not known")
        << QStringList{u"--export"_qs, u"out.tsv"_qs, u"in.txt"_qs, u"--framing"_qs, u"sway"_qs}
        << 1 << ui::texts::framingNotKnown;
    QTest::newRow("fy without export") << QStringList{u"--fy"_qs, u"500"_qs} << 1
                                       << ui::texts::optionWithoutExport.arg(u"--fy"_qs);
    QTest::newRow("framing without export") << QStringList{u"--framing=ordinary"_qs} << 1
                                            << ui::texts::optionWithoutExport.arg(u"--framing"_qs);
    QTest::newRow("story without export")
        << QStringList{u"--story"_qs, u"Roof"_qs} << 1 << ui::texts::storyWithoutExport;
    QTest::newRow("help names the schedule") << QStringList{u"--help"_qs} << 0 << u"--schedule"_qs;
    QTest::newRow("schedule without export")
        << QStringList{u"--schedule"_qs} << 1
        << ui::texts::optionWithoutExport.arg(u"--schedule"_qs);
    QTest::newRow("help names the take-off") << QStringList{u"--help"_qs} << 0 << u"--takeoff"_qs;
    QTest::newRow("take-off without export")
        << QStringList{u"--takeoff"_qs} << 1 << ui::texts::optionWithoutExport.arg(u"--takeoff"_qs);
    QTest::newRow("schedule and take-off at once")
        << QStringList{u"--export"_qs, u"out.tsv"_qs, u"in.xlsx"_qs, u"--schedule"_qs,
                       u"--takeoff"_qs}
        << 1 << ui::texts::scheduleWithTakeoff;
    QTest::newRow("unknown option")
        << QStringList{u"--export"_qs, u"out.pdf"_qs, u"--frobnicate"_qs} << 1
        << ui::texts::unknownOption.arg(u"--frobnicate"_qs);
    QTest::newRow("option without its value")
        << QStringList{u"in.txt"_qs, u"--export"_qs} << 1 << ui::texts::optionsNotRead;
}

void ExportCommandTest::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, shown);
    const Run run = morvalen(arguments);
    QCOMPARE(run.status, status);
    QVERIFY2((run.output + run.errors).contains(shown), qPrintable(run.output + run.errors));
    // Nothing but the program's own words, in a bare environment too.
    if (status == 0) {
        QCOMPARE(run.errors, QString());
    } else {
        QCOMPARE(run.errors, u"morvalen: "_qs + shown + u'\n');
    }
}

// A row's own width, else --width, under the settings' rules; a text of
// four columns read as the paste proposes them, its width and height
// columns by their headers, the height checked.
void ExportCommandTest::takesWidths()
{
    // Replaces the rules that initTestCase() saved, so this run uses default ones.
    ui::saveSuggestionRules({});
    const QTemporaryDir folder;
    const QString in = folder.filePath(QStringLiteral("in.txt"));
    const QString out = folder.filePath(QStringLiteral("out.tsv"));
    // B1 has a height but no width and so takes 400 from --width; B2 keeps its own 300 and has no
    // height.
    QVERIFY(write(in, "Beam\tAs\tb\th\nB1\t57.96\t\t600\nB2\t57.96\t300\t\n"));

    const Run run = morvalen(
        {QStringLiteral("--export"), out, in, QStringLiteral("--width"), QStringLiteral("400")});
    // Restored before the run is checked, because a failing QVERIFY2 returns at once and would
    // leave the default rules to later tests.
    suggestEveryArrangement();
    QVERIFY2(run.status == 0, qPrintable(run.errors));
    const QStringList lines = QString::fromUtf8(read(out)).split(u'\n');
    // The width cell stays empty: --width steers the suggestion but is not written into the row.
    // 10 x 28² x 3.14 / 400 = 61.544 covers 57.96 with 5.8 % to spare.
    QVERIFY2(lines.at(1).startsWith(u"B1\t57.96\t\t600\t10 T 28\t5 + 5\t"_qs),
             qPrintable(lines.at(1)));
    QVERIFY2(
        lines.at(1).endsWith(u"\tشکل‌پذیری کافی نیست (εt = 0.0017 < 0.0050)"_qs),
        qPrintable(lines.at(1)));
    QVERIFY2(lines.at(2).startsWith(u"B2\t57.96\t300\t\t6 T 32\t3 + 3\t"_qs),
             qPrintable(lines.at(2)));
}

void ExportCommandTest::importsStories_data()
{
    QTest::addColumn<QStringList>("stories");
    QTest::addColumn<int>("rows"); // -1: refused

    // Story1 has 2 of the 10 rows, which leaves 8 for Story2.
    QTest::newRow("all stories") << QStringList() << 10;
    QTest::newRow("one story") << QStringList{u"Story1"_qs} << 2;
    QTest::newRow("both named") << QStringList{u"Story1"_qs, u"Story2"_qs} << 10;
    QTest::newRow("a story the export lacks") << QStringList{u"Roof"_qs} << -1;
}

void ExportCommandTest::importsStories()
{
    QFETCH(QStringList, stories);
    QFETCH(int, rows);
    const QTemporaryDir folder;
    const QString in = folder.filePath(QStringLiteral("floor.xlsx"));
    const QString out = folder.filePath(QStringLiteral("out.tsv"));
    QVERIFY(write(in, exported::workbook(exported::floor())));
    QStringList arguments{QStringLiteral("--export"), out, in};
    for (const QString& story : std::as_const(stories)) {
        arguments << QStringLiteral("--story") << story;
    }

    const Run run = morvalen(arguments);
    if (rows < 0) {
        QCOMPARE_NE(run.status, 0);
        QVERIFY2(run.errors.contains(u"Roof"_qs), qPrintable(run.errors));
        // The export's own stories are listed, in its order.
        QVERIFY2(run.errors.contains(u"«Story2»، «Story1»"_qs), qPrintable(run.errors));
        QVERIFY(!QFile::exists(out));
        return;
    }
    QVERIFY2(run.status == 0, qPrintable(run.errors));
    const QStringList lines = QString::fromUtf8(read(out)).trimmed().split(u'\n');
    QCOMPARE(lines.size(), rows + 1);
    // The copy's columns say where each row lies, in the export's order.
    QVERIFY2(lines.at(0).startsWith(ui::texts::storyHeader + u'\t' + ui::texts::beamLabelHeader),
             qPrintable(lines.at(0)));
    const QString first = stories == QStringList{u"Story1"_qs} ? u"Story1"_qs : u"Story2"_qs;
    QVERIFY2(lines.at(1).startsWith(first + u"\tB1\t"_qs + u"بالا، "_qs), qPrintable(lines.at(1)));
}

void ExportCommandTest::foldsBlanksOfStory_data()
{
    QTest::addColumn<QString>("named");

    QTest::newRow("one blank for two") << u"Level 2"_qs;
    QTest::newRow("as the export spells it") << u"Level  2"_qs;
    QTest::newRow("blanks around and within") << u" Level\t 2 "_qs;
}

// A story is named as a script quotes it: runs of blanks are one, and the
// rows keep the export's own spelling.
void ExportCommandTest::foldsBlanksOfStory()
{
    QFETCH(QString, named);
    const QTemporaryDir folder;
    const QString in = folder.filePath(QStringLiteral("floor.xlsx"));
    const QString out = folder.filePath(QStringLiteral("out.tsv"));
    std::vector<exported::Sheet> sheets = exported::floor();
    sheets.back().rows.push_back(exported::location(u"Level  2"_qs, u"B9"_qs, QString(),
                                                    u"B300X500"_qs, u"Middle"_qs, 450.0, 300.0));
    QVERIFY(write(in, exported::workbook(sheets)));

    const Run run =
        morvalen({QStringLiteral("--export"), out, in, QStringLiteral("--story"), named});
    QVERIFY2(run.status == 0, qPrintable(run.errors));
    const QStringList lines = QString::fromUtf8(read(out)).trimmed().split(u'\n');
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines.at(1).startsWith(u"Level  2\tB9\t"_qs), qPrintable(lines.at(1)));
}

// Millions of lines, in less memory than their rows would take: refused
// with a message, never ended by the memory running out. AddressSanitizer
// reserves more address space than the bound at its start.
void ExportCommandTest::refusesLongTextInBoundedMemory_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("message");

    QTest::newRow("3 million rows") << QByteArray("4.5\n").repeated(3'000'000)
                                    << ui::texts::textTooManyRows.arg(ui::largestTableRows);
    QTest::newRow("an export's text of 1.5 million lines")
        << exported::text(
               {{{},
                 {exported::flexureTitle(), exported::flexureHeaders(), exported::flexureUnits()}}},
               u',')
               .append(QByteArray("S,B,1,R,E,,,7,,,5\n").repeated(1'500'000))
        << ui::texts::exportTableTooLong.arg(u"Concrete Beam Flexure Envelope - ACI 318-19"_qs,
                                             QString::number(ui::largestTableRows));
}

void ExportCommandTest::refusesLongTextInBoundedMemory()
{
#ifdef MORVALEN_SANITIZED
    QSKIP("AddressSanitizer's shadow memory takes more address space than the bound");
#endif
    QFETCH(QByteArray, input);
    QFETCH(QString, message);
    const QTemporaryDir folder;
    const QString in = folder.filePath(QStringLiteral("in.txt"));
    const QString out = folder.filePath(QStringLiteral("out.pdf"));
    QVERIFY(write(in, input));

    constexpr qint64 twoGigabytes = qint64{2} * 1024 * 1024 * 1024;
    const Run run = morvalen({QStringLiteral("--export"), out, in}, 0, twoGigabytes);
    QCOMPARE(run.status, 1);
    QVERIFY2(
        run.errors.contains(ui::texts::inputRefused.arg(QDir::toNativeSeparators(in), message)),
        qPrintable(run.errors));
    QVERIFY(!QFileInfo::exists(out));
}

void ExportCommandTest::keepsTheOldFileOnAFullDisk_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("schedule"); // of an export's beams, else the rows
    for (const QString& suffix : {u"pdf"_qs, u"xlsx"_qs, u"tsv"_qs, u"morvalen"_qs}) {
        QTest::addRow(".%s", qPrintable(suffix)) << suffix << false;
    }
    QTest::newRow("the beams' schedule to .xlsx") << u"xlsx"_qs << true;
}

// A larger floor exported over a good OUT where the disk holds 64 KiB (a file
// size limit on the program, which needs no root) is refused for the full
// disk with status 1, and OUT stays byte for byte, alone beside IN (and the
// smaller export the good OUT was written from). The workbook's parts are
// written first to temporary files, cut short there.
void ExportCommandTest::keepsTheOldFileOnAFullDisk()
{
    QFETCH(QString, suffix);
    QFETCH(bool, schedule);
    constexpr qint64 room = qint64{64} * 1024;
    const QTemporaryDir folder;
    const QString in = folder.filePath(schedule ? u"floor.xlsx"_qs : u"floor.txt"_qs);
    const QString out = folder.filePath(u"جدول."_qs + suffix);
    const QString smaller = schedule ? folder.filePath(u"beams.xlsx"_qs) : m_text;
    const QStringList kind = schedule ? QStringList{u"--schedule"_qs} : QStringList{};
    QVERIFY(write(in, schedule ? exported::realSizedExport() : floorText(2000).toUtf8()));
    QVERIFY(!schedule || write(smaller, exported::workbook(exported::typedBeams())));
    const Run good = morvalen(QStringList{QStringLiteral("--export"), out, smaller} + kind);
    QVERIFY2(good.status == 0, qPrintable(good.errors));
    const QByteArray before = read(out);
    const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);

    const Run run = morvalen(QStringList{QStringLiteral("--export"), out, in} + kind, room);
    QCOMPARE(run.status, 1);
    const QString refused =
        ui::texts::outputNotWritten.arg(QDir::toNativeSeparators(out), ui::texts::diskFull);
    QVERIFY2(run.errors.contains(u"morvalen: "_qs + refused), qPrintable(run.errors));
    QCOMPARE(read(out), before);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), files);
    // The larger floor fills more than the room, written where there is room.
    const Run roomy = morvalen(QStringList{QStringLiteral("--export"), out, in} + kind);
    QVERIFY2(roomy.status == 0, qPrintable(roomy.errors));
    QVERIFY(read(out).size() > room);
}

void ExportCommandTest::takesMaterials_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("steel"); // the rules the rows are checked by
    QTest::addColumn<int>("concrete");
    QTest::addColumn<int>("framing");

    const core::Materials settings;
    QTest::newRow("the settings'")
        << QStringList() << settings.steel << settings.concrete << int(core::Framing::Special);
    QTest::newRow("fy") << QStringList{u"--fy"_qs, u"500"_qs} << 500 << settings.concrete
                        << int(core::Framing::Special);
    QTest::newRow("fy, fc and framing")
        << QStringList{u"--fy=420"_qs, u"--fc"_qs, u"30"_qs, u"--framing"_qs, u"ordinary"_qs} << 420
        << 30 << int(core::Framing::Ordinary);
    QTest::newRow("intermediate framing")
        << QStringList{u"--framing"_qs, u"intermediate"_qs} << settings.steel << settings.concrete
        << int(core::Framing::Intermediate);
}

// What an export does not say comes from the options, else the settings;
// the sections file written keeps those rules, and its rows read as a
// table under those rules reads them.
void ExportCommandTest::takesMaterials()
{
    QFETCH(QStringList, options);
    QFETCH(int, steel);
    QFETCH(int, concrete);
    QFETCH(int, framing);
    ui::saveSuggestionRules({});
    const QTemporaryDir folder;
    const QString in = folder.filePath(QStringLiteral("floor.xlsx"));
    const QString out = folder.filePath(QStringLiteral("out.morvalen"));
    // Areas large enough that the steel's strength changes the checks.
    const QByteArray workbook = exported::workbook(exported::floor(u"mm²"_qs, 6000.0));
    QVERIFY(write(in, workbook));

    const Run run = morvalen(QStringList{QStringLiteral("--export"), out, in} + options);
    suggestEveryArrangement();
    QVERIFY2(run.status == 0, qPrintable(run.errors));
    const ui::SectionFile written = ui::readSectionFile(read(out), QLocale::c());
    QCOMPARE(written.error, QString());
    QVERIFY(written.rules.has_value());
    QCOMPARE(written.rules->face.materials, (core::Materials{concrete, steel}));
    QCOMPARE(int(written.rules->framing), framing);

    core::SuggestionRules expected;
    expected.face.materials = {concrete, steel};
    expected.framing = static_cast<core::Framing>(framing);
    ui::SectionDocument document(QLocale::c(), expected);
    const ui::BeamDesignExport exported = ui::readBeamDesignExport(workbook);
    document.importRows(exported, {u"Story2"_qs, u"Story1"_qs});
    ui::SectionDocument opened(QLocale::c(), everyArrangement);
    opened.take(written, {});
    QCOMPARE(opened.table().rowCount(), document.table().rowCount());
    for (int row = 0; row < document.table().rowCount(); ++row) {
        QCOMPARE(opened.table().section(row).check, document.table().section(row).check);
    }
}

void ExportCommandTest::writesSchedule_data()
{
    QTest::addColumn<bool>("shear");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("line"); // B21's, its cells parted by tabs

    // B21 is the first and only type: B22 is not detailed.
    const QStringList identity{u"L8"_qs,  u"B21"_qs, u"B1"_qs, u"B500X600-C45/55"_qs,
                               u"500"_qs, u"600"_qs, u"3.4"_qs};
    const QString governs = u"میلگرد سراسری حاکم است"_qs;
    // 18.84 cm² for 16.12 at End-I is over 7 %: the continuous bars govern.
    // The hinge zones 2h long, their hoops within 5·18 mm; the middle's
    // within 2·78.5/0.9 = 174 mm. 40.86 kg at the top, 27.17 at the
    // bottom, 30.19 of side bars, 39 hoops of 1.99 m: 47.85 kg.
    QTest::newRow("with the shear envelope")
        << true << QStringList{u"--fy"_qs, u"500"_qs}
        << (identity + QStringList{u"3 T 20"_qs, u"3 T 20"_qs, QString(), u"3 T 20"_qs,
                                   u"4 T 18"_qs, QString(), QString(), QString(),
                                   u"5 T 12 هر طرف"_qs, u"T10 @ 75، 2 شاخه"_qs,
                                   u"T10 @ 150، 2 شاخه"_qs, u"T10 @ 75، 2 شاخه"_qs, u"1200"_qs,
                                   u"146.2"_qs, governs})
               .join(u'\t');
    // No torsion known: the top asks 12.02 · 4.92 · 13.80 cm²; the bottom's
    // last end at least half the top's 14.07 there.
    QTest::newRow("without it: stirrups unknown")
        << false << QStringList{u"--fy=500"_qs}
        << (identity + QStringList{u"3 T 16"_qs, u"3 T 16"_qs, QString(), u"4 T 16"_qs,
                                   u"3 T 16"_qs, QString(), QString(), u"1 T 16"_qs, QString(),
                                   u"نامعلوم"_qs, u"نامعلوم"_qs, u"نامعلوم"_qs, QString(),
                                   u"45.1"_qs, governs})
               .join(u'\t');
    // No hinge limits: every zone at 150 mm, 23 hoops; the ends' extras
    // over 0.3·L, longer than ℓd at fy 400.
    QTest::newRow("an ordinary frame of fy 400")
        << true << QStringList{u"--framing"_qs, u"ordinary"_qs}
        << (identity + QStringList{u"3 T 20"_qs, u"3 T 20"_qs, QString(), u"3 T 20"_qs,
                                   u"4 T 18"_qs, QString(), QString(), QString(),
                                   u"5 T 12 هر طرف"_qs, u"T10 @ 150، 2 شاخه"_qs,
                                   u"T10 @ 150، 2 شاخه"_qs, u"T10 @ 150، 2 شاخه"_qs, u"1200"_qs,
                                   u"125.8"_qs, governs})
               .join(u'\t');
}

// A line per beam in the export's order, its columns as the schedule heads
// them; a beam the export lets not be detailed keeps its identity and says
// why, its type and bars empty.
void ExportCommandTest::writesSchedule()
{
    QFETCH(bool, shear);
    QFETCH(QStringList, options);
    QFETCH(QString, line);
    const QTemporaryDir folder;
    const QString in = folder.filePath(QStringLiteral("floor.xlsx"));
    const QString out = folder.filePath(QStringLiteral("beams.tsv"));
    QVERIFY(write(in, exported::workbook(exported::detailedBeams(shear))));

    const Run run = morvalen(
        QStringList{QStringLiteral("--export"), out, in, QStringLiteral("--schedule")} + options);
    QVERIFY2(run.status == 0, qPrintable(run.errors));
    const QStringList lines = QString::fromUtf8(read(out)).split(u'\n');
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0),
             QStringList({u"طبقه"_qs,        u"نام تیر"_qs,   u"تیپ"_qs,         u"مقطع"_qs,
                          u"b"_qs,           u"h"_qs,         u"طول"_qs,         u"بالا سراسری"_qs,
                          u"بالا ابتدا"_qs,  u"بالا وسط"_qs,  u"بالا انتها"_qs,  u"پایین سراسری"_qs,
                          u"پایین ابتدا"_qs, u"پایین وسط"_qs, u"پایین انتها"_qs, u"میلگرد جانبی"_qs,
                          u"خاموت ابتدا"_qs, u"خاموت وسط"_qs, u"خاموت انتها"_qs, u"ناحیه ویژه"_qs,
                          u"وزن"_qs,         u"کنترل"_qs})
                 .join(u'\t'));
    QCOMPARE(lines.at(1), line);
    const QStringList attention = lines.at(2).split(u'\t');
    QCOMPARE(attention.size(), 22);
    QCOMPARE(attention.mid(0, 7),
             (QStringList{u"L8"_qs, u"B22"_qs, QString(), u"B500X600-C45/55"_qs, u"500"_qs,
                          u"600"_qs, u"5"_qs}));
    QCOMPARE(attention.mid(7, 14), QStringList(14));
    QCOMPARE(attention.at(21), ui::texts::beamCellUnread.arg(ui::texts::topArea,
                                                             ui::texts::startLocation, u"o/s"_qs));
    QCOMPARE(lines.at(3), QString());
}

// The schedule's report, headed by the export's name, its bar list
// beginning under its heading.
void ExportCommandTest::writesScheduleReport()
{
    const QTemporaryDir folder;
    const QString in = folder.filePath(QStringLiteral("floor.xlsx"));
    const QString out = folder.filePath(QStringLiteral("beams.pdf"));
    QVERIFY(write(in, exported::workbook(exported::typedBeams())));
    const Run run = morvalen({QStringLiteral("--export"), out, in, QStringLiteral("--schedule")});
    QVERIFY2(run.status == 0, qPrintable(run.errors));
    const QString text = pdf::pagesText(out).join(QString());
    for (const QString& written : {ui::texts::scheduleReportTitle, u"floor.xlsx"_qs,
                                   ui::texts::barListHeading, ui::texts::takeoffHeading}) {
        QVERIFY2(text.contains(pdf::comparable(written)), qPrintable(written));
    }
}

void ExportCommandTest::refusesSchedule_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("name"); // of IN
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("message"); // %IN and %OUT name the files

    for (const auto& kind : {std::pair{u"--schedule"_qs, ui::texts::scheduleTable},
                             std::pair{u"--takeoff"_qs, ui::texts::takeoffTable}}) {
        // Named, not bound: clang 14 cannot capture a structured binding.
        const QString& option = kind.first;
        const QString& table = kind.second;
        // The schedule is a workbook and a report too, the take-off only text.
        const bool schedule = option == u"--schedule"_qs;
        const QString needsTsv =
            (schedule ? ui::texts::scheduleNeedsKnownFormat : ui::texts::beamTableNeedsTsv)
                .arg(u"%OUT"_qs, table);
        const QString needsExport = ui::texts::beamTableNeedsExport.arg(u"%IN"_qs, table);
        const auto row = [&option](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(option + u' ' + QString::fromUtf8(name))) << option;
        };
        if (!schedule) {
            row("a workbook") << u"floor.xlsx"_qs << u"beams.xlsx"_qs << needsTsv;
            row("a report") << u"floor.xlsx"_qs << u"beams.pdf"_qs << needsTsv;
        }
        row("no kind of output") << u"floor.xlsx"_qs << u"beams"_qs << needsTsv;
        row("from a sections file without beams")
            << u"floor.morvalen"_qs << u"beams.tsv"_qs
            << ui::texts::beamTableNeedsBeams.arg(u"%IN"_qs, table);
        row("from pasted text") << u"floor.txt"_qs << u"beams.tsv"_qs << needsExport;
    }
}

// The schedule and the take-off are of an export's beams, and only as
// tab-separated text, or the schedule as a workbook or its report.
void ExportCommandTest::refusesSchedule()
{
    QFETCH(QString, option);
    QFETCH(QString, name);
    QFETCH(QString, out);
    QFETCH(QString, message);
    const QTemporaryDir folder;
    const QString in = folder.filePath(name);
    const QString written = folder.filePath(out);
    if (name.endsWith(u".xlsx"_qs)) {
        QVERIFY(write(in, exported::workbook(exported::detailedBeams(true))));
    } else {
        QVERIFY(QFile::copy(name.endsWith(u".txt"_qs) ? m_text : m_file, in));
    }

    const Run run = morvalen({QStringLiteral("--export"), written, in, option});
    QCOMPARE(run.status, 1);
    QCOMPARE(run.errors, u"morvalen: "_qs +
                             message.replace(u"%IN"_qs, QDir::toNativeSeparators(in))
                                 .replace(u"%OUT"_qs, QDir::toNativeSeparators(written)) +
                             u'\n');
    QVERIFY(!QFileInfo::exists(written));
}

// A table of imported beams, saved, writes the schedule and the take-off
// its export writes.
void ExportCommandTest::writesBeamTablesOfSectionsFile()
{
    const QTemporaryDir folder;
    const QString in = folder.filePath(QStringLiteral("floor.xlsx"));
    const QString table = folder.filePath(QStringLiteral("floor.morvalen"));
    QVERIFY(write(in, exported::workbook(exported::typedBeams())));
    QCOMPARE(morvalen({QStringLiteral("--export"), table, in}).status, 0);
    for (const QString& option : {u"--schedule"_qs, u"--takeoff"_qs}) {
        const QString fromExport = folder.filePath(QStringLiteral("export.tsv"));
        const QString fromTable = folder.filePath(QStringLiteral("table.tsv"));
        QCOMPARE(morvalen({QStringLiteral("--export"), fromExport, in, option}).status, 0);
        QCOMPARE(morvalen({QStringLiteral("--export"), fromTable, table, option}).status, 0);
        QVERIFY(!read(fromTable).isEmpty());
        QCOMPARE(read(fromTable), read(fromExport));
    }
}

void ExportCommandTest::numbersTypes()
{
    const std::vector<QStringList> lines = typedTable(u"--schedule"_qs);
    QCOMPARE(lines.size(), 5U);
    QStringList types;
    for (const QStringList& line : lines) {
        types.append(line.at(2));
    }
    QCOMPARE(types, (QStringList{u"تیپ"_qs, u"B1"_qs, QString(), u"B1"_qs, u"B2"_qs}));

    // A beam weighs in the schedule what its type's lines of the take-off
    // weigh for one beam, a long bar's lap included.
    QHash<QString, double> perBeam;
    for (const QStringList& line : typedTable(u"--takeoff"_qs)) {
        if (line.at(0) == u"میلگرد"_qs) {
            perBeam[line.at(1)] += line.at(9).toDouble() / line.at(7).toDouble();
        }
    }
    for (const QStringList& line : lines) {
        if (line.at(2).startsWith(u'B')) {
            QVERIFY2(std::fabs(line.at(20).toDouble() - perBeam.value(line.at(2))) < 0.1,
                     qPrintable(line.join(u' ')));
        }
    }
}

// The schedule to .xlsx is a workbook whose first sheet, the schedule,
// reads back cell for cell as the tab-separated text's lines, in the
// documents' letters.
void ExportCommandTest::writesScheduleWorkbook()
{
    const QTemporaryDir folder;
    const QString in = folder.filePath(QStringLiteral("floor.xlsx"));
    const QString out = folder.filePath(u"جدول تیرها.xlsx"_qs);
    QVERIFY(write(in, exported::workbook(exported::typedBeams())));
    const Run run = morvalen({QStringLiteral("--export"), out, in, QStringLiteral("--schedule")});
    QVERIFY2(run.status == 0, qPrintable(run.errors));

    const ui::XlsxReader workbook(read(out));
    QVERIFY2(workbook.error().isEmpty(), qPrintable(workbook.error()));
    std::vector<QStringList> rows;
    const QString error = workbook.readSheet(0, [&rows](const ui::SheetRow& row) {
        QStringList cells;
        for (const ui::SheetCell& cell : row) {
            cells.append(cell.text);
        }
        rows.push_back(cells);
        return true;
    });
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const std::vector<QStringList> lines = typedTable(u"--schedule"_qs);
    QCOMPARE(rows.size(), lines.size());
    for (std::size_t line = 0; line < lines.size(); ++line) {
        QStringList expected;
        for (const QString& cell : lines.at(line)) {
            expected.append(ui::documentText(cell));
        }
        QStringList cells = rows.at(line);
        while (cells.size() < expected.size()) {
            cells.append(QString());
        }
        QCOMPARE(cells, expected);
    }
}

void ExportCommandTest::writesTakeoff_data()
{
    QTest::addColumn<int>("index"); // of the line, the headers' 0
    QTest::addColumn<QStringList>("line");

    const QString bar = u"میلگرد"_qs;
    const QString total = u"جمع"_qs;
    const QString top = u"بالا"_qs;
    const QString stirrup = u"خاموت"_qs;
    QTest::newRow("headers") << 0
                             << QStringList{u"بخش"_qs,    u"تیپ"_qs, u"وجه"_qs,     u"نوع"_qs,
                                            u"تعداد"_qs,  u"قطر"_qs, u"طول برش"_qs, u"تعداد تیر"_qs,
                                            u"طول کل"_qs, u"وزن"_qs, u"طبقه"_qs,    u"kg/m³"_qs};
    // B21 of L8 and of L9 are one type of two beams, listed once: 3 T 20
    // over 3.4 m, 10.20 m of 2.466 kg/m, 25.15 kg to a beam.
    QTest::newRow("a type of two beams")
        << 1 << QStringList{bar,        u"B1"_qs, top,         u"سراسری"_qs, u"3"_qs,   u"20"_qs,
                            u"3.40"_qs, u"2"_qs,  u"20.40"_qs, u"50.30"_qs,  QString(), QString()};
    // Its extras over 0.3·L.
    QTest::newRow("an extra at End-J")
        << 3
        << QStringList{bar,        u"B1"_qs, top,        u"تقویتی انتها"_qs, u"3"_qs,   u"20"_qs,
                       u"1.02"_qs, u"2"_qs,  u"6.12"_qs, u"15.10"_qs,        QString(), QString()};
    // 2h = 1200 mm at 100 mm: 12 hoops of 2·(410 + 510) + 2·75 mm.
    QTest::newRow("the hoops of End-I")
        << 6
        << QStringList{bar,        u"B1"_qs, stirrup,     u"خاموت ابتدا"_qs, u"12"_qs,  u"10"_qs,
                       u"1.99"_qs, u"2"_qs,  u"47.76"_qs, u"29.44"_qs,       QString(), QString()};
    // 14 m of 12 m stock: one lap of 1.3·ℓd, ℓd = 400·1.3/(2.1·√45)·20 =
    // 738.3 mm for a top bar, so 960 mm.
    QTest::newRow("a top bar lapped once")
        << 9 << QStringList{bar,         u"B2"_qs, top,         u"سراسری"_qs, u"3"_qs,   u"20"_qs,
                            u"14.96"_qs, u"1"_qs,  u"44.88"_qs, u"110.68"_qs, QString(), QString()};
    // ℓd = 400/(2.1·√45)·18 = 511.1 mm, no ψt: a lap of 664 mm, cut to
    // the centimetre above.
    QTest::newRow("a bottom bar lapped once")
        << 12
        << QStringList{bar,         u"B2"_qs, u"پایین"_qs, u"سراسری"_qs, u"4"_qs,   u"18"_qs,
                       u"14.67"_qs, u"1"_qs,  u"58.68"_qs, u"117.22"_qs, QString(), QString()};
    // L − 4h = 11.6 m at 150 mm: 78 hoops.
    QTest::newRow("the middle's hoops")
        << 15
        << QStringList{bar,        u"B2"_qs, stirrup,      u"خاموت وسط"_qs, u"78"_qs,  u"10"_qs,
                       u"1.99"_qs, u"1"_qs,  u"155.22"_qs, u"95.70"_qs,     QString(), QString()};
    // L8 holds one B1: 3 · (3.40 + 1.02 + 1.02) m of T20.
    QTest::newRow("a story's diameter")
        << 19 << QStringList{total,     QString(), QString(),   QString(),   QString(), u"20"_qs,
                             QString(), QString(), u"16.32"_qs, u"40.25"_qs, u"L8"_qs,  QString()};
    QTest::newRow("a story's stirrups")
        << 20 << QStringList{total,     QString(), stirrup,     QString(),   QString(), u"10"_qs,
                             QString(), QString(), u"61.69"_qs, u"38.03"_qs, u"L8"_qs,  QString()};
    // 135.64 kg in 0.5 · 0.6 · 3.4 = 1.02 m³.
    QTest::newRow("a story's steel per m³")
        << 21
        << QStringList{total,     QString(), QString(),    QString(),    QString(), QString(),
                       QString(), QString(), u"125.61"_qs, u"135.64"_qs, u"L8"_qs,  u"133.0"_qs};
    // 675.11 kg in 1.02 + 4.2 m³.
    QTest::newRow("the other story's")
        << 26
        << QStringList{total,     QString(), QString(),    QString(),    QString(), QString(),
                       QString(), QString(), u"597.35"_qs, u"675.11"_qs, u"L9"_qs,  u"129.3"_qs};
    QTest::newRow("the building's stirrups")
        << 30
        << QStringList{total,     QString(), stirrup,      QString(),    QString(), u"10"_qs,
                       QString(), QString(), u"326.36"_qs, u"201.20"_qs, u"همه"_qs, QString()};
    // 810.75 kg in 6.24 m³.
    QTest::newRow("the building's steel per m³")
        << 31
        << QStringList{total,     QString(), QString(),    QString(),    QString(), QString(),
                       QString(), QString(), u"722.96"_qs, u"810.75"_qs, u"همه"_qs, u"129.9"_qs};
}

// The bar list of each type once, its beams counted, then the totals by
// story and diameter and the building's, each by hand.
void ExportCommandTest::writesTakeoff()
{
    QFETCH(int, index);
    QFETCH(QStringList, line);
    const std::vector<QStringList> lines = typedTable(u"--takeoff"_qs);
    QCOMPARE(lines.size(), 32U);
    QCOMPARE(lines.at(static_cast<std::size_t>(index)), line);
}

// Each diameter's building total is its bar lines' sum, and the stories'
// sum; each all-told line its diameters' sum: exactly, as they are printed.
void ExportCommandTest::totalsAreTheLinesSums_data()
{
    QTest::addColumn<QByteArray>("workbook");
    QTest::addColumn<int>("kinds");
    QTest::newRow("two types") << exported::workbook(exported::typedBeams()) << 4;
    // Hundreds of lines to a diameter: each rounded on its own would part
    // the totals from them.
    QTest::newRow("real-sized") << exported::realSizedExport() << -1;
}

void ExportCommandTest::totalsAreTheLinesSums()
{
    QFETCH(QByteArray, workbook);
    QFETCH(int, kinds);
    const std::vector<QStringList> lines = typedTable(u"--takeoff"_qs, workbook);
    QVERIFY(lines.size() > 1);
    constexpr int face = 2;
    constexpr int diameter = 5;
    constexpr int length = 8;
    constexpr int weight = 9;
    constexpr int story = 10;
    // Per diameter, stirrups apart (the face "خاموت"), and of all: length, weight, terms.
    struct Sum {
        double length = 0;
        double weight = 0;
        int terms = 0;
    };
    std::map<QString, Sum> ofBars;
    std::map<QString, Sum> ofStories;
    std::map<QString, Sum> ofStory;
    std::map<QString, std::pair<QString, QString>> building;
    // Exactly as printed, but for the doubles' own rounding.
    const auto near = [](double sum, const QString& given, int /*terms*/) {
        return std::abs(sum - given.toDouble()) < 1e-6;
    };
    const auto add = [](Sum& sum, const QStringList& line) {
        sum.length += line.at(length).toDouble();
        sum.weight += line.at(weight).toDouble();
        ++sum.terms;
    };
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const QStringList& line = lines.at(index);
        const bool stirrups = line.at(face) == u"خاموت"_qs;
        const QString key = line.at(diameter) + (stirrups ? u"s"_qs : QString());
        if (line.at(0) == u"میلگرد"_qs) {
            add(ofBars[key], line);
        } else if (line.at(diameter).isEmpty()) {
            const Sum& parts = ofStory[line.at(story)];
            QVERIFY(near(parts.length, line.at(length), parts.terms));
            QVERIFY(near(parts.weight, line.at(weight), parts.terms));
        } else if (line.at(story) == u"همه"_qs) {
            building[key] = {line.at(length), line.at(weight)};
            add(ofStory[line.at(story)], line);
        } else {
            add(ofStories[key], line);
            add(ofStory[line.at(story)], line);
        }
    }
    if (kinds > 0) {
        QCOMPARE(building.size(), static_cast<std::size_t>(kinds));
    }
    QCOMPARE(ofBars.size(), building.size());
    for (const auto& [key, steel] : building) {
        for (const Sum& parts : {ofBars.at(key), ofStories.at(key)}) {
            QVERIFY2(near(parts.length, steel.first, parts.terms), qPrintable(key));
            QVERIFY2(near(parts.weight, steel.second, parts.terms), qPrintable(key));
        }
    }
}

// Only a QCoreApplication is created, so the test, like the program it starts, runs without a
// display.
QTEST_GUILESS_MAIN(ExportCommandTest)
#include "test_export_command.moc"
