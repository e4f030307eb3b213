// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_table.h"

#include "report/document_text.h"
#include "report/report_layout.h"
#include "report/report_texts.h"
#include "sections/section_table.h"

#include <QPdfWriter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {

namespace {

// Lays out a report's parts as tables and draws them into a PDF in two passes. The first measures:
// write has placeColumns set the widths, layOutHeader and layOutRow break the texts and add up
// heights, and paginate deals the rows out to panels and pages in m_pages. The second walks
// m_pages and draws through drawPanel, drawRow and drawLines, with the count of pages now known
// for the footers. Both passes take shaped text from the store behind laid, so a text is drawn
// with the glyphs it was measured by. Columns and panels run from right to left.
constexpr double paddingMm = 0.7;
constexpr double panelGapMm = 4.0;
constexpr double headingPoints = 11.0;
// Between a picture and its cell's edges.
constexpr double pictureMarginMm = 0.25;
// A header is two lines at most: its column is widened by steps till it is.
constexpr qsizetype headerLines = 2;
constexpr double headerStepMm = 0.5;
// The most a column that wraps asks of the page's width.
constexpr double widestWrappingMm = 45.0;
// Wider than any line of a report, so that a text is laid out on one line.
constexpr double unbounded = 1e7;

// The cell with the most lines sets the count; with no cells, or only empty ones, it is 0 and the
// row keeps just its padding.
std::size_t lineCount(const std::vector<QStringList>& lines)
{
    qsizetype most = 0;
    for (const QStringList& cell : lines) {
        most = std::max(most, cell.size());
    }
    return static_cast<std::size_t>(most);
}

} // namespace

// The writer must already have its resolution and page, because the frame and both metrics measure
// against it here. The painter is begun later, in write.
ReportTables::ReportTables(QPdfWriter& writer)
    : m_writer(writer), m_frame(writer, m_painter), m_headingFont(reportFace(headingPoints, true)),
      m_metrics(m_font, &writer), m_boldMetrics(m_bold, &writer), m_padding(reportDots(paddingMm)),
      m_gap(reportDots(panelGapMm))
{
}

double ReportTables::rowHeight(int lines) const
{
    return lines * m_frame.lineHeight() + 2 * m_padding;
}

// Half a line of space follows the heading. paginate reserves this height and write moves down by
// it, so both must use this one method.
double ReportTables::headingHeight() const
{
    return QFontMetricsF(m_headingFont, &m_writer).height() + m_frame.lineHeight() / 2;
}

// The reference points into a hash that a later call may add to and rearrange, so use it before
// calling laid again.
const ReportTables::Laid& ReportTables::laid(const QString& text, bool bold, bool rightToLeft)
{
    // Four stores, since weight and direction change the glyphs: plain left-to-right is 0, plain
    // right-to-left 1, bold left-to-right 2, bold right-to-left 3.
    QHash<QString, Laid>& known = m_laid.at((bold ? 2 : 0) + (rightToLeft ? 1 : 0));
    const auto found = known.constFind(text);
    if (found != known.cend()) {
        return *found;
    }
    // What is shaped is the converted text, while the store's key stays the text as given.
    const QString written = documentText(text);
    const QList<DirectionRun> runs =
        rightToLeft ? directionRuns(written) : QList<DirectionRun>{{written, false, false}};
    std::vector<std::pair<double, QList<QGlyphRun>>> shaped;
    double width = 0;
    for (const DirectionRun& run : runs) {
        shaped.push_back(shape(run.text, bold, run.rightToLeft));
        width += shaped.back().first + (run.spaced ? blankWidth(bold) : 0.0);
    }
    // From the right, each run after the blank before it.
    Laid laid{width, {}};
    // `right` starts at the full width and moves left. Runs 30 and 20 wide with a blank of 5
    // before the second make 55: the first is shifted by 25 and fills 25 to 55, the second is
    // shifted by 0 and fills 0 to 20.
    double right = width;
    for (std::size_t at = 0; at < shaped.size(); ++at) {
        if (runs.at(static_cast<qsizetype>(at)).spaced) {
            right -= blankWidth(bold);
        }
        right -= shaped[at].first;
        // A copy, as its positions are rewritten; shape places each run from x 0, so adding
        // `right` puts it in its place on the line.
        for (QGlyphRun glyphs : shaped[at].second) {
            QList<QPointF> positions = glyphs.positions();
            for (QPointF& position : positions) {
                position.rx() += right;
            }
            glyphs.setPositions(positions);
            laid.glyphs.append(glyphs);
        }
    }
    return *known.insert(text, laid);
}

std::pair<double, QList<QGlyphRun>> ReportTables::shape(const QString& text, bool bold,
                                                        bool rightToLeft) const
{
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop);
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    QTextLayout layout(text, bold ? m_bold : m_font, &m_writer);
    layout.setTextOption(option);
    layout.beginLayout();
    // One line takes the whole text, because wrapping is off and the width exceeds any text's.
    QTextLine line = layout.createLine();
    line.setLineWidth(unbounded);
    const double width = line.naturalTextWidth();
    // At its own width, wherever its direction would align it.
    line.setLineWidth(width);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    // The glyphs' heights are counted from the line's top at y 0, so drawLines can pass the top of
    // a line rather than its baseline.
    return {width, layout.glyphRuns()};
}

double ReportTables::blankWidth(bool bold) const
{
    return (bold ? m_boldMetrics : m_metrics).horizontalAdvance(u' ');
}

// Finds for each column the width it would like and the least it can do with, then how many panels
// fit side by side, then the final widths within one panel.
ReportTables::Columns ReportTables::placeColumns(const ReportPart& part)
{
    const std::size_t count = part.columns.size();
    std::vector<double> preferred(count, 0.0);
    std::vector<double> least(count, 0.0);
    for (std::size_t column = 0; column < count; ++column) {
        // A header sets the first least width, so a column with no rows still fits its header.
        least[column] = headerWidth(part.columns[column].header) + 2 * m_padding;
    }
    for (const ReportRow& row : part.rows) {
        // A group's heading lies across the panel and asks nothing of a single column.
        if (row.look == RowLook::Group) {
            continue;
        }
        const bool bold = row.look == RowLook::Total;
        // A row may have fewer cells than the part has columns; cells beyond the columns are
        // passed over.
        for (std::size_t column = 0; column < count && column < row.cells.size(); ++column) {
            const ReportColumn& kind = part.columns[column];
            for (const QString& line : row.cells[column]) {
                const double width = laid(line, bold, kind.rightToLeft).width + 2 * m_padding;
                preferred[column] = std::max(preferred[column], width);
                // A wrapping column can shrink to its widest word, another must hold the whole
                // line.
                const double whole =
                    kind.wraps ? widestWord(line, bold ? m_boldMetrics : m_metrics) + 2 * m_padding
                               : width;
                least[column] = std::max(least[column], whole);
            }
        }
        // A picture is not scaled to its cell, so its width counts as a least as well as a wish.
        if (const std::optional<std::size_t>& column = row.pictureColumn) {
            const double width = row.picture.size.width() + 2 * m_padding;
            const std::size_t at = *column;
            preferred.at(at) = std::max(preferred.at(at), width);
            least.at(at) = std::max(least.at(at), width);
        }
    }
    double total = 0;
    for (std::size_t column = 0; column < count; ++column) {
        // A long text wraps rather than take the room of all the others.
        if (part.columns[column].wraps) {
            preferred[column] = std::min(preferred[column], reportDots(widestWrappingMm));
        }
        // Done after the cap above, so a wrapping column whose header or longest word needs more
        // than the cap still gets it.
        preferred[column] = std::max(preferred[column], least[column]);
        total += preferred[column];
    }
    const double page = m_frame.page().width();
    Columns columns;
    // n panels need n * total + (n - 1) * gap, which fits while n is at most (page + gap) / (total
    // + gap). With a page of 1000, a gap of 50 and a total of 300 that is 1050 / 350 = 3. The
    // inner max keeps the upper bound from falling below 1, which std::clamp requires.
    columns.panels = std::clamp(static_cast<int>(std::floor((page + m_gap) / (total + m_gap))), 1,
                                std::max(part.panels, 1));
    // The panels fill the page: two of them on 1000 with a gap of 50 are 475 each, whatever the
    // columns asked.
    columns.panelWidth = (page - (columns.panels - 1) * m_gap) / columns.panels;
    columns.widths =
        columnWidths(shares(part, preferred, columns.panelWidth), least, columns.panelWidth);
    return columns;
}

double ReportTables::headerWidth(const QString& header) const
{
    const double step = reportDots(headerStepMm);
    // Starting from the widest piece that may not be broken, no piece is cut. The loop ends
    // because a width that holds the whole header gives one line. An empty header gives 0.
    double width = widestUnbroken(header, m_boldMetrics);
    while (reportLines(header, m_boldMetrics, width).size() > headerLines) {
        width += step;
    }
    return width;
}

// Turns the wished widths into fractions of the panel, as columnWidths expects; it is columnWidths
// that then enforces the leasts.
std::vector<double> ReportTables::shares(const ReportPart& part,
                                         const std::vector<double>& preferred, double width)
{
    const std::size_t count = preferred.size();
    double fixed = 0;
    std::vector<std::size_t> wrapping;
    for (std::size_t column = 0; column < count; ++column) {
        if (part.columns[column].wraps) {
            wrapping.push_back(column);
        } else {
            fixed += preferred[column];
        }
    }
    std::vector<double> widths = preferred;
    double left = width - fixed;
    // What the others leave goes to the columns that wrap, alike, but none
    // more than it asks; when none wraps, or nothing is left, each column
    // has its share of the whole.
    if (!wrapping.empty() && left > 0) {
        // Smallest wish first, so that what a modest column does not use passes on to the larger
        // ones.
        std::sort(wrapping.begin(), wrapping.end(), [&preferred](std::size_t a, std::size_t b) {
            return preferred[a] < preferred[b];
        });
        for (std::size_t at = 0; at < wrapping.size(); ++at) {
            const std::size_t column = wrapping[at];
            // With 300 left and wishes of 50, 200 and 400, the first gets 50 of its fair 100, the
            // second 125 of the 250 remaining, and the last the other 125.
            const double fair = left / static_cast<double>(wrapping.size() - at);
            // The last one takes all that remains, so the widths add up to the panel and the
            // division below does not shift the columns that do not wrap.
            widths[column] = at + 1 < wrapping.size() ? std::min(preferred[column], fair) : left;
            left -= widths[column];
        }
    }
    double total = 0;
    for (const double column : widths) {
        total += column;
    }
    // With no wrapping columns, spare room is spread in proportion: wishes of 100 and 300 become
    // 0.25 and 0.75.
    for (double& column : widths) {
        column /= total;
    }
    return widths;
}

// Breaks a row's texts to the final widths and works out its height, which paginate needs before
// anything is drawn.
ReportTables::RowLayout ReportTables::layOutRow(const ReportPart& part, const ReportRow& row,
                                                const Columns& columns)
{
    RowLayout layout;
    const bool bold = row.look != RowLook::Plain;
    const QFontMetricsF& metrics = bold ? m_boldMetrics : m_metrics;
    const double across = columns.panelWidth - 2 * m_padding;
    // Only a wrapping column's lines are broken, and only when the shaped width is too great;
    // other lines are kept as given.
    const auto fitted = [&](const QStringList& lines, double width, const ReportColumn& kind) {
        QStringList kept;
        for (const QString& line : lines) {
            if (kind.wraps && laid(line, bold, kind.rightToLeft).width > width) {
                kept += wrappedLines(line, metrics, width);
            } else {
                kept.append(line);
            }
        }
        // A maxLines of 0 sets no limit.
        if (kind.maxLines > 0 && kept.size() > kind.maxLines) {
            if (kind.overflows) {
                // The note carries the cell's full text, so it is built from `lines` and not from
                // the list about to be cut.
                layout.note = wrappedLines(lines.join(u' '), metrics, across);
            }
            // With a limit of 2 and five lines, the first two stay and the second gets the mark.
            kept.resize(kind.maxLines);
            kept.last() += texts::cutShort;
        }
        return kept;
    };
    if (row.look == RowLook::Group) {
        // A group row must have a first cell, which is treated as one wrapping column of the
        // panel's width.
        layout.lines.push_back(fitted(row.cells.at(0), across, {{}, true, true}));
    } else {
        for (std::size_t column = 0; column < part.columns.size(); ++column) {
            // A missing cell becomes an empty list, keeping `lines` in step with the columns, as
            // drawRow looks them up by column.
            layout.lines.push_back(column < row.cells.size()
                                       ? fitted(row.cells[column],
                                                columns.widths[column] - 2 * m_padding,
                                                part.columns[column])
                                       : QStringList());
        }
    }
    layout.cells =
        static_cast<double>(lineCount(layout.lines)) * m_frame.lineHeight() + 2 * m_padding;
    if (row.pictureColumn) {
        // A picture taller than the text stretches the row; the text is then centred in the taller
        // cell.
        layout.cells =
            std::max(layout.cells, row.picture.size.height() + 2 * reportDots(pictureMarginMm));
    }
    layout.height = layout.cells;
    if (!layout.note.isEmpty()) {
        // `cells` stays the height without the note. With lines of 40 and padding of 8, two lines
        // make 96 and a note of one line adds 48, so `height` is 144.
        layout.height += static_cast<double>(layout.note.size()) * m_frame.lineHeight() + m_padding;
    }
    return layout;
}

ReportTables::RowLayout ReportTables::layOutHeader(const ReportPart& part,
                                                   const Columns& columns) const
{
    RowLayout layout;
    for (std::size_t column = 0; column < part.columns.size(); ++column) {
        // Broken at the final width, which can be below the header's least when the panel is too
        // narrow for all the leasts; the height therefore follows the lines actually found.
        layout.lines.push_back(reportLines(part.columns[column].header, m_boldMetrics,
                                           columns.widths[column] - 2 * m_padding));
    }
    layout.height = rowHeight(static_cast<int>(lineCount(layout.lines)));
    layout.cells = layout.height;
    return layout;
}

// Fills a panel downwards, then the next panel on the page, then a new page. It stores only ranges
// of rows, and the heights it adds up must match what drawPanel draws.
void ReportTables::paginate(std::size_t part, const std::vector<ReportRow>& looks,
                            const std::vector<RowLayout>& rows, double headerHeight, int panels)
{
    const double body = m_frame.bodyHeight();
    // Only the report's first page carries the report's heading, and an empty m_pages tells that
    // this is it. The part's own heading is on the part's first page.
    double start = (m_pages.empty() ? m_firstTop : 0) + headingHeight();
    Page page{part, {}};
    Panel panel;
    double top = start + headerHeight;
    std::optional<std::size_t> group;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const bool heading = looks[row].look == RowLook::Group;
        // A group's heading stays with its first row.
        const double needed =
            rows[row].height + (heading && row + 1 < rows.size() ? rows[row + 1].height : 0.0);
        // A row taller than the space is still placed in a panel that has no rows; moving it on
        // would leave an empty panel behind.
        if (top + needed > body && panel.end > panel.first) {
            page.panels.push_back(panel);
            if (static_cast<int>(page.panels.size()) == panels) {
                m_pages.push_back(page);
                page = {part, {}};
                // Further pages of the part have no heading above the panels, while panels on the
                // same page share the same start.
                start = 0;
            }
            // A panel that begins inside a group repeats the group's heading, unless its first row
            // is a heading itself. `group` is updated only after this, so here it still names the
            // group being continued.
            panel = {row, row, heading ? std::nullopt : group};
            // The repeated header and group heading use up height too, so they are counted before
            // the row.
            top = start + headerHeight + (panel.group ? rows[*panel.group].height : 0.0);
        }
        if (heading) {
            group = row;
        }
        panel.end = row + 1;
        top += rows[row].height;
    }
    // Pushed without a test for rows, so a part with none still gets a page with its heading and
    // header.
    page.panels.push_back(panel);
    m_pages.push_back(page);
}

ExportResult ReportTables::write(const QString& title, const ReportHeading& heading,
                                 const std::vector<ReportPart>& parts,
                                 const ExportProgress& progress)
{
    // paginate tells the first page by m_pages being empty, so pages of an earlier call must go.
    m_pages.clear();
    m_painter.begin(&m_writer);
    // This must equal where drawing really starts on page one: drawHeading with no extra lines,
    // plus one line of space.
    m_firstTop = m_frame.headingHeight(0) + m_frame.lineHeight();
    std::size_t rows = 0;
    for (const ReportPart& part : parts) {
        rows += part.rows.size();
    }
    // Each row counts once when laid out and once when drawn, so 40 rows make 80 steps.
    const int total = static_cast<int>(2 * rows);
    int done = 0;
    std::vector<Columns> columns;
    std::vector<RowLayout> headers;
    std::vector<std::vector<RowLayout>> layouts(parts.size());
    for (std::size_t part = 0; part < parts.size(); ++part) {
        columns.push_back(placeColumns(parts[part]));
        headers.push_back(layOutHeader(parts[part], columns.back()));
        for (const ReportRow& row : parts[part].rows) {
            if (!goesOn(progress, done++, total)) {
                return {true, {}};
            }
            layouts[part].push_back(layOutRow(parts[part], row, columns.back()));
        }
        // Parts are paginated in order, each closing its last page, so a part starts on a page of
        // its own.
        paginate(part, parts[part].rows, layouts[part], headers.back().height,
                 columns.back().panels);
    }

    const int pages = static_cast<int>(m_pages.size());
    // No part has this index, so the first page drawn counts as opening its part.
    std::size_t opened = parts.size(); // the part whose first page was drawn last
    for (int at = 0; at < pages; ++at) {
        // The writer has its first page as soon as the painter begins; asking for one here would
        // leave it blank.
        if (at > 0) {
            m_writer.newPage();
        }
        const Page& page = m_pages.at(static_cast<std::size_t>(at));
        const ReportPart& part = parts.at(page.part);
        double top = at == 0 ? m_frame.drawHeading(title, heading, {}) + m_frame.lineHeight() : 0;
        // Drawn on the part's first page only, as paginate reserved room for it there alone.
        if (page.part != opened) {
            opened = page.part;
            m_painter.setFont(m_headingFont);
            m_painter.drawText(QRectF(0, top, m_frame.page().width(), headingHeight()),
                               documentText(part.heading), fromRight());
            top += headingHeight();
        }
        const Columns& placed = columns.at(page.part);
        for (std::size_t panel = 0; panel < page.panels.size(); ++panel) {
            // The first panel lies at the right edge and each next one further left: on 1000 with
            // panels of 475 and a gap of 50, the right edges are 1000 and 475.
            const double right =
                m_frame.page().width() - static_cast<double>(panel) * (placed.panelWidth + m_gap);
            const Panel& rowsOf = page.panels[panel];
            // Progress is told for the panel's rows before they are drawn. A repeated group
            // heading is not counted, so the steps still end at the total.
            for (std::size_t row = rowsOf.first; row < rowsOf.end; ++row) {
                if (!goesOn(progress, done++, total)) {
                    return {true, {}};
                }
            }
            drawPanel(part, rowsOf, layouts.at(page.part), headers.at(page.part), placed, right,
                      top);
        }
        m_frame.drawFooter(at + 1, pages);
    }
    m_painter.end();
    return {};
}

// Draws the header, the repeated group heading if there is one, then the rows, each starting where
// drawRow says the one before ended.
void ReportTables::drawPanel(const ReportPart& part, const Panel& panel,
                             const std::vector<RowLayout>& rows, const RowLayout& header,
                             const Columns& columns, double right, double top)
{
    // The columns' lines run down each stretch of rows between group headings.
    double stretch = top;
    const auto drawColumnLines = [&](double to) {
        m_painter.setPen(reportGridPen());
        double edge = right;
        m_painter.drawLine(QLineF(edge, stretch, edge, to));
        // One line at the right edge, then one at the left of each column.
        for (const double width : columns.widths) {
            edge -= width;
            m_painter.drawLine(QLineF(edge, stretch, edge, to));
        }
    };
    top = drawRow(part, nullptr, header, columns, right, top);
    // A group heading, and a row's note, lie across the columns.
    const auto draw = [&](std::size_t row) {
        const ReportRow& drawn = part.rows.at(row);
        const RowLayout& layout = rows.at(row);
        if (drawn.look == RowLook::Group) {
            // The lines stop at the heading's top and start again below it, leaving its text
            // uncrossed.
            drawColumnLines(top);
            top = drawRow(part, &drawn, layout, columns, right, top);
            stretch = top;
        } else if (!layout.note.isEmpty()) {
            // The lines reach only to the end of the cells, so the note beneath is not crossed.
            drawColumnLines(top + layout.cells);
            top = drawRow(part, &drawn, layout, columns, right, top);
            stretch = top;
        } else {
            top = drawRow(part, &drawn, layout, columns, right, top);
        }
    };
    if (panel.group) {
        draw(*panel.group);
    }
    for (std::size_t row = panel.first; row < panel.end; ++row) {
        draw(row);
    }
    drawColumnLines(top);
}

// A null `row` means the header. The result is the row's bottom edge, which is the top of the next
// row.
double ReportTables::drawRow(const ReportPart& part, const ReportRow* row, const RowLayout& layout,
                             const Columns& columns, double right, double top)
{
    const double height = layout.height;
    const double left = right - columns.panelWidth;
    const bool header = row == nullptr;
    const bool group = !header && row->look == RowLook::Group;
    if (header || group) {
        m_painter.fillRect(QRectF(left, top, columns.panelWidth, height), reportHeaderColour());
    }
    // Back to the default black pen; the row before left the grid's grey, which the text would
    // otherwise take.
    m_painter.setPen(QPen());
    if (group) {
        drawLines(layout.lines.at(0), true, true, true, left, right, top, height);
    } else {
        if (!layout.note.isEmpty()) {
            const QRectF note(left, top + layout.cells, columns.panelWidth, height - layout.cells);
            // `row` is not null here, because a header's layout has no note. The note takes the
            // tint of the row it belongs to.
            if (row->tinted) {
                m_painter.fillRect(note, checkFailedColour());
            }
            drawLines(layout.note, false, true, true, left, right, note.top(), note.height());
        }
        double edge = right;
        for (std::size_t column = 0; column < part.columns.size(); ++column) {
            const double width = columns.widths[column];
            // The cell ends at `cells`, above the note. Tint, picture and text are drawn in that
            // order, so that the text stays on top.
            const QRectF cell(edge - width, top, width, layout.cells);
            if (!header && row->tinted == column) {
                m_painter.fillRect(cell, checkFailedColour());
            }
            if (!header && row->pictureColumn == column) {
                const QSizeF size = row->picture.size;
                // The picture's own drawing may change the pen or other state; saving and
                // restoring keeps that from the text after it.
                m_painter.save();
                row->picture.draw(
                    m_painter,
                    QRectF(cell.center() - QPointF(size.width() / 2, size.height() / 2), size));
                m_painter.restore();
            }
            const ReportColumn& kind = part.columns[column];
            // Headers are Persian words, centred over numbers.
            drawLines(layout.lines.at(column), header || row->look == RowLook::Total,
                      header || kind.rightToLeft, kind.rightToLeft, cell.left(), cell.right(), top,
                      cell.height());
            edge -= width;
        }
    }
    // The lines come after the fills, which would cover them. A row's bottom line falls on the
    // next row's top line.
    m_painter.setPen(reportGridPen());
    m_painter.drawLine(QLineF(left, top, right, top));
    m_painter.drawLine(QLineF(left, top + height, right, top + height));
    return top + height;
}

void ReportTables::drawLines(const QStringList& lines, bool bold, bool rightToLeft, bool fromRight,
                             double left, double right, double top, double height)
{
    const double lineHeight = m_frame.lineHeight();
    // Centres the lines as a block: two lines of 40 in a height of 136 start 28 below the top.
    double y = top + (height - static_cast<double>(lines.size()) * lineHeight) / 2;
    for (const QString& line : lines) {
        // An empty line draws nothing but still takes its height.
        if (!line.isEmpty()) {
            const Laid& text = laid(line, bold, rightToLeft);
            // From the right the text keeps the padding from the edge; otherwise it is centred, so
            // a width of 40 between 100 and 200 starts at 130.
            const double x =
                fromRight ? right - m_padding - text.width : (left + right - text.width) / 2;
            for (const QGlyphRun& run : text.glyphs) {
                m_painter.drawGlyphRun(QPointF(x, y), run);
            }
        }
        y += lineHeight;
    }
}

} // namespace ui
