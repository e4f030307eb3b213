// SPDX-License-Identifier: GPL-3.0-or-later
#include "pasted_sections.h"

#include "area_number.h"

#include <algorithm>
#include <utility>

namespace ui {

namespace {

// A header's area cell: text, with no digit but those that end a word, as
// in a unit ("cm2").
bool isHeaderCell(QStringView cell)
{
    // A blank area cell does not make a header, so a first line with a name and no area stays a
    // section.
    if (cell.trimmed().isEmpty()) {
        return false;
    }
    for (qsizetype i = 0; i < cell.size(); ++i) {
        // A digit right after a letter is let through, so "cm2" still counts as text; "12.5" fails
        // at its first digit, and "As 4" fails because a blank stands before the 4.
        if (asciiDigit(cell[i]) != 0 && (i == 0 || !cell[i - 1].isLetter())) {
            return false;
        }
    }
    return true;
}

QString cellAt(const QStringList& cells, int column)
{
    // A column of -1 stands for one that is absent, and a line may have fewer cells than its
    // neighbours; both give an empty string.
    return column >= 0 && column < cells.size() ? cells.at(column) : QString();
}

PastedSection sectionOf(const QStringList& cells, std::optional<PasteColumns> columns)
{
    if (columns) {
        return {cellAt(cells, columns->name), cellAt(cells, columns->area),
                cellAt(cells, columns->width)};
    }
    // Without chosen columns a lone cell is the area, while from two cells on the first is the
    // name and the second the area. The list must not be empty here: the caller handles blank
    // lines first.
    if (cells.size() == 1) {
        return {{}, cells.front(), {}};
    }
    return {cells.at(0), cells.at(1), {}};
}

// The words of a header cell, in lower case.
QStringList wordsOf(const QString& cell)
{
    QStringList words;
    QString word;
    const QString lower = cell.toLower();
    for (const QChar c : lower) {
        // Other characters end a word, so "As (cm2)" gives "as" and "cm2".
        if (c.isLetterOrNumber() || c == u'\u00B2') {
            word += c;
        } else if (!word.isEmpty()) {
            words.append(std::exchange(word, {}));
        }
    }
    // The last word has no separator after it to push it out of the loop.
    if (!word.isEmpty()) {
        words.append(word);
    }
    return words;
}

bool names(const QString& cell, std::initializer_list<QStringView> meanings)
{
    const QStringList words = wordsOf(cell);
    // Whole words are compared, so "b" is found in "b (mm)" but not in "beam".
    return std::any_of(words.begin(), words.end(), [&](const QString& word) {
        return std::find(meanings.begin(), meanings.end(), word) != meanings.end();
    });
}

constexpr qsizetype sampleLines = 20;

} // namespace

std::vector<QStringList> pastedLines(QStringView text, qsizetype count)
{
    std::vector<QStringList> lines;
    std::size_t filled = 0;
    for (QStringView line : text.tokenize(u'\n')) {
        // The limit is held against the position of the last filled line, and a negative count
        // means no limit. A gap may carry the result past it: with a count of 2, the lines "a",
        // blank, "b" give all three.
        if (count >= 0 && static_cast<qsizetype>(filled) >= count) {
            break;
        }
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        QStringList cells;
        // A line of blanks or tabs is kept as an empty list, so the lines after it keep their
        // positions.
        if (!line.trimmed().isEmpty()) {
            for (const QStringView cell : line.tokenize(u'\t')) {
                cells.append(cell.toString());
            }
            filled = lines.size() + 1;
        }
        lines.push_back(std::move(cells));
    }
    // Cuts the blank lines after the last filled one; those in between stay.
    lines.resize(filled);
    return lines;
}

qsizetype pastedWidth(QStringView text)
{
    qsizetype width = 0;
    for (QStringView line : text.tokenize(u'\n')) {
        if (!line.trimmed().isEmpty()) {
            width = std::max(width, line.count(u'\t') + 1);
        }
    }
    return width;
}

PasteColumns proposeColumns(QStringView text, const QLocale& locale)
{
    const std::vector<QStringList> lines = pastedLines(text, sampleLines);
    const int width = static_cast<int>(pastedWidth(text));
    std::optional<int> name;
    std::optional<int> area;
    std::optional<int> beamWidth;
    std::size_t first = 0;
    if (!lines.empty()) {
        const QStringList& header = lines.front();
        // The tests run area, width, name, and the first matching column wins a role. "Beam width"
        // therefore becomes the width, though "beam" is also a word for the name.
        for (int column = 0; column < header.size(); ++column) {
            const QString& cell = header.at(column);
            if (!area && names(cell, {u"as", u"area", u"cm2", u"cm\u00B2", u"سطح"})) {
                area = column;
            } else if (!beamWidth && names(cell, {u"b", u"width", u"عرض"})) {
                beamWidth = column;
            } else if (!name && names(cell, {u"name", u"label", u"id", u"beam", u"section", u"نام",
                                             u"تیر", u"تير", u"مقطع"})) {
                name = column;
            }
        }
        // One recognised word is enough to take the first line as a header and keep it out of the
        // counting below.
        first = name || area || beamWidth ? 1 : 0;
    }
    for (int column = 0; column < width && (!name || !area); ++column) {
        int numbers = 0;
        int words = 0;
        for (std::size_t line = first; line < lines.size(); ++line) {
            const QString cell = cellAt(lines.at(line), column);
            if (cell.trimmed().isEmpty()) {
                continue;
            }
            (parseArea(cell, locale) ? numbers : words) += 1;
        }
        // An empty optional equals no column, so nothing is skipped here unless a header named the
        // width.
        if (column == beamWidth) {
            continue;
        }
        // A tie between numbers and words settles nothing. Without a header, "B1" over "B2" makes
        // column 0 the name, and "12" over "15" beside them makes column 1 the area.
        if (!area && numbers > words && column != name) {
            area = column;
        } else if (!name && words > numbers && column != area) {
            name = column;
        }
    }
    // With no area found, the column beside a name in column 0 is taken, otherwise column 0. Name
    // and width may be -1, which cellAt reads as empty.
    const int areaColumn = area.value_or(name == 0 ? 1 : 0);
    return {name.value_or(-1), areaColumn, beamWidth.value_or(-1)};
}

PastedText parsePastedSections(QStringView text, std::optional<PasteColumns> columns)
{
    PastedText pasted;
    const std::vector<QStringList> lines = pastedLines(text);
    pasted.sections.reserve(lines.size());
    for (const QStringList& cells : lines) {
        // A blank line between filled ones becomes an empty section, which keeps the rows below it
        // in step with the spreadsheet.
        if (cells.isEmpty()) {
            pasted.sections.emplace_back();
            continue;
        }
        PastedSection section = sectionOf(cells, columns);
        // Just one header is dropped, and only before the first section: a second line of text, or
        // one after a leading blank line, is kept as a section.
        if (pasted.sections.empty() && !pasted.header && isHeaderCell(section.area)) {
            pasted.header = true;
            continue;
        }
        pasted.sections.push_back(std::move(section));
    }
    return pasted;
}

} // namespace ui
