// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/pdf_report.h"

#include "core/beam_face.h"
#include "report/document_text.h"
#include "report/report_layout.h"
#include "report/report_page.h"
#include "report/report_texts.h"
#include "sections/check_texts.h"
#include "sections/section_columns.h"
#include "sections/section_texts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QSet>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <array>
#include <set>
#include <utility>
#include <vector>

namespace ui {

namespace {

constexpr double marginMm = 15.0;
constexpr double paddingMm = 1.2;

// The report's columns: the row's number, then the table's that the rows
// carry (sectionColumns, columnsFor), their shares of the page's width
// scaled to fill it.
class ReportColumns {
public:
    explicit ReportColumns(const std::vector<Section>& sections)
        : m_placed(anyImported(sections)), m_shown(columnsFor(m_placed))
    {
        for (const int column : m_shown) {
            m_tableShares += tableShare(sectionColumns().at(column));
        }
    }

    [[nodiscard]] int count() const { return static_cast<int>(m_shown.size()) + 1; }
    // Whether the columns that say where an imported row lies are among
    // them, on a landscape page.
    [[nodiscard]] bool placed() const { return m_placed; }
    // The table's column a report column shows; none (-1) for the row's number.
    [[nodiscard]] int tableIndex(int column) const
    {
        return column == 0 ? -1 : m_shown.at(static_cast<std::size_t>(column) - 1);
    }
    [[nodiscard]] const SectionColumn* tableColumn(int column) const
    {
        return column == 0 ? nullptr : &sectionColumns().at(tableIndex(column));
    }
    // Each column's share of the page's width, from the right edge.
    [[nodiscard]] double share(int column) const
    {
        const double rowNumber = m_placed ? placedRowNumberShare : rowNumberShare;
        // The table's shares are scaled to fill what the row's number leaves. With a row number
        // share of 0.1 and table shares of 0.3 and 0.2, the factor is 0.9 / 0.5 = 1.8, giving 0.54
        // and 0.36, and the three add up to 1.
        return column == 0 ? rowNumber
                           : tableShare(*tableColumn(column)) * (1.0 - rowNumber) / m_tableShares;
    }

private:
    [[nodiscard]] double tableShare(const SectionColumn& column) const
    {
        return m_placed ? column.placedShare : column.reportShare;
    }

    // Declared before m_shown, because members are initialised in this order and columnsFor reads
    // it.
    bool m_placed;
    std::vector<int> m_shown;
    double m_tableShares = 0.0;
};

// The values a material takes over the rows, each once, from the lowest:
// a row's own (from its export or its section's grade), else the rules'.
QString valuesOver(const std::vector<Section>& sections, std::optional<int> SectionInput::*own,
                   int rule)
{
    std::set<int> values;
    for (const Section& section : sections) {
        values.insert((section.*own).value_or(rule));
    }
    if (values.empty()) {
        values.insert(rule);
    }
    QStringList texts;
    for (const int value : values) {
        texts.append(QString::number(value));
    }
    return texts.join(texts::listSeparator);
}

// What the rows were suggested and checked with, a line each; and, for
// imported rows, that their areas hold the code's minimum.
QStringList assumptions(const core::SuggestionRules& rules, const std::vector<Section>& sections,
                        bool imported)
{
    const core::BeamFace& face = rules.face;
    QStringList lines{texts::reportChecks.arg(
        valuesOver(sections, &SectionInput::concrete, face.materials.concrete),
        valuesOver(sections, &SectionInput::steel, face.materials.steel))};
    lines += reportRuleLines(rules);
    if (imported) {
        lines.append(texts::importedMinimum);
    }
    return lines;
}

// The design codes of the imported rows, each once, in the rows' order.
QString designCodes(const std::vector<Section>& sections)
{
    QStringList codes;
    for (const Section& section : sections) {
        if (!section.place.code.isEmpty() && !codes.contains(section.place.code)) {
            codes.append(section.place.code);
        }
    }
    // Empty when no row names a code; the title then leaves the line out, and titleHeight counts
    // one line fewer.
    return codes.join(texts::listSeparator);
}

using Cells = std::vector<QString>;

Cells headerCells(const ReportColumns& columns)
{
    Cells cells{documentText(texts::rowNumberHeader)};
    for (int column = 1; column < columns.count(); ++column) {
        cells.push_back(documentText(columns.tableColumn(column)->header.trimmed()));
    }
    return cells;
}

Cells rowCells(const ReportColumns& columns, const Section& section, int row)
{
    Cells cells{QString::number(row + 1)};
    for (int column = 1; column < columns.count(); ++column) {
        cells.push_back(documentText(columns.tableColumn(column)->text(section).trimmed()));
    }
    return cells;
}

// A text laid out within its column, in the lines reportLines breaks it
// into: its height, and its glyphs placed from the column's top-left corner.
struct LaidOut {
    double height = 0;
    QList<QGlyphRun> glyphs;
};

// How a row is drawn: its height, each cell's width on one line (or -1
// for a text that repeats down the table, laid out once), and the lines of
// those too wide for their columns.
struct RowLayout {
    double height = 0;
    bool cut = false; // taller than a page, and cut at its foot
    std::vector<double> widths;
    std::vector<QStringList> wrapped;
};

// Draws the report on a PDF writer: measures every row, splits the rows
// into pages, then draws page after page.
class ReportPainter {
public:
    // The heading, with the design codes the rows were designed by, if any.
    ReportPainter(QPdfWriter& writer, const ReportHeading& heading, QString codes,
                  QStringList assumptions, const ReportColumns& columns)
        : m_writer(writer), m_heading(heading), m_codes(std::move(codes)),
          m_assumptions(std::move(assumptions)), m_report(columns),
          m_columns(static_cast<std::size_t>(columns.count())),
          m_least(static_cast<std::size_t>(columns.count()), 0.0), m_padding(reportDots(paddingMm))
    {
        m_painter.begin(&m_writer);
        m_painter.setLayoutDirection(Qt::RightToLeft);
        m_lineHeight = m_cellMetrics.height();
        m_headerCells = headerCells(m_report);
    }

    ExportResult draw(const std::vector<Section>& sections, const ExportProgress& progress)
    {
        const int rows = static_cast<int>(sections.size());
        const int total = 3 * rows;
        std::vector<RowLayout> layouts;
        layouts.reserve(sections.size());
        m_headerLayout = measureRow(m_headerCells, m_headerFont);
        for (std::size_t row = 0; row < sections.size(); ++row) {
            if (!goesOn(progress, static_cast<int>(row), total)) {
                return {true, {}};
            }
            layouts.push_back(
                measureRow(rowCells(m_report, sections[row], static_cast<int>(row)), m_cellFont));
        }
        placeColumns();
        heighten(m_headerLayout, m_headerCells, m_headerFont);
        for (std::size_t row = 0; row < sections.size(); ++row) {
            if (!goesOn(progress, rows + static_cast<int>(row), total)) {
                return {true, {}};
            }
            heighten(layouts[row], rowCells(m_report, sections[row], static_cast<int>(row)),
                     m_cellFont);
        }
        const std::vector<std::size_t> pageStarts = paginate(layouts);
        const int pages = static_cast<int>(pageStarts.size());
        for (int page = 0; page < pages; ++page) {
            if (page > 0) {
                m_writer.newPage();
            }
            double top = page == 0 ? drawTitle() : 0.0;
            const std::size_t first = pageStarts.at(page);
            const std::size_t end = page + 1 < pages ? pageStarts.at(page + 1) : sections.size();
            const double tableTop = top;
            if (first < end || page + 1 < pages) {
                top = drawRow(m_headerCells, top, m_headerLayout, nullptr);
            }
            for (std::size_t row = first; row < end; ++row) {
                if (!goesOn(progress, 2 * rows + static_cast<int>(row), total)) {
                    return {true, {}};
                }
                top = drawRow(rowCells(m_report, sections[row], static_cast<int>(row)), top,
                              layouts[row], &sections[row]);
            }
            drawColumnLines(tableTop, top);
            if (page + 1 == pages) {
                drawCounts(verdictCounts(sections), top + m_lineHeight);
            }
            m_frame.drawFooter(page + 1, pages);
        }
        m_painter.end();
        return {};
    }

private:
    // Measures each cell on one line, and what its column needs to keep
    // its widest piece whole where it is too wide for its share of the page;
    // a text that repeats down the table is measured once.
    RowLayout measureRow(const Cells& cells, const QFont& font)
    {
        const bool body = &font == &m_cellFont;
        const QFontMetricsF& metrics = metricsOf(font);
        const int count = m_report.count();
        RowLayout layout;
        layout.widths.resize(static_cast<std::size_t>(count), -1.0);
        for (int column = 0; column < count; ++column) {
            const QString& text = cells.at(column);
            const bool repeating = body && repeats(column);
            if (repeating && m_measured.contains(text)) {
                continue;
            }
            const double width = metrics.horizontalAdvance(text);
            if (repeating) {
                m_measured.insert(text);
            } else {
                layout.widths.at(column) = width;
            }
            const double room = m_report.share(column) * m_page.width() - 2 * m_padding;
            if (width > room) {
                double& least = m_least.at(column);
                least = std::max(least, widestUnbroken(text, metrics) + 2 * m_padding);
            }
        }
        return layout;
    }

    // Each column its share of the page's width, widened to what it needs
    // where the page allows.
    void placeColumns()
    {
        const auto count = static_cast<std::size_t>(m_report.count());
        std::vector<double> shares(count);
        for (std::size_t column = 0; column < count; ++column) {
            shares[column] = m_report.share(static_cast<int>(column));
        }
        const std::vector<double> widths = columnWidths(shares, m_least, m_page.width());
        double right = m_page.right();
        for (std::size_t column = 0; column < count; ++column) {
            m_columns[column] = {right - widths[column], right};
            right -= widths[column];
        }
    }

    // Names and verdicts run from the right, as Persian text does; numbers
    // and groups are centred and read left to right, so that "-3.5" and
    // "4 T 12" keep their order. (The faces have no glyphs for the bidi
    // isolates, which would bring in a face of the system's.) Lines are
    // broken by reportLines, never by the layout.
    [[nodiscard]] QTextOption cellOption(int column) const
    {
        const bool text = column > 0 && !m_report.tableColumn(column)->leftToRight;
        QTextOption option(text ? Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop
                                : Qt::AlignHCenter | Qt::AlignTop);
        option.setTextDirection(text ? Qt::RightToLeft : Qt::LeftToRight);
        option.setWrapMode(QTextOption::NoWrap);
        return option;
    }

    [[nodiscard]] double cellWidth(int column) const
    {
        const auto [left, right] = m_columns.at(column);
        return right - left - 2 * m_padding;
    }

    // Groups and verdicts repeat down the table: each text is laid out
    // once, and drawn from its glyphs after.
    [[nodiscard]] bool repeats(int column) const
    {
        return column > 0 && m_report.tableColumn(column)->repeating;
    }

    // The metrics of the cells' font or the header's.
    [[nodiscard]] const QFontMetricsF& metricsOf(const QFont& font) const
    {
        // Fonts are told apart by address, not by value. Callers must pass m_cellFont or
        // m_headerFont itself; a copy of the cells' font would be measured as the header's.
        return &font == &m_cellFont ? m_cellMetrics : m_headerMetrics;
    }

    // A cell's lines in its column.
    [[nodiscard]] QStringList cellLines(const QString& text, int column, const QFont& font) const
    {
        return reportLines(text, metricsOf(font), cellWidth(column));
    }

    [[nodiscard]] LaidOut layOut(const QStringList& lines, int column, const QFont& font) const
    {
        const QTextOption option = cellOption(column);
        const double lineHeight = metricsOf(font).height();
        LaidOut laid;
        for (const QString& line : lines) {
            QTextLayout layout(line, font, &m_writer);
            layout.setTextOption(option);
            layout.beginLayout();
            QTextLine placed = layout.createLine();
            placed.setLineWidth(cellWidth(column));
            placed.setPosition(QPointF(0, laid.height));
            layout.endLayout();
            laid.glyphs.append(layout.glyphRuns());
            laid.height += lineHeight;
        }
        return laid;
    }

    const LaidOut& laidOut(const QString& text, int column)
    {
        auto known = m_laidOut.constFind(text);
        if (known != m_laidOut.cend()) {
            return *known;
        }
        return *m_laidOut.insert(text,
                                 layOut(cellLines(text, column, m_cellFont), column, m_cellFont));
    }

    // The row's height, from its cells' lines.
    void heighten(RowLayout& layout, const Cells& cells, const QFont& font)
    {
        const bool body = &font == &m_cellFont;
        double height = m_lineHeight;
        for (int column = 0; column < m_report.count(); ++column) {
            const QString& text = cells.at(column);
            const double width = layout.widths.at(column);
            if (body && repeats(column)) {
                height = std::max(height, laidOut(text, column).height);
            } else if (width > cellWidth(column)) {
                layout.wrapped.resize(static_cast<std::size_t>(m_report.count()));
                QStringList& lines = layout.wrapped.at(column);
                lines = cellLines(text, column, font);
                height =
                    std::max(height, static_cast<double>(lines.size()) * metricsOf(font).height());
            }
        }
        // A row taller than a page is cut at the page's foot.
        const double tallest = bodyHeight() - headerHeight();
        layout.cut = height + 2 * m_padding > tallest;
        layout.height = std::min(height + 2 * m_padding, tallest);
    }

    [[nodiscard]] double bodyHeight() const { return m_frame.bodyHeight(); }
    [[nodiscard]] double headerHeight() const { return m_headerLayout.height; }

    [[nodiscard]] double titleHeight() const
    {
        return m_frame.headingHeight(headingLines().size()) + m_lineHeight;
    }

    // The design codes, if any, then the assumptions.
    [[nodiscard]] QStringList headingLines() const
    {
        QStringList lines;
        if (!m_codes.isEmpty()) {
            lines.append(texts::reportCodes.arg(m_codes));
        }
        return lines + m_assumptions;
    }

    [[nodiscard]] double countsHeight() const
    {
        // One blank line, the counts' title, then a line per text: four texts take six lines. The
        // texts are counted from empty counts, so their number must not depend on the values.
        return static_cast<double>(verdictCountTexts({}).size() + 2) * m_lineHeight;
    }

    // The first row of each page; the counts follow the last row, on a page
    // of their own when they do not fit under it.
    [[nodiscard]] std::vector<std::size_t> paginate(const std::vector<RowLayout>& rows) const
    {
        std::vector<std::size_t> starts{0};
        double top = titleHeight() + headerHeight();
        for (std::size_t row = 0; row < rows.size(); ++row) {
            // With a body of 1000, a title of 200, a header of 50 and rows of 300, the top goes
            // from 250 to 550 and 850. The third row would reach 1150, so it starts page two and
            // ends at 50 + 300 = 350. A row that fits exactly stays.
            if (top + rows[row].height > bodyHeight()) {
                starts.push_back(row);
                top = headerHeight();
            }
            top += rows[row].height;
        }
        if (top + countsHeight() > bodyHeight()) {
            // A start past the last row makes a page without rows, on which draw puts the counts.
            starts.push_back(rows.size());
        }
        return starts;
    }

    double drawTitle()
    {
        return m_frame.drawHeading(texts::reportTitle, m_heading, headingLines()) + m_lineHeight;
    }

    // A cell's text on one line, `width` wide, placed by hand in the
    // painter's font, which spares laying it out again.
    void drawLine(const QString& text, double width, int column, double top, const QFont& font)
    {
        const auto [left, right] = m_columns.at(column);
        const QTextOption option = cellOption(column);
        const double x = option.alignment().testFlag(Qt::AlignRight) ? right - m_padding - width
                                                                     : (left + right - width) / 2;
        m_painter.setLayoutDirection(option.textDirection());
        m_painter.drawText(QPointF(x, top + metricsOf(font).ascent()), text);
    }

    // The header row without a section; a section's row on the colours of
    // its cells.
    double drawRow(const Cells& cells, double top, const RowLayout& layout, const Section* section)
    {
        const double height = layout.height;
        if (section == nullptr) {
            m_painter.fillRect(QRectF(0, top, m_page.width(), height), reportHeaderColour());
        }
        if (layout.cut) {
            m_painter.save();
            m_painter.setClipRect(QRectF(0, top, m_page.width(), height));
        }
        const QFont& font = section != nullptr ? m_cellFont : m_headerFont;
        m_painter.setFont(font);
        for (int column = 0; column < m_report.count(); ++column) {
            const auto [left, right] = m_columns.at(column);
            const QString& text = cells.at(column);
            if (section != nullptr && column > 0) {
                const QColor colour = reportCellColour(*section, m_report.tableIndex(column));
                if (colour.isValid()) {
                    m_painter.fillRect(QRectF(left, top, right - left, height), colour);
                }
            }
            const double width = layout.widths.at(column);
            const bool cached = section != nullptr && repeats(column);
            if (!cached && width <= cellWidth(column)) {
                drawLine(text, width, column, top + (height - metricsOf(font).height()) / 2, font);
                continue;
            }
            const LaidOut fresh =
                cached ? LaidOut{} : layOut(layout.wrapped.at(column), column, font);
            const LaidOut& laid = cached ? laidOut(text, column) : fresh;
            const QPointF origin(left + m_padding, top + (height - laid.height) / 2);
            for (const QGlyphRun& run : laid.glyphs) {
                m_painter.drawGlyphRun(origin, run);
            }
        }
        if (layout.cut) {
            m_painter.restore();
        }
        // The line above again, which a cell's colour would cover.
        m_painter.setPen(m_gridPen);
        m_painter.drawLine(QLineF(0, top, m_page.width(), top));
        m_painter.drawLine(QLineF(0, top + height, m_page.width(), top + height));
        m_painter.setPen(QPen());
        return top + height;
    }

    void drawColumnLines(double from, double to)
    {
        // Nothing was drawn between the two when the page has neither header nor rows.
        if (to <= from) {
            return;
        }
        m_painter.setPen(m_gridPen);
        // The right edge is drawn apart, because the loop draws left edges, and each of those is
        // also the next column's right edge.
        m_painter.drawLine(QLineF(m_page.right(), from, m_page.right(), to));
        for (const auto& [left, right] : m_columns) {
            m_painter.drawLine(QLineF(left, from, left, to));
        }
        m_painter.setPen(QPen());
    }

    void drawCounts(const VerdictCounts& counts, double top)
    {
        const QTextOption right = fromRight();
        m_painter.setFont(m_headerFont);
        m_painter.drawText(QRectF(0, top, m_page.width(), m_lineHeight),
                           documentText(texts::countsTitle), right);
        m_painter.setFont(m_cellFont);
        for (const QString& line : verdictCountTexts(counts)) {
            top += m_lineHeight;
            m_painter.drawText(QRectF(0, top, m_page.width(), m_lineHeight), documentText(line),
                               right);
        }
    }

    QPdfWriter& m_writer;
    const ReportHeading& m_heading;
    QString m_codes;
    QStringList m_assumptions;
    const ReportColumns& m_report;
    QPainter m_painter;
    ReportFrame m_frame{m_writer, m_painter};
    QRectF m_page = m_frame.page();
    std::vector<std::pair<double, double>> m_columns;
    std::vector<double> m_least; // the width each column needs, at least
    QFont m_cellFont = reportFace(reportCellPoints);
    QFont m_headerFont = reportFace(reportCellPoints, true);
    QPen m_gridPen = reportGridPen();
    double m_padding = 0;
    double m_lineHeight = 0;
    Cells m_headerCells;
    RowLayout m_headerLayout;
    QFontMetricsF m_cellMetrics{m_cellFont, &m_writer};
    QFontMetricsF m_headerMetrics{m_headerFont, &m_writer};
    QHash<QString, LaidOut> m_laidOut;
    QSet<QString> m_measured; // the repeating texts measured
};

} // namespace

ExportResult writePdfReport(QIODevice& device, const std::vector<Section>& sections,
                            const ReportHeading& heading, const core::SuggestionRules& rules,
                            const ExportProgress& progress)
{
    QPdfWriter writer(&device);
    const ReportColumns columns(sections);
    // The columns of imported rows need the page's width.
    prepareReportWriter(writer, columns.placed() ? QPageLayout::Landscape : QPageLayout::Portrait,
                        marginMm, texts::reportTitle);
    ReportPainter painter(writer, heading, designCodes(sections),
                          assumptions(rules, sections, columns.placed()), columns);
    return painter.draw(sections, progress);
}

} // namespace ui
