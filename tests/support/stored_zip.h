// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <zlib.h>

#include <vector>

namespace zipped {

// A zip archive of stored entries, written by hand so that its directory
// can lie: each entry's name, bytes, the size its directory declares (-1: the
// true one), and its flags (1: encrypted).
struct ZipEntry {
    QByteArray name;
    QByteArray bytes;
    // Any negative value means the true size; 0 is a declared size of its own, not a default.
    qint64 declaredSize = -1;
    quint16 flags = 0;
};

// Low byte first, as zip fields are, whatever the machine's own order. Bits above the sixteenth
// are dropped: 0x12345 is written as 45 23.
inline void put16(QByteArray& out, quint32 value)
{
    out.append(static_cast<char>(value & 0xffU));
    out.append(static_cast<char>((value >> 8U) & 0xffU));
}

inline void put32(QByteArray& out, quint32 value)
{
    put16(out, value & 0xffffU);
    put16(out, value >> 16U);
}

inline void put64(QByteArray& out, quint64 value)
{
    put32(out, static_cast<quint32>(value & 0xffffffffU));
    put32(out, static_cast<quint32>(value >> 32U));
}

// With zip64, the directory's sizes and offsets are in each entry's zip64
// extra field and its end in the zip64 end record, as a writer that always
// writes zip64 leaves them.
inline QByteArray storedZip(const std::vector<ZipEntry>& entries, bool zip64 = false)
{
    // All ones in a 32-bit field sends a zip64 reader to the 64-bit value kept elsewhere.
    constexpr quint32 inZip64 = 0xffffffffU;
    QByteArray out;
    QByteArray directory;
    for (const ZipEntry& entry : entries) {
        // Taken over the true bytes, so a false declared size leaves the checksum right.
        const auto crc = static_cast<quint32>(
            crc32(0, static_cast<const Bytef*>(static_cast<const void*>(entry.bytes.constData())),
                  static_cast<uInt>(entry.bytes.size())));
        const auto size = static_cast<quint32>(entry.bytes.size());
        const auto declared =
            static_cast<quint32>(entry.declaredSize < 0 ? entry.bytes.size() : entry.declaredSize);
        // Taken before the local header is appended, so that it points at the header's signature;
        // the first entry gets 0.
        const auto offset = static_cast<quint32>(out.size());
        put32(out, 0x04034b50);
        // Version needed 2.0, flags, method 0 (stored), then time and date left at zero.
        for (const quint32 field : {20U, quint32{entry.flags}, 0U, 0U, 0U}) {
            put16(out, field);
        }
        put32(out, crc);
        put32(out, size);
        // The local header repeats the declared size, so it agrees with the directory; the
        // compressed size before it stays true.
        put32(out, declared);
        put16(out, static_cast<quint32>(entry.name.size()));
        put16(out, 0);
        out += entry.name + entry.bytes;

        QByteArray extra;
        if (zip64) {
            // The extra field's id, then its length: three 8-byte values. The format fixes their
            // order: uncompressed size, compressed size, offset.
            put16(extra, 0x0001);
            put16(extra, 24);
            put64(extra, declared);
            put64(extra, size);
            put64(extra, offset);
        }
        put32(directory, 0x02014b50);
        const quint32 version = zip64 ? 45U : 20U;
        for (const quint32 field : {version, version, quint32{entry.flags}, 0U, 0U, 0U}) {
            put16(directory, field);
        }
        put32(directory, crc);
        put32(directory, zip64 ? inZip64 : size);
        put32(directory, zip64 ? inZip64 : declared);
        put16(directory, static_cast<quint32>(entry.name.size()));
        put16(directory, static_cast<quint32>(extra.size()));
        for (const quint32 field : {0U, 0U, 0U}) {
            put16(directory, field);
        }
        put32(directory, 0);
        put32(directory, zip64 ? inZip64 : offset);
        directory += entry.name + extra;
    }
    const auto directoryAt = static_cast<quint32>(out.size());
    out += directory;
    if (zip64) {
        const auto recordAt = static_cast<quint64>(out.size());
        put32(out, 0x06064b50);
        // The record's length leaves out its signature and this field itself: 2 + 2 + 4 + 4 + 4·8
        // = 44.
        put64(out, 44);
        put16(out, 45);
        put16(out, 45);
        put32(out, 0);
        put32(out, 0);
        put64(out, entries.size());
        put64(out, entries.size());
        put64(out, static_cast<quint64>(directory.size()));
        put64(out, directoryAt);
        // The locator leads a reader from the end record back to the zip64 one, so it must stand
        // right before the end record.
        put32(out, 0x07064b50);
        put32(out, 0);
        put64(out, recordAt);
        put32(out, 1);
    }
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, zip64 ? 0xffffU : static_cast<quint32>(entries.size()));
    put16(out, zip64 ? 0xffffU : static_cast<quint32>(entries.size()));
    put32(out, zip64 ? inZip64 : static_cast<quint32>(directory.size()));
    put32(out, zip64 ? inZip64 : directoryAt);
    // No archive comment, so the end record is the last 22 bytes.
    put16(out, 0);
    return out;
}

} // namespace zipped
