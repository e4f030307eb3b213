// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/export_result.h"
#include "report/report_page.h"

#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPainter>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QPdfWriter;

// A report written as parts, each a table beginning on a page of its own
// under its heading: a header row over every panel of rows, the rows of a
// narrow table side by side in panels from the right, "page X of Y" on
// every page. Persian text runs from the right, numbers and groups read
// left to right (directionRuns); lines are broken by wrappedLines, never by
// the layout.
namespace ui {

struct ReportColumn {
    QString header;
    bool rightToLeft = false; // Persian text from the right; else centred, left to right
    bool wraps = false; // a line too wide breaks between words; else the column holds it whole
    int maxLines = 0;   // of a cell that wraps, the rest cut off after "…"; 0 for all
    // A cell cut off is written whole across its row's panel, under its cells.
    bool overflows = false;
};

// A plain row; a group's heading, one cell across its panel on grey,
// repeated over a panel that goes on with the group; or a total, in bold.
enum class RowLook { Plain, Group, Total };

// A drawing in a cell, centred in it: its size in dots, and how it is
// drawn in a rectangle of that size.
struct ReportPicture {
    QSizeF size;
    std::function<void(QPainter&, const QRectF&)> draw;
};

struct ReportRow {
    std::vector<QStringList> cells; // each column's lines, from the right
    RowLook look = RowLook::Plain;
    std::optional<std::size_t> tinted = std::nullopt; // the column on a check's colour
    std::optional<std::size_t> pictureColumn = std::nullopt;
    ReportPicture picture{};
};

struct ReportPart {
    QString heading;
    std::vector<ReportColumn> columns;
    std::vector<ReportRow> rows;
    int panels = 1; // side by side at most, as many as the page's width holds
};

class ReportTables {
public:
    // Paints on the writer, made ready (prepareReportWriter).
    explicit ReportTables(QPdfWriter& writer);

    // The height of a row of so many lines of text, in dots; a picture
    // as tall makes it a little taller.
    [[nodiscard]] double rowHeight(int lines) const;

    // The parts, the first under the report's heading; cancelled when the
    // progress says so, told of every row laid out and drawn.
    ExportResult write(const QString& title, const ReportHeading& heading,
                       const std::vector<ReportPart>& parts, const ExportProgress& progress = {});

private:
    // A text laid out once on one line, drawn from its glyphs after.
    struct Laid {
        double width = 0;
        QList<QGlyphRun> glyphs;
    };
    // The columns of a part on its page: each panel's columns' widths, from the right.
    struct Columns {
        int panels = 1;
        double panelWidth = 0;
        std::vector<double> widths;
    };
    // A row's lines in its columns, the height of its cells, and its
    // height with the lines of a cell written whole under them.
    struct RowLayout {
        std::vector<QStringList> lines;
        QStringList note;
        double cells = 0;
        double height = 0;
    };
    // The rows of a part one panel of one page holds, and the group heading
    // repeated over them.
    struct Panel {
        std::size_t first = 0;
        std::size_t end = 0;
        std::optional<std::size_t> group;
    };
    struct Page {
        std::size_t part = 0;
        std::vector<Panel> panels;
    };

    // A Persian text in its direction runs from the right (directionRuns).
    const Laid& laid(const QString& text, bool bold, bool rightToLeft);
    // One run shaped on one line from x = 0: its width and glyphs.
    [[nodiscard]] std::pair<double, QList<QGlyphRun>> shape(const QString& text, bool bold,
                                                            bool rightToLeft) const;
    [[nodiscard]] double blankWidth(bool bold) const;
    [[nodiscard]] Columns placeColumns(const ReportPart& part);
    // The least width the header takes in its lines, at most two.
    [[nodiscard]] double headerWidth(const QString& header) const;
    // Each column's share of a panel `width` wide, from what it asks.
    [[nodiscard]] static std::vector<double>
    shares(const ReportPart& part, const std::vector<double>& preferred, double width);
    RowLayout layOutRow(const ReportPart& part, const ReportRow& row, const Columns& columns);
    [[nodiscard]] RowLayout layOutHeader(const ReportPart& part, const Columns& columns) const;
    // Adds the pages of the part's rows, laid out, from a new page.
    void paginate(std::size_t part, const std::vector<ReportRow>& looks,
                  const std::vector<RowLayout>& rows, double headerHeight, int panels);
    [[nodiscard]] double headingHeight() const;
    void drawPanel(const ReportPart& part, const Panel& panel, const std::vector<RowLayout>& rows,
                   const RowLayout& header, const Columns& columns, double right, double top);
    double drawRow(const ReportPart& part, const ReportRow* row, const RowLayout& layout,
                   const Columns& columns, double right, double top);
    // A cell's lines, its block centred down the row; each from the right
    // or centred across.
    void drawLines(const QStringList& lines, bool bold, bool rightToLeft, bool fromRight,
                   double left, double right, double top, double height);

    QPdfWriter& m_writer;
    QPainter m_painter;
    ReportFrame m_frame;
    QFont m_font = reportFace(reportCellPoints);
    QFont m_bold = reportFace(reportCellPoints, true);
    QFont m_headingFont;
    QFontMetricsF m_metrics;
    QFontMetricsF m_boldMetrics;
    double m_padding;
    double m_gap;                               // between panels
    double m_firstTop = 0;                      // below the report's heading
    std::array<QHash<QString, Laid>, 4> m_laid; // by bold and direction
    std::vector<Page> m_pages;
};

} // namespace ui
