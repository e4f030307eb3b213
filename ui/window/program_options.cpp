// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/program_options.h"

#include "core/beam_face.h"

#include "report/command_texts.h"

#include <QCommandLineParser>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace ui {

namespace {

constexpr QLatin1StringView exportName("export");
constexpr QLatin1StringView widthName("width");
constexpr QLatin1StringView storyName("story");

[[noreturn]] void refuse(const QString& message)
{
    printError(message);
    std::exit(EXIT_FAILURE);
}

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
               given.starts_with("--export=") || given == "--width" ||
               given.starts_with("--width=") || given == "--story" || given.starts_with("--story=");
    });
}

ProgramOptions readProgramOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Rebar for a concrete section, and a table of a floor's sections."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOption({QString(exportName),
                      QStringLiteral("Write the sections of FILE to OUT without opening a "
                                     "window: a PDF report (.pdf), an Excel workbook (.xlsx), "
                                     "tab-separated text (.tsv) or a sections table (.morvalen). "
                                     "FILE is a sections table, an analysis program's beam "
                                     "design export, or UTF-8 text laid out as a paste."),
                      QStringLiteral("OUT")});
    parser.addOption({QString(widthName),
                      QStringLiteral("With --export: the beam width b in millimetres for the "
                                     "rows that give none (else the settings' width)."),
                      QStringLiteral("MM")});
    parser.addOption({QString(storyName),
                      QStringLiteral("With --export of an analysis program's beam design "
                                     "export: take this story (repeat for more; all when "
                                     "none is named)."),
                      QStringLiteral("NAME")});
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A sections table (.morvalen) to open, or an "
                                                "analysis program's beam design export (.xlsx "
                                                "or its text form) to import."),
                                 QStringLiteral("[FILE]"));
    // Read here rather than by the parser's process(), whose errors are English.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty()) {
            refuse(texts::optionsNotRead);
        }
        const QString& name = unknown.constFirst();
        refuse(texts::unknownOption.arg(QString::fromLatin1(name.size() == 1 ? "-" : "--") + name));
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        parser.showHelp();
    }
    if (parser.isSet(version)) {
        parser.showVersion();
    }
    const QStringList files = parser.positionalArguments();
    ProgramOptions options{files.isEmpty() ? QString() : files.constFirst(),
                           parser.value(QString(exportName)),
                           std::nullopt,
                           {}};
    if (parser.isSet(QString(exportName)) && (options.exportTo.isEmpty() || files.size() != 1)) {
        refuse(texts::exportNeedsFiles);
    }
    if (parser.isSet(QString(widthName))) {
        bool whole = false;
        const int width = parser.value(QString(widthName)).toInt(&whole);
        if (!whole || width <= 0 || width > core::largestBeamSize) {
            refuse(texts::widthNotWhole);
        }
        if (!parser.isSet(QString(exportName))) {
            refuse(texts::widthWithoutExport);
        }
        options.width = width;
    }
    if (parser.isSet(QString(storyName))) {
        if (!parser.isSet(QString(exportName))) {
            refuse(texts::storyWithoutExport);
        }
        options.stories = parser.values(QString(storyName));
    }
    return options;
}

void printError(const QString& message)
{
    std::fputs((QStringLiteral("morvalen: ") + message + u'\n').toUtf8().constData(), stderr);
}

} // namespace ui
