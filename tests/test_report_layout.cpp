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

Q_DECLARE_METATYPE(std::vector<double>)

namespace {

// The report's cell font.
QFontMetricsF cellMetrics()
{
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
    void breaksOnlyBetweenWords_data();
    void breaksOnlyBetweenWords();
    void widestUnbrokenPiece();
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
    QTest::addColumn<QString>("asWideAs"); // the line is as wide as this text
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("a number in a narrow column")
        << u"1.4512"_qs << u"1."_qs << QStringList{u"1.4512"_qs};
    QTest::newRow("a unit in brackets")
        << u"ارتفاع h (mm)"_qs << u"(mm"_qs << QStringList{u"ارتفاع"_qs, u"h"_qs, u"(mm)"_qs};
    QTest::newRow("a bracket with a number and its unit")
        << u"کمتر از حداقل آرماتور (As,min = 11.59 cm2)"_qs
        << u"کمتر از حداقل آرماتور (As,min = 11.59"_qs
        << QStringList{u"کمتر از حداقل آرماتور"_qs, u"(As,min = 11.59 cm2)"_qs};
    QTest::newRow("a bracket with a comparison, then Persian")
        << u"شکل‌پذیری کافی نیست (εt = 0.0023 < 0.0050)؛ مقطع کوچک است"_qs
        << u"شکل‌پذیری کافی نیست (εt = 0.0023"_qs
        << QStringList{u"شکل‌پذیری کافی نیست"_qs,
                       u"(εt = 0.0023 < 0.0050)؛ مقطع"_qs, u"کوچک است"_qs};
    QTest::newRow("groups break after a plus")
        << u"4 T 12 + 3 T 10"_qs << u"4 T 12 + 3"_qs << QStringList{u"4 T 12 +"_qs, u"3 T 10"_qs};
    QTest::newRow("Latin words without numbers")
        << u"long beam name"_qs << u"long beam n"_qs << QStringList{u"long beam"_qs, u"name"_qs};
    QTest::newRow("blanks at the ends")
        << u" ميلگرد انتخابي "_qs << u"ميلگرد انتخابي"_qs << QStringList{u"ميلگرد انتخابي"_qs};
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
    QCOMPARE(ui::widestUnbroken(u"کمتر از حداقل آرماتور (As,min = 11.59 cm2)"_qs, metrics),
             metrics.horizontalAdvance(u"(As,min = 11.59 cm2)"_qs));
    QCOMPARE(ui::widestUnbroken(u" "_qs, metrics), 0.0);
}

void ReportLayoutTest::columnWidths_data()
{
    QTest::addColumn<std::vector<double>>("shares");
    QTest::addColumn<std::vector<double>>("least");
    QTest::addColumn<std::vector<double>>("widths");

    QTest::newRow("by shares") << std::vector{0.5, 0.5} << std::vector{0.0, 0.0}
                               << std::vector{50.0, 50.0};
    QTest::newRow("one widened") << std::vector{0.5, 0.5} << std::vector{70.0, 0.0}
                                 << std::vector{70.0, 30.0};
    QTest::newRow("the others give in proportion")
        << std::vector{0.5, 0.25, 0.25} << std::vector{0.0, 40.0, 0.0}
        << std::vector{40.0, 40.0, 20.0};
    QTest::newRow("widened in turn") << std::vector{0.4, 0.4, 0.2} << std::vector{0.0, 45.0, 30.0}
                                     << std::vector{25.0, 45.0, 30.0};
    QTest::newRow("leasts wider than the page")
        << std::vector{0.5, 0.5} << std::vector{150.0, 50.0} << std::vector{75.0, 25.0};
}

void ReportLayoutTest::columnWidths()
{
    QFETCH(std::vector<double>, shares);
    QFETCH(std::vector<double>, least);
    QFETCH(std::vector<double>, widths);

    const std::vector<double> found = ui::columnWidths(shares, least, 100.0);
    QCOMPARE(found.size(), widths.size());
    for (std::size_t column = 0; column < widths.size(); ++column) {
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
    QTest::newRow("checks met") << false << int{ui::SectionTable::Check} << QColor();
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
    QTest::newRow("rebar") << QStringLiteral("\u0645\u064A\u0644\u06AF\u0631\u062F")
                           << QStringLiteral("\u0645\u06CC\u0644\u06AF\u0631\u062F");
    QTest::newRow("approved") << QStringLiteral("\u062A\u0627\u064A\u064A\u062F")
                              << QStringLiteral("\u062A\u0627\u06CC\u06CC\u062F");
    QTest::newRow("Arabic kaf") << QStringLiteral("\u0643\u0646\u062A\u0631\u0644")
                                << QStringLiteral("\u06A9\u0646\u062A\u0631\u0644");
    QTest::newRow("alef maksura") << QStringLiteral("\u0645\u0648\u0633\u0649")
                                  << QStringLiteral("\u0645\u0648\u0633\u06CC");
    QTest::newRow("Latin and digits")
        << u"(As,min = 11.59 cm2) ۱۲"_qs << u"(As,min = 11.59 cm2) ۱۲"_qs;
}

void ReportLayoutTest::documentLetters()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    QCOMPARE(ui::documentText(text), written);
}

QTEST_MAIN(ReportLayoutTest)
#include "test_report_layout.moc"
