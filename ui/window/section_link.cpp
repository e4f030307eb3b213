// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/section_link.h"

#include "sections/beam_rows.h"
#include "sections/section_document.h"

namespace ui {

namespace {

// Whether the main window, showing `shown`, would show `now` differently.
bool showsOtherwise(const Section& shown, const Section& now)
{
    // The row's name is not among the fields compared here: follow() reports a new name through
    // labelChanged instead, so a renamed row does not make the main window load its section again.
    return shown.area != now.area || shown.stationArea != now.stationArea ||
           shown.width != now.width || shown.arrangement != now.arrangement ||
           shown.rank != now.rank || shown.byHand != now.byHand || shown.verdict != now.verdict;
}

} // namespace

SectionLink::SectionLink(SectionDocument& document, QObject* parent)
    : QObject(parent), m_document(document)
{
    // Qt brings persistent indexes up to date before it sends these signals, so follow() finds
    // m_row already moved with its row, or invalid once that row is removed or the model reset.
    const SectionTable* table = document.model();
    connect(table, &QAbstractItemModel::rowsInserted, this, &SectionLink::follow);
    connect(table, &QAbstractItemModel::rowsRemoved, this, &SectionLink::follow);
    connect(table, &QAbstractItemModel::modelReset, this, &SectionLink::follow);
    connect(table, &QAbstractItemModel::dataChanged, this, &SectionLink::follow);
}

void SectionLink::link(int row)
{
    m_row = m_document.model()->index(row, 0);
    m_shown = m_document.table().section(row);
    // Clearing the old label makes follow() send labelChanged even when the new row is labelled
    // like the last one. As m_shown is already the row's section, follow() sends no rowChanged on
    // top of rowChosen.
    m_label.clear();
    emit rowChosen(m_shown);
    follow();
}

core::FaceInput SectionLink::face() const
{
    return m_row.isValid() ? faceInput(m_document.table().section(m_row.row())) : core::FaceInput{};
}

QString SectionLink::check() const
{
    return m_row.isValid() ? m_document.table().section(m_row.row()).check : QString();
}

std::optional<core::BarSet> SectionLink::takeDesign(const QString& area,
                                                    const core::Arrangement& arrangement)
{
    if (!m_row.isValid()) {
        return std::nullopt;
    }
    // What the main window writes, it already shows.
    m_taking = true;
    const bool taken = m_document.takeDesign(m_row.row(), area, arrangement);
    m_taking = false;
    // Read back from the table, since follow() left m_shown alone while m_taking was set and the
    // row may hold something other than what was passed in.
    m_shown = m_document.table().section(m_row.row());
    // A beam's station keeps its continuous bars: what it refused, the main
    // window shows no longer.
    if (taken || !m_shown.beam || !m_shown.beam->detail || arrangement == m_shown.arrangement) {
        return std::nullopt;
    }
    emit rowChanged(m_shown);
    const core::BeamDetail& detail = *m_shown.beam->detail;
    return (faceOf(m_shown.place) == core::FaceSide::Top ? detail.top : detail.bottom).continuous;
}

void SectionLink::follow()
{
    QString label;
    // With the link ended the label stays empty, so labelChanged goes out once with an empty text
    // and later calls find nothing new.
    if (m_row.isValid()) {
        const Section& now = m_document.table().section(m_row.row());
        // Rows count from 0 in the model and from 1 in the label: row 4 is passed as 5.
        label = rowLabel(now.name, m_row.row() + 1);
        if (!m_taking && showsOtherwise(m_shown, now)) {
            m_shown = now;
            emit rowChanged(now);
        }
    }
    if (label != m_label) {
        m_label = label;
        emit labelChanged(label);
    }
}

} // namespace ui
