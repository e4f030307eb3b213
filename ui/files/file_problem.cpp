// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/file_problem.h"

#include "files/file_problem_texts.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QStorageInfo>

#include <array>
#include <cerrno>
#include <optional>
#include <utility>

namespace ui {

namespace {

// On Linux, Qt gives a file's error as the C library's text for errno, so
// the text names the cause exactly. Windows gives its own texts, in its own
// language: there the file tells the cause.
std::optional<QString> knownCause([[maybe_unused]] const QString& said,
                                  [[maybe_unused]] bool writing)
{
#ifdef Q_OS_WIN
    // Sends the callers straight on to their own checks of the path.
    return std::nullopt;
#else
    // The same code can mean different things by direction. ENOENT on reading is a missing file,
    // but on writing the file may be new, so it is the folder that is missing.
    const std::array<std::pair<int, const QString*>, 7> causes{{
        {ENOENT, writing ? &texts::folderNotFound : &texts::fileNotFound},
        {ENOTDIR, writing ? &texts::folderNotFound : &texts::fileNotFound},
        {EISDIR, &texts::folderInTheWay},
        {EACCES, writing ? &texts::noWritePermission : &texts::noReadPermission},
        {EPERM, writing ? &texts::noWritePermission : &texts::noReadPermission},
        {EROFS, &texts::readOnlyDisk},
        {ENOSPC, &texts::diskFull},
    }};
    for (const auto& [code, text] : causes) {
        // Both sides are the system's text for an error code, so the comparison does not depend on
        // the language of the messages.
        if (said == qt_error_string(code)) {
            return *text;
        }
    }
    return std::nullopt;
#endif
}

} // namespace

// The system's own words are tried first because they describe the failure itself; the checks
// after them look at the path as it is now, which may have changed since.
QString whyNotRead(const QString& path, const QString& said)
{
    if (std::optional<QString> cause = knownCause(said, false)) {
        return *cause;
    }
    const QFileInfo file(path);
    // Comes before the permission test: a missing file is not readable either, and would be
    // reported as forbidden.
    if (!file.exists()) {
        return texts::fileNotFound;
    }
    if (file.isDir()) {
        return texts::folderInTheWay;
    }
    if (!file.isReadable()) {
        return texts::noReadPermission;
    }
    return texts::readFailed.arg(said);
}

QString whyNotWritten(const QString& path, const QString& said)
{
    if (std::optional<QString> cause = knownCause(said, true)) {
        return *cause;
    }
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (file.isDir()) {
        return texts::folderInTheWay;
    }
    // A missing folder is not writable either, so this has to precede the permission test to name
    // the real cause.
    if (!folder.isDir()) {
        return texts::folderNotFound;
    }
    if (QStorageInfo(folder.absoluteFilePath()).isReadOnly()) {
        return texts::readOnlyDisk;
    }
    // The existence test matters for new files: one not yet created is not writable, and without
    // it a failure in a writable folder would be blamed on permissions and the system's words
    // lost.
    if (!folder.isWritable() || (file.exists() && !file.isWritable())) {
        return texts::noWritePermission;
    }
    return texts::writeFailed.arg(said);
}

QString whyNotRead(const QFileDevice& file)
{
    // The error text is the device's latest, so call this before using the file again.
    return whyNotRead(file.fileName(), file.errorString());
}

QString whyNotWritten(const QFileDevice& file)
{
    // As for reading, the text must be taken before another operation on the file replaces it.
    return whyNotWritten(file.fileName(), file.errorString());
}

} // namespace ui
