// SPDX-License-Identifier: GPL-3.0-or-later
// The sections table's file without a window: rows saved and opened again
// whole, every row judged again on opening; files that cannot be opened
// refused with a message; saves that cannot be made leave files as they were.
#include "sections/section_document.h"
#include "sections/section_file.h"
#include "sections/section_table.h"
#include "support/every_arrangement.h"
#include "support/section_rows.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using ui::Section;
using ui::SectionTable;

namespace {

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
    void refusesBadFiles_data();
    void refusesBadFiles();
    void refusesLargeFile();
    void reportsSaveThatCannotBeMade_data();
    void reportsSaveThatCannotBeMade();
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
    document.editCell(1, SectionTable::Name, name);
    document.editCell(1, SectionTable::RequiredArea, area);
    for (int press = 0; press < presses; ++press) {
        document.suggestNext(1);
    }
    if (presses < 0) {
        document.takeDesign(
            1, area, {core::GroupChoice{10, 3}, core::GroupChoice{0, 0}, core::GroupChoice{-1, 2}});
    }

    const ui::SectionFile read =
        ui::readSectionFile(ui::sectionFileBytes(table.sections()), table.locale());
    QCOMPARE(read.error, QString());
    QCOMPARE(describedRows(table.judged(read.sections)), describedRows(table.sections()));
}

// Widths are kept as typed, readable or not; a table without any is
// written as the version that knew none.
void SectionFileTest::keepsWidths()
{
    ui::SectionDocument document(QLocale::c(), {});
    const SectionTable& table = document.table();
    document.paste(u"B1\t57.96\t400\nB2\t12.5\t۳۰۰\nB3\t4.5\twide\nB4\t7\t"_qs,
                   ui::PasteColumns{0, 1, 2});
    document.takeDesign(3, u"7"_qs, {{{11, 5}}});
    QCOMPARE(table.section(0).summary, u"10 T 28"_qs);
    const QByteArray bytes = ui::sectionFileBytes(table.sections());
    QVERIFY(bytes.contains(R"("version":2)"));
    QVERIFY(bytes.contains(R"("width":"400")"));
    const ui::SectionFile read = ui::readSectionFile(bytes, table.locale());
    QCOMPARE(read.error, QString());
    QCOMPARE(describedRows(table.judged(read.sections)), describedRows(table.sections()));

    for (int row = 0; row < table.rowCount(); ++row) {
        document.editCell(row, SectionTable::Width, {});
    }
    QVERIFY(ui::sectionFileBytes(table.sections()).contains(R"("version":1)"));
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
    QVERIFY(saved.readable());

    ui::SectionDocument opened(QLocale(reader), {});
    const ui::SectionFile read =
        ui::readSectionFile(ui::sectionFileBytes(written.table().sections()), QLocale(reader));
    QCOMPARE(read.error, QString());
    opened.take(read, {});
    const Section& row = opened.table().section(0);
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
    old.replace(R"("area": "4.5")", R"("area": "4,5", "byHand": true)");
    const ui::SectionFile older = ui::readSectionFile(old, QLocale::c());
    opened.take(older, {});
    QVERIFY(!opened.table().section(0).readable());
    QCOMPARE(ui::readSectionFile(ui::sectionFileBytes(opened.table().sections()), QLocale::c())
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
    file.replace(R"("diameter": 12, "count": 4)", R"("diameter": 32, "count": 10)");
    const ui::SectionFile read = ui::readSectionFile(file, table.locale());
    QCOMPARE(read.error, QString());
    const Section row = table.judged(read.sections.at(0));
    QCOMPARE(row.summary, QStringLiteral("10 T 32"));
    QCOMPARE(row.provided, QStringLiteral("80.384"));
    QCOMPARE(row.verdict, QStringLiteral("ميلگرد انتخابي غير اقتصادي است"));
    QCOMPARE(row.rank, std::size_t{0});
}

void SectionFileTest::refusesBadFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    const QByteArray valid = validFile();
    QTest::newRow("empty") << QByteArray() << u"پرونده خالی است."_qs;
    QTest::newRow("truncated") << valid.left(valid.size() / 2) << u"آسیب دیده"_qs;
    QTest::newRow("not JSON") << QByteArray("B1\t4.5\n") << u"آسیب دیده"_qs;
    QTest::newRow("JSON of another shape") << QByteArray(R"([1, 2, 3])") << u"جدول مقاطع نیست"_qs;
    QTest::newRow("another format")
        << QByteArray(valid).replace("morvalen-sections", "other") << u"جدول مقاطع نیست"_qs;
    QTest::newRow("newer version")
        << QByteArray(valid).replace(R"("version": 1)", R"("version": 5)")
        << u"نسخه تازه‌تری"_qs;
    QTest::newRow("diameter no list holds")
        << QByteArray(valid).replace(R"("diameter": 12)", R"("diameter": 24)")
        << u"قطر 24 در فهرست قطرها نیست"_qs;
    QTest::newRow("count no list holds")
        << QByteArray(valid).replace(R"("count": 4)", R"("count": 11)")
        << u"تعداد 11 در فهرست تعدادها نیست"_qs;
    QTest::newRow("fractional count")
        << QByteArray(valid).replace(R"("count": 4)", R"("count": 4.5)") << u"تعداد 4.5"_qs;
    QTest::newRow("two groups") << QByteArray(valid).replace(R"(, {}])", "]")
                                << u"ردیف 1 پرونده درست نیست"_qs;
    QTest::newRow("area a number") << QByteArray(valid).replace(R"("4.5")", "4.5") << u"«area»"_qs;
    QTest::newRow("width a number")
        << QByteArray(valid).replace(R"("area": "4.5")", R"("area": "4.5", "width": 300)")
        << u"«width»"_qs;
    QTest::newRow("no suggestion place")
        << QByteArray(valid).replace(R"("suggestion": 1)", R"("suggestion": 0)")
        << u"«suggestion»"_qs;
}

void SectionFileTest::refusesBadFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    const ui::SectionFile read = ui::readSectionFile(bytes, QLocale::c());
    QVERIFY2(read.error.contains(message), qPrintable(read.error));
    QVERIFY(read.sections.empty());
}

void SectionFileTest::refusesLargeFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("large.morvalen"));
    QFile large(path);
    QVERIFY(large.open(QIODevice::WriteOnly));
    QVERIFY(large.resize(qint64{50} * 1024 * 1024));
    large.close();
    const ui::SectionFile read = ui::loadSectionFile(path, QLocale::c());
    QVERIFY2(read.error.contains(u"بزرگ‌تر"_qs), qPrintable(read.error));
    QVERIFY(ui::loadSectionFile(folder.filePath(QStringLiteral("missing.morvalen")), QLocale::c())
                .error.contains(u"missing.morvalen"_qs));
}

void SectionFileTest::reportsSaveThatCannotBeMade_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("kept"); // a file the failed save must leave whole

    static QTemporaryDir folder;
    const QString plain = folder.filePath(QStringLiteral("plain"));
    QFile file(plain);
    if (!file.open(QIODevice::WriteOnly) || file.write("kept") != 4) {
        qFatal("no temporary file");
    }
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
    const QByteArray before = existing.readAll();
    existing.close();
    const QString error =
        ui::saveSectionFile(path, ui::sectionFileBytes(pastedRows(u"B1\t4.5"_qs)));
    QVERIFY2(error.contains(QFileInfo(path).fileName()), qPrintable(error));
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), before);
}

QTEST_MAIN(SectionFileTest)
#include "test_section_file.moc"
