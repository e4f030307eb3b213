// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdlib>

// Ends the process once the window it watches has painted its first frame,
// or MORVALEN_PROBE_STAY_MS milliseconds later (bench/startup.sh measures
// the peak memory over the first second on screen). The exit is queued, so
// the event loop flushes the frame to the display first; it skips the
// tear-down, which is not part of starting up.
class QuitOnFirstPaint : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            connect(&m_exit, &QTimer::timeout, this, [] { std::_Exit(EXIT_SUCCESS); });
            m_exit.start(qEnvironmentVariableIntValue("MORVALEN_PROBE_STAY_MS"));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_painted = false;
    QTimer m_exit;
};
