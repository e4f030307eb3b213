// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <zlib.h>

#include <vector>

namespace zipped {

// A zip archive of stored entries, written by hand so that its directory
// can lie: each entry's name, bytes, and the size its directory declares
// (-1: the true one).
struct ZipEntry {
    QByteArray name;
    QByteArray bytes;
    qint64 declaredSize = -1;
};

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

inline QByteArray storedZip(const std::vector<ZipEntry>& entries)
{
    QByteArray out;
    QByteArray directory;
    for (const ZipEntry& entry : entries) {
        const auto crc = static_cast<quint32>(
            crc32(0, static_cast<const Bytef*>(static_cast<const void*>(entry.bytes.constData())),
                  static_cast<uInt>(entry.bytes.size())));
        const auto size = static_cast<quint32>(entry.bytes.size());
        const auto declared =
            static_cast<quint32>(entry.declaredSize < 0 ? entry.bytes.size() : entry.declaredSize);
        const auto offset = static_cast<quint32>(out.size());
        put32(out, 0x04034b50);
        for (const quint32 field : {20U, 0U, 0U, 0U, 0U}) {
            put16(out, field);
        }
        put32(out, crc);
        put32(out, size);
        put32(out, declared);
        put16(out, static_cast<quint32>(entry.name.size()));
        put16(out, 0);
        out += entry.name + entry.bytes;

        put32(directory, 0x02014b50);
        for (const quint32 field : {20U, 20U, 0U, 0U, 0U, 0U}) {
            put16(directory, field);
        }
        put32(directory, crc);
        put32(directory, size);
        put32(directory, declared);
        put16(directory, static_cast<quint32>(entry.name.size()));
        for (const quint32 field : {0U, 0U, 0U, 0U}) {
            put16(directory, field);
        }
        put32(directory, 0);
        put32(directory, offset);
        directory += entry.name;
    }
    const auto directoryAt = static_cast<quint32>(out.size());
    out += directory;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, static_cast<quint32>(entries.size()));
    put16(out, static_cast<quint32>(entries.size()));
    put32(out, static_cast<quint32>(directory.size()));
    put32(out, directoryAt);
    put16(out, 0);
    return out;
}

} // namespace zipped
