// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/file_kind.h"

#include "import/beam_design_export.h"
#include "sections/section_file.h"

#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>

namespace ui {

namespace {

// How much of a file's start and end tells its kind.
constexpr qint64 lookedAt = 4096;
// Without its dot, as QFileInfo::suffix() returns it.
constexpr QLatin1StringView sectionFileSuffix("morvalen");
constexpr QByteArrayView byteOrderMark("\xEF\xBB\xBF");
// The quotes are part of the match, so the bare words in a text do not count.
constexpr QByteArrayView formatName("\"morvalen-sections\"");

bool isMostlyJson(const QByteArray& start, const QByteArray& end)
{
    QByteArrayView first(start);
    // The mark is not white space, so trimmed() would leave it in front of the "{" and hide it.
    if (first.startsWith(byteOrderMark)) {
        first = first.sliced(byteOrderMark.size());
    }
    first = first.trimmed();
    const QByteArrayView last = QByteArrayView(end).trimmed();
    return first.isEmpty() || first.startsWith('{') || first.startsWith('[') ||
           last.endsWith('}') || first.contains(formatName);
}

} // namespace

FileKind fileKindOf(const QString& name, const QByteArray& start, const QByteArray& end)
{
    if (QFileInfo(name).suffix().compare(sectionFileSuffix, Qt::CaseInsensitive) == 0) {
        return FileKind::SectionFile;
    }
    // Asked before the JSON marks, so a recognised export that happens to end with "}" stays an
    // export.
    if (looksLikeBeamDesignExport(start)) {
        return FileKind::BeamDesignExport;
    }
    return isMostlyJson(start, end) ? FileKind::SectionFile : FileKind::Text;
}

FileKind fileKindOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return FileKind::SectionFile;
    }
    const QByteArray start = file.read(lookedAt);
    const qint64 size = file.size();
    // A file of up to 4096 bytes is its own end. One of 5000 bytes is read again from 904,
    // overlapping the start; if the seek fails, the start stands in.
    const QByteArray end =
        size <= lookedAt || !file.seek(size - lookedAt) ? start : file.read(lookedAt);
    return fileKindOf(path, start, end);
}

FileBytes readFileOfKind(const QString& path, FileKind kind)
{
    return kind == FileKind::BeamDesignExport ? readExportFile(path) : readFileBytes(path);
}

} // namespace ui
