// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// Sections files damaged as files are, which the window and --export both
// refuse as damaged sections files rather than read as pasted text.
namespace damaged {

struct SectionFile {
    const char* why;
    QString name; // the file's name
    QByteArray bytes;
};

inline const QByteArray whole = R"({"format":"morvalen-sections","version":1,"sections":[)"
                                "\n"
                                R"({"name":"B1","area":"4.5","suggestion":1,"groups":[{},{},{}]}]})"
                                "\n";

inline std::vector<SectionFile> sectionFiles()
{
    return {
        {"first byte missing", QStringLiteral("floor.txt"), whole.sliced(1)},
        {"stray prefix", QStringLiteral("floor.txt"), "saved: " + whole},
        {"[ for {", QStringLiteral("floor.txt"), '[' + whole.sliced(1)},
        {"first byte missing, named .morvalen", QStringLiteral("floor.morvalen"), whole.sliced(1)},
        {"named .morvalen but garbage", QStringLiteral("floor.morvalen"),
         QByteArray("B1\t4.5\nB2\t7\n")},
    };
}

} // namespace damaged
