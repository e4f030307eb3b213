// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace ui {

// A zip archive held in memory, read as far as a workbook needs: the
// central directory (zip64's too), and entries stored or deflated (zlib).
// An archive comes from outside, so it is read as hostile: an entry larger
// than largestZipEntry or compressed more than largestZipRatio times is
// refused, an entry never inflates past the size it declares, entries that
// share their bytes are refused, an encrypted entry is refused as such, and
// names that would leave the archive (absolute, "..", a drive) are refused.
class ZipArchive {
public:
    // Refused unread: no workbook's part comes near it.
    static constexpr std::int64_t largestZipEntry = std::int64_t{256} * 1024 * 1024;
    static constexpr std::int64_t largestZipRatio = 1000;

    // Reads the directory; error() says why it could not (not a zip archive,
    // damaged).
    explicit ZipArchive(QByteArray bytes);

    [[nodiscard]] const QString& error() const { return m_error; }
    // The entry's bytes, or nothing with why in `error`.
    [[nodiscard]] std::optional<QByteArray> read(const QString& name, QString& error) const;

    // Whether a name stays inside the archive: relative, no "..", no drive,
    // no backslash.
    [[nodiscard]] static bool isInside(const QString& name);

private:
    struct Entry {
        QString name;
        std::uint16_t flags = 0;
        std::uint16_t method = 0;
        std::uint32_t crc = 0;
        std::int64_t compressedSize = 0;
        std::int64_t size = 0;
        std::int64_t localHeader = 0;
    };

    void readDirectory();
    // Replaces the entry's fields marked as being in the zip64 extra field
    // (of `length` bytes at `extra`) by theirs; false when it lacks them.
    [[nodiscard]] bool readZip64Fields(Entry& entry, std::int64_t extra, std::int64_t length) const;
    [[nodiscard]] bool entriesOverlap() const;
    [[nodiscard]] const Entry* find(const QString& name) const;

    QByteArray m_bytes;
    std::vector<Entry> m_entries;
    QString m_error;
};

} // namespace ui
