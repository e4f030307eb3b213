// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/whole_file.h"

#include "files/file_problem.h"
#include "files/file_problem_texts.h"

namespace ui {

// Saves bytes through a QSaveFile: open() must succeed before commit() writes, checks and
// replaces, and saveWhole() runs the two in that order. An empty string means success throughout.
WholeFile::WholeFile(const QString& path) : m_file(path) {}

QString WholeFile::open()
{
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return whyNotWritten(m_file);
    }
    return {};
}

QString WholeFile::commit(QByteArrayView bytes)
{
    QByteArrayView rest = bytes;
    // If a write takes 6 of 10 bytes, the next gets the last 4; a result of 0 or -1 ends the loop.
    while (!rest.isEmpty()) {
        const qint64 written = m_file.write(rest.data(), rest.size());
        if (written <= 0) {
            break;
        }
        rest = rest.sliced(written);
    }
    if (!rest.isEmpty() || m_file.size() != bytes.size()) {
        const QString why =
            m_file.error() != QFileDevice::NoError ? whyNotWritten(m_file) : texts::diskFull;
        // Once cancelled, the new file can no longer replace the old one.
        m_file.cancelWriting();
        return why;
    }
    if (!m_file.commit()) {
        return whyNotWritten(m_file);
    }
    return {};
}

QString saveWhole(const QString& path, QByteArrayView bytes)
{
    WholeFile file(path);
    if (QString why = file.open(); !why.isEmpty()) {
        return why;
    }
    return file.commit(bytes);
}

} // namespace ui
