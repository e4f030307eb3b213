// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>

#include <utility>

// Makes a file read-only, and writable again when this goes. Root writes
// any file whatever its permissions: for root it is made immutable
// (chattr +i), where the file system and the process's capabilities allow.
// Whether it worked is read(), as QFileInfo sees it.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(QString path) : m_path(std::move(path))
    {
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        if (QFileInfo(m_path).isWritable()) {
            m_immutable = chattr(QStringLiteral("+i"));
        }
    }
    ~ReadOnlyFile()
    {
        if (m_immutable) {
            chattr(QStringLiteral("-i"));
        }
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    ReadOnlyFile(ReadOnlyFile&&) = delete;
    ReadOnlyFile& operator=(ReadOnlyFile&&) = delete;

    // Whether the file is read-only now.
    [[nodiscard]] bool readOnly() const { return !QFileInfo(m_path).isWritable(); }

private:
    bool chattr(const QString& change) const
    {
        return QProcess::execute(QStringLiteral("chattr"), {change, m_path}) == 0;
    }

    QString m_path;
    bool m_immutable = false;
};
