// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/zip_archive.h"

#include "import/import_texts.h"

#include <QStringList>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace ui {

namespace {

// Finds the entries of a zip archive from its end and unpacks single ones on request. The
// constructor runs readDirectory, which locates the end record, follows it to the central
// directory, collects the entries with their zip64 values and rejects the archive if entries
// overlap; an error leaves no entries. read then checks an entry's name, declared sizes, flags and
// local header before it inflates, and compares length and checksum before it hands out the bytes.
// Fields does the number reading for both, and its callers check the range first.
constexpr std::uint32_t endOfDirectorySignature = 0x06054b50;
constexpr std::uint32_t directorySignature = 0x02014b50;
constexpr std::uint32_t localHeaderSignature = 0x04034b50;
constexpr std::uint32_t zip64EndSignature = 0x06064b50;
constexpr std::uint32_t zip64LocatorSignature = 0x07064b50;
// These sizes are the fixed parts of the records; names, extra fields and comments of varying
// length follow them.
constexpr std::int64_t endOfDirectorySize = 22;
constexpr std::int64_t zip64EndSize = 56;
constexpr std::int64_t zip64LocatorSize = 20;
constexpr std::int64_t directoryEntrySize = 46;
constexpr std::int64_t localHeaderSize = 30;
constexpr std::int64_t largestComment = 0xffff;
constexpr std::uint16_t stored = 0;
constexpr std::uint16_t deflated = 8;
// A bit of the entry's flags, to be tested with a mask, unlike the two methods above, which are
// whole values.
constexpr std::uint16_t encrypted = 1;
// A 32-bit field that says its value is in the zip64 extra field.
constexpr std::uint32_t inZip64 = 0xffffffff;
constexpr std::uint16_t zip64Extra = 0x0001;
// Raw deflate, no zlib header: what zip entries hold.
constexpr int rawDeflate = -MAX_WBITS;

// Bytes as zlib takes them.
Bytef* zlibBytes(char* bytes)
{
    return static_cast<Bytef*>(static_cast<void*>(bytes));
}

// Little-endian fields of the archive, read only within its bytes.
class Fields {
public:
    // Keeps a reference, so the bytes must outlive this object.
    explicit Fields(const QByteArray& bytes) : m_bytes(bytes) {}

    [[nodiscard]] bool holds(std::int64_t at, std::int64_t length) const
    {
        // Compares length with what is left after the offset, not the sum with the size: u64 can
        // return the largest 64-bit value, and adding to it would overflow.
        return at >= 0 && length >= 0 && at <= m_bytes.size() && length <= m_bytes.size() - at;
    }
    [[nodiscard]] std::uint32_t number(std::int64_t at, int size) const
    {
        std::uint32_t value = 0;
        // Goes from the last byte to the first, since the last is the most significant: the bytes
        // 50 4b 05 06 give 0x06054b50. It checks no range itself, so holds must have covered the
        // field.
        for (int byte = size - 1; byte >= 0; --byte) {
            value = (value << 8U) | static_cast<unsigned char>(m_bytes.at(at + byte));
        }
        return value;
    }
    [[nodiscard]] std::uint16_t u16(std::int64_t at) const
    {
        return static_cast<std::uint16_t>(number(at, 2));
    }
    [[nodiscard]] std::uint32_t u32(std::int64_t at) const { return number(at, 4); }
    // A 64-bit size or offset; one past what any archive in memory holds is
    // read as the largest, which no archive holds.
    [[nodiscard]] std::int64_t u64(std::int64_t at) const
    {
        const std::uint64_t value = (std::uint64_t{u32(at + 4)} << 32U) | u32(at);
        return static_cast<std::int64_t>(
            std::min<std::uint64_t>(value, std::numeric_limits<std::int64_t>::max()));
    }

private:
    const QByteArray& m_bytes;
};

} // namespace

ZipArchive::ZipArchive(QByteArray bytes) : m_bytes(std::move(bytes))
{
    readDirectory();
    if (!m_error.isEmpty()) {
        m_entries.clear();
    }
}

void ZipArchive::readDirectory()
{
    const Fields fields(m_bytes);
    // The end record is the last thing in the archive, before a comment.
    std::int64_t end = m_bytes.size() - endOfDirectorySize;
    // A comment's length has 16 bits, so the record starts at most 65535 bytes before the place it
    // has without one. In an archive under 22 bytes, end is negative and lies before earliest, so
    // nothing is read and the archive is refused.
    const std::int64_t earliest = std::max<std::int64_t>(0, end - largestComment);
    while (end >= earliest && fields.u32(end) != endOfDirectorySignature) {
        --end;
    }
    if (end < earliest) {
        m_error = texts::exportNotZip;
        return;
    }
    // The number of entries, and below it the offset of the central directory.
    std::int64_t count = fields.u16(end + 10);
    std::int64_t at = fields.u32(end + 16);
    // A zip64 archive puts its locator just before the end record, and its
    // own end record, with 64-bit fields, where the locator says.
    const std::int64_t locator = end - zip64LocatorSize;
    if (fields.holds(locator, zip64LocatorSize) && fields.u32(locator) == zip64LocatorSignature) {
        // The locator comes from the archive, so the record it points to must lie within the bytes
        // and bear its own signature before its fields are used.
        const std::int64_t record = fields.u64(locator + 8);
        if (!fields.holds(record, zip64EndSize) || fields.u32(record) != zip64EndSignature) {
            m_error = texts::exportNotZip;
            return;
        }
        count = fields.u64(record + 32);
        at = fields.u64(record + 48);
    }
    // Each entry takes at least 46 bytes, so 4600 bytes hold at most 100. Checking this first
    // keeps a false count from reserving huge memory.
    if (count > m_bytes.size() / directoryEntrySize) {
        m_error = texts::exportNotZip;
        return;
    }
    m_entries.reserve(static_cast<std::size_t>(count));
    for (std::int64_t entry = 0; entry < count; ++entry) {
        // Checked anew for each entry, since at comes from the archive's own offsets and lengths.
        if (!fields.holds(at, directoryEntrySize) || fields.u32(at) != directorySignature) {
            m_error = texts::exportNotZip;
            return;
        }
        const std::int64_t nameLength = fields.u16(at + 28);
        const std::int64_t extraLength = fields.u16(at + 30);
        const std::int64_t commentLength = fields.u16(at + 32);
        // Covers the name and the extra field together, so that sliced and readZip64Fields below
        // stay within the bytes.
        if (!fields.holds(at + directoryEntrySize, nameLength + extraLength)) {
            m_error = texts::exportNotZip;
            return;
        }
        Entry read;
        read.flags = fields.u16(at + 8);
        read.method = fields.u16(at + 10);
        read.crc = fields.u32(at + 16);
        read.compressedSize = fields.u32(at + 20);
        read.size = fields.u32(at + 24);
        read.localHeader = fields.u32(at + 42);
        read.name = QString::fromUtf8(m_bytes.sliced(at + directoryEntrySize, nameLength));
        // An entry whose data would start past the archive's end is no entry.
        if (!readZip64Fields(read, at + directoryEntrySize + nameLength, extraLength) ||
            !fields.holds(read.localHeader, localHeaderSize)) {
            m_error = texts::exportNotZip;
            return;
        }
        m_entries.push_back(std::move(read));
        // The comment is only stepped over; if its length leads past the end, the next entry's
        // check fails.
        at += directoryEntrySize + nameLength + extraLength + commentLength;
    }
    if (entriesOverlap()) {
        m_error = texts::exportNotZip;
    }
}

bool ZipArchive::readZip64Fields(Entry& entry, std::int64_t extra, std::int64_t length) const
{
    // Points at the entry's own fields, so that writing through it below replaces the marked
    // values in place.
    std::array<std::int64_t*, 3> wanted{};
    std::size_t count = 0;
    // The zip64 extra field holds only the fields marked, in this order.
    for (std::int64_t* field : {&entry.size, &entry.compressedSize, &entry.localHeader}) {
        if (*field == inZip64) {
            wanted.at(count++) = field;
        }
    }
    // Nothing marked means the 32-bit values hold, with or without an extra field.
    if (count == 0) {
        return true;
    }
    const Fields fields(m_bytes);
    const std::int64_t end = extra + length;
    // Each block of the extra field: its id, its length, its data.
    while (extra + 4 <= end) {
        const std::int64_t blockLength = fields.u16(extra + 2);
        if (fields.u16(extra) == zip64Extra) {
            // The block needs 8 bytes for each marked field and must end within the extra field.
            if (blockLength < static_cast<std::int64_t>(8 * count) ||
                extra + 4 + blockLength > end) {
                return false;
            }
            // The values are packed without gaps: if size and localHeader are marked but
            // compressedSize is not, size is at the block's byte 4 and localHeader at byte 12.
            for (std::size_t field = 0; field < count; ++field) {
                *wanted.at(field) = fields.u64(extra + 4 + 8 * static_cast<std::int64_t>(field));
            }
            return true;
        }
        extra += 4 + blockLength;
    }
    // A field was marked but no block gives its value, so the entry has no usable size or offset.
    return false;
}

// Entries that share their bytes would inflate the same data under many
// names: no writer makes them.
bool ZipArchive::entriesOverlap() const
{
    std::vector<std::pair<std::int64_t, std::int64_t>> spans;
    spans.reserve(m_entries.size());
    for (const Entry& entry : m_entries) {
        // A span covers the fixed header and the data, but not the local name and extra field, so
        // it never claims more than the entry takes. Limiting the data to the archive's size keeps
        // the sum from overflowing.
        spans.emplace_back(entry.localHeader,
                           entry.localHeader + localHeaderSize +
                               std::min<std::int64_t>(entry.compressedSize, m_bytes.size()));
    }
    std::sort(spans.begin(), spans.end());
    // After sorting by start, comparing neighbours is enough: a span that reaches a later one also
    // reaches the next. An entry at 0 with 100 bytes of data ends at 130, so a next one at 120
    // overlaps and one at 130 does not.
    return std::adjacent_find(spans.begin(), spans.end(), [](const auto& first, const auto& next) {
               return next.first < first.second;
           }) != spans.end();
}

const ZipArchive::Entry* ZipArchive::find(const QString& name) const
{
    // Names must match exactly, case included, and the first of two equal names wins. The pointer
    // leads into m_entries, which does not change after construction.
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&name](const Entry& entry) { return entry.name == name; });
    return found == m_entries.end() ? nullptr : &*found;
}

bool ZipArchive::isInside(const QString& name)
{
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(u'\\') || name.contains(u':')) {
        return false;
    }
    // Whole parts are compared, so "a..b" is allowed while "xl/../a" is not.
    const QStringList parts = name.split(u'/');
    return std::none_of(parts.begin(), parts.end(),
                        [](const QString& part) { return part == QLatin1StringView(".."); });
}

std::optional<QByteArray> ZipArchive::read(const QString& name, QString& error) const
{
    // An empty name skips this check, so that it is reported as missing, not as outside.
    if (!name.isEmpty() && !isInside(name)) {
        error = texts::exportPartOutside.arg(name);
        return std::nullopt;
    }
    const Entry* entry = find(name);
    if (entry == nullptr) {
        error = texts::exportPartMissing.arg(name);
        return std::nullopt;
    }
    // Checked on the declared sizes, before memory is taken for them: 10 compressed bytes may
    // declare at most 10000. Counting at least 1 byte lets an empty entry through.
    if (entry->size > largestZipEntry ||
        entry->size > std::max<std::int64_t>(entry->compressedSize, 1) * largestZipRatio) {
        error = texts::exportPartTooLarge.arg(name);
        return std::nullopt;
    }
    if ((entry->flags & encrypted) != 0) {
        error = texts::exportPartEncrypted.arg(name);
        return std::nullopt;
    }
    const Fields fields(m_bytes);
    const std::int64_t at = entry->localHeader;
    if (!fields.holds(at, localHeaderSize) || fields.u32(at) != localHeaderSignature ||
        (entry->method != stored && entry->method != deflated)) {
        error = texts::exportDamagedPart.arg(name);
        return std::nullopt;
    }
    // The name and extra lengths come from the local header, since its extra field can differ in
    // length from the directory's.
    const std::int64_t data = at + localHeaderSize + fields.u16(at + 26) + fields.u16(at + 28);
    if (!fields.holds(data, entry->compressedSize)) {
        error = texts::exportDamagedPart.arg(name);
        return std::nullopt;
    }
    QByteArray compressed = m_bytes.sliced(data, entry->compressedSize);
    QByteArray bytes;
    if (entry->method == stored) {
        bytes = std::move(compressed);
    } else {
        // The whole output is allocated at once, at most largestZipEntry bytes, so a single
        // inflate call can finish the stream.
        bytes.resize(static_cast<qsizetype>(entry->size));
        z_stream stream{};
        if (inflateInit2(&stream, rawDeflate) != Z_OK) {
            error = texts::exportDamagedPart.arg(name);
            return std::nullopt;
        }
        stream.next_in = zlibBytes(compressed.data());
        stream.avail_in = static_cast<uInt>(entry->compressedSize);
        stream.next_out = zlibBytes(bytes.data());
        stream.avail_out = static_cast<uInt>(entry->size);
        // Never past the size the entry declares: a longer stream is damaged.
        const int status = inflate(&stream, Z_FINISH);
        // A stream that ends early is refused too, or the rest of the buffer would pass for data.
        // total_out is read before inflateEnd, which must run on both outcomes to free zlib's
        // state.
        const bool whole =
            status == Z_STREAM_END && static_cast<std::int64_t>(stream.total_out) == entry->size;
        inflateEnd(&stream);
        if (!whole) {
            error = texts::exportDamagedPart.arg(name);
            return std::nullopt;
        }
    }
    // The checksum is over the unpacked bytes, so one check serves both methods.
    const uLong sum =
        crc32(crc32(0, nullptr, 0), zlibBytes(bytes.data()), static_cast<uInt>(bytes.size()));
    // For a stored entry this is the only place where its length is compared with the declared
    // size.
    if (bytes.size() != entry->size || sum != entry->crc) {
        error = texts::exportDamagedPart.arg(name);
        return std::nullopt;
    }
    return bytes;
}

} // namespace ui
