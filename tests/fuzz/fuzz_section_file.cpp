// SPDX-License-Identifier: GPL-3.0-or-later
// A sections file from outside: a locale, then any bytes. The file is
// either opened whole (every row it lists, each judged again, written back
// the same way twice) or refused with a message and no rows.
#include "area_number.h"
#include "fuzz_locales.h"
#include "section_file.h"
#include "section_table.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) {
        return 0;
    }
    const QLocale& locale = fuzzLocales().at(data[0] % fuzzLocales().size());
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1),
                           static_cast<qsizetype>(size - 1));

    const ui::SectionFile read = ui::readSectionFile(bytes);
    if (!read.error.isEmpty()) {
        require(read.sections.empty());
        return 0;
    }
    const QJsonArray listed =
        QJsonDocument::fromJson(bytes).object().value(QStringLiteral("sections")).toArray();
    require(static_cast<qsizetype>(read.sections.size()) == listed.size());

    const ui::SectionTable table(locale);
    std::vector<ui::Section> judged;
    for (const ui::Section& stored : read.sections) {
        const ui::Section row = table.judged(stored);
        require(row.name == stored.name && row.area == stored.area);
        require(row.readable == ui::parseArea(row.area, locale).has_value());
        require(row.readable ? !row.verdict.isEmpty() && !row.provided.isEmpty()
                             : row.summary.isEmpty());
        judged.push_back(row);
    }
    const QByteArray written = ui::sectionFileBytes(judged);
    const ui::SectionFile again = ui::readSectionFile(written);
    require(again.error.isEmpty() && again.sections.size() == judged.size());
    std::vector<ui::Section> rejudged;
    for (const ui::Section& stored : again.sections) {
        rejudged.push_back(table.judged(stored));
    }
    require(ui::sectionFileBytes(rejudged) == written);
    return 0;
}
