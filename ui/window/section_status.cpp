// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/section_status.h"

#include "sections/section_document.h"
#include "sections/section_texts.h"
#include "window/beam_table_model.h"
#include "window/beam_view_texts.h"
#include "window/control_names.h"
#include "window/window_texts.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

namespace ui {

// The counts sit in a permanent widget, which a status bar message does not cover. Each model
// signal restarts one single-shot timer with no interval, so a burst of changes within one command
// ends in a single showCounts() when control returns to the event loop.
SectionStatus::SectionStatus(QMainWindow& window, SectionDocument& document)
    : QObject(&window), m_bar(*window.statusBar()), m_document(document),
      m_counts(new QLabel(&window)), m_announcer(&window)
{
    m_counts->setObjectName(QString::fromLatin1(sectionCountsName));
    m_counts->setContentsMargins(16, 0, 4, 0);
    m_bar.addPermanentWidget(m_counts);
    m_countsTimer.setSingleShot(true);
    connect(&m_countsTimer, &QTimer::timeout, this, &SectionStatus::showCounts);
    const SectionTable* table = document.model();
    connect(table, &QAbstractItemModel::rowsInserted, &m_countsTimer, qOverload<>(&QTimer::start));
    connect(table, &QAbstractItemModel::rowsRemoved, &m_countsTimer, qOverload<>(&QTimer::start));
    connect(table, &QAbstractItemModel::modelReset, &m_countsTimer, qOverload<>(&QTimer::start));
    connect(table, &QAbstractItemModel::dataChanged, &m_countsTimer, qOverload<>(&QTimer::start));
    // A step in the undo history or a model reset clears the message at once. This is why tell()
    // has to come after the command's change: a message set before it would be wiped by the change
    // itself.
    connect(&document.history(), &QUndoStack::indexChanged, &m_bar, &QStatusBar::clearMessage);
    connect(table, &QAbstractItemModel::modelReset, &m_bar, &QStatusBar::clearMessage);
    showCounts();
}

void SectionStatus::tell(const QString& message)
{
    // Shown without a timeout, so the message stays until one of the connected signals clears it
    // or another message replaces it.
    m_bar.showMessage(message);
    m_announcer.announce(message);
}

void SectionStatus::announce(const QString& message)
{
    m_announcer.announce(message);
}

void SectionStatus::countBeams(const BeamTableModel& beams, bool shown)
{
    // The connections are made on the first call only, so switching between the two views does not
    // pile up duplicates.
    if (m_beams == nullptr) {
        connect(&beams, &QAbstractItemModel::modelReset, &m_countsTimer,
                qOverload<>(&QTimer::start));
        connect(&beams, &QAbstractItemModel::dataChanged, &m_countsTimer,
                qOverload<>(&QTimer::start));
    }
    m_beams = &beams;
    m_beamsShown = shown;
    // Counted directly rather than through the timer, because changing the view need not change a
    // row and so might start no timer.
    showCounts();
}

void SectionStatus::showCounts()
{
    QString shown;
    // Both conditions matter: m_beams stays set after the beams view is left, and m_beamsShown
    // alone then decides which counts appear. With 7 beams of which 2 need attention, the text is
    // built from 2 first and 7 second.
    if (m_beamsShown && m_beams != nullptr) {
        int attention = 0;
        for (int row = 0; row < m_beams->rowCount(); ++row) {
            attention += m_beams->needsAttention(row) ? 1 : 0;
        }
        shown = QStringList{texts::countBeamsNeedingAttention.arg(attention),
                            texts::countBeams.arg(m_beams->rowCount())}
                    .join(texts::countsSeparator);
    } else {
        shown = verdictCountTexts(verdictCounts(m_document.table().sections()))
                    .join(texts::countsSeparator);
    }
    m_counts->setText(shown);
    m_counts->setAccessibleName(shown);
}

} // namespace ui
