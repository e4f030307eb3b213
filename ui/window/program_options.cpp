// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_options.h"

#include <QCommandLineParser>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace ui {

namespace {

constexpr QLatin1StringView exportName("export");

} // namespace

bool runsWithoutWindow(std::span<char*> arguments)
{
    return std::any_of(arguments.begin(), arguments.end(), [](const char* argument) {
        const std::string_view given(argument);
        if (given == "--") {
            return false;
        }
        return given == "--help" || given == "-h" || given == "-?" || given == "--help-all" ||
               given == "--version" || given == "-v" || given == "--export" ||
               given.starts_with("--export=");
    });
}

ProgramOptions readProgramOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Rebar for a concrete section, and a table of a floor's sections."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({QString(exportName),
                      QStringLiteral("Write the sections of FILE to OUT without opening a "
                                     "window: a PDF report (.pdf), an Excel workbook (.xlsx), "
                                     "tab-separated text (.tsv) or a sections table (.morvalen). "
                                     "FILE is a sections table or UTF-8 text laid out as a "
                                     "paste."),
                      QStringLiteral("OUT")});
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A sections table (.morvalen) to open."),
                                 QStringLiteral("[FILE]"));
    parser.process(arguments);
    const QStringList files = parser.positionalArguments();
    ProgramOptions options{files.isEmpty() ? QString() : files.constFirst(),
                           parser.value(QString(exportName))};
    if (parser.isSet(QString(exportName)) && (options.exportTo.isEmpty() || files.size() != 1)) {
        // The parser's own errors end the program the same way.
        std::fputs("morvalen: --export needs an output and one input: "
                   "morvalen --export OUT FILE\n",
                   stderr);
        std::exit(EXIT_FAILURE);
    }
    return options;
}

} // namespace ui
