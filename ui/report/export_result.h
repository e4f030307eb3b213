// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace ui {

// Told how many rows are written of how many; answers whether to go on.
using ExportProgress = std::function<bool(int done, int total)>;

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
