// SPDX-License-Identifier: GPL-3.0-or-later
// The sections table's file without a window: rows saved and opened again
// whole, every row judged again on opening; files that cannot be opened
// refused with a message; saves that cannot be made, on a full disk too,
// leave files as they were.
#include "files/file_problem_texts.h"
#include "sections/file_texts.h"
#include "sections/section_document.h"
#include "sections/section_file.h"
#include "sections/section_recovery.h"
#include "sections/section_table.h"
#include "sections/section_texts.h"
#include "support/every_arrangement.h"
#include "support/file_size_limit.h"
#include "support/section_rows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Carries table rows through the file format and back and checks what returns. A round trip fills
// a document, turns its sections into JSON bytes or saves them in a temporary folder, reads them
// under a chosen locale and compares the rows once they are judged again. The refusal tests damage
// a small valid file in one place and look for a fragment of the message; the save tests compare a
// file's bytes before and after a write that fails. Reading and saving both report through a
// string, and an empty one means success.
Q_DECLARE_METATYPE(core::SuggestionRules)

using ui::Section;
using ui::SectionTable;

namespace {

// A version 1 file with one row and no rules, whose three groups are a filled one, one of zeros
// and an empty object. Other tests replace exact pieces of this text, spaces included, so a change
// to its wording or spacing must be carried into their search strings; a replacement that finds
// nothing leaves the file valid.
QByteArray validFile()
{
    return R"({"format": "morvalen-sections", "version": 1, "sections": [
        {"name": "B1", "area": "4.5", "suggestion": 1,
         "groups": [{"diameter": 12, "count": 4}, {"diameter": 0, "count": 0}, {}]}]})";
}

} // namespace

class SectionFileTest : public QObject {
    Q_OBJECT

private slots:
    void keepsEveryRow_data();
    void keepsEveryRow();
    void keepsWidths();
    void keepsStoredArrangement();
    void readsUnderEveryLocale_data();
    void readsUnderEveryLocale();
    void keepsRules_data();
    void keepsRules();
    void checksAlikeUnderOtherSettings();
    void refusesBadFiles_data();
    void refusesBadFiles();
    void refusesLargeFile();
    void reportsSaveThatCannotBeMade_data();
    void reportsSaveThatCannotBeMade();
    void keepsTheOldFileOnAFullDisk_data();
    void keepsTheOldFileOnAFullDisk();
};

void SectionFileTest::keepsEveryRow_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("area");
    QTest::addColumn<int>("presses"); // F2 presses; -1 sets the row by hand

    QTest::newRow("plain") << "C"
                           << "B1"
                           << "4.5" << 0;
    QTest::newRow("name with tab and line ends") << "C" << u"B1\ttop\r\nspan"_qs << "10.2" << 0;
    QTest::newRow("right-to-left name") << "fa_IR" << u"تیر B3 طبقه ۱ محور A"_qs << "7" << 0;
    QTest::newRow("Persian digits") << "fa_IR" << u"B4"_qs << u"۱۲٫۵"_qs << 1;
    QTest::newRow("comma mark") << "de_DE"
                                << "B5"
                                << "4,5" << 0;
    QTest::newRow("unreadable") << "C"
                                << "B6"
                                << "12.5 cm2" << 0;
    QTest::newRow("third suggestion") << "C"
                                      << "B7"
                                      << "4.5" << 2;
    QTest::newRow("last suggestion, by wrapping") << "C"
                                                  << "B8"
                                                  << "0.1" << 1;
    QTest::newRow("set by hand") << "C"
                                 << "B9"
                                 << "4.5" << -1;
    QTest::newRow("empty row") << "C" << QString() << QString() << 0;
}

// The row under test sits at 1, below a pasted one, so a mix-up of row order would show as well.
// Its name goes in through editCell because a paste splits its text at tabs and line ends, which
// one of the names contains.
void SectionFileTest::keepsEveryRow()
{
    QFETCH(QString, locale);
    QFETCH(QString, name);
    QFETCH(QString, area);
    QFETCH(int, presses);

    ui::SectionDocument document(QLocale(locale), everyArrangement);
    const SectionTable& table = document.table();
    document.paste(u"first\t4.5"_qs);
    document.insertRow(1);
    document.editCell(1, SectionTable::Label, name);
    document.editCell(1, SectionTable::RequiredArea, area);
    for (int press = 0; press < presses; ++press) {
        document.suggestNext(1);
    }
    // A negative press count stands for a design set by hand. It passes the same area text that
    // was typed, so the row's requirement stays as it was while its three groups are replaced.
    if (presses < 0) {
        document.takeDesign(
            1, area, {core::GroupChoice{10, 3}, core::GroupChoice{0, 0}, core::GroupChoice{-1, 2}});
    }

    // What is read back has to pass through judged() before the comparison, since the verdicts are
    // worked out again and not taken from the file. The reader gets the table's own locale here;
    // reading under a different one has its own test.
    const ui::SectionFile read = ui::readSectionFile(
        ui::sectionFileBytes(table.sections(), everyArrangement), table.locale());
    QCOMPARE(read.error, QString());
    QCOMPARE(describedRows(table.judged(read.sections)), describedRows(table.sections()));
}

// Widths are kept as typed, readable or not; every table is written as the
// version that keeps its rules, with or without widths.
void SectionFileTest::keepsWidths()
{
    ui::SectionDocument document(QLocale::c(), {});
    const SectionTable& table = document.table();
    // The three numbers give the places of name, area and width in a pasted line. The widths cover
    // a plain number, Persian digits, a word that is no number and an empty cell, and all four
    // must return as typed.
    document.paste(u"B1\t57.96\t400\nB2\t12.5\t۳۰۰\nB3\t4.5\twide\nB4\t7\t"_qs,
                   ui::PasteColumns{0, 1, 2});
    document.takeDesign(3, u"7"_qs, {{{11, 5}}});
    // Ten 28 mm bars give 10 × 3.14 × 28² / 4 = 6154.4 mm², or 61.544 cm², which covers the 57.96
    // required.
    QCOMPARE(table.section(0).summary, u"10 T 28"_qs);
    const QByteArray bytes = ui::sectionFileBytes(table.sections(), table.suggestionRules());
    // The writer puts no space after a colon, so these search strings have none, unlike the
    // hand-written text of validFile().
    QVERIFY(bytes.contains(R"("version":5)"));
    QVERIFY(bytes.contains(R"("width":"400")"));
    const ui::SectionFile read = ui::readSectionFile(bytes, table.locale());
    QCOMPARE(read.error, QString());
    QCOMPARE(describedRows(table.judged(read.sections)), describedRows(table.sections()));

    for (int row = 0; row < table.rowCount(); ++row) {
        document.editCell(row, SectionTable::Width, {});
    }
    QVERIFY(
        ui::sectionFileBytes(table.sections(), table.suggestionRules()).contains(R"("version":5)"));
}

void SectionFileTest::readsUnderEveryLocale_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("reader");

    QTest::newRow("full stop, read by a comma locale") << "en_US"
                                                       << "12.5"
                                                       << "400"
                                                       << "de_DE";
    QTest::newRow("Persian digits, read by C") << "fa_IR" << u"۱۲٫۵"_qs << u"۴۰۰"_qs << "C";
    // English uses the comma to group digits, not as a decimal mark, so the typed text alone would
    // not give the reader 12.5. The number has to come from what the writer's locale made of it.
    QTest::newRow("comma, read by English") << "de_DE"
                                            << "12,5"
                                            << "350,0"
                                            << "en_US";
}

// A file saved under one regional setting opens under another with the same
// numbers: the rows keep their arrangements and verdicts, and the texts as typed.
void SectionFileTest::readsUnderEveryLocale()
{
    QFETCH(QString, writer);
    QFETCH(QString, area);
    QFETCH(QString, width);
    QFETCH(QString, reader);

    ui::SectionDocument written(QLocale(writer), {});
    written.paste(u"B1\t"_qs + area + u'\t' + width, ui::PasteColumns{0, 1, 2});
    written.takeDesign(0, area, {{{12, 3}, {0, 0}, {0, 0}}});
    const Section& saved = written.table().section(0);
    // Guards the comparisons below: if the writer's own locale could not read the row, equal
    // numbers on both sides would prove nothing.
    QVERIFY(saved.readable());

    ui::SectionDocument opened(QLocale(reader), {});
    const ui::SectionFile read =
        ui::readSectionFile(ui::sectionFileBytes(written.table().sections(), {}), QLocale(reader));
    QCOMPARE(read.error, QString());
    opened.take(read, {});
    const Section& row = opened.table().section(0);
    // Two things are compared separately: the area and width as typed, which keep the writer's
    // digits and marks, and the numbers read from them, which must be the same under both locales.
    QCOMPARE(row.area, area);
    QCOMPARE(row.width, width);
    QCOMPARE(row.required, saved.required);
    QCOMPARE(row.faceWidth, saved.faceWidth);
    QCOMPARE(row.summary, saved.summary);
    QCOMPARE(row.design.outcome->verdict, saved.design.outcome->verdict);
    QVERIFY(row.byHand);

    // A file of an older program, numbers as typed only: read by the reader's
    // locale, and a row it cannot read keeps its bars for the next save.
    QByteArray old = validFile();
    // In the C locale the decimal mark is a full stop, so "4,5" cannot be read as a number and the
    // row opens as unreadable, though its groups are intact.
    old.replace(R"("area": "4.5")", R"("area": "4,5", "byHand": true)");
    const ui::SectionFile older = ui::readSectionFile(old, QLocale::c());
    opened.take(older, {});
    QVERIFY(!opened.table().section(0).readable());
    // Sends the unreadable row through another save and read, and expects the arrangement the
    // first read gave. Without this, opening an old file under the wrong locale and saving it
    // would lose the bars.
    QCOMPARE(ui::readSectionFile(ui::sectionFileBytes(opened.table().sections(), {}), QLocale::c())
                 .sections.at(0)
                 .arrangement,
             older.sections.at(0).arrangement);
}

void SectionFileTest::keepsStoredArrangement()
{
    // A stored arrangement stands as stored, even one no ranking would suggest
    // first; its area and verdict come from the design command, not the file.
    SectionTable table(QLocale::c());
    table.setSuggestionRules(everyArrangement);
    QByteArray file = validFile();
    // Only the first group changes; the required area stays 4.5, so the stored bars are far more
    // than the row needs.
    file.replace(R"("diameter": 12, "count": 4)", R"("diameter": 32, "count": 10)");
    const ui::SectionFile read = ui::readSectionFile(file, table.locale());
    QCOMPARE(read.error, QString());
    const Section row = table.judged(read.sections.at(0));
    QCOMPARE(row.summary, QStringLiteral("10 T 32"));
    // Ten 32 mm bars with π taken as 3.14: 10 × 3.14 × 32² / 4 = 8038.4 mm², shown in cm². Against
    // the 4.5 required this draws the verdict below, that the chosen bars are uneconomical.
    QCOMPARE(row.provided, QStringLiteral("80.384"));
    QCOMPARE(row.verdict, QStringLiteral("ميلگرد انتخابي غير اقتصادي است"));
    QCOMPARE(row.rank, std::size_t{0});
}

// Each message is a fragment that the reader's error must contain, so wording around it can change
// freely. Most rows differ from the valid file in one place, which ties the refusal to that one
// change.
void SectionFileTest::refusesBadFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    // QByteArray::replace works in place, so the rows below copy this text first; otherwise one
    // row's damage would carry over into the next.
    const QByteArray valid = validFile();
    QTest::newRow("empty") << QByteArray() << u"پرونده خالی است."_qs;
    QTest::newRow("truncated") << valid.left(valid.size() / 2) << u"آسیب دیده"_qs;
    QTest::newRow("not JSON") << QByteArray("B1\t4.5\n") << u"آسیب دیده"_qs;
    QTest::newRow("JSON of another shape") << QByteArray(R"([1, 2, 3])") << u"جدول مقاطع نیست"_qs;
    QTest::newRow("another format")
        << QByteArray(valid).replace("morvalen-sections", "other") << u"جدول مقاطع نیست"_qs;
    // Built from the current version plus one, so this row stays a newer version when
    // sectionFileVersion is raised.
    QTest::newRow("newer version")
        << QByteArray(valid).replace(
               R"("version": 1)", "\"version\": " + QByteArray::number(ui::sectionFileVersion + 1))
        << u"نسخه تازه‌تری"_qs;
    QTest::newRow("diameter no list holds")
        << QByteArray(valid).replace(R"("diameter": 12)", R"("diameter": 24)")
        << u"قطر 24 در فهرست قطرها نیست"_qs;
    // Ten is a count the reader accepts, as the stored 10 T 32 shows, so 11 tries the value just
    // past it.
    QTest::newRow("count no list holds")
        << QByteArray(valid).replace(R"("count": 4)", R"("count": 11)")
        << u"تعداد 11 در فهرست تعدادها نیست"_qs;
    QTest::newRow("fractional count")
        << QByteArray(valid).replace(R"("count": 4)", R"("count": 4.5)") << u"تعداد 4.5"_qs;
    // Cuts the third, empty group and leaves two: a group may be empty, but it must be there. The
    // message counts rows from 1, so the first row is named as row 1.
    QTest::newRow("two groups") << QByteArray(valid).replace(R"(, {}])", "]")
                                << u"ردیف 1 پرونده درست نیست"_qs;
    QTest::newRow("area a number") << QByteArray(valid).replace(R"("4.5")", "4.5") << u"«area»"_qs;
    QTest::newRow("width a number")
        << QByteArray(valid).replace(R"("area": "4.5")", R"("area": "4.5", "width": 300)")
        << u"«width»"_qs;
    // Places are counted from 1 in the file, so 0 names no suggestion.
    QTest::newRow("no suggestion place")
        << QByteArray(valid).replace(R"("suggestion": 1)", R"("suggestion": 0)")
        << u"«suggestion»"_qs;
    QTest::newRow("row's fy not a whole number")
        << QByteArray(valid).replace(R"("area": "4.5")", R"("area": "4.5", "steel": 412.5)")
        << u"«steel»"_qs;
    QTest::newRow("row's framing not known")
        << QByteArray(valid).replace(R"("area": "4.5")", R"("area": "4.5", "framing": "sway")")
        << u"«framing»"_qs;
    // A file as the writer makes it, with no rows and the default rules. The replacements below
    // search for those defaults in the compact form, such as special framing, steel 400 and width
    // 300, so a changed default must be changed here too, or the text stays valid and its row
    // fails.
    const QByteArray rules = ui::sectionFileBytes({}, {});
    // Version 1 may leave the rules out and then opens with the table's, but a file that calls
    // itself version 5 must bring its own.
    QTest::newRow("version 5 without rules")
        << QByteArray(valid).replace(R"("version": 1)", R"("version": 5)")
        << ui::texts::fileBadRules;
    QTest::newRow("rules' framing not known")
        << QByteArray(rules).replace(R"("framing":"special")", R"("framing":"sway")")
        << ui::texts::fileBadRules;
    QTest::newRow("rules' diameter not stocked")
        << QByteArray(rules).replace(R"("diameters":[12,)", R"("diameters":[8,12,)")
        << ui::texts::fileBadRules;
    QTest::newRow("rules' steel missing")
        << QByteArray(rules).replace(R"("steel":400,)", "") << ui::texts::fileBadRules;
    QTest::newRow("rules leave no room for two bars")
        << QByteArray(rules).replace(R"("width":300)", R"("width":100)") << ui::texts::fileBadRules;
}

void SectionFileTest::keepsRules_data()
{
    QTest::addColumn<core::SuggestionRules>("rules");

    QTest::newRow("defaults") << core::SuggestionRules{};
    core::SuggestionRules changed;
    // The values go in by position, so a field added to or moved within the face changes what they
    // set. The {} is an empty set of diameters, which the loop fills, and the last pair is the
    // materials.
    changed.face = {350, 30, 12, 20, 1, {}, {32, 500}};
    for (const int diameter : {4, 6, 9}) {
        changed.face.diameters.set(static_cast<std::size_t>(diameter));
    }
    changed.buildableOnly = false;
    changed.framing = core::Framing::Ordinary;
    QTest::newRow("every rule changed") << changed;
    core::SuggestionRules intermediate;
    intermediate.framing = core::Framing::Intermediate;
    QTest::newRow("intermediate framing") << intermediate;
}

// A file keeps the rules it was saved with and opens with them, whatever
// the table it opens in had; a file of an earlier version opens with the
// table's.
void SectionFileTest::keepsRules()
{
    QFETCH(core::SuggestionRules, rules);

    const QTemporaryDir folder;
    ui::SectionDocument written(QLocale::c(), rules, nullptr, folder.path());
    // The two tabs in a row leave the width empty, so 600 falls in the fourth pasted column.
    written.paste(u"B1	12.5		600"_qs, ui::PasteColumns{0, 1, 2, 3});
    const QString path = folder.filePath(u"rules.morvalen"_qs);
    QCOMPARE(written.saveTo(path), QString());
    QCOMPARE(ui::loadSectionFile(path, QLocale::c()).rules, std::optional(rules));

    core::SuggestionRules other;
    // Differs from the rules of every data row, so the match after opening can come only from the
    // file and not from what the table already had.
    other.face.width = 500;
    other.face.materials = {40, 420};
    ui::SectionDocument opened(QLocale::c(), other, nullptr, folder.path());
    // The spy must be connected before open(), which is what emits the signal. One emission
    // carrying the file's rules is expected, so that a listener hears of the change once.
    QSignalSpy taken(&opened, &ui::SectionDocument::suggestionRulesTaken);
    QCOMPARE(opened.open(path), QString());
    QVERIFY(opened.table().suggestionRules() == rules);
    QCOMPARE(taken.size(), 1);
    QVERIFY(taken.front().front().value<core::SuggestionRules>() == rules);
    QCOMPARE(describedRows(opened.table().sections()), describedRows(written.table().sections()));
    QCOMPARE(opened.table().section(0).check, written.table().section(0).check);

    // An earlier version's file keeps the rules of the table it opens in.
    ui::SectionDocument older(QLocale::c(), other, nullptr, folder.path());
    const QString oldPath = folder.filePath(u"old.morvalen"_qs);
    // Writes the version 1 text as it stands. Saving it through a document would write the current
    // version, rules included, and the fallback to the table's rules would not be tried.
    QCOMPARE(ui::saveSectionFile(oldPath, validFile()), QString());
    QCOMPARE(older.open(oldPath), QString());
    QVERIFY(older.table().suggestionRules() == other);
    // Shows that the file's row did arrive; unchanged rules alone would also be the result of an
    // open that did nothing.
    QCOMPARE(older.table().section(0).name, u"B1"_qs);

    // A new table takes the rules it is given, the settings' in the window.
    opened.clear(other);
    // Until now this table held the rules taken from the file, so the match shows that clear()
    // replaces them.
    QVERIFY(opened.table().suggestionRules() == other);
}

// A floor saved under fy 500 reads the same under settings of fy 400.
void SectionFileTest::checksAlikeUnderOtherSettings()
{
    const QTemporaryDir folder;
    core::SuggestionRules designed;
    designed.face.materials.steel = 500;
    ui::SectionDocument written(QLocale::c(), designed, nullptr, folder.path());
    QStringList lines;
    // The areas range from light to heavy on one and the same section, so that at least one row's
    // check turns on whether fy is 500 or 400.
    for (const double area : {4.0, 9.5, 18.0, 24.0, 31.0, 38.5}) {
        lines.append(u"B	"_qs + QString::number(area) + u"	300	500"_qs);
    }
    written.paste(lines.join(u'\n'), ui::PasteColumns{0, 1, 2, 3});
    const QString path = folder.filePath(u"fy500.morvalen"_qs);
    QCOMPARE(written.saveTo(path), QString());

    ui::SectionDocument opened(QLocale::c(), core::SuggestionRules{}, nullptr, folder.path());
    QCOMPARE(opened.open(path), QString());
    // The control: the same lines pasted under the default rules. If its checks matched the
    // written ones in every row, the reopened file would pass even with its fy ignored.
    ui::SectionDocument byDefaults(QLocale::c(), core::SuggestionRules{}, nullptr, folder.path());
    byDefaults.paste(lines.join(u'\n'), ui::PasteColumns{0, 1, 2, 3});
    int differ = 0;
    for (int row = 0; row < written.table().rowCount(); ++row) {
        QCOMPARE(opened.table().section(row).check, written.table().section(row).check);
        if (byDefaults.table().section(row).check != written.table().section(row).check) {
            ++differ;
        }
    }
    // The settings' fy would have changed what the rows say.
    QVERIFY(differ > 0);
}

void SectionFileTest::refusesBadFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    const ui::SectionFile read = ui::readSectionFile(bytes, QLocale::c());
    // On failure the actual error is printed, which also shows an empty one when a damaged file
    // was accepted. A refused file must hand over no rows either, not those read before the fault.
    QVERIFY2(read.error.contains(message), qPrintable(read.error));
    QVERIFY(read.sections.empty());
}

void SectionFileTest::refusesLargeFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("large.morvalen"));
    QFile large(path);
    QVERIFY(large.open(QIODevice::WriteOnly));
    // Resizing gives the file its 50 MiB without writing any content. The message looked for
    // speaks of size, not damage, so the refusal must come from the length and not from parsing
    // what is in it.
    QVERIFY(large.resize(qint64{50} * 1024 * 1024));
    large.close();
    const ui::SectionFile read = ui::loadSectionFile(path, QLocale::c());
    QVERIFY2(read.error.contains(u"بزرگ‌تر"_qs), qPrintable(read.error));
    // A file that does not exist is reported by name, not read as an empty table.
    QVERIFY(ui::loadSectionFile(folder.filePath(QStringLiteral("missing.morvalen")), QLocale::c())
                .error.contains(u"missing.morvalen"_qs));
}

void SectionFileTest::reportsSaveThatCannotBeMade_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("kept"); // a file the failed save must leave whole

    // Static because the paths go into the data rows and are used after this function returns; a
    // local folder would be deleted with its file before the test runs.
    static QTemporaryDir folder;
    const QString plain = folder.filePath(QStringLiteral("plain"));
    QFile file(plain);
    if (!file.open(QIODevice::WriteOnly) || file.write("kept") != 4) {
        qFatal("no temporary file");
    }
    // The path treats a plain file as a folder, so nothing can be created beneath it, whoever runs
    // the test.
    QTest::newRow("a folder that is a file") << plain + QStringLiteral("/B.morvalen") << plain;
    // A folder read-only even for root, with a file in it that must stay whole.
    if (QFile::exists(QStringLiteral("/proc/version"))) {
        QTest::newRow("read-only folder")
            << QStringLiteral("/proc/version") << QStringLiteral("/proc/version");
    }
}

void SectionFileTest::reportsSaveThatCannotBeMade()
{
    QFETCH(QString, path);
    QFETCH(QString, kept);

    QFile existing(kept);
    QVERIFY(existing.open(QIODevice::ReadOnly));
    // Read before the save is tried, since in one data row the file to be kept is also the file
    // being saved to.
    const QByteArray before = existing.readAll();
    existing.close();
    const QString error = ui::saveSectionFile(
        path, ui::sectionFileBytes(pastedRows(u"B1\t4.5"_qs), everyArrangement));
    QVERIFY2(error.contains(QFileInfo(path).fileName()), qPrintable(error));
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), before);
}

void SectionFileTest::keepsTheOldFileOnAFullDisk_data()
{
    QTest::addColumn<bool>("recovery"); // the recovery copy, else the window's Save
    QTest::newRow("save") << false;
    QTest::newRow("recovery copy") << true;
}

// A larger table written where the disk holds 64 KiB (a file size limit on
// a child process, which needs no root) is refused for the full disk, and
// the file it would have replaced stays byte for byte, alone in its folder.
void SectionFileTest::keepsTheOldFileOnAFullDisk()
{
#ifndef Q_OS_UNIX
    QSKIP("a file size limit needs Unix");
#else
    QFETCH(bool, recovery);
    constexpr qint64 room = qint64{64} * 1024;
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("floor.morvalen"));
    ui::SectionRecovery copy(folder.filePath(QStringLiteral("recovery")));
    // Both ways of saving return an empty string on success and a message otherwise, so the rest
    // of the test can treat them alike.
    const auto write = [&](const QByteArray& bytes) {
        return recovery ? copy.write(bytes) : ui::saveSectionFile(path, bytes);
    };
    const QByteArray before = ui::sectionFileBytes(pastedRows(u"B1\t4.5"_qs), {});
    const QByteArray larger = ui::sectionFileBytes(pastedRows(floorText(1500)), {});
    // Makes sure the limit is really met: a table that fitted into 64 KiB would be saved, and the
    // test would say nothing about a full disk.
    QVERIFY(larger.size() > 2 * room);
    // The first write runs without the limit, so there is a whole file for the second one to
    // endanger.
    QCOMPARE(write(before), QString());
    // The recovery copy picks its own file name, so it is looked up in its folder after the first
    // write; the plain save goes to the path given.
    const QString written = recovery
                                ? QDir(folder.filePath(QStringLiteral("recovery")))
                                      .entryInfoList({QStringLiteral("*.morvalen")}, QDir::Files)
                                      .value(0)
                                      .filePath()
                                : path;
    const QDir beside = QFileInfo(written).dir();
    // Hidden files are listed too, so that a partly written temporary file left behind by the
    // failed save shows up as a difference in the last comparison.
    const QStringList files = beside.entryList(QDir::Files | QDir::Hidden);

    const QString refused = underFileSizeLimit(room, [&] { return write(larger); });
    // The whole message is compared, not a fragment: each way of saving wraps the same full-disk
    // text in its own sentence, and a failure put down to another cause would not match.
    QCOMPARE(refused, recovery
                          ? ui::texts::recoveryNotWritten.arg(ui::texts::diskFull)
                          : ui::texts::fileNotSaved.arg(u"floor.morvalen"_qs, ui::texts::diskFull));
    QFile kept(written);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), before);
    QCOMPARE(beside.entryList(QDir::Files | QDir::Hidden), files);
#endif
}

QTEST_MAIN(SectionFileTest)
#include "test_section_file.moc"
