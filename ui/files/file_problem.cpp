// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/file_problem.h"

#include "files/file_problem_texts.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QStorageInfo>

#include <array>
#include <cerrno>
#include <utility>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace ui {

namespace {

// On Linux, Qt gives a file's error as the C library's text for errno, so
// the text names the cause exactly. Windows gives its own texts, in its own
// language: there only a full disk is named from them, as nothing in the
// file or its folder tells it; for the rest the file tells the cause.
const QString* knownCause(const QString& said, [[maybe_unused]] bool writing)
{
#ifdef Q_OS_WIN
    const std::array<std::pair<int, const QString*>, 2> causes{{
        {ERROR_DISK_FULL, &texts::diskFull},
        {ERROR_HANDLE_DISK_FULL, &texts::diskFull},
    }};
#else
    // A file grown larger than the disk or the process may hold (EFBIG) is a
    // full disk to the user as much as one with no room left. A cause without
    // a text is named by none.
    const std::array<std::pair<int, const QString*>, 8> causes{{
        {ENOENT, writing ? &texts::folderNotFound : &texts::fileNotFound},
        {ENOTDIR, writing ? &texts::folderNotFound : &texts::fileNotFound},
        {EISDIR, &texts::folderInTheWay},
        {EACCES, writing ? &texts::noWritePermission : &texts::noReadPermission},
        {EPERM, writing ? &texts::noWritePermission : &texts::noReadPermission},
        {EROFS, &texts::readOnlyDisk},
        {ENOSPC, &texts::diskFull},
        {EFBIG, writing ? &texts::diskFull : nullptr},
    }};
#endif
    for (const auto& [code, text] : causes) {
        if (said == qt_error_string(code)) {
            return text;
        }
    }
    return nullptr;
}

// No permission to write: the file's own, where it is there and cannot be
// written, else its folder's.
const QString& refusedWriting(const QFileInfo& file)
{
    return file.exists() && !file.isWritable() ? texts::fileNotWritable : texts::noWritePermission;
}

} // namespace

QString whyNotRead(const QString& path, const QString& said)
{
    if (const QString* cause = knownCause(said, false)) {
        return *cause;
    }
    const QFileInfo file(path);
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
    const QFileInfo file(path);
    if (const QString* cause = knownCause(said, true)) {
        return cause == &texts::noWritePermission ? refusedWriting(file) : *cause;
    }
    const QFileInfo folder(file.absolutePath());
    if (file.isDir()) {
        return texts::folderInTheWay;
    }
    if (!folder.isDir()) {
        return texts::folderNotFound;
    }
    if (QStorageInfo(folder.absoluteFilePath()).isReadOnly()) {
        return texts::readOnlyDisk;
    }
    if (!folder.isWritable() || (file.exists() && !file.isWritable())) {
        return refusedWriting(file);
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
