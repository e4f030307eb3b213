// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/file_bytes.h"

#include "files/file_problem.h"

#include <QFile>

#include <utility>

namespace ui {

FileBytes readFileBytes(const QString& path, qint64 largest, const QString& tooLarge)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {{}, whyNotRead(file)};
    }
    // A file larger than the bound is refused before it is read whole; one
    // that grows while it is read is caught by reading one byte more.
    const bool tooLong = file.size() > largest;
    QByteArray bytes = tooLong ? QByteArray() : file.read(largest + 1);
    if (file.error() != QFileDevice::NoError) {
        return {{}, whyNotRead(file)};
    }
    if (tooLong || bytes.size() > largest) {
        return {{}, tooLarge};
    }
    return {std::move(bytes), {}};
}

} // namespace ui
