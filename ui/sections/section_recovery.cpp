// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/section_recovery.h"

#include "files/whole_file.h"
#include "sections/section_texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

namespace ui {

namespace {

// Keeps one recovery copy per object under a random name, beside a lock file of the same name
// whose lock tells a copy in use from an abandoned one. The first write makes the folder, picks
// the name and takes the lock; while m_lock is set, later writes replace that same copy.
// leftBehind tries the lock of each copy it finds and returns those it gets, lock included.
constexpr QLatin1StringView copySuffix(".morvalen");
constexpr QLatin1StringView lockSuffix(".lock");

QString lockOf(const QString& copy)
{
    // "x.morvalen" is guarded by "x.lock"; the suffix is cut by length, so the path must end in
    // copySuffix.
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

QString SectionRecovery::write(const QByteArray& bytes)
{
    if (!m_lock) {
        if (!QDir().mkpath(m_folder)) {
            return texts::recoveryNotWritten.arg(QDir::toNativeSeparators(m_folder));
        }
        const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces);
        m_copy = m_folder + u'/' + name + copySuffix;
        m_lock = std::make_unique<QLockFile>(lockOf(m_copy));
        // Held for as long as the program runs, however long that is.
        m_lock->setStaleLockTime(0);
        if (!m_lock->tryLock(0)) {
            // With m_lock empty again, the next write starts over with a new name.
            m_lock.reset();
            return texts::recoveryNotWritten.arg(QDir::toNativeSeparators(lockOf(m_copy)));
        }
    }
    if (const QString why = saveWhole(m_copy, bytes); !why.isEmpty()) {
        return texts::recoveryNotWritten.arg(why);
    }
    return {};
}

void SectionRecovery::discard()
{
    if (m_lock) {
        // The copy goes before its lock is released, so no other program finds it unclaimed in
        // between.
        QFile::remove(m_copy);
        m_lock.reset();
    }
}

std::vector<LeftCopy> SectionRecovery::leftBehind(const QString& folder)
{
    std::vector<LeftCopy> copies;
    const QFileInfoList found =
        QDir(folder).entryInfoList({u'*' + copySuffix}, QDir::Files, QDir::Time);
    for (const QFileInfo& copy : found) {
        auto lock = std::make_unique<QLockFile>(lockOf(copy.filePath()));
        lock->setStaleLockTime(0);
        // A lock whose program no longer runs is stale, and taken over here.
        if (lock->tryLock(0)) {
            copies.push_back({copy.filePath(), std::move(lock)});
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
