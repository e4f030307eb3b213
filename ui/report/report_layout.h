// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sections/section_table.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <vector>

class QFontMetricsF;

namespace ui {

// A cell's text of the report in lines no wider than `width`: broken only
// at blanks between words, and not at those between Latin words that read
// as one, a number with its unit ("11.59 cm2", "4 T 12") or what brackets
// hold ("(As,min = 11.59 cm2)"); a plus sign between groups may end a line.
// So a number, a unit or a bracket is never cut, and a piece wider than
// the line has a line of its own (the report's columns are made wide
// enough for their widest pieces, widestUnbroken). Blanks at either end
// are dropped; a blank text has no lines.
QStringList reportLines(const QString& text, const QFontMetricsF& metrics, double width);

// The width of the widest piece of the text that reportLines keeps on one
// line; 0 for a blank text.
double widestUnbroken(const QString& text, const QFontMetricsF& metrics);

// The columns' widths within `total`: each its share of it (the shares sum
// to one), but none narrower than its least, the others giving up the room
// in proportion to their shares. When the leasts together are wider than
// `total`, each gets its least scaled down to fit.
std::vector<double> columnWidths(const std::vector<double>& shares,
                                 const std::vector<double>& least, double total);

// The colour a report's cell in the table's column is drawn on, or none
// (an invalid colour) for the page's white: a check not met on the table's
// own pale red, under black text.
QColor reportCellColour(const Section& section, int column);

} // namespace ui
