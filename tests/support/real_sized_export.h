// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/export_workbook.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <array>
#include <cstddef>
#include <vector>

// A real-sized beam design export: 1,053 beams on 46 stories (3,159
// locations, 6,318 rows), 60 sections, with its shear envelope and the
// frames' lengths, as a workbook with shared strings. One location in a
// hundred is overstressed, one in fifty left empty, two in three carry
// torsion.
namespace exported {

inline constexpr int realSizedStories = 46;
inline constexpr int realSizedBeams = 1053;
inline constexpr int realSizedSections = 60;

inline QByteArray realSizedExport()
{
    const std::array<QString, 3> locations{QStringLiteral("End-I"), QStringLiteral("Middle"),
                                           QStringLiteral("End-J")};
    std::vector<Row> flexure{flexureTitle(), flexureHeaders(), flexureUnits()};
    std::vector<Row> lengths{{QStringLiteral("TABLE:  Frame Assignments - Summary")},
                             {QStringLiteral("Story"), QStringLiteral("Label"),
                              QStringLiteral("UniqueName"), QStringLiteral("Length")},
                             {QVariant(), QVariant(), QVariant(), QStringLiteral("m")}};
    std::vector<Row> shear{shearTitle(), shearHeaders(), shearUnits()};
    for (int beam = 0; beam < realSizedBeams; ++beam) {
        const QString story = QStringLiteral("Story%1").arg(beam % realSizedStories + 1);
        const QString label = QStringLiteral("B%1").arg(beam / realSizedStories + 1);
        const QString unique = QString::number(10001 + beam);
        const int width = 250 + beam % realSizedSections % 8 * 50;
        const QString section =
            QStringLiteral("B%1X%2-C30/37").arg(width).arg(400 + beam % realSizedSections / 8 * 50);
        lengths.push_back({story, label, unique, 3.0 + beam % 7});
        for (int at = 0; at < 3; ++at) {
            const int seed = beam * 3 + at;
            // One location in a hundred is overstressed, one in fifty left empty.
            const QVariant top = seed % 100 == 7 ? QVariant(QStringLiteral("o/s"))
                                                 : QVariant(150.0 + seed * 37 % 2900);
            const QVariant bottom =
                seed % 50 == 3 ? QVariant() : QVariant(100.0 + seed * 53 % 2100);
            flexure.push_back(location(story, label, unique, section,
                                       locations.at(static_cast<std::size_t>(at)), top, bottom));
            // Torsion at two locations in three.
            shear.push_back(shearLocation(
                story, label, unique, section, locations.at(static_cast<std::size_t>(at)),
                200.0 + seed * 41 % 1500, seed % 3 == 0 ? 0.0 : 50.0 + seed * 17 % 400,
                seed % 3 == 0 ? 0.0 : 300.0 + seed * 29 % 1800));
        }
    }
    return workbook({programControl(),
                     {QStringLiteral("Frame Assigns - Summary"), lengths},
                     {QStringLiteral("Conc Bm Shr Env - ACI 318-19"), shear},
                     {QStringLiteral("Conc Bm Flx Env - ACI 318-19"), flexure}});
}

} // namespace exported
