// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/pasted_sections.h"

#include "design/area_number.h"

#include <algorithm>
#include <utility>

namespace ui {

namespace {

// A header's area cell: text, with no digit but those that end a word, as
// in a unit ("cm2").
bool isHeaderCell(QStringView cell)
{
    // A first line with a name but an empty area is a row, not a header.
    if (cell.trimmed().isEmpty()) {
        return false;
    }
    for (qsizetype i = 0; i < cell.size(); ++i) {
        // Only a digit right behind a letter passes. "cm2" is a header's; in "A12" the 2 follows a
        // digit, and "12.5 cm2" starts with one, so both are data.
        if (asciiDigit(cell[i]) != 0 && (i == 0 || !cell[i - 1].isLetter())) {
            return false;
        }
    }
    return true;
}

QString cellAt(const QStringList& cells, int column)
{
    // Lines may be shorter than the widest one, and a column of -1 means none: both give an empty
    // cell here, where a plain at() would be out of range.
    return column >= 0 && column < cells.size() ? cells.at(column) : QString();
}

PastedSection sectionOf(const QStringList& cells, std::optional<PasteColumns> columns)
{
    if (columns) {
        return {cellAt(cells, columns->name), cellAt(cells, columns->area),
                cellAt(cells, columns->width), cellAt(cells, columns->height)};
    }
    if (cells.size() == 1) {
        return {{}, cells.front(), {}, {}};
    }
    // at(1) is in range because a line that is not blank has a cell and the line of one cell has
    // returned above. Cells past the second are dropped.
    return {cells.at(0), cells.at(1), {}, {}};
}

// The words of a header cell, in lower case.
QStringList wordsOf(const QString& cell)
{
    QStringList words;
    QString word;
    const QString lower = cell.toLower();
    for (const QChar c : lower) {
        // The square sign belongs to its word: "Area (cm²)" gives "area" and "cm²".
        if (c.isLetterOrNumber() || c == u'\u00B2') {
            word += c;
        } else if (!word.isEmpty()) {
            words.append(std::exchange(word, {}));
        }
    }
    // The last word has no separator behind it to close it in the loop.
    if (!word.isEmpty()) {
        words.append(word);
    }
    return words;
}

bool names(const QString& cell, std::initializer_list<QStringView> meanings)
{
    // Whole words are compared, so that "b" and "h" are not found inside "beam" or "height". The
    // meanings must be in lower case, as wordsOf gives the words.
    const QStringList words = wordsOf(cell);
    return std::any_of(words.begin(), words.end(), [&](const QString& word) {
        return std::find(meanings.begin(), meanings.end(), word) != meanings.end();
    });
}

// The line count proposeColumns asks for when it tells numbers from words; the paste's width still
// comes from the whole text.
constexpr qsizetype sampleLines = 20;

// A line of blanks and empty cells only.
bool isBlank(const QStringList& cells)
{
    return std::all_of(cells.begin(), cells.end(),
                       [](const QString& cell) { return cell.trimmed().isEmpty(); });
}

// Reads pasted text line by line, cells parted by tabs, lines ending in LF
// or CR LF. A cell that a spreadsheet quoted because it holds a line break,
// a tab or a quote ("B1<LF>(roof)") stays one cell: its doubled quotes are
// one quote, and its line breaks blanks, as a spreadsheet flattens them in
// a copied range. A quote that does not close such a cell is text.
class PastedReader {
public:
    explicit PastedReader(QStringView text) : m_text(text) {}

    [[nodiscard]] bool atEnd() const { return m_at >= m_text.size(); }

    // Each round reads one cell, then steps over the separator behind it: a tab leads to another
    // cell, a line feed or the text's end closes the line. "A", a tab and a line feed give two
    // cells, the second empty.
    QStringList nextLine()
    {
        QStringList cells;
        while (true) {
            if (!readQuoted(cells)) {
                qsizetype end = m_at;
                while (end < m_text.size() && m_text[end] != u'\t' && m_text[end] != u'\n') {
                    ++end;
                }
                QStringView cell = m_text.sliced(m_at, end - m_at);
                // Only a CR right before the LF belongs to the line's end; any other stays in the
                // cell.
                if (end < m_text.size() && m_text[end] == u'\n' && cell.endsWith(u'\r')) {
                    cell.chop(1);
                }
                cells.append(cell.toString());
                m_at = end;
            }
            // atEnd() is tested first because m_text[m_at] may not be read at the end. The
            // increment consumes the separator, so that the next read starts behind it.
            if (atEnd() || m_text[m_at++] == u'\n') {
                return cells;
            }
        }
    }

private:
    // Reads a quoted cell at the reader's place, if one stands there whole.
    bool readQuoted(QStringList& cells)
    {
        // m_at and cells change only on success, so that after false nextLine reads the same
        // characters again as plain text.
        if (atEnd() || m_text[m_at] != u'"') {
            return false;
        }
        QString cell;
        for (qsizetype at = m_at + 1; at < m_text.size(); ++at) {
            const QChar c = m_text[at];
            // The CR of a CR LF is skipped, so that the pair gives one blank and not two.
            if (c == u'\r' && at + 1 < m_text.size() && m_text[at + 1] == u'\n') {
                continue;
            }
            if (c != u'"') {
                cell += c == u'\n' || c == u'\r' || c == u'\t' ? QChar(u' ') : c;
                continue;
            }
            if (at + 1 < m_text.size() && m_text[at + 1] == u'"') {
                cell += c;
                ++at;
                continue;
            }
            // The closing quote ends the cell, or the quote was text.
            qsizetype next = at + 1;
            // Stops on the LF of a CR LF, since nextLine expects m_at to stand on the separator.
            if (next + 1 < m_text.size() && m_text[next] == u'\r' && m_text[next + 1] == u'\n') {
                ++next;
            }
            // Something else follows the quote, as in "B1" roof: the whole cell is then plain
            // text, its quotes included.
            if (next < m_text.size() && m_text[next] != u'\t' && m_text[next] != u'\n') {
                return false;
            }
            cells.append(cell);
            m_at = next;
            return true;
        }
        return false;
    }

    // A view and no copy: the text must outlive the reader.
    QStringView m_text;
    qsizetype m_at = 0;
};

} // namespace

std::vector<QStringList> pastedLines(QStringView text, qsizetype count)
{
    std::vector<QStringList> lines;
    // The number of lines up to the last filled one. Blank lines before it stay as empty lists,
    // and the resize drops those after it: "A", blank, "B", blank takes it to 1, then 3, and three
    // lines are returned.
    std::size_t filled = 0;
    PastedReader reader(text);
    while (!reader.atEnd() && (count < 0 || static_cast<qsizetype>(filled) < count)) {
        QStringList cells = reader.nextLine();
        if (isBlank(cells)) {
            cells.clear();
        } else {
            filled = lines.size() + 1;
        }
        lines.push_back(std::move(cells));
    }
    lines.resize(filled);
    return lines;
}

qsizetype pastedWidth(QStringView text)
{
    qsizetype width = 0;
    PastedReader reader(text);
    while (!reader.atEnd()) {
        const QStringList cells = reader.nextLine();
        // A line of nothing but tabs does not widen the paste.
        if (!isBlank(cells)) {
            width = std::max(width, cells.size());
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
    std::optional<int> beamHeight;
    std::size_t first = 0;
    if (!lines.empty()) {
        const QStringList& header = lines.front();
        for (int column = 0; column < header.size(); ++column) {
            const QString& cell = header.at(column);
            // A header cell gets one meaning, the first in this order that is still free. "Section
            // area" is the area, though "section" would also make it a name.
            if (!area && names(cell, {u"as", u"area", u"cm2", u"cm\u00B2", u"سطح"})) {
                area = column;
            } else if (!beamWidth && names(cell, {u"b", u"width", u"عرض"})) {
                beamWidth = column;
            } else if (!beamHeight && names(cell, {u"h", u"height", u"ارتفاع"})) {
                beamHeight = column;
            } else if (!name && names(cell, {u"name", u"label", u"id", u"beam", u"section", u"نام",
                                             u"تیر", u"تير", u"مقطع"})) {
                name = column;
            }
        }
        // A header that named something is kept out of the count below; otherwise the first line
        // is counted as data.
        first = name || area || beamWidth || beamHeight ? 1 : 0;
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
        // Widths and heights are numbers too, and would be taken for the area.
        if (column == beamWidth || column == beamHeight) {
            continue;
        }
        // A column needs a clear majority: with as many numbers as words it is neither area nor
        // name.
        if (!area && numbers > words && column != name) {
            area = column;
        } else if (!name && words > numbers && column != area) {
            name = column;
        }
    }
    // The area has no "none", so that a column is given even when no numbers were found: 0, or 1
    // when the name is in 0.
    const int areaColumn = area.value_or(name == 0 ? 1 : 0);
    return {name.value_or(-1), areaColumn, beamWidth.value_or(-1), beamHeight.value_or(-1)};
}

bool pastedLinesPast(QStringView text, qsizetype count)
{
    qsizetype read = 0;
    PastedReader reader(text);
    while (!reader.atEnd()) {
        ++read;
        // Blank lines are counted, but only a filled line past the count answers. With a count of
        // 2, "A", "B", blank is false and "A", "B", blank, "C" is true.
        if (!isBlank(reader.nextLine()) && read > count) {
            return true;
        }
    }
    return false;
}

PastedText parsePastedSections(QStringView text, std::optional<PasteColumns> columns,
                               qsizetype largestRows)
{
    PastedText pasted;
    // Blank lines become empty rows once a filled line follows them.
    qsizetype blanks = 0;
    PastedReader reader(text);
    while (!reader.atEnd()) {
        const QStringList cells = reader.nextLine();
        if (isBlank(cells)) {
            ++blanks;
            continue;
        }
        PastedSection section = sectionOf(cells, columns);
        // Only the very first line can be the header; after a blank line, a row or a header
        // already taken, the same text is a row.
        if (pasted.sections.empty() && blanks == 0 && !pasted.header &&
            isHeaderCell(section.area)) {
            pasted.header = true;
            continue;
        }
        const auto rows = static_cast<qsizetype>(pasted.sections.size()) + blanks;
        // `rows` is the count before this line, waiting blanks included. With a largest of 5,
        // three sections and one blank make 4, and this line is the fifth row; with two blanks it
        // is refused.
        if (rows >= largestRows) {
            return {{}, pasted.header, true};
        }
        // The waiting blank lines become empty sections here, ahead of this line's own.
        pasted.sections.resize(static_cast<std::size_t>(rows));
        blanks = 0;
        pasted.sections.push_back(std::move(section));
    }
    return pasted;
}

} // namespace ui
