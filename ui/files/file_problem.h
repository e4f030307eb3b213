// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QFileDevice;

namespace ui {

// Why a file could not be read, or written, in the user's words: the
// problems users meet (not found, a folder in the way, no permission, a
// read-only disk, a full disk) each have a Persian text; any other keeps
// the system's own words after a dash. The file is the one that failed,
// and its path says where.
QString whyNotRead(const QFileDevice& file);
QString whyNotWritten(const QFileDevice& file);

// The same, for a path and what the system said of it.
QString whyNotRead(const QString& path, const QString& said);
QString whyNotWritten(const QString& path, const QString& said);

} // namespace ui
