// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/suggester.h"
#include "report/export_result.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTextOption>

class QPainter;
class QPdfWriter;

// What the program's PDF reports share: the writer made ready, their
// faces, the first page's heading and every page's footer.
namespace ui {

inline constexpr int reportResolution = 300; // dots per inch
inline constexpr double reportCellPoints = 9.0;

[[nodiscard]] double reportDots(double millimetres);

// The faces built into the program (platform::loadBundledFonts).
[[nodiscard]] QFont reportFace(double points, bool bold = false);

// A Persian line from the right edge.
[[nodiscard]] QTextOption fromRight();

// The writer made ready for a report on A4 in the orientation with the
// margins all round: the bundled faces loaded, the resolution, the
// document's title and creator.
void prepareReportWriter(QPdfWriter& writer, QPageLayout::Orientation orientation, double marginMm,
                         const QString& title);

// The rules a report's rows were suggested with, a line each: the cover,
// stirrup, aggregate and layers at most (and whether suggestions kept to
// buildable arrangements), then the diameters on hand.
[[nodiscard]] QStringList reportRuleLines(const core::SuggestionRules& rules);

// The grey of a header row, and the grid's lines.
[[nodiscard]] QColor reportHeaderColour();
[[nodiscard]] QPen reportGridPen();

// The first page's heading and the footers, drawn with a painter begun on
// the writer.
class ReportFrame {
public:
    ReportFrame(QPdfWriter& writer, QPainter& painter);

    [[nodiscard]] const QRectF& page() const { return m_page; }
    // Of a line of the cells' face.
    [[nodiscard]] double lineHeight() const { return m_lineHeight; }
    // How far down the page's body may reach: the footer lies below.
    [[nodiscard]] double bodyHeight() const { return m_page.height() - 2 * m_lineHeight; }

    // The height of a heading of `lines` lines besides the title, the
    // file's name and the dates.
    [[nodiscard]] double headingHeight(qsizetype lines) const;
    // The title, the file's name (or untitled), the lines, then the date in
    // the Solar Hijri calendar with the Gregorian beside it, from the top
    // of the page, right to left; returns where it ends.
    double drawHeading(const QString& title, const ReportHeading& heading,
                       const QStringList& lines);
    // "page X of Y", centred under the body.
    void drawFooter(int page, int pages);

private:
    QPdfWriter& m_writer;
    QPainter& m_painter;
    QRectF m_page;
    QFont m_cellFont = reportFace(reportCellPoints);
    QFont m_titleFont;
    QFont m_headingFont;
    double m_lineHeight = 0;
};

} // namespace ui
