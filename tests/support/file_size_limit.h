// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

// A disk that fills up, without root: a process whose files cannot grow
// past a size (RLIMIT_FSIZE), with SIGXFSZ ignored, so that a write past it
// fails with EFBIG, or stops short, instead of ending the process. Unix only.
#ifdef Q_OS_UNIX

// Limits this process's files; for a child, before it writes.
inline void limitFileSize(qint64 bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
    setrlimit(RLIMIT_FSIZE, &limit);
}

// Runs `write` in a child process whose files cannot grow past `bytes`, and
// returns what it returned (why it refused, or nothing); "child failed" if
// the child did not end normally.
inline QString underFileSizeLimit(qint64 bytes, const std::function<QString()>& write)
{
    std::array<int, 2> pipe{-1, -1};
    if (::pipe(pipe.data()) != 0) {
        return QStringLiteral("no pipe");
    }
    const pid_t child = fork();
    if (child == 0) {
        close(pipe[0]);
        limitFileSize(bytes);
        // A pipe is no file: the limit does not apply to it.
        const QByteArray said = write().toUtf8();
        const bool told = ::write(pipe[1], said.constData(),
                                  static_cast<std::size_t>(said.size())) == said.size();
        _exit(told ? 0 : 1);
    }
    close(pipe[1]);
    QByteArray said;
    std::array<char, 4096> chunk{};
    for (ssize_t got = 0; (got = read(pipe[0], chunk.data(), chunk.size())) > 0;) {
        said.append(chunk.data(), got);
    }
    close(pipe[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return QStringLiteral("child failed");
    }
    return QString::fromUtf8(said);
}

#endif
