// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/area_number.h"

#include <QTest>

#include <optional>

// Pins down how areas are written as text and read back under the C, en_US, de_DE and fa_IR
// locales. Qt Test calls the slot ending in _data first, then runs the slot of the same name once
// per row, and QFETCH takes the row's values by column name. Two tests compare ui::formatArea and
// ui::parseArea with fixed rows; the third feeds the output of the first function into the second.
// Registering std::optional<double> is what lets a test column hold it.
Q_DECLARE_METATYPE(std::optional<double>)

class AreaNumberTest : public QObject {
    Q_OBJECT

private slots:
    void formatsArea_data();
    void formatsArea();
    void parsesArea_data();
    void parsesArea();
    void readsBackWhatItWrites_data();
    void readsBackWhatItWrites();
};

void AreaNumberTest::formatsArea_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("area");
    QTest::addColumn<QString>("text");

    QTest::newRow("C 4.522") << "C" << 4.522 << "4.522";
    // Trailing zeros and a bare decimal mark are dropped, so 0.0 gives 0 and 100.0 below gives
    // 100, not 100.000.
    QTest::newRow("C zero") << "C" << 0.0 << "0";
    QTest::newRow("C below one") << "C" << 0.785 << "0.785";
    QTest::newRow("C two decimals") << "C" << 8.29 << "8.29";
    QTest::newRow("C largest") << "C" << 241.152 << "241.152";
    QTest::newRow("C whole") << "C" << 100.0 << "100";
    QTest::newRow("C thousandth") << "C" << 0.001 << "0.001";
    QTest::newRow("en_US no grouping") << "en_US" << 241.152 << "241.152";
    QTest::newRow("de_DE comma") << "de_DE" << 4.522 << "4,522";
    QTest::newRow("de_DE whole") << "de_DE" << 12.0 << "12";
    QTest::newRow("fa_IR Latin digits") << "fa_IR" << 4.522 << QStringLiteral("4\u066B522");
}

void AreaNumberTest::formatsArea()
{
    QFETCH(QString, locale);
    QFETCH(double, area);
    QFETCH(QString, text);

    QCOMPARE(ui::formatArea(area, QLocale(locale)), text);
}

void AreaNumberTest::parsesArea_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("value");

    // An empty optional of the column's exact type. QTest checks the type of a streamed value
    // against its column, so std::nullopt would not do, and whole numbers are written 1.0 rather
    // than 1 to deduce double.
    const std::optional<double> rejected;
    // clang-format off
    // Accepted forms.
    QTest::newRow("C plain") << "C" << "4.5" << std::optional(4.5);
    QTest::newRow("C whole") << "C" << "1" << std::optional(1.0);
    QTest::newRow("C blanks around") << "C" << "  4.5  " << std::optional(4.5);
    QTest::newRow("C plus") << "C" << "+4.5" << std::optional(4.5);
    QTest::newRow("C minus") << "C" << "-1" << std::optional(-1.0);
    QTest::newRow("C minus sign U+2212") << "C" << QStringLiteral("\u22122") << std::optional(-2.0);
    QTest::newRow("C LRM minus") << "C" << QStringLiteral("\u200E\u22122") << std::optional(-2.0);
    QTest::newRow("C leading mark") << "C" << ".5" << std::optional(0.5);
    QTest::newRow("C trailing mark") << "C" << "5." << std::optional(5.0);
    QTest::newRow("C Arabic decimal separator") << "C" << QStringLiteral("4\u066B5") << std::optional(4.5);
    QTest::newRow("C shown total") << "C" << "4.522" << std::optional(4.522);
    QTest::newRow("en_US full stop") << "en_US" << "1.234" << std::optional(1.234);
    QTest::newRow("de_DE comma") << "de_DE" << "4,5" << std::optional(4.5);
    QTest::newRow("de_DE Arabic separator") << "de_DE" << QStringLiteral("4\u066B5") << std::optional(4.5);
    QTest::newRow("fa_IR Persian digits") << "fa_IR" << QStringLiteral("\u06F4\u066B\u06F5") << std::optional(4.5);
    QTest::newRow("fa_IR full stop from keypad") << "fa_IR" << QStringLiteral("\u06F4.\u06F5") << std::optional(4.5);
    QTest::newRow("fa_IR Arabic-Indic digits") << "fa_IR" << QStringLiteral("\u0661\u0662") << std::optional(12.0);
    QTest::newRow("fa_IR mixed digits") << "fa_IR" << QStringLiteral("1\u06F2\u0663") << std::optional(123.0);
    QTest::newRow("fa_IR own minus") << "fa_IR" << QStringLiteral("\u200E\u2212\u06F1\u06F2") << std::optional(-12.0);
    QTest::newRow("C many leading zeros") << "C" << QString(300, u'0') + QStringLiteral("12.5") << std::optional(12.5);
    // Rejected forms.
    QTest::newRow("C empty") << "C" << "" << rejected;
    QTest::newRow("C blank") << "C" << "   " << rejected;
    QTest::newRow("C letters") << "C" << "abc" << rejected;
    QTest::newRow("C trailing letter") << "C" << "4.5a" << rejected;
    QTest::newRow("C sign only") << "C" << "-" << rejected;
    QTest::newRow("C mark only") << "C" << "." << rejected;
    QTest::newRow("C two marks") << "C" << "1.2.3" << rejected;
    QTest::newRow("C two signs") << "C" << "+-1" << rejected;
    QTest::newRow("C sign after digits") << "C" << "1-" << rejected;
    QTest::newRow("C inner blank") << "C" << "1 2" << rejected;
    QTest::newRow("C exponent") << "C" << "1e3" << rejected;
    QTest::newRow("C exponent overflow") << "C" << "1e400" << rejected;
    QTest::newRow("C inf") << "C" << "inf" << rejected;
    QTest::newRow("C nan") << "C" << "nan" << rejected;
    QTest::newRow("C hex") << "C" << "0x10" << rejected;
    QTest::newRow("C grouping comma") << "C" << "1,234" << rejected;
    QTest::newRow("en_US grouping") << "en_US" << "1,234" << rejected;
    // The full stop groups digits in German, so this text is read neither as 1.234 nor as 1234: it
    // is refused rather than guessed. The en_US row with the same text gives 1.234.
    QTest::newRow("de_DE grouping full stop") << "de_DE" << "1.234" << rejected;
    QTest::newRow("de_DE comma and full stop") << "de_DE" << "1.234,5" << rejected;
    QTest::newRow("fa_IR group separator") << "fa_IR" << QStringLiteral("1\u066C234") << rejected;
    // 400 nines are about 1e400, past the largest double of about 1.8e308, so there is no finite
    // value to return.
    QTest::newRow("C beyond double range") << "C" << QString(400, u'9') << rejected;
    // QStringLiteral keeps the NUL, so the text has three characters; a plain C string would end
    // after the 1 and be a valid number.
    QTest::newRow("C NUL inside") << "C" << QStringLiteral("1\u00002") << rejected;
    // clang-format on
}

void AreaNumberTest::parsesArea()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(std::optional<double>, value);

    // Optionals are compared with ==, so the number must match exactly, without the tolerance
    // QCOMPARE gives plain doubles.
    QCOMPARE(ui::parseArea(text, QLocale(locale)), value);
}

void AreaNumberTest::readsBackWhatItWrites_data()
{
    QTest::addColumn<QString>("locale");

    QTest::newRow("C") << "C";
    QTest::newRow("en_US") << "en_US";
    QTest::newRow("de_DE") << "de_DE";
    QTest::newRow("fa_IR") << "fa_IR";
}

void AreaNumberTest::readsBackWhatItWrites()
{
    QFETCH(QString, locale);

    const QLocale numbers(locale);
    // The step of 7 shares no factor with 10, so the last decimal takes all ten digits; the run
    // ends at 241.150, the last multiple within the limit.
    for (int thousandths = 0; thousandths <= 241152; thousandths += 7) {
        // Dividing a whole number gives the double nearest to the three-decimal value, the one its
        // text should parse to; adding 0.007 repeatedly would drift.
        const double area = thousandths / 1000.0;
        QCOMPARE(ui::parseArea(ui::formatArea(area, numbers), numbers), std::optional(area));
    }
}

QTEST_APPLESS_MAIN(AreaNumberTest)
#include "test_area_number.moc"
