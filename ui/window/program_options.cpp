// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_options.h"

#include <QCommandLineParser>

namespace ui {

ProgramOptions readProgramOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Rebar for a concrete section, and a table of a floor's sections."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A sections table (.morvalen) to open."),
                                 QStringLiteral("[FILE]"));
    parser.process(arguments);
    const QStringList files = parser.positionalArguments();
    return {files.isEmpty() ? QString() : files.constFirst()};
}

} // namespace ui
