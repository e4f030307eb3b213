// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_page.h"

#include "core/beam_face.h"
#include "platform/bundled_fonts.h"
#include "report/document_text.h"
#include "report/report_texts.h"
#include "sections/file_texts.h"

#include <QCalendar>
#include <QPainter>
#include <QPdfWriter>

namespace ui {

namespace {

// Readies a QPdfWriter for a right-to-left report and draws what surrounds a table: the first
// page's heading and the footers. Lengths are in the writer's dots and fonts are measured against
// the writer, so prepareReportWriter has to run before a ReportFrame is made, as the frame reads
// the page's size and line height once. headingHeight foretells what drawHeading will take up,
// which lets a caller split rows into pages before drawing.
constexpr double titlePoints = 14.0;
constexpr double headingPoints = 10.0;

} // namespace

double reportDots(double millimetres)
{
    // An inch is 25.4 mm, so 0.7 mm at 300 dots per inch is about 8.27 dots; the fraction is kept.
    return millimetres * reportResolution / 25.4;
}

QFont reportFace(double points, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QTextOption fromRight()
{
    // AlignAbsolute makes right mean the paper's right edge; without it Qt mirrors the alignment
    // in right-to-left text.
    QTextOption option(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop);
    option.setTextDirection(Qt::RightToLeft);
    return option;
}

void prepareReportWriter(QPdfWriter& writer, QPageLayout::Orientation orientation, double marginMm,
                         const QString& title)
{
    platform::loadBundledFonts();
    writer.setResolution(reportResolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(marginMm, marginMm, marginMm, marginMm),
                          QPageLayout::Millimeter);
    writer.setPageOrientation(orientation);
    writer.setTitle(documentText(title));
    writer.setCreator(QStringLiteral("Morvalen"));
}

QStringList reportRuleLines(const core::SuggestionRules& rules)
{
    const core::BeamFace& face = rules.face;
    QStringList onHand;
    for (const int diameter : core::offeredMillimetres(face)) {
        onHand.append(texts::reportDiameter.arg(diameter));
    }
    // Each arg fills the lowest numbered place still open, so the order of the calls must match
    // the numbers in the text.
    QString faceLine =
        texts::reportFace.arg(face.cover).arg(face.stirrup).arg(face.aggregate).arg(face.layers);
    if (!rules.buildableOnly) {
        faceLine += texts::reportAnyArrangement;
    }
    return {faceLine, texts::reportDiameters.arg(onHand.join(texts::listSeparator))};
}

QColor reportHeaderColour()
{
    return {0xe8, 0xe8, 0xe8};
}

QPen reportGridPen()
{
    // A width of zero is Qt's cosmetic pen, which does not grow with the painter's scale.
    return {QColor(0x80, 0x80, 0x80), 0.0};
}

// The painter is only referred to here, so it may be begun later.
ReportFrame::ReportFrame(QPdfWriter& writer, QPainter& painter)
    : m_writer(writer), m_painter(painter),
      m_page(QPointF(0, 0), QSizeF(writer.width(), writer.height())),
      m_titleFont(reportFace(titlePoints, true)), m_headingFont(reportFace(headingPoints)),
      m_lineHeight(QFontMetricsF(m_cellFont, &writer).height())
{
}

double ReportFrame::headingHeight(qsizetype lines) const
{
    const double title = QFontMetricsF(m_titleFont, &m_writer).height();
    const double line = QFontMetricsF(m_headingFont, &m_writer).height();
    // The two added lines are the file's name and the dates.
    return title + static_cast<double>(lines + 2) * line;
}

double ReportFrame::drawHeading(const QString& title, const ReportHeading& heading,
                                const QStringList& lines)
{
    const QTextOption right = fromRight();
    double top = 0;
    // Draws one line at `top` and moves `top` below it; the font it sets stays on the painter.
    const auto line = [&](const QString& text, const QFont& font) {
        m_painter.setFont(font);
        const double height = QFontMetricsF(font, &m_writer).height();
        m_painter.drawText(QRectF(0, top, m_page.width(), height), documentText(text), right);
        top += height;
    };
    line(title, m_titleFont);
    const QString name = heading.fileName.isEmpty() ? texts::untitled : heading.fileName;
    line(texts::reportFile.arg(name), m_headingFont);
    for (const QString& text : lines) {
        line(text, m_headingFont);
    }
    // The dates are a left-to-right run beside their label.
    const QString solar =
        heading.date.toString(u"yyyy/MM/dd", QCalendar(QCalendar::System::Jalali));
    const QString gregorian = heading.date.toString(u"yyyy-MM-dd");
    QTextOption dates(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop);
    dates.setTextDirection(Qt::LeftToRight);
    const QFontMetricsF metrics(m_headingFont, &m_writer);
    const double labelWidth = metrics.horizontalAdvance(texts::reportDateLabel);
    // Drawn in the font left by the last line, ending where the label begins. `top` has not moved,
    // so the label lands on the same line.
    m_painter.drawText(QRectF(0, top, m_page.width() - labelWidth, metrics.height()),
                       texts::reportDates.arg(solar, gregorian), dates);
    line(texts::reportDateLabel, m_headingFont);
    return top;
}

void ReportFrame::drawFooter(int page, int pages)
{
    m_painter.setFont(m_cellFont);
    // This is the page's last line, since the body ends two lines above the edge.
    m_painter.drawText(QRectF(0, bodyHeight() + m_lineHeight, m_page.width(), m_lineHeight),
                       documentText(texts::reportPage.arg(page).arg(pages)),
                       QTextOption(Qt::AlignCenter));
}

} // namespace ui
