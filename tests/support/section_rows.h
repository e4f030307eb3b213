// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sections/section_document.h"
#include "sections/section_table.h"
#include "support/every_arrangement.h"

#include <QStringList>

#include <vector>

// What a row of the sections table is and shows, one line per row, for
// comparing whole tables with readable failure messages.
inline QString describedRow(const ui::Section& section)
{
    QStringList groups;
    for (const core::GroupChoice group : section.arrangement) {
        groups.append(QStringLiteral("%1/%2").arg(group.diameterIndex).arg(group.countIndex));
    }
    return QStringList{section.name,
                       section.area,
                       section.width,
                       QString::number(section.rank),
                       section.byHand ? QStringLiteral("hand") : QStringLiteral("suggested"),
                       groups.join(u' '),
                       section.summary,
                       section.layers,
                       section.provided,
                       section.verdict}
        .join(u'|');
}

inline QStringList describedRows(const std::vector<ui::Section>& sections)
{
    QStringList rows;
    for (const ui::Section& section : sections) {
        rows.append(describedRow(section));
    }
    return rows;
}

// The rows a paste of the text leaves in an empty table, numbers read as
// the C locale reads them.
inline std::vector<ui::Section> pastedRows(const QString& text)
{
    ui::SectionDocument document(QLocale::c(), everyArrangement);
    document.paste(text);
    return document.table().sections();
}

// A floor as a spreadsheet gives it: rows with Persian names, every tenth
// area no number.
inline QString floorText(int rows)
{
    QStringList lines;
    for (int row = 0; row < rows; ++row) {
        const QString area =
            row % 10 == 9 ? QStringLiteral("x") : QString::number(0.5 + (row * 37 % 2400) / 10.0);
        lines.append(QStringLiteral("تیر B%1 طبقه %2 محور A\t%3").arg(row).arg(row % 12).arg(area));
    }
    return lines.join(u'\n');
}
