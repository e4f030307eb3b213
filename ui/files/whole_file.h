// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

namespace ui {

// A file written whole or not at all. Its bytes go to a QSaveFile opened
// unbuffered, so that a write cut short by a full disk is seen where it
// happens; what is left after a short write is written again, so that the
// write that fails carries the system's reason; and the size on the disk is
// compared with the bytes before the new file replaces the old one. A file
// not committed leaves the old one as it was, byte for byte.
class WholeFile {
public:
    explicit WholeFile(const QString& path);

    // Opens the new file beside the old one; why it could not, or nothing.
    QString open();
    // Writes the bytes to the opened file and puts it in place of the old
    // one; why it could not, or nothing. A write that stops short without
    // the system's reason found no room: the disk is full.
    QString commit(QByteArrayView bytes);

private:
    QSaveFile m_file;
};

// Writes the bytes at path whole or not at all; why it could not, or nothing.
QString saveWhole(const QString& path, QByteArrayView bytes);

} // namespace ui
