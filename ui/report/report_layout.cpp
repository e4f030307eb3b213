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

QStringList wrappedLines(const QString& text, const QFontMetricsF& metrics, double width)
{
    QStringList lines;
    const double blank = metrics.horizontalAdvance(u' ');
    for (const QString& line : reportLines(text, metrics, width)) {
        if (metrics.horizontalAdvance(line) <= width) {
            lines.append(line);
            continue;
        }
        bool fresh = true;
        double filled = 0;
        for (const QString& word : line.split(u' ', Qt::SkipEmptyParts)) {
            const double advance = metrics.horizontalAdvance(word);
            if (!fresh && filled + blank + advance <= width) {
                lines.last() += u' ' + word;
                filled += blank + advance;
            } else {
                lines.append(word);
                filled = advance;
                fresh = false;
            }
        }
    }
    return lines;
}

double widestWord(const QString& text, const QFontMetricsF& metrics)
{
    double widest = 0;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        widest = std::max(widest, metrics.horizontalAdvance(word));
    }
    return widest;
}

namespace {

bool holdsLetterOrDigit(QStringView word)
{
    return std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// How many more of `close` than of `open` the text holds, less when it opens more.
qsizetype unclosed(QStringView text, QChar open, QChar close)
{
    return text.count(close) - text.count(open);
}

// Whether the run's first character is a bracket or quote it does not close.
bool opensOutside(const QString& run)
{
    static const QString opening = QStringLiteral("([«");
    static const QString closing = QStringLiteral(")]»");
    const qsizetype at = opening.indexOf(run.front());
    return at >= 0 && unclosed(run, opening.at(at), closing.at(at)) < 0;
}

// Whether the run's last character closes a clause, or a bracket or quote
// it does not open.
bool closesOutside(const QString& run)
{
    static const QString punctuation = QStringLiteral(".,:;!?،؛");
    static const QString opening = QStringLiteral("([«");
    static const QString closing = QStringLiteral(")]»");
    if (punctuation.contains(run.back())) {
        return true;
    }
    const qsizetype at = closing.indexOf(run.back());
    return at >= 0 && unclosed(run, opening.at(at), closing.at(at)) > 0;
}

} // namespace

QList<DirectionRun> directionRuns(const QString& line)
{
    QList<DirectionRun> runs;
    for (const QString& word : line.split(u' ', Qt::SkipEmptyParts)) {
        const bool rightToLeft = holdsPersianLetter(word)   ? true
                                 : holdsLetterOrDigit(word) ? false
                                 : runs.isEmpty()           ? true
                                                            : runs.last().rightToLeft;
        // A Persian semicolon parts clauses, each of its own direction:
        // "Story1: B1؛ Story2: B2" is two left-to-right runs from the right.
        const bool parted = !rightToLeft && !runs.isEmpty() && runs.last().text.endsWith(u'؛');
        if (!runs.isEmpty() && runs.last().rightToLeft == rightToLeft && !parted) {
            runs.last().text += u' ' + word;
        } else {
            runs.append({word, rightToLeft, !runs.isEmpty()});
        }
    }
    // The left-to-right runs' edges that belong with the Persian around them.
    QList<DirectionRun> drawn;
    for (DirectionRun& run : runs) {
        if (run.rightToLeft) {
            drawn.append(run);
            continue;
        }
        QList<DirectionRun> after;
        while (run.text.size() > 1 && closesOutside(run.text)) {
            after.prepend({run.text.back(), true, false});
            run.text.chop(1);
        }
        while (run.text.size() > 1 && opensOutside(run.text)) {
            drawn.append({run.text.front(), true, run.spaced});
            run.text.remove(0, 1);
            run.spaced = false;
        }
        drawn.append(run);
        drawn.append(after);
    }
    return drawn;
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
