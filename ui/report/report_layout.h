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

// The same lines, but a piece wider than the line, a list of Latin words
// perhaps, is broken at its blanks too.
QStringList wrappedLines(const QString& text, const QFontMetricsF& metrics, double width);

// The width of the widest word of the text, between blanks; 0 for a blank text.
double widestWord(const QString& text, const QFontMetricsF& metrics);

// A line of a Persian text as the runs it is drawn in, from the right:
// each run of Persian words right to left, each run of the others
// (numbers, Latin words, groups: "T10 @ 75، 2", "Story1: B1") left to
// right, so that the line reads as it is written with no bidi controls,
// which the report's faces have no glyphs for. A word of neither (a dash,
// a sign) goes with the run before it, the first with the Persian. A
// left-to-right run's closing punctuation, and a bracket or quote it does
// not close or open, is a right-to-left run of its own beside it, drawn as
// Persian text draws it. `spaced` runs have a blank before them.
struct DirectionRun {
    QString text;
    bool rightToLeft = true;
    bool spaced = false;

    friend bool operator==(const DirectionRun&, const DirectionRun&) = default;
};
QList<DirectionRun> directionRuns(const QString& line);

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
