// SPDX-License-Identifier: GPL-3.0-or-later
// The sections table without a window: pasted text into rows, what each row
// shows, edits, F2's next suggestion, rows added and removed, and the copy
// a spreadsheet pastes back into columns.
#include "design/design_texts.h"
#include "sections/check_texts.h"
#include "sections/pasted_sections.h"
#include "sections/section_document.h"
#include "sections/section_file.h"
#include "sections/section_order.h"
#include "sections/section_table.h"
#include "sections/section_texts.h"
#include "support/every_arrangement.h"
#include "support/section_rows.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using ui::PastedSection;
using ui::Section;
using ui::SectionTable;
using Sections = QList<PastedSection>;

// The data tables below carry these types as columns, which Qt Test stores and fetches by
// meta-type. The macro specializes a global Qt template, so it has to stand at file scope, ahead
// of the unnamed namespace and before any use as a column.
Q_DECLARE_METATYPE(Sections)
Q_DECLARE_METATYPE(std::optional<ui::PasteColumns>)
Q_DECLARE_METATYPE(core::Arrangement)

namespace {

// "name|area|width|height" per section, for readable failure messages.
QStringList described(const Sections& sections)
{
    // Empty fields keep their bars, so a section with only an area of 4.5 reads "|4.5||" and a
    // blank row "|||". A value that landed in the wrong field therefore differs from the expected
    // line instead of looking the same.
    QStringList lines;
    for (const PastedSection& section : sections) {
        lines.append(
            QStringList{section.name, section.area, section.width, section.height}.join(u'|'));
    }
    return lines;
}

// A cell's text (shown as it is, but for the groups' left-to-right run).
QString shown(const SectionTable& table, int row, int column)
{
    // The edit role carries the full content of a cell. The display role would not do here: it
    // wraps the arrangement in direction marks and shortens the verdict to one word. A cell
    // without a value comes back as an empty string.
    return table.data(table.index(row, column), Qt::EditRole).toString();
}

// Both texts are compared character by character. They are spelled with the Arabic yeh (U+064A),
// while the short marks further down use the Persian one, so retyping them on another keyboard
// layout breaks the comparisons though they look the same.
const QString approved = QStringLiteral("ميلگرد انتخابي مورد تاييد است");
const QString enterNumber = QStringLiteral("لطفا سطح مقطع آرماتور را به صورت عدد وارد کنيد");

} // namespace

// Qt Test runs each private slot as one test, once for every row of the slot of the same name
// ending in _data, if there is one. The tests share no state: each builds the document, table or
// parser input it needs. Changes go through ui::SectionDocument, which records them in its
// history, and results are mostly read back from its table. Some tests call the parser, the file
// functions or the sort order directly.
class SectionTableTest : public QObject {
    Q_OBJECT

private slots:
    void readsPastedText_data();
    void readsPastedText();
    void proposesColumns_data();
    void proposesColumns();
    void showsSuggestionPerRow_data();
    void showsSuggestionPerRow();
    void keepsUnreadableRowsApart();
    void marksVerdictsAtAGlance_data();
    void marksVerdictsAtAGlance();
    void editsAndSuggestsNext();
    void addsAndRemovesRows();
    void copiesForSpreadsheet();
    void suggestsForRowWidth_data();
    void suggestsForRowWidth();
    void followsRuleChanges();
    void checksAgainstCode_data();
    void checksAgainstCode();
    void checksWithRowsConcrete();
    void saysWhyOverstressed();
    void sortsEveryColumn_data();
    void sortsEveryColumn();
    void namesTheBeamLabel();
    void passesModelTester();
    void saysRecoveryCopyFails();
    void refusesPasteLargerThanFile();
    void boundsPastedRows_data();
    void boundsPastedRows();
    void refusesPasteOfTooManyRows();
};

// Each row gives the pasted text, the column choice, the sections expected from it and whether the
// first line counts as a header. Sections hold the cells as text, so unreadable numbers, Persian
// digits and surrounding blanks are expected back unchanged.
void SectionTableTest::readsPastedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<ui::PasteColumns>>("columns");
    QTest::addColumn<Sections>("sections");
    QTest::addColumn<bool>("header");

    const auto one = [](const char16_t* area) {
        return PastedSection{{}, QStringView(area).toString(), {}, {}};
    };
    const auto two = [](const char16_t* name, const char16_t* area) {
        return PastedSection{QStringView(name).toString(), QStringView(area).toString(), {}, {}};
    };
    const auto three = [](const char16_t* name, const char16_t* area, const char16_t* width) {
        return PastedSection{QStringView(name).toString(),
                             QStringView(area).toString(),
                             QStringView(width).toString(),
                             {}};
    };
    // Without a column choice each line is read by its own cells: a lone cell is the area, while
    // of two or more the first is the name and the second the area. A choice lists the positions
    // of name, area, width and height in that order, counted from 0, with -1 for a column that is
    // absent.
    const std::optional<ui::PasteColumns> byLine;
    const PastedSection blank;
    QTest::newRow("one column") << "4.5\n10.2\n0" << byLine
                                << Sections{one(u"4.5"), one(u"10.2"), one(u"0")} << false;
    QTest::newRow("two columns") << "B1\t4.5\nB2\t10.2" << byLine
                                 << Sections{two(u"B1", u"4.5"), two(u"B2", u"10.2")} << false;
    QTest::newRow("further cells left out")
        << "B1\t4.5\ttop\tspan 1" << byLine << Sections{two(u"B1", u"4.5")} << false;
    QTest::newRow("header line") << "Beam\tAs\nB1\t4.5" << byLine << Sections{two(u"B1", u"4.5")}
                                 << true;
    // A digit alone does not make the first line a row: "As (cm2)" is a header, while "12.5 cm2"
    // below is a row in spite of its letters. Only the first line is taken as a header; the word
    // "four" on a later line stays a row.
    QTest::newRow("one-column header with a unit")
        << "As (cm2)\n4.5" << byLine << Sections{one(u"4.5")} << true;
    QTest::newRow("the table's own header")
        << u"نام مقطع\tسطح مقطع مورد نياز (cm2)\tميلگرد پيشنهادي\nB1\t4.5\t4 T 12"_qs << byLine
        << Sections{two(u"B1", u"4.5")} << true;
    QTest::newRow("a number on the first line is no header")
        << "7\n4.5" << byLine << Sections{one(u"7"), one(u"4.5")} << false;
    QTest::newRow("an area with its unit on the first line is a row")
        << "12.5 cm2\n4.5" << byLine << Sections{one(u"12.5 cm2"), one(u"4.5")} << false;
    QTest::newRow("a grouped number on the first line is a row")
        << "1,234.5\n4.5" << byLine << Sections{one(u"1,234.5"), one(u"4.5")} << false;
    // An empty area cell does not turn the first line into a header, so a named section still
    // waiting for its area is not lost.
    QTest::newRow("an empty first area is a row")
        << "B1\t\nB2\t4.5" << byLine << Sections{two(u"B1", u""), two(u"B2", u"4.5")} << false;
    QTest::newRow("a first line of Persian digits is a row")
        << u"۴٫۵\n10"_qs << byLine << Sections{one(u"۴٫۵"), one(u"10")} << false;
    QTest::newRow("full stops are all rows, whatever the locale")
        << "4.5\n10.2\n7" << byLine << Sections{one(u"4.5"), one(u"10.2"), one(u"7")} << false;
    // The text splits into a blank line, 4.5, three blank ones (empty, spaces only, a tab only),
    // 10.2 and then a blank tail. The inner blanks stay as rows to keep the spacing of the source
    // column, which gives six rows; the tail gives none.
    QTest::newRow("blank lines inside are empty rows, at the end none")
        << "\n4.5\n\n  \n\t\n10.2\n\n\n"
        << byLine << Sections{blank, one(u"4.5"), blank, blank, blank, one(u"10.2")} << false;
    QTest::newRow("CRLF line ends")
        << "B1\t4.5\r\nB2\t10.2\r\n"
        << byLine << Sections{two(u"B1", u"4.5"), two(u"B2", u"10.2")} << false;
    QTest::newRow("Persian and Arabic-Indic digits")
        << u"۴٫۵\n١٠٫٢"_qs << byLine << Sections{one(u"۴٫۵"), one(u"١٠٫٢")} << false;
    QTest::newRow("comma marks") << "B1\t4,5\nB2\t10,2" << byLine
                                 << Sections{two(u"B1", u"4,5"), two(u"B2", u"10,2")} << false;
    QTest::newRow("unreadable cell among good ones, kept as given")
        << "4.5\nfour\n 10.2 " << byLine << Sections{one(u"4.5"), one(u"four"), one(u" 10.2 ")}
        << false;
    // The last line stops before the chosen area column. It still becomes a row, with an empty
    // area, rather than being dropped or taking 250 from the column next to it.
    QTest::newRow("three columns: name, width, area")
        << "Beam\tb\tAs\nB1\t300\t12.5\nB2\t250" << std::optional(ui::PasteColumns{0, 2})
        << Sections{two(u"B1", u"12.5"), two(u"B2", u"")} << true;
    QTest::newRow("three columns with the widths")
        << "Beam\tb\tAs\nB1\t300\t12.5\nB2\t250" << std::optional(ui::PasteColumns{0, 2, 1})
        << Sections{three(u"B1", u"12.5", u"300"), three(u"B2", u"", u"250")} << true;
    QTest::newRow("four columns with widths and heights")
        << "Beam\tAs\tb\th\nB1\t12.5\t300\t500\nB2\t7\t\t600"
        << std::optional(ui::PasteColumns{0, 1, 2, 3})
        << Sections{PastedSection{u"B1"_qs, u"12.5"_qs, u"300"_qs, u"500"_qs},
                    PastedSection{u"B2"_qs, u"7"_qs, {}, u"600"_qs}}
        << true;
    QTest::newRow("three columns, no names")
        << "300\t12.5\tx\n250\t7\ty" << std::optional(ui::PasteColumns{-1, 1})
        << Sections{one(u"12.5"), one(u"7")} << false;
    // Inside a quoted cell a line break becomes one space, whether it is LF or CRLF, and a doubled
    // quote becomes a single one. Splitting the text at line breaks first would tear B1 and B2 in
    // two.
    QTest::newRow("a quoted cell holding a line break stays one cell")
        << "\"B1\n(roof)\"\t12.5\r\n\"B2\r\n\"\"top\"\"\"\t7\nB3\t4.5" << byLine
        << Sections{two(u"B1 (roof)", u"12.5"), two(u"B2 \"top\"", u"7"), two(u"B3", u"4.5")}
        << false;
    // An opening quote counts only if a later quote closes the cell, just before a tab or a line
    // end. Here the later quotes are followed by 2, B and a space, so none closes and the quotes
    // stay in the names. Otherwise one stray quote could swallow the rows after it.
    QTest::newRow("a quote that closes no cell is text")
        << "\"B1\t4.5\nB\"2\t7\n\"B3\" x\t1" << byLine
        << Sections{two(u"\"B1", u"4.5"), two(u"B\"2", u"7"), two(u"\"B3\" x", u"1")} << false;
    QTest::newRow("nothing") << "" << byLine << Sections{} << false;
}

void SectionTableTest::readsPastedText()
{
    QFETCH(QString, text);
    QFETCH(std::optional<ui::PasteColumns>, columns);
    QFETCH(Sections, sections);
    QFETCH(bool, header);

    const ui::PastedText read = ui::parsePastedSections(text, columns);
    // The parsed rows are copied into a QList because that is what the helper and the data column
    // use. Comparing lists of strings makes a failure name the first differing row.
    QCOMPARE(described(Sections(read.sections.begin(), read.sections.end())), described(sections));
    QCOMPARE(read.header, header);
}

// The numbers are expected column positions counted from 0, with -1 where the text offers no such
// column. Headers may be in Persian or English, carry units and come in any order; "h, b, As"
// gives height 0, width 1 and area 2.
void SectionTableTest::proposesColumns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("name");
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    QTest::newRow("header names them")
        << "Beam\tb (mm)\tAs (cm2)\nB1\t300\t12.5" << 0 << 2 << 1 << -1;
    QTest::newRow("Persian header")
        << u"عرض\tسطح مقطع (cm2)\tنام\tارتفاع\n300\t12.5\tB1\t500"_qs << 2 << 1 << 0 << 3;
    QTest::newRow("width and height in English")
        << "Width\tAs\tName\tHeight\n300\t12.5\tB1\t500" << 2 << 1 << 0 << 3;
    QTest::newRow("h before b") << "h\tb\tAs\n500\t300\t12.5" << -1 << 2 << 1 << 0;
    QTest::newRow("the table's own copy")
        << u"نام مقطع\tسطح مقطع مورد نياز (cm2)\tعرض b (mm)\tارتفاع h (mm)\tميلگرد پيشنهادي\n"
           u"B1\t4.5\t300\t500\t4 T 12"_qs
        << 0 << 1 << 2 << 3;
    // Without a header only a name and an area are proposed: the first column of words and the
    // first column of numbers. Here 300 therefore becomes the area, not the width, as nothing in
    // the text tells the two number columns apart.
    QTest::newRow("no header: first words, first numbers, no width")
        << "B1\t300\t12.5\nB2\t250\t7" << 0 << 1 << -1 << -1;
    QTest::newRow("numbers before names") << "300\tB1\t12.5\n250\tB2\t7" << 1 << 0 << -1 << -1;
    QTest::newRow("numbers only") << "300\t12.5\t1\n250\t7\t2" << -1 << 0 << -1 << -1;
}

void SectionTableTest::proposesColumns()
{
    QFETCH(QString, text);
    QFETCH(int, name);
    QFETCH(int, area);
    QFETCH(int, width);
    QFETCH(int, height);

    // The locale decides which cells read as numbers. The extra parentheses around the expected
    // value keep the commas inside its braces from being taken as separators of the macro's
    // arguments.
    QCOMPARE(ui::proposeColumns(text, QLocale::c()), (ui::PasteColumns{name, area, width, height}));
}

// The expected areas use 3.14 for pi and are in cm2: 4 T 12 give 4 x 3.14 x 1.2 x 1.2 / 4 =
// 4.5216, shown as 4.522, and 7 T 14 give 10.7702, shown as 10.77. With a more exact pi the last
// digits would no longer match.
void SectionTableTest::showsSuggestionPerRow_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("arrangement");
    QTest::addColumn<QString>("provided");
    QTest::addColumn<QString>("verdict");

    QTest::newRow("4.5") << "4.5"
                         << "4 T 12"
                         << "4.522" << approved;
    QTest::newRow("10.2") << "10.2"
                          << "7 T 14"
                          << "10.77" << approved;
    QTest::newRow("0, the empty arrangement") << "0"
                                              << ""
                                              << "0" << approved;
    // Three groups of 10 T 32 give 30 x 8.0384 = 241.152 cm2, still short of 300. The row shows
    // these bars with the verdict asking for larger ones instead of staying empty.
    QTest::newRow("300, more than the lists hold")
        << "300"
        << "10 T 32 + 10 T 32 + 10 T 32"
        << "241.152" << QStringLiteral("لطفا قطر و يا تعداد يکي از ميلگردها را بزرگتر انتخاب کنيد");
    QTest::newRow("0.1, one T6 already too much")
        << "0.1"
        << "1 T 6"
        << "0.283" << QStringLiteral("ميلگرد انتخابي غير اقتصادي است");
    QTest::newRow("unreadable") << "4.5x"
                                << ""
                                << "" << enterNumber;
}

void SectionTableTest::showsSuggestionPerRow()
{
    QFETCH(QString, area);
    QFETCH(QString, arrangement);
    QFETCH(QString, provided);
    QFETCH(QString, verdict);

    ui::SectionDocument document(QLocale::c(), everyArrangement);
    const SectionTable& table = document.table();
    document.paste(QStringLiteral("Beam\tAs\nB7\t") + area);
    // One row shows that the header line was recognised and made no row of its own. The header
    // also keeps an unreadable area such as "4.5x" off the first line, where a header is looked
    // for.
    QCOMPARE(table.rowCount(), 1);
    QCOMPARE(shown(table, 0, SectionTable::Label), QStringLiteral("B7"));
    QCOMPARE(shown(table, 0, SectionTable::RequiredArea), area);
    QCOMPARE(shown(table, 0, SectionTable::Arrangement), arrangement);
    // U+2066 opens a left-to-right isolate and U+2069 closes it, so "4 T 12" keeps its order
    // inside right-to-left text. Both marks are there even around an empty arrangement, so the
    // display text of a row without bars is not an empty string.
    QCOMPARE(table.index(0, SectionTable::Arrangement).data().toString(),
             u'\u2066' + arrangement + u'\u2069');
    QCOMPARE(shown(table, 0, SectionTable::ProvidedArea), provided);
    QCOMPARE(shown(table, 0, SectionTable::Verdict), verdict);
}

void SectionTableTest::keepsUnreadableRowsApart()
{
    ui::SectionDocument document(QLocale::c(), everyArrangement);
    const SectionTable& table = document.table();
    // A paste can be refused, in which case there is no result and value() throws. The first line
    // is a number, so all four lines are rows.
    const SectionTable::Pasted pasted = document.paste(u"4.5\n1e400\n10.2\nB9\t"_qs).value();
    QCOMPARE(pasted.rows, 4);
    // The two are 1e400, which is beyond the range of a double, and the empty area of B9. An empty
    // width is not counted as unreadable, because a row may leave it out.
    QCOMPARE(pasted.unreadableAreas, 2);
    QCOMPARE(pasted.unreadableWidths, 0);
    QCOMPARE(shown(table, 0, SectionTable::Verdict), approved);
    QCOMPARE(shown(table, 1, SectionTable::RequiredArea), QStringLiteral("1e400"));
    QCOMPARE(shown(table, 1, SectionTable::Verdict), enterNumber);
    QCOMPARE(shown(table, 1, SectionTable::Arrangement), QString());
    QCOMPARE(shown(table, 2, SectionTable::ProvidedArea), QStringLiteral("10.77"));
    QCOMPARE(shown(table, 3, SectionTable::Label), QStringLiteral("B9"));
    QCOMPARE(shown(table, 3, SectionTable::Verdict), enterNumber);
}

void SectionTableTest::marksVerdictsAtAGlance_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("verdict");

    // 4 T 12 give 4.524 cm2.
    QTest::newRow("approved") << u"4.5"_qs << QString() << u"تأیید"_qs << QColor(0x00, 0xFF, 0x00)
                              << approved;
    // The bars are set by hand to 4 T 12 for the rows without a width, so the area alone decides
    // the verdict: 4.5 is approved, 3 is far less than the bars give, and 10 is more.
    QTest::newRow("uneconomical") << u"3"_qs << QString() << u"غیراقتصادی"_qs
                                  << QColor(0xFF, 0xFF, 0x00) << ui::texts::uneconomical.trimmed();
    QTest::newRow("too little") << u"10"_qs << QString() << u"کم"_qs << QColor(0xFF, 0x00, 0x00)
                                << ui::texts::chooseLarger.trimmed();
    QTest::newRow("area unread") << u"x"_qs << QString() << u"؟"_qs << QColor() << enterNumber;
    // The area "o/s" is not a number but is recognised in either case and with blanks around it,
    // and it gets a verdict of its own. A width that cannot be read comes first: the same area
    // with the width "wide" is marked as unread, without a colour.
    QTest::newRow("overstressed") << u"o/s"_qs << QString() << u"بیش از ظرفیت"_qs
                                  << QColor(0xFF, 0x00, 0x00) << ui::texts::overstressed;
    QTest::newRow("overstressed, capitals") << u" O/S "_qs << QString() << u"بیش از ظرفیت"_qs
                                            << QColor(0xFF, 0x00, 0x00) << ui::texts::overstressed;
    QTest::newRow("overstressed, width unread")
        << u"o/s"_qs << u"wide"_qs << u"؟"_qs << QColor() << ui::texts::unreadableWidth;
    QTest::newRow("width unread") << u"4.5"_qs << u"wide"_qs << u"؟"_qs << QColor()
                                  << ui::texts::unreadableWidth;
}

// The table shows a verdict as a short word on its colour; its tip, a
// screen reader's description and the row's announcement, the copy and the
// file keep the whole text.
void SectionTableTest::marksVerdictsAtAGlance()
{
    QFETCH(QString, area);
    QFETCH(QString, width);
    QFETCH(QString, mark);
    QFETCH(QColor, colour);
    QFETCH(QString, verdict);

    ui::SectionDocument document(QLocale::c(), everyArrangement);
    const SectionTable& table = document.table();
    document.paste(u"Beam\tAs\nB1\t"_qs + area);
    // Setting the bars by hand keeps the program from choosing ones that suit each area, which
    // would leave no case with too little or too much steel. The rows with a width keep the
    // suggestion path, since there the width itself is what is tried.
    if (width.isEmpty()) {
        document.takeDesign(0, area, {{{4, 4}, {0, 0}, {0, 0}}});
    } else {
        document.editCell(0, SectionTable::Width, width);
    }
    const QModelIndex cell = table.index(0, SectionTable::Verdict);
    QCOMPARE(cell.data(Qt::DisplayRole).toString(), mark);
    QCOMPARE(cell.data(Qt::AccessibleTextRole).toString(), mark);
    QCOMPARE(cell.data(Qt::BackgroundRole).value<QColor>(), colour);
    QCOMPARE(cell.data(Qt::ToolTipRole).toString(), verdict);
    QCOMPARE(cell.data(Qt::AccessibleDescriptionRole).toString(), verdict);
    QCOMPARE(cell.data(Qt::EditRole).toString().trimmed(), verdict);
    // The tabs on both sides show that the copied cell holds the whole verdict and nothing else. A
    // tab follows it because the check is the last column.
    QVERIFY(table.copy({0}).contains(u'\t' + verdict + u'\t'));
    // A screen reader on the row hears its name and the whole verdict, the
    // overstressed one's among them.
    const QString announced = ui::rowAnnouncement(table.section(0), 1);
    QVERIFY2(announced.startsWith(u"B1، "_qs) && announced.endsWith(verdict),
             qPrintable(announced));
}

void SectionTableTest::editsAndSuggestsNext()
{
    ui::SectionDocument document(QLocale::c(), everyArrangement);
    const SectionTable& table = document.table();
    document.paste(u"B1\t4.5"_qs);
    // With every arrangement allowed, 4 T 12 comes first for 4.5 cm2. The next, 9 T 8, has the
    // same area, as 9 x 8 x 8 = 576 = 4 x 12 x 12, and 3 T 14 has slightly more with 588. Equal
    // areas must therefore stay in a fixed order, or this step would change.
    document.suggestNext(0);
    QCOMPARE(shown(table, 0, SectionTable::Arrangement), QStringLiteral("9 T 8"));
    document.suggestNext(0);
    QCOMPARE(shown(table, 0, SectionTable::Arrangement), QStringLiteral("3 T 14"));

    // A new area starts from its first suggestion; a new name changes nothing else.
    document.editCell(0, SectionTable::RequiredArea, u"10.2"_qs);
    QCOMPARE(shown(table, 0, SectionTable::Arrangement), QStringLiteral("7 T 14"));
    document.editCell(0, SectionTable::Label, u"B1 top"_qs);
    QCOMPARE(shown(table, 0, SectionTable::Label), QStringLiteral("B1 top"));
    QCOMPARE(shown(table, 0, SectionTable::Arrangement), QStringLiteral("7 T 14"));

    // Only names and areas are the user's to edit.
    QVERIFY(table.flags(table.index(0, SectionTable::Label)).testFlag(Qt::ItemIsEditable));
    QVERIFY(table.flags(table.index(0, SectionTable::RequiredArea)).testFlag(Qt::ItemIsEditable));
    QVERIFY(!table.flags(table.index(0, SectionTable::Verdict)).testFlag(Qt::ItemIsEditable));
    // Through the model, a view only reads.
    auto* model = document.model();
    // These calls have to return false and leave the row count at 1. The document's own methods
    // change the rows and add steps to the history, and a change made straight on the model would
    // pass both by.
    QVERIFY(!model->setData(model->index(0, SectionTable::Label), u"x"_qs, Qt::EditRole));
    QVERIFY(!model->insertRows(0, 1));
    QVERIFY(!model->removeRows(0, 1));
    QCOMPARE(table.rowCount(), 1);
}

void SectionTableTest::addsAndRemovesRows()
{
    ui::SectionDocument document(QLocale::c(), everyArrangement);
    const SectionTable& table = document.table();
    document.paste(u"4.5\n10.2"_qs);
    document.insertRow(1);
    QCOMPARE(table.rowCount(), 3);
    QCOMPARE(shown(table, 1, SectionTable::RequiredArea), QString());
    QCOMPARE(shown(table, 2, SectionTable::RequiredArea), QStringLiteral("10.2"));
    // Both numbers mean rows as they stand before the removal, whatever their order in the list.
    // Taking out row 0 and then row 1 of what is left would remove 4.5 and 10.2 and keep the blank
    // row, so the rows have to go together or from the highest down.
    document.removeRows({1, 0});
    QCOMPARE(table.rowCount(), 1);
    QCOMPARE(shown(table, 0, SectionTable::RequiredArea), QStringLiteral("10.2"));
    // Every change is a step of the history.
    QCOMPARE(document.history().count(), 3);
    // Going back to index 0 undoes the removal, the insertion and the paste in one call, and that
    // leaves the table empty as it was at the start.
    document.history().setIndex(0);
    QCOMPARE(table.rowCount(), 0);
}

void SectionTableTest::copiesForSpreadsheet()
{
    // The copy starts with this header line of nine columns. Name, area, width and height come
    // before the arrangement; its layers, the provided area, the verdict and the check follow. A
    // change in the column order has to be made in the expected rows below as well.
    const QString header = QStringList{ui::texts::beamLabelHeader,    ui::texts::requiredAreaHeader,
                                       ui::texts::widthHeader,        ui::texts::heightHeader,
                                       ui::texts::arrangementHeader,  ui::texts::layersHeader,
                                       ui::texts::providedAreaHeader, ui::texts::verdictHeader,
                                       ui::texts::checkHeader}
                               .join(u'\t');
    // The ending of a row that has a verdict but no height: the check column says why nothing was
    // checked instead of staying blank.
    const QString unchecked = u'\t' + ui::texts::checkNoHeight;

    // Widths as whole millimetres, as typed when they are not numbers.
    ui::SectionDocument commaDocument(QLocale(QStringLiteral("de_DE")), everyArrangement);
    const SectionTable& comma = commaDocument.table();
    // The German locale reads and writes a decimal comma. The area typed in Persian digits is
    // copied as 10,2 and the Persian width as 400, so a spreadsheet gets numbers, while "four" and
    // "wide" are copied as typed.
    commaDocument.paste(u"B1\t4,5\nB2\t۱۰٫۲\nB3\tfour"_qs);
    commaDocument.editCell(1, SectionTable::Width, u"۴۰۰"_qs);
    commaDocument.editCell(2, SectionTable::Width, u"wide"_qs);
    // In the last row both area and width are unreadable, and the verdict names the width. Height,
    // arrangement, layers, provided area and check are empty there but keep their tabs, so the
    // verdict stays in its column. Each row ends with a line break, the last one too.
    QCOMPARE(comma.copy(comma.allRows()),
             header + u"\nB1\t4,5\t\t\t4 T 12\t4\t4,522\t"_qs + approved + unchecked +
                 u"\nB2\t10,2\t400\t\t7 T 14\t7\t10,77\t"_qs + approved + unchecked +
                 u"\nB3\tfour\twide\t\t\t\t\t"_qs + ui::texts::unreadableWidth + u"\t\n"_qs);

    // Chosen rows in table order, each once.
    ui::SectionDocument plainDocument(QLocale::c(), everyArrangement);
    const SectionTable& plain = plainDocument.table();
    plainDocument.paste(u"4.5\n10.2\n0"_qs);
    QCOMPARE(plain.copy({2, 0, 2}), header + u"\n\t4.5\t\t\t4 T 12\t4\t4.522\t"_qs + approved +
                                        unchecked + u"\n\t0\t\t\t\t\t0\t"_qs + approved +
                                        unchecked + u'\n');

    // A typed name keeps to its cell.
    plainDocument.editCell(0, SectionTable::Label, u"a\tb"_qs);
    // The tab inside the name is copied as a space. Left as it is, it would push every later cell
    // of the row one column to the right in the spreadsheet.
    QVERIFY(plain.copy({0}).endsWith(u"\na b\t4.5\t\t\t4 T 12\t4\t4.522\t"_qs + approved +
                                     unchecked + u'\n'));
}

void SectionTableTest::suggestsForRowWidth_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("arrangement");
    QTest::addColumn<QString>("layers");
    QTest::addColumn<QString>("verdict");

    const QString uneconomical = ui::texts::uneconomical.trimmed();
    const QString tooLittle = ui::texts::chooseLarger.trimmed();
    // An empty width takes the one from the settings. 4 T 20 give 4 x 3.14 = 12.56 cm2, just over
    // 12.5. The layers column lists the bars in each layer, so "4" is a single layer and "4 + 2"
    // below is two.
    QTest::newRow("the settings' width") << "12.5"
                                         << ""
                                         << "4 T 20"
                                         << "4" << approved;
    QTest::newRow("two layers") << "28.24"
                                << ""
                                << "6 T 25"
                                << "4 + 2" << approved;
    QTest::newRow("its own width") << "57.96"
                                   << "400"
                                   << "10 T 28"
                                   << "5 + 5" << approved;
    QTest::newRow("Persian digits, a blank") << "57.96" << u" ۴۰۰"_qs << "10 T 28"
                                             << "5 + 5" << approved;
    // Six bars of 32 mm give 6 x 8.0384 = 48.23 cm2, less than 57.96. The row still shows them,
    // with the verdict that asks for more steel. The same area fits in a face of 400 mm, as the
    // rows above show.
    QTest::newRow("more than 300 mm holds") << "57.96"
                                            << "300"
                                            << "6 T 32"
                                            << "3 + 3" << tooLittle;
    QTest::newRow("the corner bars govern") << "1.13"
                                            << ""
                                            << "2 T 12"
                                            << "2" << uneconomical;
    // With the face taken into account even an area of 0 gets two corner bars, and they count as
    // uneconomical. With every arrangement allowed, the same area gave no bars and was approved.
    QTest::newRow("nothing required: the corner bars") << "0"
                                                       << "300"
                                                       << "2 T 12"
                                                       << "2" << ui::texts::uneconomical.trimmed();
    QTest::newRow("unreadable width") << "12.5"
                                      << "wide"
                                      << ""
                                      << "" << ui::texts::unreadableWidth;
    QTest::newRow("negative width") << "12.5"
                                    << "-300"
                                    << ""
                                    << "" << ui::texts::unreadableWidth;
    // It would be a face of 0 mm, which the file refuses.
    QTest::newRow("width rounding to nothing") << "12.5"
                                               << ".1"
                                               << ""
                                               << "" << ui::texts::unreadableWidth;
    // A width can be readable and still leave nothing to suggest. Too narrow for two bars and too
    // wide to keep the bars close enough have separate texts, so the row tells which way the width
    // has to change.
    QTest::newRow("too narrow for two bars") << "12.5"
                                             << "150"
                                             << ""
                                             << "" << ui::texts::nothingFits;
    QTest::newRow("too wide for bars close enough") << "12.5"
                                                    << "9000"
                                                    << ""
                                                    << "" << ui::texts::tooWideToSpace;
    QTest::newRow("unreadable area, good width") << "4 x"
                                                 << "300"
                                                 << ""
                                                 << "" << enterNumber;
}

// A row's suggestion in a face of its own width or the settings', with its
// layers, and the verdict cell that says what keeps a row from a verdict.
void SectionTableTest::suggestsForRowWidth()
{
    QFETCH(QString, area);
    QFETCH(QString, width);
    QFETCH(QString, arrangement);
    QFETCH(QString, layers);
    QFETCH(QString, verdict);

    // The default rules limit the suggestion to what fits in a face. The tests that pass
    // everyArrangement do without that limit, so their expected bars cannot be carried over to
    // these rows.
    ui::SectionDocument document(QLocale::c(), {});
    const SectionTable& table = document.table();
    document.paste(area);
    document.editCell(0, SectionTable::Width, width);
    QCOMPARE(shown(table, 0, SectionTable::Width), width);
    QCOMPARE(shown(table, 0, SectionTable::Arrangement), arrangement);
    QCOMPARE(shown(table, 0, SectionTable::Layers), layers);
    QCOMPARE(shown(table, 0, SectionTable::Verdict), verdict);
    // Pasted with its width, the row is the same.
    ui::SectionDocument pasted(QLocale::c(), {});
    pasted.paste(QStringLiteral("B1\t") + area + u'\t' + width, ui::PasteColumns{0, 1, 2});
    // The first field is left out because one row was pasted with the name B1 and the other
    // without a name. Everything after it has to agree, so pasting a width and typing it lead to
    // the same row.
    QCOMPARE(describedRow(pasted.table().section(0)).section(u'|', 1),
             describedRow(table.section(0)).section(u'|', 1));
}

// New rules start the suggested rows again under them; a row set by hand
// keeps its bars, judged in the new face. Undone, the former rules come back
// with the rows, and later suggestions follow them again.
void SectionTableTest::followsRuleChanges()
{
    ui::SectionDocument document(QLocale::c(), {});
    const SectionTable& table = document.table();
    document.paste(QStringLiteral("57.96\n12.5\n7"));
    // In each pair the first number is the position of the diameter in the bar list and the second
    // the count: {11, 5} shows as 5 T 28. Groups left out are empty. The bars lie as 3 + 2 in the
    // default face and in one layer of 5 once the face is 400 mm wide.
    QVERIFY(document.takeDesign(2, QStringLiteral("7"), {{{11, 5}}}));
    QCOMPARE(shown(table, 0, SectionTable::Arrangement), QStringLiteral("6 T 32"));
    QCOMPARE(shown(table, 2, SectionTable::Layers), QStringLiteral("3 + 2"));
    // Moving the second row on to its next suggestion gives it rank 1. The change of rules has to
    // put it back to rank 0, and the undo has to bring the 1 back, which the snapshot taken next
    // makes visible.
    document.suggestNext(1);
    QCOMPARE(table.section(1).rank, std::size_t{1});
    const QStringList before = describedRows(table.sections());

    std::vector<core::SuggestionRules> told;
    // The rules are collected as they are announced. By the undo below there have to be exactly
    // two entries, one for the change and one for its undo, so a listener that only follows this
    // signal always knows the rules in force.
    QObject::connect(&document, &ui::SectionDocument::suggestionRulesChanged, &document,
                     [&told](const core::SuggestionRules& rules) { told.push_back(rules); });
    core::SuggestionRules wider;
    wider.face.width = 400;
    document.setSuggestionRules(wider);
    QCOMPARE(shown(table, 0, SectionTable::Arrangement), QStringLiteral("10 T 28"));
    QCOMPARE(table.section(1).rank, std::size_t{0});
    QCOMPARE(shown(table, 1, SectionTable::Arrangement), QStringLiteral("4 T 20"));
    QCOMPARE(shown(table, 2, SectionTable::Arrangement), QStringLiteral("5 T 28"));
    QCOMPARE(shown(table, 2, SectionTable::Layers), QStringLiteral("5"));
    QVERIFY(table.section(2).byHand);
    // Nothing changes twice.
    QVERIFY(table.underCurrentRules().empty());

    document.history().undo();
    QCOMPARE(describedRows(table.sections()), before);
    QVERIFY(table.suggestionRules() == core::SuggestionRules{});
    QCOMPARE(told.size(), std::size_t{2});
    QVERIFY(told.back() == core::SuggestionRules{});
    document.history().redo();
    QVERIFY(table.suggestionRules() == wider);
    QVERIFY(told.back() == wider);
    QCOMPARE(shown(table, 0, SectionTable::Arrangement), QStringLiteral("10 T 28"));
    // Later suggestions follow the rules the undo brought back.
    document.history().undo();
    document.paste(QStringLiteral("57.96"));
    QCOMPARE(shown(table, 3, SectionTable::Arrangement), QStringLiteral("6 T 32"));

    // Off, the program's ranking of every arrangement, which no face limits.
    document.setSuggestionRules(everyArrangement);
    QCOMPARE(shown(table, 0, SectionTable::Arrangement), pastedRows(u"57.96"_qs).at(0).summary);
}

void SectionTableTest::checksAgainstCode_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<core::Arrangement>("byHand");
    QTest::addColumn<QString>("arrangement");
    QTest::addColumn<QString>("check");
    QTest::addColumn<bool>("attention");

    // An empty arrangement in the byHand column stands for "keep the program's suggestion"; the
    // test calls takeDesign only for other values. A row set by hand to no bars at all can
    // therefore not be tried through this table.
    const core::Arrangement suggested{};
    const QString met = ui::texts::checkMet;
    const QString separator = ui::texts::checkSeparator;
    QTest::newRow("meets both") << u"12.5"_qs << u""_qs << u"500"_qs << suggested << u"4 T 20"_qs
                                << met << false;
    // The check is met through the 4/3 rule: 4/3 of 1.13 is 1.51 cm2, and 2 T 12 give 2.26.
    // Nothing smaller can be built, so the uneconomical verdict does not call for attention.
    QTest::newRow("least buildable, minimum through 4/3 of As")
        << u"1.13"_qs << u""_qs << u"500"_qs << suggested << u"2 T 12"_qs
        << met + separator + ui::texts::checkLeastBuildable << false;
    QTest::newRow("two layers, not ductile")
        << u"28.24"_qs << u""_qs << u"500"_qs << suggested << u"6 T 25"_qs
        << u"شکل‌پذیری کافی نیست (εt = 0.0030 < 0.0050)"_qs << true;
    QTest::newRow("ten bars in two layers, not ductile")
        << u"57.96"_qs << u"400"_qs << u"600"_qs << suggested << u"10 T 28"_qs
        << u"شکل‌پذیری کافی نیست (εt = 0.0017 < 0.0050)"_qs << true;
    const QString skinOver500 = u"آرماتور جلد لازم است: در هر دو وجه کناری تا h/2 = 500 mm از "
                                u"وجه کششی، با فاصله حداکثر 274 mm"_qs;
    // The same rule does not help here: 4/3 of 3 is 4 cm2, while 2 T 14 give only 3.08, and the
    // minimum is 9.90. Two findings apply to this row, and the text joins them with the separator.
    QTest::newRow("below the minimum, skin bars")
        << u"3"_qs << u""_qs << u"1000"_qs << suggested << u"2 T 14"_qs
        << u"کمتر از حداقل آرماتور (As,min = 9.90 cm2)"_qs + separator + skinOver500 << true;
    QTest::newRow("h = 900 needs no skin bars")
        << u"12.5"_qs << u""_qs << u"900"_qs << suggested << u"4 T 20"_qs << met << false;
    // The limit for skin bars lies just above 900 mm, and half of 901 is written as 450.5. Needing
    // skin bars adds a note to the check but does not make it fail, so the row needs no attention.
    QTest::newRow("h = 901 does")
        << u"12.5"_qs << u""_qs << u"901"_qs << suggested << u"4 T 20"_qs
        << met + separator +
               u"آرماتور جلد لازم است: در هر دو وجه کناری تا h/2 = 450.5 mm از وجه کششی، با "
               u"فاصله حداکثر 274 mm"_qs
        << false;
    // A missing height leaves the row unchecked without a call for attention, while a height that
    // was typed but cannot be read does call for it.
    QTest::newRow("no height: not checked") << u"12.5"_qs << u""_qs << u""_qs << suggested
                                            << u"4 T 20"_qs << ui::texts::checkNoHeight << false;
    QTest::newRow("a height that cannot be read")
        << u"12.5"_qs << u""_qs << u"tall"_qs << suggested << u"4 T 20"_qs
        << ui::texts::checkUnreadableHeight << true;
    // Ten bars of 32 mm give 80.38 cm2, enough for 80, so the area is not what fails. The bars do
    // not fit in the width, and the check says so.
    QTest::newRow("set by hand, too many for the width")
        << u"80"_qs << u""_qs << u"600"_qs << core::Arrangement{{{13, 10}, {0, 0}, {0, 0}}}
        << u"10 T 32"_qs << ui::texts::checkDoesNotFit << true;
    QTest::newRow("spaced for crack control")
        << u"15.51"_qs << u"450"_qs << u"600"_qs << suggested << u"5 T 20"_qs << met << false;
    // Two bars of 32 mm give 16.08 cm2, more than the 15.51 required. Only their spacing of 318 mm
    // fails, against at most 274 mm; the five thinner bars in the row above pass in the same face.
    QTest::newRow("set by hand, too far apart for crack control")
        << u"15.51"_qs << u"450"_qs << u"600"_qs << core::Arrangement{{{13, 2}, {0, 0}, {0, 0}}}
        << u"2 T 32"_qs << u"فاصله میلگردها برای کنترل ترک زیاد است (s = 318 > 274 mm)"_qs << true;
    // The check is met and yet the row needs attention: 2 T 16 give 4.02 cm2 where 2 T 12, as in
    // the second row of this table, would do. Bars that can be reduced are treated differently
    // from the least that can be built.
    QTest::newRow("set by hand, uneconomical where less can be built")
        << u"1.13"_qs << u""_qs << u"500"_qs << core::Arrangement{{{6, 2}, {0, 0}, {0, 0}}}
        << u"2 T 16"_qs << met << true;
    QTest::newRow("nothing buildable gives the area")
        << u"80"_qs << u""_qs << u""_qs << suggested << u"6 T 32"_qs
        << ui::texts::checkTooSmall + separator + ui::texts::checkNoHeight << true;
    // The shortfall is small: 6 T 32 give 48.23 cm2 against 48.5. Even so the text must not say
    // that the check is met, and the note on skin bars follows the one on the missing steel.
    QTest::newRow("nothing buildable gives the area, checked: never met")
        << u"48.5"_qs << u""_qs << u"1200"_qs << suggested << u"6 T 32"_qs
        << ui::texts::checkTooSmall + separator +
               u"آرماتور جلد لازم است: در هر دو وجه کناری تا h/2 = 600 mm از وجه کششی، با "
               u"فاصله حداکثر 274 mm"_qs
        << true;
    // 4 T 12 give 4.52 cm2, less than the 5 required. Bars set by hand get another text than a
    // suggestion that falls short, since in that case nothing buildable would have been enough.
    QTest::newRow("set by hand, too little steel: never met")
        << u"5"_qs << u""_qs << u"300"_qs << core::Arrangement{{{4, 4}, {0, 0}, {0, 0}}}
        << u"4 T 12"_qs << ui::texts::checkBelowRequired << true;
}

// Beside its verdict, a row says what a checking engineer would find; a
// row whose check is not met needs attention, one whose verdict nothing
// buildable betters does not.
void SectionTableTest::checksAgainstCode()
{
    QFETCH(QString, area);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(core::Arrangement, byHand);
    QFETCH(QString, arrangement);
    QFETCH(QString, check);
    QFETCH(bool, attention);

    ui::SectionDocument document(QLocale::c(), core::SuggestionRules{});
    const SectionTable& table = document.table();
    document.paste(u"B1\t"_qs + area);
    document.editCell(0, SectionTable::Width, width);
    document.editCell(0, SectionTable::Height, height);
    if (byHand != core::Arrangement{}) {
        QVERIFY(document.takeDesign(0, area, byHand));
    }
    QCOMPARE(shown(table, 0, SectionTable::Arrangement), arrangement);
    QCOMPARE(shown(table, 0, SectionTable::Check), check);
    // A typed row's area is held to the minimum: its tip is the check alone.
    QCOMPARE(table.index(0, SectionTable::Check).data(Qt::ToolTipRole).toString(), check);
    QCOMPARE(ui::needsAttention(table.section(0)), attention);
    // A check not met shows on pale red, beside any verdict.
    const QModelIndex cell = table.index(0, SectionTable::Check);
    const bool fails = table.section(0).checkFails;
    QCOMPARE(cell.data(Qt::BackgroundRole).value<QColor>(),
             fails ? QColor(0xFF, 0xC0, 0xC0) : QColor());
    QCOMPARE(cell.data(Qt::ForegroundRole).isValid(), fails);
    // A check not met takes the row out of the approved ones.
    const ui::VerdictCounts counts = ui::verdictCounts(table.sections());
    // Reading the verdict needs a row that has an outcome, so new data rows have to keep an area
    // and a width that can be read. Inside this function the name hides the file's text constant
    // of the same name.
    const bool approved = table.section(0).design.outcome->verdict == core::Verdict::Approved;
    // A row with an approved verdict is counted once, either as approved or as failing the code,
    // depending on its check. Rows with other verdicts appear in neither count.
    QCOMPARE(counts.approved, approved && !table.section(0).checkFails ? 1 : 0);
    QCOMPARE(counts.failsCode, approved && table.section(0).checkFails ? 1 : 0);
    // The height travels with the row through the file.
    const ui::SectionFile read = ui::readSectionFile(
        ui::sectionFileBytes(table.sections(), table.suggestionRules()), QLocale::c());
    // The rows read from the file are judged again under the table's rules, so the same check text
    // comes out only if area, width, height and bars all survived the round trip.
    QCOMPARE(table.judged(read.sections).front().check, check);
}

// An imported row's grade stands over the settings' f'c, which a rules
// change applies to every other row.
void SectionTableTest::checksWithRowsConcrete()
{
    ui::SectionDocument document(QLocale::c(), core::SuggestionRules{});
    const SectionTable& table = document.table();
    document.paste(u"B1\t28.24\nB2\t28.24"_qs);
    document.editCell(0, SectionTable::Height, u"500"_qs);
    document.editCell(1, SectionTable::Height, u"500"_qs);
    const QString notDuctile = u"شکل‌پذیری کافی نیست (εt = 0.0030 < 0.0050)"_qs;
    QCOMPARE(shown(table, 0, SectionTable::Check), notDuctile);

    // Only the concrete strength differs from the defaults. Stronger concrete needs a shallower
    // compression zone for the same steel, which raises the strain in the bars from 0.0030 to
    // 0.0041, still below 0.0050.
    core::SuggestionRules stronger;
    stronger.face.materials.concrete = 30;
    document.setSuggestionRules(stronger);
    QCOMPARE(shown(table, 0, SectionTable::Check),
             u"شکل‌پذیری کافی نیست (εt = 0.0041 < 0.0050)"_qs);
    document.history().undo();
    QCOMPARE(shown(table, 1, SectionTable::Check), notDuctile);

    // A copy of the row is changed and judged, so the table itself stays as it is. The undo above
    // has put the default strength back, and the check can only be met through the row's own 45,
    // which the file then has to keep.
    Section graded = table.section(0);
    graded.concrete = 45;
    QCOMPARE(table.judged(graded).check, ui::texts::checkMet);
    const ui::SectionFile read =
        ui::readSectionFile(ui::sectionFileBytes({graded}, {}), QLocale::c());
    QCOMPARE(read.sections.front().concrete, std::optional(45));
}

// An overstressed row has no bars, and its check says why, on the pale red
// of a check not met; it is still counted with the areas not read.
void SectionTableTest::saysWhyOverstressed()
{
    ui::SectionDocument document(QLocale::c(), core::SuggestionRules{});
    const SectionTable& table = document.table();
    document.paste(u"B1\t4.5\nB2\to/s\nB3\tx"_qs);
    QCOMPARE(shown(table, 1, SectionTable::Check), ui::texts::checkOverstressed);
    QVERIFY(table.section(1).checkFails);
    QCOMPARE(table.index(1, SectionTable::Check).data(Qt::BackgroundRole).value<QColor>(),
             QColor(0xFF, 0xC0, 0xC0));
    QVERIFY(ui::needsAttention(table.section(1)));
    QVERIFY(table.copy({1}).endsWith(u'\t' + ui::texts::checkOverstressed + u'\n'));
    // Any other row without a verdict has nothing to check.
    QCOMPARE(shown(table, 2, SectionTable::Check), QString());
    const ui::VerdictCounts counts = ui::verdictCounts(table.sections());
    // The two are B2, whose area is "o/s", and B3, whose area is "x". B2 does fail its check, but
    // without an approved verdict it does not count among the rows that fail the code.
    QCOMPARE(counts.unreadableArea, 2);
    QCOMPARE(counts.failsCode, 0);
}

void SectionTableTest::sortsEveryColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("names");

    // B1: 600 deep and met; B2: 100 deep, too shallow for any bars; B3: no height.
    QTest::newRow("height") << int(SectionTable::Height)
                            << QStringList{u"B3"_qs, u"B2"_qs, u"B1"_qs};
    // Sorting by check goes by urgency and not by the text: first the row that fails, then the one
    // that could not be checked, then the one that is met.
    QTest::newRow("check, not met first")
        << int(SectionTable::Check) << QStringList{u"B2"_qs, u"B3"_qs, u"B1"_qs};
    // Sorted as text, 1000 would come before 300. As numbers the order is no width, 300, 1000.
    QTest::newRow("width, as numbers")
        << int(SectionTable::Width) << QStringList{u"B3"_qs, u"B2"_qs, u"B1"_qs};
}

// A click on any header sorts by its column.
void SectionTableTest::sortsEveryColumn()
{
    QFETCH(int, column);
    QFETCH(QStringList, names);

    ui::SectionDocument document(QLocale::c(), core::SuggestionRules{});
    document.paste(u"B1\t12.5\t1000\t600\nB2\t28.24\t300\t100\nB3\t12.5\t\t"_qs,
                   ui::PasteColumns{0, 1, 2, 3});
    ui::SectionOrder order;
    order.setSourceModel(document.model());
    order.sort(column, Qt::AscendingOrder);
    QStringList sorted;
    for (int row = 0; row < order.rowCount(); ++row) {
        // Rows are read through the sorting model, so the loop sees them in their new order. The
        // document's table keeps the order in which they were pasted.
        sorted.append(order.index(row, SectionTable::Label).data(Qt::EditRole).toString());
    }
    QCOMPARE(sorted, names);
}

void SectionTableTest::namesTheBeamLabel()
{
    const SectionTable table(QLocale::c());
    QCOMPARE(table.headerData(SectionTable::Label, Qt::Horizontal, Qt::DisplayRole).toString(),
             u"نام تیر"_qs);
}

void SectionTableTest::passesModelTester()
{
    ui::SectionDocument document(QLocale::c(), everyArrangement);
    // The tester listens to the model's signals from here on and reports a broken rule as a
    // failure of this test. It has to exist before the first change, or that change would go
    // unobserved.
    const QAbstractItemModelTester tester(document.model(),
                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    document.paste(u"B1\t4.5\nB2\tx\n10.2"_qs);
    document.insertRow(0);
    document.insertRow(0);
    document.editCell(0, SectionTable::RequiredArea, u"3"_qs);
    // After the two insertions this is B2, whose area "x" cannot be read. Asking for the next
    // suggestion must be harmless on a row that has none.
    document.suggestNext(3);
    // Of the five rows this leaves the first, which now has the area 3, and the last, 10.2. The
    // empty paste adds nothing, so the two are what has to be there after the whole history is
    // undone and redone.
    document.removeRows({1, 2, 3});
    document.paste(u""_qs);
    document.history().setIndex(0);
    document.history().setIndex(document.history().count());
    QCOMPARE(document.table().rowCount(), 2);
}

// A recovery copy that cannot be written is said once, not at every pause,
// and again after one was written.
void SectionTableTest::saysRecoveryCopyFails()
{
    // A plain file is put where the recovery path needs a folder. Nothing can be created below a
    // file, so every attempt to write there fails, without any need to change permissions.
    QTemporaryDir folder;
    const QString blocked = folder.filePath(u"file"_qs);
    QFile file(blocked);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    ui::SectionDocument document(QLocale::c(), everyArrangement, nullptr,
                                 blocked + u"/recovery"_qs);
    const QSignalSpy said(&document, &ui::SectionDocument::recoveryFailed);
    document.paste(u"4.5"_qs);
    QTRY_COMPARE_WITH_TIMEOUT(said.count(), 1, 5000);
    // Only the part of the text before its first colon is compared, which leaves room for whatever
    // the message says after it.
    QVERIFY(
        said.at(0).at(0).toString().startsWith(ui::texts::recoveryNotWritten.section(u':', 0, 0)));
    document.paste(u"7"_qs);
    // The wait leaves time for another attempt after the second paste. The count has to stay at 1
    // through it, while the direct call below still returns a text that is not empty.
    QTest::qWait(2500);
    QCOMPARE(said.count(), 1);
    QVERIFY(!document.keepRecoveryCopy().isEmpty());
}

void SectionTableTest::refusesPasteLargerThanFile()
{
    QVERIFY(!ui::SectionDocument::pasteTooLarge(QString(1000, u'1')));
    QVERIFY(ui::SectionDocument::pasteTooLarge(QString(ui::largestSectionFile + 1, u'1')));
}

// A small bound: the rows it lets through, or none when they pass it, and
// whether the lines alone already pass it (before a header is known).
void SectionTableTest::boundsPastedRows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rows"); // -1: refused
    QTest::addColumn<bool>("linesPast");

    QTest::newRow("as many rows as the bound") << u"1\n2\n3"_qs << 3 << false;
    QTest::newRow("a row past it") << u"1\n2\n3\n4"_qs << -1 << true;
    // The header makes four lines, past the bound of 3, though only three rows come of them. The
    // count of lines is thus a first estimate: passing it does not yet mean that the paste is
    // refused.
    QTest::newRow("a header beside them") << u"As\n1\n2\n3"_qs << 3 << true;
    QTest::newRow("blank lines at the end are no rows") << u"1\n2\n3\n\n\t\n\n"_qs << 3 << false;
    QTest::newRow("blank lines inside are rows") << u"1\n\n\n4"_qs << -1 << true;
    QTest::newRow("a quoted line break is one row") << u"\"B1\n(roof)\"\t1\n2\n3"_qs << 3 << false;
}

void SectionTableTest::boundsPastedRows()
{
    QFETCH(QString, text);
    QFETCH(int, rows);
    QFETCH(bool, linesPast);
    constexpr int bound = 3;

    const ui::PastedText read = ui::parsePastedSections(text, std::nullopt, bound);
    QCOMPARE(read.tooManyRows, rows < 0);
    // A refused text is marked by -1, and max() turns that into 0: no sections come back at all,
    // not the first three.
    QCOMPARE(static_cast<int>(read.sections.size()), std::max(rows, 0));
    QCOMPARE(ui::pastedLinesPast(text, bound), linesPast);
}

// The program's own bound, at its edge: one row past it is refused whole,
// with or without a header line.
void SectionTableTest::refusesPasteOfTooManyRows()
{
    ui::SectionDocument document(QLocale::c(), everyArrangement);
    const QString rows = u"4.5\n"_qs.repeated(ui::largestTableRows);
    // The repeated text already fills the bound and ends with a line break, so one more line is
    // the first row too many. The header in the next call takes a line but no row, and the result
    // is the same refusal.
    QVERIFY(!document.paste(rows + u"4.5\n"_qs));
    QVERIFY(!document.paste(u"As\n"_qs + rows + u"4.5"_qs));
    QCOMPARE(document.table().rowCount(), 0);
    QCOMPARE(document.history().count(), 0);

    // The header brings this to one line more than the bound but exactly as many rows, so it has
    // to be accepted. The refused pastes before it left neither rows nor a step in the history.
    const std::optional<SectionTable::Pasted> pasted = document.paste(u"As\n"_qs + rows);
    QVERIFY(pasted);
    QCOMPARE(pasted->rows, ui::largestTableRows);
    QVERIFY(pasted->header);
    QCOMPARE(document.table().rowCount(), ui::largestTableRows);
}

// The macro supplies main() with an application object, which the timed waits above need for their
// event loop. As the class with Q_OBJECT is defined in this .cpp, its generated moc code has to be
// included here, after the class.
QTEST_MAIN(SectionTableTest)
#include "test_section_table.moc"
