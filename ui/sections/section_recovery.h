// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace ui {

// A recovery copy left behind, held while it is offered: its lock stays
// taken until this goes, so that a program started at the same time does
// not offer the same copy.
struct LeftCopy {
    QString path;
    std::unique_ptr<QLockFile> lock;
};

// The recovery copy of the sections table's unsaved rows: one file per
// running program in the application's data folder, beside a lock file that
// the program holds while it runs. A copy whose lock nobody holds was left
// by a program that ended without removing it (a crash, a power loss), and
// is offered at the next start.
class SectionRecovery {
public:
    // The folder defaults to QStandardPaths::AppDataLocation's "recovery".
    explicit SectionRecovery(QString folder = defaultFolder());
    SectionRecovery(const SectionRecovery&) = delete;
    SectionRecovery& operator=(const SectionRecovery&) = delete;
    SectionRecovery(SectionRecovery&&) = delete;
    SectionRecovery& operator=(SectionRecovery&&) = delete;
    // Removes this program's copy, unless it is kept: a normal end leaves
    // nothing to recover.
    ~SectionRecovery();

    // Replaces this program's copy with these bytes, whole or not at all;
    // returns why it could not, or nothing.
    QString write(const QByteArray& bytes);
    // Removes this program's copy.
    void discard();
    // Leaves the copy behind when the program ends, to be offered at the next
    // start: for an end that could not ask about unsaved rows.
    void keep() { m_kept = true; }

    [[nodiscard]] static QString defaultFolder();
    // The copies in the folder that no running program holds, newest first,
    // each held from now on.
    [[nodiscard]] static std::vector<LeftCopy> leftBehind(const QString& folder = defaultFolder());
    // Removes a copy left behind, with its lock file.
    static void remove(const QString& copy);

private:
    QString m_folder;
    QString m_copy;
    std::unique_ptr<QLockFile> m_lock;
    bool m_kept = false;
};

} // namespace ui
