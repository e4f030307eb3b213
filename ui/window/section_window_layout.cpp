// SPDX-License-Identifier: GPL-3.0-or-later
// The sections window's size, place and columns: their first widths, how a
// paste widens them, and what is kept for the next run.
#include "window/section_window.h"

#include "beams/schedule_lines.h"
#include "sections/section_columns.h"
#include "sections/section_table.h"
#include "sections/settings_name.h"
#include "window/beam_table_model.h"
#include "window/beam_view_texts.h"
#include "window/section_placement.h"
#include "window/section_view.h"

#include <QFont>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>

#include <algorithm>
#include <tuple>
#include <vector>

namespace ui {

namespace {

// The window shows this many rows at its first size.
constexpr int rowsShown = 20;
// Room around a cell's text, and how much of a name the name column shows
// at most, in characters, before it elides.
constexpr int cellPadding = 16;
// A header's text has the sort arrow beside it.
constexpr int headerPadding = 20;
constexpr int nameLimitChars = 30;
constexpr int narrowestTable = 400;
// Of the names and groups a paste adds, only the longest are measured.
constexpr std::size_t measuredTexts = 64;
constexpr QLatin1StringView geometryKey("sections/geometry");
// The widths of the columns before the checks, in the table's order: a new
// name whenever that order changes, so that no width lands on another
// column.
constexpr QLatin1StringView columnsKey("sections/checkedColumnWidths");

// The least width in which a text takes at most `lines` lines, broken at
// blanks: the widest line of the best breaking is one of its runs of words.
int wrappedWidth(const QString& text, const QFontMetrics& metrics, int lines)
{
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    const auto linesAt = [&](int width) {
        int used = 1;
        QString line;
        for (const QString& word : words) {
            const QString longer = line.isEmpty() ? word : line + u' ' + word;
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
                ++used;
                line = word;
            } else {
                line = longer;
            }
        }
        return used;
    };
    int best = metrics.horizontalAdvance(text);
    for (qsizetype first = 0; first < words.size(); ++first) {
        for (qsizetype count = 1; first + count <= words.size(); ++count) {
            const int width = metrics.horizontalAdvance(words.mid(first, count).join(u' '));
            if (width < best && linesAt(width) <= lines) {
                best = width;
            }
        }
    }
    return best;
}

// The widest of the texts, measuring only the longest few.
int widest(std::vector<QString> texts, const QFontMetrics& metrics)
{
    const auto longer = [](const QString& a, const QString& b) { return a.size() > b.size(); };
    if (texts.size() > measuredTexts) {
        std::nth_element(texts.begin(), texts.begin() + measuredTexts, texts.end(), longer);
        texts.resize(measuredTexts);
    }
    int width = 0;
    for (const QString& text : texts) {
        width = std::max(width, metrics.horizontalAdvance(text));
    }
    return width;
}

} // namespace

// Headers wrap onto three lines at most, so that a long title does not
// widen a column of short numbers. The current column's header is drawn
// bold, so titles are measured bold.
int SectionWindow::headerWidth(const QHeaderView& header, int column)
{
    QFont font = header.font();
    font.setBold(true);
    const QFontMetrics headerMetrics(font);
    const QString title =
        header.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    return wrappedWidth(title, headerMetrics, headerLines) + headerPadding;
}

// A column's first width: its header's, or that of the texts it usually
// holds, when wider.
int SectionWindow::firstWidth(int column) const
{
    const QStringList& usual = sectionColumns().at(column).samples;
    const QFontMetrics metrics(m_view->font());
    int width = headerWidth(*m_view->horizontalHeader(), column);
    for (const QString& text : usual) {
        width = std::max(width, metrics.horizontalAdvance(text) + cellPadding);
    }
    return width;
}

// The columns' first widths fit their headers and the texts they usually
// hold; a paste or an import widens the name, story, position and
// arrangement columns to what it adds, up to a limit, past which a cell
// elides and shows its whole text as a tip. The checks take the rest of
// the width.
void SectionWindow::fitColumns(int first, int last)
{
    if (last < first) {
        // The checks' too: the last column stretches, but never below the
        // width it has, and a wider one would bring a sideways scroll bar.
        for (int column = 0; column <= lastTableColumn(); ++column) {
            m_view->setColumnWidth(column, firstWidth(column));
        }
        return;
    }
    const QFontMetrics metrics(m_view->font());
    const int nameLimit = metrics.averageCharWidth() * nameLimitChars + cellPadding;
    const int groupsLimit =
        metrics.horizontalAdvance(QStringLiteral("10 T 32 + 10 T 32 + 10 T 32")) + cellPadding;
    std::vector<QString> stories;
    std::vector<QString> names;
    std::vector<QString> places;
    std::vector<QString> groups;
    for (int row = first; row <= last; ++row) {
        const Section& section = table().section(row);
        stories.push_back(section.place.story);
        names.push_back(section.name);
        places.push_back(positionText(section.place));
        groups.push_back(section.summary);
    }
    for (const auto& [column, texts, limit] :
         {std::tuple{SectionTable::Story, &stories, nameLimit},
          std::tuple{SectionTable::Label, &names, nameLimit},
          std::tuple{SectionTable::Position, &places, nameLimit},
          std::tuple{SectionTable::Arrangement, &groups, groupsLimit}}) {
        const int wanted = std::min(widest(std::move(*texts), metrics) + cellPadding, limit);
        if (wanted > m_view->columnWidth(column)) {
            m_view->setColumnWidth(column, wanted);
        }
    }
}

// Each column of the beams view as wide as its header and its widest text,
// names up to a limit, past which a cell elides and shows its whole text as
// a tip; bars as wide as the largest a face takes, so that stepping a face
// seldom cuts them short. The check takes the rest of the width.
void SectionWindow::fitBeamColumns(bool widenOnly)
{
    using Column = ScheduleColumn;
    const QFontMetrics metrics(m_beamView->font());
    const int nameLimit = metrics.averageCharWidth() * nameLimitChars + cellPadding;
    const QString largestBars = QStringLiteral("10 T 32");
    const auto columnOf = [](Column column) { return static_cast<int>(column); };
    for (int column = 0; column < columnOf(Column::Check); ++column) {
        if (m_beamView->isColumnHidden(column)) {
            continue;
        }
        std::vector<QString> texts;
        texts.reserve(static_cast<std::size_t>(m_beamTable->rowCount()) + 1);
        for (int row = 0; row < m_beamTable->rowCount(); ++row) {
            texts.push_back(m_beamTable->line(row).at(static_cast<std::size_t>(column)));
        }
        const bool continuous = column == columnOf(Column::TopContinuous) ||
                                column == columnOf(Column::BottomContinuous);
        if (continuous) {
            texts.push_back(largestBars + texts::byHandMark);
        } else if (column > columnOf(Column::TopContinuous) &&
                   column < columnOf(Column::SideBars)) {
            texts.push_back(largestBars);
        }
        const bool name = column == columnOf(Column::Story) || column == columnOf(Column::Label) ||
                          column == columnOf(Column::Section);
        int wanted = std::max(headerWidth(*m_beamView->horizontalHeader(), column),
                              widest(std::move(texts), metrics) + cellPadding);
        if (name) {
            wanted = std::min(wanted, nameLimit);
        }
        if (!widenOnly || wanted > m_beamView->columnWidth(column)) {
            m_beamView->setColumnWidth(column, wanted);
        }
    }
}

// Wide enough for every column of an imported floor, its verdicts in their
// short form included.
QSize SectionWindow::defaultSize() const
{
    const QFontMetrics metrics(m_view->font());
    const int frame = 2 * m_view->frameWidth();
    const int scrollBar = m_view->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int width = metrics.horizontalAdvance(QStringLiteral("00000")) + frame + scrollBar;
    for (int column = 0; column <= lastTableColumn(); ++column) {
        if (sectionColumns().at(column).inTable) {
            width +=
                m_view->isColumnHidden(column) ? firstWidth(column) : m_view->columnWidth(column);
        }
    }
    const int height = menuBar()->sizeHint().height() +
                       std::max(m_view->horizontalHeader()->sizeHint().height(),
                                m_view->horizontalHeader()->minimumHeight()) +
                       rowsShown * m_view->verticalHeader()->defaultSectionSize() +
                       statusBar()->sizeHint().height() + frame + scrollBar;
    return {width, height};
}

void SectionWindow::placeBeside(QWidget& main)
{
    // The table's frame is not known before it is first shown: the main
    // window's decorations stand in for it.
    const QRect mainFrame = main.frameGeometry();
    const QSize decorations = mainFrame.size() - main.size();
    const QRect available = main.screen()->availableGeometry();
    const WindowPlaces places =
        ui::placeBeside(mainFrame, size() + decorations, available, narrowestTable);
    main.move(places.main);
    resize(places.table.size() - decorations);
    move(places.table.topLeft());
    m_askedMainFrame = places.main;
    m_askedFrame = places.table.topLeft();
}

// A window's place is asked for before the window manager has framed it:
// Qt then takes the frame for nothing, and a window manager that keeps the
// place for the frame's corner (Openbox) sets the window a title bar lower
// than asked, its foot off the screen. Once both windows are framed their
// places are asked for again, which Qt now tells right, and this one is
// fitted inside the screen: a size kept from a run at another scale may not
// fit it either.
void SectionWindow::settlePlace(QWidget& main)
{
    if (m_askedMainFrame) {
        main.move(*m_askedMainFrame);
    }
    const QRect frame = frameGeometry();
    const QRect wanted = fitInside(QRect(m_askedFrame.value_or(frame.topLeft()), frame.size()),
                                   screen()->availableGeometry());
    if (wanted.size() != frame.size()) {
        resize(size() - (frame.size() - wanted.size()));
    }
    move(wanted.topLeft());
    m_askedFrame.reset();
    m_askedMainFrame.reset();
}

bool SectionWindow::restoreLayout()
{
    const QSettings settings(settingsName, settingsName);
    if (!restoreGeometry(settings.value(geometryKey).toByteArray())) {
        return false;
    }
    m_askedFrame = pos();
    const QVariantList widths = settings.value(columnsKey).toList();
    const auto columns = static_cast<int>(std::min<qsizetype>(widths.size(), lastTableColumn()));
    for (int column = 0; column < columns; ++column) {
        m_view->setColumnWidth(column, std::max(widths.at(column).toInt(), cellPadding));
    }
    // Qt keeps a restored window on its screen; a window whose screen is gone
    // is placed anew.
    return QGuiApplication::screenAt(frameGeometry().center()) != nullptr;
}

void SectionWindow::saveLayout() const
{
    QSettings settings(settingsName, settingsName);
    settings.setValue(geometryKey, saveGeometry());
    QVariantList widths;
    for (int column = 0; column < lastTableColumn(); ++column) {
        widths.append(m_view->columnWidth(column));
    }
    settings.setValue(columnsKey, widths);
}

} // namespace ui
