// SPDX-License-Identifier: GPL-3.0-or-later
// Text pasted into the sections table: a locale, then any text. Every line
// but a first-line header and blank lines at the end becomes a row, in
// order, with its area exactly as pasted; each row is either computed or
// marked unreadable; F2 on every row and a copy of all rows hold the same.
#include "area_number.h"
#include "design_texts.h"
#include "fuzz_locales.h"
#include "pasted_sections.h"
#include "section_table.h"

#include <cstdint>

namespace {

void requireConsistent(const ui::SectionTable& table, const QLocale& locale)
{
    for (int row = 0; row < table.rowCount(); ++row) {
        const ui::Section& section = table.section(row);
        require(section.readable() == ui::parseArea(section.area, locale).has_value());
        if (section.readable()) {
            require(!section.provided.isEmpty() && !section.verdict.isEmpty());
        } else {
            require(section.summary.isEmpty() && section.provided.isEmpty());
            require(section.verdict == ui::texts::enterNumber.trimmed());
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) {
        return 0;
    }
    const QLocale& locale = fuzzLocales().at(data[0] % fuzzLocales().size());
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                           static_cast<qsizetype>(size - 1));

    ui::SectionTable table(locale);
    const ui::SectionTable::Pasted pasted = table.paste(text);
    const ui::PastedText parsed = ui::parsePastedSections(text);
    const std::vector<ui::PastedSection>& sections = parsed.sections;
    require(pasted.rows == table.rowCount() && pasted.rows == static_cast<int>(sections.size()));
    require(pasted.header == parsed.header);
    // No line is dropped: one row per line up to the last that is not blank.
    const auto lines = static_cast<int>(ui::pastedLines(text).size());
    require(pasted.rows + (pasted.header ? 1 : 0) == lines);
    int unreadable = 0;
    for (int row = 0; row < table.rowCount(); ++row) {
        const ui::Section& section = table.section(row);
        const ui::PastedSection& given = sections.at(static_cast<std::size_t>(row));
        require(section.name == given.name && section.area == given.area);
        require(text.contains(section.area) && text.contains(section.name));
        unreadable += section.readable() ? 0 : 1;
    }
    require(pasted.unreadable == unreadable);
    requireConsistent(table, locale);

    for (int row = 0; row < table.rowCount(); ++row) {
        table.suggestNext(row);
    }
    requireConsistent(table, locale);
    // A header line and one line per row.
    require(table.copy({}).count(u'\n') == table.rowCount() + 1);
    return 0;
}
