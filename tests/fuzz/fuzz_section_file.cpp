// SPDX-License-Identifier: GPL-3.0-or-later
// A sections file from outside: a locale, then any bytes. The file is
// either opened whole (every row it lists, each judged again, written back
// the same way twice) or refused with a message and no rows.
#include "fuzz_locales.h"
#include "sections/section_file.h"
#include "sections/section_table.h"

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

    const ui::SectionFile read = ui::readSectionFile(bytes, locale);
    if (!read.error.isEmpty()) {
        require(read.sections.empty());
        return 0;
    }
    const QJsonArray listed =
        QJsonDocument::fromJson(bytes).object().value(QStringLiteral("sections")).toArray();
    require(static_cast<qsizetype>(read.sections.size()) == listed.size());

    // The file's rules, or for an earlier version's the defaults, go with its rows.
    const core::SuggestionRules rules = read.rules.value_or(core::SuggestionRules{});
    ui::SectionTable table(locale);
    table.setSuggestionRules(rules);
    const std::vector<ui::Section> judged = table.judged(read.sections);
    for (std::size_t at = 0; at < judged.size(); ++at) {
        const ui::Section& row = judged.at(at);
        require(row.name == read.sections.at(at).name && row.area == read.sections.at(at).area);
        require(!row.readable() || row.required.has_value());
        require(row.readable() ? !row.verdict.isEmpty() && !row.provided.isEmpty()
                               : row.summary.isEmpty());
    }
    const QByteArray written = ui::sectionFileBytes(judged, rules);
    const ui::SectionFile again = ui::readSectionFile(written, locale);
    require(again.error.isEmpty() && again.sections.size() == judged.size() &&
            again.rules == rules);
    require(ui::sectionFileBytes(table.judged(again.sections), rules) == written);
    return 0;
}
