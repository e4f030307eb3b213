// SPDX-License-Identifier: GPL-3.0-or-later
// `morvalen --export OUT IN` as a script runs it: the real program, with no
// display, writing each kind of output from each kind of input, and each
// error ending with a message, a failing status and no OUT; an analysis
// program's export by story; --help and --version as well.
#include "files/file_problem_texts.h"
#include "import/import_texts.h"
#include "report/command_texts.h"
#include "sections/file_texts.h"
#include "sections/section_document.h"
#include "sections/section_file.h"
#include "sections/section_table.h"
#include "sections/section_texts.h"
#include "support/export_workbook.h"
#include "support/section_rows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString pasted = u"نام\tAs\nتیر ۱\t4.5\nB2\tx\nB3\t12.5\n"_qs;

struct Run {
    int status = -1;
    QString output;
    QString errors;
};

// The program as a script starts it: no display, and the C locale's numbers.
Run morvalen(const QStringList& arguments)
{
    QProcess process;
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

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
    void helpAndVersion_data();
    void helpAndVersion();
    void takesWidths();
    void importsStories_data();
    void importsStories();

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
    QVERIFY(write(m_file, ui::sectionFileBytes(pastedRows(pasted))));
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
    const QString out = folder.filePath(u"جدول."_qs + suffix);

    const Run run = morvalen({QStringLiteral("--export"), out, fromText ? m_text : m_file});
    QVERIFY2(run.status == 0, qPrintable(run.errors));
    const QByteArray written = read(out);
    if (suffix == u"pdf") {
        QVERIFY(written.startsWith("%PDF-"));
    } else if (suffix == u"xlsx") {
        QVERIFY(written.startsWith("PK"));
    } else if (suffix == u"tsv") {
        ui::SectionDocument document(QLocale::c(), everyArrangement);
        document.paste(pasted);
        QCOMPARE(QString::fromUtf8(written), document.table().copy(document.table().allRows()));
    } else {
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
}

void ExportCommandTest::refuses()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, out);
    const QTemporaryDir folder;
    if (out.endsWith(u'/')) {
        out.chop(1);
        QVERIFY(QDir(folder.path()).mkdir(out));
    }
    QFETCH(QString, message);
    const QString in = folder.filePath(QStringLiteral("in.txt"));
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
    QVERIFY(!QFileInfo(folder.filePath(out)).isFile());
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
    QTest::newRow("story without export")
        << QStringList{u"--story"_qs, u"Roof"_qs} << 1 << ui::texts::storyWithoutExport;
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
    ui::saveSuggestionRules({});
    const QTemporaryDir folder;
    const QString in = folder.filePath(QStringLiteral("in.txt"));
    const QString out = folder.filePath(QStringLiteral("out.tsv"));
    QVERIFY(write(in, "Beam\tAs\tb\th\nB1\t57.96\t\t600\nB2\t57.96\t300\t\n"));

    const Run run = morvalen(
        {QStringLiteral("--export"), out, in, QStringLiteral("--width"), QStringLiteral("400")});
    suggestEveryArrangement();
    QVERIFY2(run.status == 0, qPrintable(run.errors));
    const QStringList lines = QString::fromUtf8(read(out)).split(u'\n');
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

QTEST_GUILESS_MAIN(ExportCommandTest)
#include "test_export_command.moc"
