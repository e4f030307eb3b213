// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace ui {

// Told how many rows are written of how many; answers whether to go on.
using ExportProgress = std::function<bool(int done, int total)>;

// Whether to go on after `done` rows of `total`: the progress is asked
// every few hundred rows (and always goes on when there is none).
inline bool goesOn(const ExportProgress& progress, int done, int total)
{
    // Rows between two reports of progress.
    constexpr int progressStep = 256;
    return !progress || done % progressStep != 0 || progress(done, total);
}

// How an export ended: written, cancelled, or failed and why.
struct ExportResult {
    bool cancelled = false;
    QString error; // empty unless it failed

    [[nodiscard]] bool written() const { return !cancelled && error.isEmpty(); }
};

// What heads a report: the file's name (empty before the first save) and
// the day it is made.
struct ReportHeading {
    QString fileName;
    QDate date;
};

} // namespace ui
