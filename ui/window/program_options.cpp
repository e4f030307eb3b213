// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/program_options.h"

#include "core/beam_face.h"

#include "report/command_texts.h"
#include "sections/framing_name.h"
#include "window/strength_bounds.h"

#include <QCommandLineParser>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace ui {

namespace {

// Reads the program's command line in two passes. runsWithoutWindow scans the raw arguments for an
// option that ends in printed text, a written file or an error, and readProgramOptions then parses
// them with QCommandLineParser into a ProgramOptions. Checks run in a fixed order: unreadable
// options, help and version, the files, each value's range, then which options may go together.
// The first check that fails prints one message through refuse and ends the process, so a
// ProgramOptions that is returned has passed them all. Values not given stay empty in the rules
// rather than being filled in here.
constexpr QLatin1StringView exportName("export");
constexpr QLatin1StringView widthName("width");
constexpr QLatin1StringView storyName("story");
constexpr QLatin1StringView steelOption("fy");
constexpr QLatin1StringView concreteOption("fc");
constexpr QLatin1StringView framingOption("framing");
constexpr QLatin1StringView scheduleOption("schedule");
constexpr QLatin1StringView takeoffOption("takeoff");
// The options that go with --export, and need it.
constexpr std::array<std::string_view, 7> exportOptions{"width",   "story",    "fy",     "fc",
                                                        "framing", "schedule", "takeoff"};

// Never returns, which the callers rely on: the code after a refuse call takes the refused
// condition as ruled out. std::exit does not unwind the stack, so destructors of the callers'
// locals do not run.
[[noreturn]] void refuse(const QString& message)
{
    printError(message);
    std::exit(EXIT_FAILURE);
}

// A strength given in whole MPa within the bounds, or the program ends.
std::optional<int> strengthOption(const QCommandLineParser& parser, QLatin1StringView name, int low,
                                  int high)
{
    // Empty means the option was not given, which is different from a bad value: that one ends the
    // program below.
    if (!parser.isSet(QString(name))) {
        return std::nullopt;
    }
    bool whole = false;
    const int strength = parser.value(QString(name)).toInt(&whole);
    // Both bounds are allowed. toInt also clears the flag for text such as "400.5" or "abc", so a
    // fraction is refused rather than rounded.
    if (!whole || strength < low || strength > high) {
        refuse(texts::strengthNotWhole.arg(QStringLiteral("--") + name).arg(low).arg(high));
    }
    return strength;
}

} // namespace

// Works on the plain argument strings, without a parser. The span must leave out argv's closing
// null pointer, since each entry is read as a null-terminated string. One matching argument is
// enough, and an option that needs --export counts even without it: "--fy=400" alone leads only to
// an error message.
bool runsWithoutWindow(std::span<char*> arguments)
{
    return std::any_of(arguments.begin(), arguments.end(), [](const char* argument) {
        const std::string_view given(argument);
        if (given == "--") {
            return false;
        }
        const bool exportOption =
            std::any_of(exportOptions.begin(), exportOptions.end(), [given](std::string_view name) {
                // The name must end the argument or be followed by '=', so a longer word does not
                // match. For "width", "--width=300" has '=' at index 7 and matches, while
                // "--widths" has 's' there and does not. at() stays in range because the size test
                // comes first and the prefix tests have already shown the argument to be at least
                // that long.
                return given.starts_with("--") && given.substr(2).starts_with(name) &&
                       (given.size() == name.size() + 2 || given.at(name.size() + 2) == '=');
            });
        // "--export OUT" arrives as two arguments and matches whole; "--export=OUT" arrives as one
        // and needs the prefix test.
        return given == "--help" || given == "-h" || given == "-?" || given == "--help-all" ||
               given == "--version" || given == "-v" || given == "--export" ||
               given.starts_with("--export=") || exportOption;
    });
}

ProgramOptions readProgramOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Rebar for a concrete section, and a table of a floor's sections."));
    // parse() only records these two options, where process() would act on them, so they are kept
    // here and answered by hand below.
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
                                     "export: take this story, its name matched with runs of "
                                     "blanks as one (repeat for more; all when none is named)."),
                      QStringLiteral("NAME")});
    parser.addOption({QString(steelOption),
                      QStringLiteral("With --export: the bars' yield strength fy in MPa for the "
                                     "rows whose input gives none (else the settings')."),
                      QStringLiteral("MPa")});
    parser.addOption({QString(concreteOption),
                      QStringLiteral("With --export: the concrete's strength f'c in MPa for the "
                                     "rows whose input gives none (else the settings')."),
                      QStringLiteral("MPa")});
    parser.addOption({QString(framingOption),
                      QStringLiteral("With --export: the frame the beams belong to, special, "
                                     "intermediate or ordinary, where the input does not say "
                                     "(else the settings')."),
                      QStringLiteral("KIND")});
    // Without a value name this is a plain switch: the parser takes no argument after it, and only
    // isSet is asked. The same goes for the take-off.
    parser.addOption({QString(scheduleOption),
                      QStringLiteral("With --export of an analysis program's beam design export, "
                                     "or of a sections file of imported beams: write its beams' "
                                     "schedule rather than its rows, as tab-separated text "
                                     "(.tsv), a line per beam with its type (B1, B2, ...), bars, "
                                     "stirrups, steel weight and check; as a workbook (.xlsx) of "
                                     "the schedule, the bar list and the take-off; or as the "
                                     "schedule's PDF report (.pdf).")});
    parser.addOption({QString(takeoffOption),
                      QStringLiteral("With --export of an analysis program's beam design export, "
                                     "or of a sections file of imported beams, to tab-separated "
                                     "text (.tsv): write its beams' steel "
                                     "take-off, a line per bar mark of each beam type with its "
                                     "cut length, total length and weight, then the totals by "
                                     "story and diameter, the building's, and the kg of steel "
                                     "per m3 of beam concrete; not with --schedule.")});
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A sections table (.morvalen) to open, or an "
                                                "analysis program's beam design export (.xlsx "
                                                "or its text form) to import."),
                                 QStringLiteral("[FILE]"));
    // Read here rather than by the parser's process(), whose errors are English.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        // Parsing can also fail with every option known, for instance when an option's value is
        // missing; then there is no name to show.
        if (unknown.isEmpty()) {
            refuse(texts::optionsNotRead);
        }
        const QString& name = unknown.constFirst();
        // The parser gives names without dashes, so they are put back by length: "x" is shown as
        // "-x", "colour" as "--colour".
        refuse(texts::unknownOption.arg(QString::fromLatin1(name.size() == 1 ? "-" : "--") + name));
    }
    // addHelpOption also registers help-all but returns only the help option, so the other is
    // asked for by name. showHelp and showVersion end the program, before the checks below can
    // refuse anything.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        parser.showHelp();
    }
    if (parser.isSet(version)) {
        parser.showVersion();
    }
    const QStringList files = parser.positionalArguments();
    // The values follow the order of the struct's members, so the two must change together.
    // Without --export, files after the first are passed over.
    ProgramOptions options{files.isEmpty() ? QString() : files.constFirst(),
                           parser.value(QString(exportName)),
                           {},
                           {},
                           ExportKind::Rows};
    // An export needs a non-empty OUT and exactly one FILE; "--export=" is refused here as well.
    if (parser.isSet(QString(exportName)) && (options.exportTo.isEmpty() || files.size() != 1)) {
        refuse(texts::exportNeedsFiles);
    }
    if (parser.isSet(QString(widthName))) {
        bool whole = false;
        const int width = parser.value(QString(widthName)).toInt(&whole);
        // Allowed are 1 up to and including largestBeamSize. The value is judged before the
        // missing --export, so a bad width alone is reported as a bad width.
        if (!whole || width <= 0 || width > core::largestBeamSize) {
            refuse(texts::widthNotWhole);
        }
        if (!parser.isSet(QString(exportName))) {
            refuse(texts::widthWithoutExport);
        }
        options.rules.width = width;
    }
    if (parser.isSet(QString(storyName))) {
        if (!parser.isSet(QString(exportName))) {
            refuse(texts::storyWithoutExport);
        }
        // values() keeps every repeat of the option, where value() would give only the last.
        options.stories = parser.values(QString(storyName));
    }
    options.rules.steel = strengthOption(parser, steelOption, softestSteel, hardestSteel);
    options.rules.concrete =
        strengthOption(parser, concreteOption, weakestConcrete, strongestConcrete);
    if (parser.isSet(QString(framingOption))) {
        options.rules.framing = ui::framingNamed(parser.value(QString(framingOption)));
        // An unknown kind ends the program, so an empty framing later means only that the option
        // was not given.
        if (!options.rules.framing) {
            refuse(texts::framingNotKnown);
        }
    }
    // Width and story are missing here because they have their own messages above. A new option
    // that needs --export belongs in this list and in exportOptions, which spells the names out
    // again.
    for (const QLatin1StringView name :
         {steelOption, concreteOption, framingOption, scheduleOption, takeoffOption}) {
        if (parser.isSet(QString(name)) && !parser.isSet(QString(exportName))) {
            refuse(texts::optionWithoutExport.arg(QStringLiteral("--") + name));
        }
    }
    const bool schedule = parser.isSet(QString(scheduleOption));
    const bool takeoff = parser.isSet(QString(takeoffOption));
    if (schedule && takeoff) {
        refuse(texts::scheduleWithTakeoff);
    }
    // Both being set was refused above, so the order of these two tests does not matter.
    options.kind = schedule  ? ExportKind::Schedule
                   : takeoff ? ExportKind::Takeoff
                             : ExportKind::Rows;
    return options;
}

void printError(const QString& message)
{
    // The temporary byte array lives until the whole expression ends, so the pointer from
    // constData stays valid while fputs reads it.
    std::fputs((QStringLiteral("morvalen: ") + message + u'\n').toUtf8().constData(), stderr);
}

} // namespace ui
