// SPDX-License-Identifier: GPL-3.0-or-later
#include "pasted_sections.h"

#include "area_number.h"

namespace ui {

std::vector<PastedSection> parsePastedSections(QStringView text, const QLocale& locale)
{
    std::vector<PastedSection> sections;
    bool first = true;
    for (QStringView line : text.tokenize(u'\n')) {
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        if (line.trimmed().isEmpty()) {
            continue;
        }
        PastedSection section;
        const qsizetype tab = line.indexOf(u'\t');
        if (tab < 0) {
            section.area = line.toString();
        } else {
            section.name = line.left(tab).toString();
            const QStringView rest = line.mid(tab + 1);
            section.area = rest.left(rest.indexOf(u'\t')).toString();
        }
        const bool header = first && !parseArea(section.area, locale);
        first = false;
        if (!header) {
            sections.push_back(std::move(section));
        }
    }
    return sections;
}

} // namespace ui
