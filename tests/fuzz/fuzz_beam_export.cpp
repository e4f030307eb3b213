// SPDX-License-Identifier: GPL-3.0-or-later
// An analysis program's export from outside, in its text form: a locale,
// then any bytes. It is either refused with a message and no locations, or
// read into locations whose areas are finite, and every one of them becomes
// a top and a bottom row of the table, in order.
#include "fuzz_locales.h"
#include "import/beam_design_export.h"
#include "sections/section_table.h"

#include <cmath>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) {
        return 0;
    }
    const QLocale& locale = fuzzLocales().at(data[0] % fuzzLocales().size());
    const QByteArray bytes(static_cast<const char*>(static_cast<const void*>(data + 1)),
                           static_cast<qsizetype>(size - 1));

    const ui::BeamDesignExport read = ui::readBeamDesignExport(bytes);
    if (!read.error.isEmpty()) {
        require(read.locations.empty());
        return 0;
    }
    QStringList stories;
    int beams = 0;
    for (const ui::ExportedStory& story : read.stories()) {
        stories.append(story.name);
        beams += story.beams;
    }
    require(beams <= static_cast<int>(read.locations.size()));
    for (const ui::ExportedLocation& at : read.locations) {
        for (const ui::ExportedArea* area : {&at.top, &at.bottom}) {
            require(!area->squareCentimetres || std::isfinite(*area->squareCentimetres));
        }
    }
    const ui::SectionTable table(locale);
    const std::vector<ui::Section> rows = table.sectionsOf(read, stories);
    require(rows.size() == 2 * read.locations.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const ui::ExportedLocation& at = read.locations.at(row / 2);
        require(rows.at(row).name == at.label && rows.at(row).place.story == at.story);
        require(rows.at(row).place.imported() && !rows.at(row).verdict.isEmpty());
    }
    return 0;
}
