// SPDX-License-Identifier: GPL-3.0-or-later
// Text pasted into the sections table: a locale and whether the lines carry
// widths and heights (as name, area, width, height), then any text. Every line but a first-line
// header and blank lines at the end becomes a row, in order, with its area
// and width exactly as pasted; each row is either computed or says what
// keeps it from a verdict; F2 on every row and a copy of all rows hold the same.
#include "design/area_number.h"
#include "design/design_texts.h"
#include "fuzz_locales.h"
#include "sections/pasted_sections.h"
#include "sections/section_document.h"
#include "sections/section_table.h"
#include "sections/section_texts.h"

#include <cstdint>
#include <optional>

namespace {

void requireConsistent(const ui::SectionTable& table, const QLocale& locale)
{
    for (int row = 0; row < table.rowCount(); ++row) {
        const ui::Section& section = table.section(row);
        const bool widthRead = ui::readMillimetres(section.width, locale).readable;
        if (section.readable()) {
            require(ui::parseArea(section.area, locale).has_value() && widthRead);
            require(!section.provided.isEmpty() && !section.verdict.isEmpty());
        } else {
            require(section.summary.isEmpty() && section.provided.isEmpty());
            require(section.layers.isEmpty());
            if (!widthRead) {
                require(section.verdict == ui::texts::unreadableWidth);
            } else {
                require(section.verdict == ui::texts::enterNumber.trimmed() ||
                        section.verdict == ui::texts::nothingFits ||
                        section.verdict == ui::texts::tooWideToSpace);
                require(section.check.isEmpty());
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) {
        return 0;
    }
    const std::size_t locales = fuzzLocales().size();
    const QLocale& locale = fuzzLocales().at(data[0] % locales);
    const std::optional<ui::PasteColumns> columns =
        (data[0] / locales) % 2 == 1 ? std::optional(ui::PasteColumns{0, 1, 2, 3}) : std::nullopt;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                           static_cast<qsizetype>(size - 1));

    ui::SectionDocument document(locale, {});
    const ui::SectionTable& table = document.table();
    // The fuzzer's inputs are far shorter than the rows a paste may hold.
    const std::optional<ui::SectionTable::Pasted> added = document.paste(text, columns);
    require(added.has_value());
    const ui::SectionTable::Pasted& pasted = *added;
    const ui::PastedText parsed = ui::parsePastedSections(text, columns);
    const std::vector<ui::PastedSection>& sections = parsed.sections;
    require(pasted.rows == table.rowCount() && pasted.rows == static_cast<int>(sections.size()));
    require(pasted.header == parsed.header);
    // No line is dropped: one row per line up to the last that is not blank.
    const auto lines = static_cast<int>(ui::pastedLines(text).size());
    require(pasted.rows + (pasted.header ? 1 : 0) == lines);
    int unreadableAreas = 0;
    int unreadableWidths = 0;
    for (int row = 0; row < table.rowCount(); ++row) {
        const ui::Section& section = table.section(row);
        const ui::PastedSection& given = sections.at(static_cast<std::size_t>(row));
        require(section.name == given.name && section.area == given.area &&
                section.width == given.width && section.height == given.height);
        // A cell a spreadsheet quoted loses its quotes and line breaks.
        require(text.contains(u'"') ||
                (text.contains(section.area) && text.contains(section.name) &&
                 text.contains(section.width)));
        unreadableAreas += ui::parseArea(section.area, locale) ? 0 : 1;
        unreadableWidths += ui::readMillimetres(section.width, locale).readable ? 0 : 1;
    }
    require(pasted.unreadableAreas == unreadableAreas);
    require(pasted.unreadableWidths == unreadableWidths);
    requireConsistent(table, locale);

    for (int row = 0; row < table.rowCount(); ++row) {
        document.suggestNext(row);
    }
    requireConsistent(table, locale);
    // A header line and one line per row.
    require(table.copy(table.allRows()).count(u'\n') == table.rowCount() + 1);
    return 0;
}
