// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

// Numbers as the user reads and types them in the window, by the regional
// settings of a QLocale but always in Latin digits on output.
namespace ui {

// The ASCII digit a Latin, Persian or Arabic-Indic digit stands for, or 0.
char asciiDigit(QChar c);

// The total in plain decimal notation: Latin digits, the locale's decimal
// mark, only the digits the value needs, no grouping, no exponent
// ("4.522", "0", "241.152"; "4,522" in de_DE).
QString formatArea(double area, const QLocale& locale);

// Reads a typed required area: surrounding blanks, one optional sign (+, - or
// U+2212, optionally after a left-to-right mark), digits in Latin, Persian or
// Arabic-Indic script, and at most one decimal mark: the locale's own, the
// Arabic decimal separator U+066B, or a full stop where the locale does not
// group digits with it. Empty for anything else, including grouping,
// exponents, inf, nan and values beyond the double range.
std::optional<double> parseArea(QStringView text, const QLocale& locale);

} // namespace ui
