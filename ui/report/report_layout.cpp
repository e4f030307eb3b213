// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_layout.h"

#include <QFontMetricsF>

#include <algorithm>
#include <numeric>

namespace ui {

namespace {

bool holdsPersianLetter(QStringView word)
{
    return std::any_of(word.begin(), word.end(),
                       [](QChar c) { return c.isLetter() && c.script() == QChar::Script_Arabic; });
}

bool holdsDigit(QStringView word)
{
    return std::any_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); });
}

// Whether the blank between two words keeps them on one line: Latin words
// that read as one, a number beside its unit or inside brackets.
bool joined(const QString& before, const QString& after, bool inBrackets)
{
    if (holdsPersianLetter(before) || holdsPersianLetter(after) || before == u"+") {
        return false;
    }
    return inBrackets || holdsDigit(before) || holdsDigit(after);
}

// The pieces of the text that no line breaks within, in order.
QStringList unbrokenPieces(const QString& text)
{
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    QStringList pieces;
    qsizetype open = 0; // brackets opened before the blank
    for (qsizetype at = 0; at < words.size(); ++at) {
        const QString& word = words.at(at);
        if (at > 0 && joined(words.at(at - 1), word, open > 0)) {
            pieces.last() += u' ' + word;
        } else {
            pieces.append(word);
        }
        open = std::max<qsizetype>(0, open + word.count(u'(') - word.count(u')'));
    }
    return pieces;
}

} // namespace

QStringList reportLines(const QString& text, const QFontMetricsF& metrics, double width)
{
    const QString kept = text.trimmed();
    if (kept.isEmpty()) {
        return {};
    }
    if (metrics.horizontalAdvance(kept) <= width) {
        return {kept};
    }
    // Each piece measured once: Persian letters do not join across a blank.
    const double blank = metrics.horizontalAdvance(u' ');
    QStringList lines;
    double filled = 0;
    for (const QString& piece : unbrokenPieces(kept)) {
        const double advance = metrics.horizontalAdvance(piece);
        if (!lines.isEmpty() && filled + blank + advance <= width) {
            lines.last() += u' ' + piece;
            filled += blank + advance;
        } else {
            lines.append(piece);
            filled = advance;
        }
    }
    return lines;
}

double widestUnbroken(const QString& text, const QFontMetricsF& metrics)
{
    double widest = 0;
    for (const QString& piece : unbrokenPieces(text)) {
        widest = std::max(widest, metrics.horizontalAdvance(piece));
    }
    return widest;
}

std::vector<double> columnWidths(const std::vector<double>& shares,
                                 const std::vector<double>& least, double total)
{
    const std::size_t count = shares.size();
    std::vector<double> widths(count);
    const double leastTotal = std::accumulate(least.begin(), least.end(), 0.0);
    if (leastTotal >= total) {
        for (std::size_t column = 0; column < count; ++column) {
            widths[column] = least[column] * total / leastTotal;
        }
        return widths;
    }
    // Columns held at their least; each round holds at least one more, and
    // the others always have room beyond their leasts.
    std::vector<bool> held(count, false);
    for (bool holding = true; holding;) {
        holding = false;
        double room = total;
        double free = 0;
        for (std::size_t column = 0; column < count; ++column) {
            if (held[column]) {
                room -= least[column];
            } else {
                free += shares[column];
            }
        }
        for (std::size_t column = 0; column < count; ++column) {
            widths[column] = held[column] ? least[column] : shares[column] * room / free;
            if (!held[column] && widths[column] < least[column]) {
                held[column] = true;
                holding = true;
            }
        }
    }
    return widths;
}

QColor reportCellColour(const Section& section, int column)
{
    return column == SectionTable::Check ? checkColour(section) : QColor();
}

} // namespace ui
