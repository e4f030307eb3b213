// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/announcer.h"

#include <QObject>
#include <QString>
#include <QTimer>

class QLabel;
class QMainWindow;
class QStatusBar;

namespace ui {

class BeamTableModel;
class SectionDocument;

// The sections window's status bar. Its message says what the last command
// did, and is said to screen readers too; it goes as soon as the rows change
// again (an undo, another command), so that it never describes rows that are
// no longer there. Beside it, the rows counted by verdict, once a change is
// whole (clearing many cells changes them row by row); while the beams view
// is shown, its beams counted instead.
class SectionStatus : public QObject {
    Q_OBJECT

public:
    SectionStatus(QMainWindow& window, SectionDocument& document);

    // Shows and says what a command did; call it after the command's change.
    void tell(const QString& message);
    // Only says it, for a screen reader.
    void announce(const QString& message);
    // Counts these beams, while `shown`, in place of the rows.
    void countBeams(const BeamTableModel& beams, bool shown);

private:
    void showCounts();

    QStatusBar& m_bar;
    SectionDocument& m_document;
    QLabel* m_counts;
    const BeamTableModel* m_beams = nullptr;
    bool m_beamsShown = false;
    QTimer m_countsTimer;
    platform::Announcer m_announcer;
};

} // namespace ui
