// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/export_command.h"

#include "beams/detailed_beams.h"
#include "beams/schedule_lines.h"
#include "beams/takeoff_lines.h"
#include "files/whole_file.h"
#include "import/beam_design_export.h"
#include "report/command_texts.h"
#include "report/export_file.h"
#include "sections/file_kind.h"
#include "sections/section_document.h"
#include "sections/section_file.h"
#include "sections/section_table.h"
#include "sections/section_texts.h"
#include "sections/suggestion_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace ui {

namespace {

// An export read, and the stories to take of it.
struct ChosenStories {
    BeamDesignExport read;
    QStringList stories;
    QString error; // why the export or a story named could not be taken
};

// Reads the export and takes its stories named, or all. A name is matched
// with its blanks folded ("Story  2 " is "Story 2"), as a script quotes it
// or a spreadsheet shows it; an unknown one lists the export's stories.
ChosenStories chooseStories(const QByteArray& bytes, const QString& in, const QStringList& named)
{
    ChosenStories chosen{readBeamDesignExport(bytes), {}, {}};
    if (!chosen.read.error.isEmpty()) {
        chosen.error = texts::inputRefused.arg(in, chosen.read.error);
        return chosen;
    }
    QStringList found;
    for (const ExportedStory& story : chosen.read.stories()) {
        found.append(story.name);
    }
    for (const QString& name : named) {
        const auto story = std::find_if(found.cbegin(), found.cend(), [&name](const QString& own) {
            return own.simplified() == name.simplified();
        });
        if (story == found.cend()) {
            QStringList listed;
            for (const QString& own : std::as_const(found)) {
                listed.append(texts::quotedStory.arg(own));
            }
            chosen.error = texts::storyNotFound.arg(in, name, listed.join(texts::storySeparator));
            return chosen;
        }
        chosen.stories.append(*story);
    }
    if (chosen.stories.isEmpty()) {
        chosen.stories = found;
    }
    return chosen;
}

// Takes the export's rows on the stories named, or all; returns why not.
QString importRows(SectionDocument& document, const QByteArray& bytes, const QString& in,
                   const QStringList& named)
{
    const ChosenStories chosen = chooseStories(bytes, in, named);
    if (chosen.error.isEmpty()) {
        document.importRows(chosen.read, chosen.stories, in);
    }
    return chosen.error;
}

// Writes the schedule (as text or its report, headed by IN's name and the
// day) or the take-off of the export's beams on the stories named; returns
// why not.
QString writeBeamTable(const QString& out, ExportFormat format, const DetailedBeams& beams,
                       const core::SuggestionRules& rules, const QLocale& locale,
                       ExportKind written, const ReportHeading& heading)
{
    ExportResult result;
    if (written == ExportKind::Takeoff) {
        result.error = saveWhole(out, takeoffText(takeoffLines(beams, locale)).toUtf8());
    } else {
        result = exportBeams(out, format, beams, rules, locale, heading);
    }
    return result.written()
               ? QString()
               : texts::outputNotWritten.arg(QDir::toNativeSeparators(out), result.error);
}

core::SuggestionRules givenOver(core::SuggestionRules rules, const GivenRules& given)
{
    rules.face.width = given.width.value_or(rules.face.width);
    rules.face.materials.concrete = given.concrete.value_or(rules.face.materials.concrete);
    rules.face.materials.steel = given.steel.value_or(rules.face.materials.steel);
    rules.framing = given.framing.value_or(rules.framing);
    return rules;
}

} // namespace

QString runExportCommand(const QString& out, const QString& in, const QLocale& locale, QDate today,
                         const GivenRules& given, const QStringList& stories, ExportKind written)
{
    const QString shownIn = QDir::toNativeSeparators(in);
    const QString shownOut = QDir::toNativeSeparators(out);
    const std::optional<ExportFormat> format = exportFormatOf(out);
    const bool beamTable = written != ExportKind::Rows;
    const QString& beamTableName =
        written == ExportKind::Takeoff ? texts::takeoffTable : texts::scheduleTable;
    // The schedule is written as a workbook or a report too; the take-off only as text.
    if (written == ExportKind::Schedule && format != ExportFormat::Tsv &&
        format != ExportFormat::Pdf && format != ExportFormat::Xlsx) {
        return texts::scheduleNeedsKnownFormat.arg(shownOut, beamTableName);
    }
    if (written == ExportKind::Takeoff && format != ExportFormat::Tsv) {
        return texts::beamTableNeedsTsv.arg(shownOut, beamTableName);
    }
    if (!format) {
        return texts::unknownOutput.arg(shownOut);
    }

    const FileKind kind = fileKindOf(in);
    const FileBytes file = readFileOfKind(in, kind);
    if (!file.error.isEmpty()) {
        return texts::inputNotRead.arg(shownIn, file.error);
    }
    const QByteArray& bytes = file.bytes;
    const ReportHeading heading{QFileInfo(in).fileName(), today};
    if (beamTable && kind == FileKind::BeamDesignExport) {
        const ChosenStories chosen = chooseStories(bytes, shownIn, stories);
        if (!chosen.error.isEmpty()) {
            return chosen.error;
        }
        const core::SuggestionRules rules = givenOver(loadSuggestionRules(), given);
        const DetailedBeams beams(chosen.read, chosen.stories, rules);
        return writeBeamTable(out, *format, beams, rules, locale, written, heading);
    }
    if (beamTable && kind != FileKind::SectionFile) {
        return texts::beamTableNeedsExport.arg(shownIn, beamTableName);
    }

    // Run without an event loop, the document never pauses to write a recovery copy.
    SectionDocument document(locale, givenOver(loadSuggestionRules(), given));
    if (kind == FileKind::BeamDesignExport) {
        if (QString error = importRows(document, bytes, shownIn, stories); !error.isEmpty()) {
            return error;
        }
    } else if (kind == FileKind::SectionFile) {
        const SectionFile read = readSectionFile(bytes, locale);
        if (!read.error.isEmpty()) {
            return texts::inputRefused.arg(shownIn, read.error);
        }
        document.take(read, in);
        document.setSuggestionRules(givenOver(document.table().suggestionRules(), given));
        // A table's beams, as they were imported and chosen.
        if (beamTable) {
            if (document.beams().count() == 0) {
                return texts::beamTableNeedsBeams.arg(shownIn, beamTableName);
            }
            return writeBeamTable(out, *format, document.beams(),
                                  document.table().suggestionRules(), locale, written, heading);
        }
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(bytes);
        if (utf8.hasError() || text.contains(QChar::Null)) {
            return texts::inputNotText.arg(shownIn);
        }
        // Three cells a line or more: the columns the window's paste would offer.
        const bool wide = pastedWidth(text) >= 3;
        if (!document.paste(text,
                            wide ? std::optional(proposeColumns(text, locale)) : std::nullopt)) {
            return texts::inputRefused.arg(shownIn, texts::textTooManyRows.arg(largestTableRows));
        }
    }

    const SectionTable& table = document.table();
    const ExportResult result = exportTable(out, *format, table, table.allRows(), heading);
    return result.written() ? QString() : texts::outputNotWritten.arg(shownOut, result.error);
}

} // namespace ui
