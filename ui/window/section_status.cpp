// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/section_status.h"

#include "sections/section_document.h"
#include "sections/section_texts.h"
#include "window/control_names.h"
#include "window/window_texts.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

namespace ui {

// Keeps the status bar in step with the rows by listening to the model and the undo history. A row
// change starts a single-shot timer of no delay, and a further change restarts it, so a burst of
// changes is counted once, when control is back in the event loop. A move in the history or a
// model reset clears the message at once, which is why tell() has to follow the change it
// describes.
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
    connect(&document.history(), &QUndoStack::indexChanged, &m_bar, &QStatusBar::clearMessage);
    connect(table, &QAbstractItemModel::modelReset, &m_bar, &QStatusBar::clearMessage);
    // The timer starts only on a change, so the first counts are shown directly.
    showCounts();
}

void SectionStatus::tell(const QString& message)
{
    // No timeout is given: the message stays until it is cleared or another replaces it.
    m_bar.showMessage(message);
    m_announcer.announce(message);
}

void SectionStatus::announce(const QString& message)
{
    m_announcer.announce(message);
}

void SectionStatus::showCounts()
{
    const QString shown = verdictCountTexts(verdictCounts(m_document.table().sections()))
                              .join(texts::countsSeparator);
    m_counts->setText(shown);
    m_counts->setAccessibleName(shown);
}

} // namespace ui
