// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace ui {

// The bytes of a file, or why they cannot be read.
struct FileBytes {
    QByteArray bytes;
    QString error; // empty when the file was read whole
};

// Reads the file at path whole; one missing or unreadable says why
// (whyNotRead), and one larger than `largest` bytes is refused unread with
// `tooLarge` as its reason.
FileBytes readFileBytes(const QString& path, qint64 largest, const QString& tooLarge);

} // namespace ui
