// SPDX-License-Identifier: GPL-3.0-or-later
// A workbook's parts from outside, packed into a sound archive: the bytes
// are the workbook, its relationships, its shared strings and its sheets,
// in that order, parted by NUL bytes (which XML never holds). Every entry's
// checksum is right, so each change reaches the XML readers instead of
// being refused by the archive's. An empty part is left out of the archive.
// The workbook is read as checkWorkbook says.
#include "support/stored_zip.h"
#include "workbook_check.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::array<const char*, 3> leadingParts{"xl/workbook.xml", "xl/_rels/workbook.xml.rels",
                                                  "xl/sharedStrings.xml"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(static_cast<const char*>(static_cast<const void*>(data)),
                           static_cast<qsizetype>(size));
    std::vector<zipped::ZipEntry> entries;
    const QList<QByteArray> parts = input.split('\0');
    for (qsizetype part = 0; part < parts.size(); ++part) {
        if (parts.at(part).isEmpty()) {
            continue;
        }
        const auto at = static_cast<std::size_t>(part);
        QByteArray name =
            at < leadingParts.size()
                ? QByteArray(leadingParts.at(at))
                : "xl/worksheets/sheet" + QByteArray::number(at - leadingParts.size() + 1) + ".xml";
        entries.push_back({std::move(name), parts.at(part)});
    }
    checkWorkbook(zipped::storedZip(entries));
    return 0;
}
