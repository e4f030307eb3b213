// SPDX-License-Identifier: GPL-3.0-or-later
#include "section_recovery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>

namespace ui {

namespace {

// Keeps a copy of some bytes on disk under a random name, with a lock file beside it that is held
// while its owner lives. The first write() picks the name and takes the lock, and later ones
// replace the same copy. The lock is what lets leftBehind() tell copies whose program has ended
// from copies still in use. Destruction discards the copy unless m_kept is set.
constexpr QLatin1StringView copySuffix(".morvalen");
constexpr QLatin1StringView lockSuffix(".lock");

QString lockOf(const QString& copy)
{
    // The copy must end in copySuffix: "x.morvalen" gives "x.lock".
    return copy.chopped(copySuffix.size()) + lockSuffix;
}

} // namespace

SectionRecovery::SectionRecovery(QString folder) : m_folder(std::move(folder)) {}

SectionRecovery::~SectionRecovery()
{
    if (!m_kept) {
        discard();
    }
}

QString SectionRecovery::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/recovery");
}

bool SectionRecovery::write(const QByteArray& bytes)
{
    if (!m_lock) {
        if (!QDir().mkpath(m_folder)) {
            return false;
        }
        const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces);
        m_copy = m_folder + u'/' + name + copySuffix;
        m_lock = std::make_unique<QLockFile>(lockOf(m_copy));
        // Held for as long as the program runs, however long that is.
        m_lock->setStaleLockTime(0);
        if (!m_lock->tryLock(0)) {
            // Without a lock the next write() starts over with a new name.
            m_lock.reset();
            return false;
        }
    }
    QSaveFile file(m_copy);
    // QSaveFile puts the new bytes in place only on commit, so a failed write leaves the previous
    // copy as it was.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

void SectionRecovery::discard()
{
    if (m_lock) {
        // The copy goes before the lock, so that no other program finds it unlocked and takes it
        // for one left behind.
        QFile::remove(m_copy);
        m_lock.reset();
    }
}

QStringList SectionRecovery::leftBehind(const QString& folder)
{
    QStringList copies;
    const QFileInfoList found =
        QDir(folder).entryInfoList({u'*' + copySuffix}, QDir::Files, QDir::Time);
    for (const QFileInfo& copy : found) {
        QLockFile lock(lockOf(copy.filePath()));
        lock.setStaleLockTime(0);
        // A lock whose program no longer runs is stale, and taken over here.
        if (lock.tryLock(0)) {
            // The lock is let go at the end of each turn, so the list, newest first, says only
            // what was free at that moment.
            copies.append(copy.filePath());
        }
    }
    return copies;
}

void SectionRecovery::remove(const QString& copy)
{
    QFile::remove(copy);
    QFile::remove(lockOf(copy));
}

} // namespace ui
