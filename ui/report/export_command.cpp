// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/export_command.h"

#include "import/beam_design_export.h"
#include "report/command_texts.h"
#include "report/export_file.h"
#include "sections/section_document.h"
#include "sections/section_file.h"
#include "sections/section_table.h"
#include "sections/suggestion_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

namespace ui {

namespace {

// A sections file is a JSON object: its first character after any byte
// order mark and blanks is an opening brace. An empty file is refused by
// the sections file's reader, as the window refuses it.
bool looksLikeSectionFile(const QByteArray& bytes)
{
    QByteArrayView rest(bytes);
    if (rest.startsWith("\xEF\xBB\xBF")) {
        rest = rest.sliced(3);
    }
    rest = rest.trimmed();
    return rest.isEmpty() || rest.startsWith('{');
}

// Takes the export's rows on the stories named, or all; returns why not.
QString importRows(SectionDocument& document, const QByteArray& bytes, const QString& in,
                   QStringList stories)
{
    const BeamDesignExport read = readBeamDesignExport(bytes);
    if (!read.error.isEmpty()) {
        return texts::inputRefused.arg(in, read.error);
    }
    QStringList found;
    for (const ExportedStory& story : read.stories()) {
        found.append(story.name);
    }
    for (const QString& story : std::as_const(stories)) {
        if (!found.contains(story)) {
            return texts::storyNotFound.arg(in, story);
        }
    }
    document.importRows(read, stories.isEmpty() ? found : stories);
    return {};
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
                         const GivenRules& given, const QStringList& stories)
{
    const QString shownIn = QDir::toNativeSeparators(in);
    const QString shownOut = QDir::toNativeSeparators(out);
    const std::optional<ExportFormat> format = exportFormatOf(out);
    if (!format) {
        return texts::unknownOutput.arg(shownOut);
    }

    const FileBytes file = readFileBytes(in);
    if (!file.error.isEmpty()) {
        return texts::inputNotRead.arg(shownIn, file.error);
    }
    const QByteArray& bytes = file.bytes;

    // Run without an event loop, the document never pauses to write a recovery copy.
    SectionDocument document(locale, givenOver(loadSuggestionRules(), given));
    if (looksLikeBeamDesignExport(bytes)) {
        if (QString error = importRows(document, bytes, shownIn, stories); !error.isEmpty()) {
            return error;
        }
    } else if (looksLikeSectionFile(bytes)) {
        const SectionFile read = readSectionFile(bytes, locale);
        if (!read.error.isEmpty()) {
            return texts::inputRefused.arg(shownIn, read.error);
        }
        document.take(read, in);
        document.setSuggestionRules(givenOver(document.table().suggestionRules(), given));
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(bytes);
        if (utf8.hasError() || text.contains(QChar::Null)) {
            return texts::inputNotText.arg(shownIn);
        }
        // Three cells a line or more: the columns the window's paste would offer.
        const bool wide = pastedWidth(text) >= 3;
        document.paste(text, wide ? std::optional(proposeColumns(text, locale)) : std::nullopt);
    }

    const SectionTable& table = document.table();
    const ExportResult result =
        exportTable(out, *format, table, table.allRows(), {QFileInfo(in).fileName(), today});
    return result.written() ? QString() : texts::outputNotWritten.arg(shownOut, result.error);
}

} // namespace ui
