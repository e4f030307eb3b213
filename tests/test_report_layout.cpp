// SPDX-License-Identifier: GPL-3.0-or-later
// How the report lays out its texts: the lines a cell breaks into, the
// columns' widths, the colours of its cells; and the letters the documents
// write Persian with.
#include "platform/bundled_fonts.h"
#include "report/document_text.h"
#include "report/report_layout.h"
#include "sections/section_table.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTest>

#include <vector>

// Checks the functions that break cell text into lines, split a line by writing direction, share
// out column widths, colour cells and normalise Persian letters. Most tests are pairs: a slot
// ending in _data fills a table of named rows, and Qt Test then runs the slot of the same name
// once per row, which fetches its columns by name. The text tests take both their width limits and
// their expected widths from one font's metrics, so no pixel count is written down. The tests
// share no state, and a new row needs a value for each column its table declares.
Q_DECLARE_METATYPE(std::vector<double>)

namespace {

// The report's cell font.
QFontMetricsF cellMetrics()
{
    // The fonts are loaded before the QFont is resolved; otherwise the family names might match
    // nothing and the metrics would come from a substitute font.
    platform::loadBundledFonts();
    QFont font;
    font.setFamilies({QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(9.0);
    return QFontMetricsF(font);
}

} // namespace

class ReportLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs the two slots by name, so renaming one without its _data partner leaves the
    // test without its rows.
    void breaksOnlyBetweenWords_data();
    void breaksOnlyBetweenWords();
    void widestUnbrokenPiece();
    void wrapsLongPieces();
    void directionRuns_data();
    void directionRuns();
    void columnWidths_data();
    void columnWidths();
    void cellColour_data();
    void cellColour();
    void documentLetters_data();
    void documentLetters();
};

void ReportLayoutTest::breaksOnlyBetweenWords_data()
{
    QTest::addColumn<QString>("text");
    // The limit is given as a text rather than a number, so a row can place it in the middle of a
    // word or bracket whatever the font's real widths are.
    QTest::addColumn<QString>("asWideAs"); // the line is as wide as this text
    QTest::addColumn<QStringList>("lines");

    // A piece that cannot be broken is kept whole even when it overflows: the limit here is the
    // width of "1." alone.
    QTest::newRow("a number in a narrow column")
        << u"1.4512"_qs << u"1."_qs << QStringList{u"1.4512"_qs};
    QTest::newRow("a unit in brackets")
        << u"ارتفاع h (mm)"_qs << u"(mm"_qs << QStringList{u"ارتفاع"_qs, u"h"_qs, u"(mm)"_qs};
    // The limit would let the first line run up to 11.59, but that would part the number from cm2,
    // so the break moves back to before the opening bracket.
    QTest::newRow("a bracket with a number and its unit")
        << u"کمتر از حداقل آرماتور (As,min = 11.59 cm2)"_qs
        << u"کمتر از حداقل آرماتور (As,min = 11.59"_qs
        << QStringList{u"کمتر از حداقل آرماتور"_qs, u"(As,min = 11.59 cm2)"_qs};
    QTest::newRow("a bracket with a comparison, then Persian")
        << u"شکل‌پذیری کافی نیست (εt = 0.0023 < 0.0050)؛ مقطع کوچک است"_qs
        << u"شکل‌پذیری کافی نیست (εt = 0.0023"_qs
        << QStringList{u"شکل‌پذیری کافی نیست"_qs,
                       u"(εt = 0.0023 < 0.0050)؛ مقطع"_qs, u"کوچک است"_qs};
    // The limit has room for the 3 after the plus, yet the 3 stays with its own group, T 10.
    QTest::newRow("groups break after a plus")
        << u"4 T 12 + 3 T 10"_qs << u"4 T 12 + 3"_qs << QStringList{u"4 T 12 +"_qs, u"3 T 10"_qs};
    QTest::newRow("Latin words without numbers")
        << u"long beam name"_qs << u"long beam n"_qs << QStringList{u"long beam"_qs, u"name"_qs};
    // The limit is exactly the trimmed text's width, so the row also shows that the blanks at the
    // ends do not count and that a line as wide as the limit still fits.
    QTest::newRow("blanks at the ends")
        << u" ميلگرد انتخابي "_qs << u"ميلگرد انتخابي"_qs << QStringList{u"ميلگرد انتخابي"_qs};
    // Blank text gives an empty list, not a list holding one empty line.
    QTest::newRow("blank") << u"  "_qs << u"x"_qs << QStringList{};
}

void ReportLayoutTest::breaksOnlyBetweenWords()
{
    QFETCH(QString, text);
    QFETCH(QString, asWideAs);
    QFETCH(QStringList, lines);

    const QFontMetricsF metrics = cellMetrics();
    QCOMPARE(ui::reportLines(text, metrics, metrics.horizontalAdvance(asWideAs)), lines);
}

void ReportLayoutTest::widestUnbrokenPiece()
{
    const QFontMetricsF metrics = cellMetrics();
    // The bracket counts as one piece, blanks included, and here it is wider than any of the
    // Persian words before it.
    QCOMPARE(ui::widestUnbroken(u"کمتر از حداقل آرماتور (As,min = 11.59 cm2)"_qs, metrics),
             metrics.horizontalAdvance(u"(As,min = 11.59 cm2)"_qs));
    QCOMPARE(ui::widestUnbroken(u" "_qs, metrics), 0.0);
}

// A list of Latin names is one piece: too wide for the line, it breaks at
// its blanks.
void ReportLayoutTest::wrapsLongPieces()
{
    const QFontMetricsF metrics = cellMetrics();
    const QString names = u"B250X400-C30/37، B300X400-C30/37، B350X400-C30/37"_qs;
    // Room for one name and part of the next, so no two names fit on a line together.
    const double width = metrics.horizontalAdvance(u"B250X400-C30/37، B300X400-C3"_qs);
    // reportLines leaves the list whole and overflowing; wrappedLines, given the same width,
    // breaks it at the blanks.
    QCOMPARE(ui::reportLines(names, metrics, width), QStringList{names});
    QCOMPARE(ui::wrappedLines(names, metrics, width),
             (QStringList{u"B250X400-C30/37،"_qs, u"B300X400-C30/37،"_qs, u"B350X400-C30/37"_qs}));
    // Counted in characters, the width is now about 42: two names take 33 and three take 49. The
    // label and the first name would fit together, but the long piece starts on a new line before
    // it is broken, so the label stands alone.
    QCOMPARE(ui::wrappedLines(u"مقطع‌ها: "_qs + names, metrics, width * 1.5),
             (QStringList{u"مقطع‌ها:"_qs, u"B250X400-C30/37، B300X400-C30/37،"_qs,
                          u"B350X400-C30/37"_qs}));
    // A word runs from blank to blank, so the Persian comma after a name counts towards its width.
    QCOMPARE(ui::widestWord(names, metrics), metrics.horizontalAdvance(u"B250X400-C30/37،"_qs));
}

void ReportLayoutTest::directionRuns_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>(
        "runs"); // each "<" when right to left, ">" else, then "_" when spaced

    QTest::newRow("Persian alone") << u"مطابق آیین‌نامه"_qs
                                   << QStringList{u"<مطابق آیین‌نامه"_qs};
    QTest::newRow("Latin alone") << u"Story1: B1، B2"_qs << QStringList{u">Story1: B1، B2"_qs};
    // Each story's beams from the right, the semicolon after each.
    QTest::newRow("Latin clauses parted by a Persian semicolon")
        << u"Story1، Story2: B1؛ Story3: B2، B3؛"_qs
        << QStringList{u">Story1، Story2: B1"_qs, u"<؛"_qs, u">_Story3: B2، B3"_qs, u"<؛"_qs};
    // The blank between two runs is not part of either text; it is carried as the spaced mark of
    // the run that follows it.
    QTest::newRow("a stirrup: its group first")
        << u"T10 @ 75، 2 شاخه"_qs << QStringList{u">T10 @ 75، 2"_qs, u"<_شاخه"_qs};
    QTest::newRow("a sign goes with the run before it")
        << u"خاموت جا نمی‌شود — مقطع را بزرگ‌تر کنید"_qs
        << QStringList{
               u"<خاموت جا نمی‌شود — مقطع را بزرگ‌تر کنید"_qs};
    // The colon after the Persian words and the final full stop join right-to-left runs, while the
    // quotation marks stay with the Latin they enclose.
    QTest::newRow("a clause's punctuation and a quote's end with the Persian")
        << u"As بالا در ابتدا خوانده نشد: «o/s»."_qs
        << QStringList{u">As"_qs, u"<_بالا در ابتدا خوانده نشد:"_qs, u">_«o/s»"_qs, u"<."_qs};
    // The bracket opens before Latin and closes after Persian, so neither half may join a Latin
    // run; the opening one becomes a right-to-left run of its own.
    QTest::newRow("brackets the run does not close")
        << u"از نخستین (ℓd با ψt برای میلگرد بالا)"_qs
        << QStringList{u"<از نخستین"_qs, u"<_("_qs,  u">ℓd"_qs,
                       u"<_با"_qs,       u">_ψt"_qs, u"<_برای میلگرد بالا)"_qs};
    // Both brackets lie within the Latin, so they stay in its run, together with the Persian comma
    // between them.
    QTest::newRow("brackets it closes stay")
        << u"به طول max(1.3·ℓd، 300 mm) برای"_qs
        << QStringList{u"<به طول"_qs, u">_max(1.3·ℓd، 300 mm)"_qs, u"<_برای"_qs};
}

// Runs drawn from the right, each in its own direction.
void ReportLayoutTest::directionRuns()
{
    QFETCH(QString, line);
    QFETCH(QStringList, runs);
    QStringList found;
    for (const ui::DirectionRun& run : ui::directionRuns(line)) {
        // Packs a run's direction, spacing and text into one string, so a single list comparison
        // checks all three along with the order.
        found.append(QString(run.rightToLeft ? u'<' : u'>') + (run.spaced ? u"_"_qs : QString()) +
                     run.text);
    }
    QCOMPARE(found, runs);
}

void ReportLayoutTest::columnWidths_data()
{
    QTest::addColumn<std::vector<double>>("shares");
    // The least width of each column, in the units of the total of 100 that the test passes; the
    // shares are fractions of that total.
    QTest::addColumn<std::vector<double>>("least");
    QTest::addColumn<std::vector<double>>("widths");

    QTest::newRow("by shares") << std::vector{0.5, 0.5} << std::vector{0.0, 0.0}
                               << std::vector{50.0, 50.0};
    QTest::newRow("one widened") << std::vector{0.5, 0.5} << std::vector{70.0, 0.0}
                                 << std::vector{70.0, 30.0};
    // The shares alone give 50, 25 and 25. The middle column is raised to 40, and the remaining 60
    // is split 0.5 to 0.25, giving 40 and 20.
    QTest::newRow("the others give in proportion")
        << std::vector{0.5, 0.25, 0.25} << std::vector{0.0, 40.0, 0.0}
        << std::vector{40.0, 40.0, 20.0};
    // The shares give 40, 40 and 20; the last two are raised to 45 and 30, which leaves 100 - 45 -
    // 30 = 25 for the first.
    QTest::newRow("widened in turn") << std::vector{0.4, 0.4, 0.2} << std::vector{0.0, 45.0, 30.0}
                                     << std::vector{25.0, 45.0, 30.0};
    // The leasts add up to 200 on a page of 100, so both are halved and their proportion of 3 to 1
    // is kept.
    QTest::newRow("leasts wider than the page")
        << std::vector{0.5, 0.5} << std::vector{150.0, 50.0} << std::vector{75.0, 25.0};
}

void ReportLayoutTest::columnWidths()
{
    QFETCH(std::vector<double>, shares);
    QFETCH(std::vector<double>, least);
    QFETCH(std::vector<double>, widths);

    const std::vector<double> found = ui::columnWidths(shares, least, 100.0);
    // Compared first because a failed QCOMPARE leaves the test, which keeps the loop below from
    // indexing past the end of found.
    QCOMPARE(found.size(), widths.size());
    for (std::size_t column = 0; column < widths.size(); ++column) {
        // qFuzzyCompare is relative and does not work against zero, so a row that expects a width
        // of 0 would need another comparison.
        QVERIFY2(qFuzzyCompare(found[column], widths[column]),
                 qPrintable(QStringLiteral("%1: %2").arg(column).arg(found[column])));
    }
}

void ReportLayoutTest::cellColour_data()
{
    QTest::addColumn<bool>("checkFails");
    QTest::addColumn<int>("column");
    QTest::addColumn<QColor>("colour");

    const QColor paleRed(0xFF, 0xC0, 0xC0);
    QTest::newRow("a check not met") << true << int{ui::SectionTable::Check} << paleRed;
    // A default QColor is invalid and here stands for a cell without a colour of its own.
    QTest::newRow("checks met") << false << int{ui::SectionTable::Check} << QColor();
    // The tint belongs to the check's cell alone; the other cells tested in the same failing
    // section stay uncoloured.
    QTest::newRow("the verdict beside a check not met")
        << true << int{ui::SectionTable::Verdict} << QColor();
    QTest::newRow("the name beside a check not met")
        << true << int{ui::SectionTable::Label} << QColor();
}

void ReportLayoutTest::cellColour()
{
    QFETCH(bool, checkFails);
    QFETCH(int, column);
    QFETCH(QColor, colour);

    ui::Section section;
    section.checkFails = checkFails;
    QCOMPARE(ui::reportCellColour(section, column), colour);
}

void ReportLayoutTest::documentLetters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");

    QTest::newRow("the counts' uneconomical")
        << u"غير اقتصادي: 3"_qs
        << QStringLiteral("\u063A\u06CC\u0631 \u0627\u0642\u062A\u0635\u0627\u062F\u06CC: 3");
    // The letters are written as code points because the Arabic and Persian forms can look alike
    // in an editor: here U+064A becomes U+06CC.
    QTest::newRow("rebar") << QStringLiteral("\u0645\u064A\u0644\u06AF\u0631\u062F")
                           << QStringLiteral("\u0645\u06CC\u0644\u06AF\u0631\u062F");
    // Two yehs in a row, both of which must be replaced.
    QTest::newRow("approved") << QStringLiteral("\u062A\u0627\u064A\u064A\u062F")
                              << QStringLiteral("\u062A\u0627\u06CC\u06CC\u062F");
    QTest::newRow("Arabic kaf") << QStringLiteral("\u0643\u0646\u062A\u0631\u0644")
                                << QStringLiteral("\u06A9\u0646\u062A\u0631\u0644");
    // Alef maksura, U+0649, becomes the same Persian yeh, U+06CC, as the Arabic yeh does.
    QTest::newRow("alef maksura") << QStringLiteral("\u0645\u0648\u0633\u0649")
                                  << QStringLiteral("\u0645\u0648\u0633\u06CC");
    // Latin text, punctuation and Persian digits must come through unchanged.
    QTest::newRow("Latin and digits")
        << u"(As,min = 11.59 cm2) ۱۲"_qs << u"(As,min = 11.59 cm2) ۱۲"_qs;
}

void ReportLayoutTest::documentLetters()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    QCOMPARE(ui::documentText(text), written);
}

// Supplies main and the application object that fonts need. The .moc is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ReportLayoutTest)
#include "test_report_layout.moc"
