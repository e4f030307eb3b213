// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/area_number.h"

#include <charconv>
#include <memory>
#include <string>
#include <system_error>

namespace ui {

namespace {

constexpr char16_t leftToRightMark = u'\u200E';
constexpr char16_t minusSign = u'\u2212';
constexpr char16_t arabicDecimalSeparator = u'\u066B';
constexpr char16_t persianZero = u'\u06F0';
constexpr char16_t arabicIndicZero = u'\u0660';
constexpr int digitCount = 10;

// A full stop counts as a decimal mark unless the locale groups digits with it. In de_DE, where it
// groups, "1.234" is refused by parseArea and not read as 1.234.
bool isDecimalMark(QStringView mark, const QLocale& locale)
{
    if (mark == locale.decimalPoint() || mark == QChar(arabicDecimalSeparator)) {
        return true;
    }
    return mark == u"." && locale.groupSeparator() != u".";
}

} // namespace

char asciiDigit(QChar c)
{
    for (const char16_t zero : {u'0', persianZero, arabicIndicZero}) {
        // Each script's ten digits are contiguous, so the offset from its zero is the value:
        // U+06F5 minus U+06F0 gives '5'.
        if (c.unicode() >= zero && c.unicode() < zero + digitCount) {
            return static_cast<char>('0' + (c.unicode() - zero));
        }
    }
    // This is the null character, not '0', so the digit zero still differs from "no digit" in the
    // caller's test.
    return 0;
}

QString formatArea(double area, const QLocale& locale)
{
    // QString::number ignores the locale, so the one full stop it can write is the decimal mark
    // and the replacement below touches nothing else.
    QString text = QString::number(area, 'f', QLocale::FloatingPointShortest);
    return text.replace(u'.', locale.decimalPoint());
}

std::optional<double> parseArea(QStringView text, const QLocale& locale)
{
    QStringView rest = text.trimmed();
    std::string ascii;
    ascii.reserve(static_cast<std::size_t>(rest.size()));

    // Dropped just once and before the sign: a mark after the sign reaches the digit loop and
    // makes the text unreadable.
    if (rest.startsWith(QChar(leftToRightMark))) {
        rest = rest.mid(1);
    }
    if (rest.startsWith(u'-') || rest.startsWith(QChar(minusSign))) {
        ascii += '-';
        rest = rest.mid(1);
    } else if (rest.startsWith(u'+')) {
        // from_chars takes a leading minus but no plus, so the plus is skipped without being
        // copied.
        rest = rest.mid(1);
    }

    bool seenMark = false;
    bool seenDigit = false;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        if (const char digit = asciiDigit(rest[i]); digit != 0) {
            ascii += digit;
            seenDigit = true;
        } else if (!seenMark && isDecimalMark(rest.mid(i, 1), locale)) {
            ascii += '.';
            seenMark = true;
        } else {
            return std::nullopt;
        }
    }
    // Turns away empty text, a lone sign and a lone mark. One digit on either side of the mark is
    // enough, so ".5" and "5." go on.
    if (!seenDigit) {
        return std::nullopt;
    }

    // from_chars reads the C format whatever the process locale, correctly rounded.
    double value = 0.0;
    const char* first = ascii.data();
    const char* last = std::to_address(ascii.cend());
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    // A value outside the range of double sets error, and end short of last means that part of the
    // text was not consumed.
    if (error != std::errc{} || end != last) {
        return std::nullopt;
    }
    return value;
}

} // namespace ui
