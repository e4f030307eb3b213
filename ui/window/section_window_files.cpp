// SPDX-License-Identifier: GPL-3.0-or-later
// The sections window's files: the file dialogs, the question before unsaved
// rows are replaced, the import's preview, and the export's progress. What the file commands do to
// the rows is the document's; this shows them and what went wrong.
#include "window/section_window.h"

#include "import/beam_design_export.h"
#include "report/report_texts.h"
#include "sections/file_texts.h"
#include "sections/section_document.h"
#include "sections/section_file.h"
#include "sections/section_order.h"
#include "sections/section_texts.h"
#include "sections/suggestion_settings.h"
#include "window/beam_order.h"
#include "window/beam_table_model.h"
#include "window/import_dialog.h"
#include "window/section_status.h"
#include "window/section_view.h"
#include "window/window_texts.h"

#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace ui {

// The title names the file, as Qt's own does from the window's file path,
// and the window; the file path also tells the desktop which file it is.
void SectionWindow::showPath(const QString& path)
{
    // An empty path stands for a table never saved. The [*] in the title is Qt's placeholder,
    // drawn as an asterisk while the window is marked modified and as nothing otherwise.
    setWindowFilePath(path);
    const QString name = path.isEmpty() ? texts::untitled : QFileInfo(path).fileName();
    setWindowTitle(name + QStringLiteral("[*] - ") + texts::sectionsTitle);
}

// For the titles of message boxes and the progress dialog, which have no modified state to show.
QString SectionWindow::plainTitle() const
{
    return windowTitle().remove(QStringLiteral("[*]"));
}

void SectionWindow::newTable()
{
    // A refused or failed save leaves the table as it is. The new one starts with the rules loaded
    // from the settings, not with those of the table it replaces.
    if (maySave()) {
        m_document->clear(loadSuggestionRules());
    }
}

void SectionWindow::open()
{
    // Asked before the file dialog, so that nobody picks a file only to cancel afterwards.
    if (!maySave()) {
        return;
    }
    // The dialog's title is the menu text less its last character; the same is done for the other
    // file dialogs, so these texts must end in one that can be spared.
    const QString path = QFileDialog::getOpenFileName(
        this, texts::openFile.chopped(1), QFileInfo(m_document->path()).path(), texts::fileFilter);
    if (!path.isEmpty()) {
        openFile(path);
    }
}

// Does not ask about unsaved rows: open() has done so, and any other caller must see to it first.
bool SectionWindow::openFile(const QString& path)
{
    commitEditors();
    // The document answers with an error text, empty on success; the same holds for saveTo and
    // keepRecoveryCopy.
    if (const QString error = m_document->open(path); !error.isEmpty()) {
        QMessageBox::warning(this, plainTitle(), error);
        return false;
    }
    m_status->tell(
        texts::openedFile.arg(QFileInfo(path).fileName()).arg(m_document->table().rowCount()));
    return true;
}

// Unlike open(), this asks nothing about unsaved rows: an import goes into the present table, and
// askImportChoice settles what becomes of rows already held.
void SectionWindow::importExport()
{
    commitEditors();
    const QString path =
        QFileDialog::getOpenFileName(this, texts::importCommand.chopped(1),
                                     QFileInfo(m_document->path()).path(), texts::importFilter);
    if (!path.isEmpty()) {
        importFile(path);
    }
}

// True only when rows came in. A failed read, a cancelled preview, a cancelled question and an
// import of no rows all give false, though the last still tells its message.
bool SectionWindow::importFile(const QString& path)
{
    commitEditors();
    const BeamDesignExport read = loadBeamDesignExport(path);
    if (!read.error.isEmpty()) {
        QMessageBox::warning(this, plainTitle(), read.error);
        return false;
    }
    const QString name = QFileInfo(path).fileName();
    // The dialog outlives exec() here because its stories and materials, as the user left them,
    // are read for the import below.
    ImportDialog preview(read, name, table().suggestionRules(), this);
    if (preview.exec() != QDialog::Accepted) {
        return false;
    }
    // The document calls back with the number of rows held when it needs the choice; no outcome
    // means that the import was given up, and nothing is told.
    const std::optional<ImportOutcome> imported =
        m_document->importRows(read, preview.stories(), path, preview.materials(),
                               [this](int held) { return askImportChoice(held); });
    if (!imported) {
        return false;
    }
    // Nothing stays selected: a click on a selected cell opens its editor,
    // and the first click after an import is the user's look around.
    m_view->selectionModel()->clearSelection();
    m_status->tell(importMessage(*imported, name));
    return imported->rows > 0;
}

std::optional<ImportChoice> SectionWindow::askImportChoice(int held)
{
    QMessageBox question(QMessageBox::Question, plainTitle(), texts::importAgainQuestion.arg(held),
                         QMessageBox::NoButton, this);
    QPushButton* replace = question.addButton(texts::replaceRows, QMessageBox::YesRole);
    QPushButton* add = question.addButton(texts::addRows, QMessageBox::NoRole);
    // Escape and closing the box count as this button, which matches neither test below and so
    // ends as nullopt: give up the import.
    question.setEscapeButton(question.addButton(texts::cancelImport, QMessageBox::RejectRole));
    question.setDefaultButton(replace);
    question.exec();
    if (question.clickedButton() == replace) {
        return ImportChoice::Replace;
    }
    if (question.clickedButton() == add) {
        return ImportChoice::Add;
    }
    return std::nullopt;
}

QString SectionWindow::importMessage(const ImportOutcome& imported, const QString& name)
{
    // The short message serves an import that replaced and removed nothing. Otherwise parts are
    // added as they apply: 12 rows with 10 replaced and 1 removed tell of 10 replaced, 12 - 10 = 2
    // added and 1 removed.
    if (imported.replaced == 0 && imported.removed == 0) {
        return texts::importedRows.arg(QString::number(imported.rows), name);
    }
    // The values go in with one call of arg, so that a percent sign and digit in the file's name
    // are not taken for a place to fill.
    QString message = texts::replacedRows.arg(QString::number(imported.replaced), name,
                                              QString::number(imported.changed));
    if (imported.kept > 0) {
        message += texts::keptByHand.arg(imported.kept);
    }
    if (imported.keptFaces > 0) {
        message += texts::keptContinuous.arg(imported.keptFaces);
    }
    if (const int added = imported.rows - imported.replaced; added > 0) {
        message += texts::rowsAddedToo.arg(added);
    }
    if (imported.removed > 0) {
        message += texts::rowsRemovedToo.arg(imported.removed);
    }
    return message;
}

void SectionWindow::recover(const SectionFile& left)
{
    m_document->recover(left);
}

// True only once the file is written; maySave passes this on to decide whether the rows may be
// replaced.
bool SectionWindow::save()
{
    return m_document->path().isEmpty() ? saveAs() : saveTo(m_document->path());
}

bool SectionWindow::saveAs()
{
    commitEditors();
    const QString& path = m_document->path();
    const QString start = path.isEmpty() ? texts::untitled + u'.' + texts::fileSuffix : path;
    // A dialog object rather than the static getSaveFileName, which takes no default suffix: a
    // name typed without one gets it here.
    QFileDialog dialog(this, texts::saveFileAs.chopped(1), start, texts::fileFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(texts::fileSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    return saveTo(dialog.selectedFiles().constFirst());
}

bool SectionWindow::saveTo(const QString& path)
{
    // Committed here as well, since save() comes straight to this with a known path.
    commitEditors();
    if (const QString error = m_document->saveTo(path); !error.isEmpty()) {
        QMessageBox::warning(this, plainTitle(), error);
        return false;
    }
    m_status->tell(texts::savedFile.arg(QFileInfo(path).fileName()));
    return true;
}

void SectionWindow::exportAs(ExportFormat format)
{
    commitEditors();
    const bool pdf = format == ExportFormat::Pdf;
    const QString suffix = pdf ? QStringLiteral("pdf") : QStringLiteral("xlsx");
    const QString& path = m_document->path();
    const QFileInfo file(path);
    // completeBaseName drops only the last suffix: a table saved as "a.b.c" is offered as
    // "a.b.pdf", in its own folder. An unsaved table gives just a name.
    const QString name =
        (path.isEmpty() ? texts::untitled : file.completeBaseName()) + u'.' + suffix;
    QFileDialog dialog(this, (pdf ? texts::exportPdf : texts::exportExcel).chopped(1),
                       path.isEmpty() ? name : file.dir().filePath(name),
                       pdf ? texts::pdfFilter : texts::excelFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    exportTo(dialog.selectedFiles().constFirst(), format);
}

bool SectionWindow::exportTo(const QString& path, ExportFormat format)
{
    commitEditors();
    const QString name = QFileInfo(path).fileName();
    // Shown only when the export takes longer than half a second.
    QProgressDialog progress(texts::exportProgress.arg(name), texts::cancelExport, 0, 0, this);
    progress.setWindowTitle(plainTitle());
    // Being modal also makes setValue process events, so that a click on Cancel is seen while the
    // export runs, and keeps the user from changing the rows meanwhile.
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(500);
    const ReportHeading heading{m_document->headingName(), QDate::currentDate()};
    // Called by the export as it goes; false asks it to stop. Until the first call the range is 0
    // to 0, which Qt shows as a busy bar.
    const ExportProgress shown = [&progress](int done, int total) {
        progress.setMaximum(total);
        progress.setValue(done);
        return !progress.wasCanceled();
    };
    // From the beams view, the schedule of the beams it shows.
    const bool beams = beamsShown();
    // Holds what the export was made from, for the filter note at the end to speak of the same
    // view.
    ExportResult result;
    if (beams) {
        m_beamTable->refresh();
        std::vector<std::size_t> kept;
        for (const int beam : shownIn(*m_beamOrder)) {
            kept.push_back(static_cast<std::size_t>(beam));
        }
        // Ascending rows put the beams in the table's own order, however the view is sorted.
        std::sort(kept.begin(), kept.end());
        result = exportBeams(path, format, *m_document->beams().only(kept),
                             m_document->table().suggestionRules(), m_document->table().locale(),
                             heading, shown);
    } else {
        result = exportTable(path, format, m_document->table(), shownRows(), heading, shown);
    }
    // Takes the progress dialog away before a message box can open.
    progress.reset();
    // Tested before the error: a cancelled export ends without a message.
    if (result.cancelled) {
        return false;
    }
    if (!result.error.isEmpty()) {
        QMessageBox::warning(this, plainTitle(), texts::fileNotExported.arg(name, result.error));
        return false;
    }
    m_status->tell(texts::exportedFile.arg(name) + filterNote(beams));
    return true;
}

// True means that the caller may replace the rows. Editors are committed first, so that text still
// being typed counts as a change.
bool SectionWindow::maySave()
{
    commitEditors();
    if (!m_document->isModified()) {
        return true;
    }
    // The window may be hidden or behind others when this is asked; the question should appear
    // with the table it is about.
    show();
    raise();
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, plainTitle(), texts::unsavedQuestion,
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    switch (answer) {
    case QMessageBox::Save:
        // A save that fails, or whose file dialog is cancelled, counts as a no, so the rows are
        // not lost.
        return save();
    case QMessageBox::Discard:
        return true;
    // Cancel, which Escape gives too.
    default:
        return false;
    }
}

void SectionWindow::keepRecoveryCopy()
{
    // A failure is told in the status, not in a box, so that it does not interrupt the work.
    if (const QString why = m_document->keepRecoveryCopy(); !why.isEmpty()) {
        m_status->tell(why);
    }
}

void SectionWindow::leaveRecoveryCopy()
{
    m_document->leaveRecoveryCopy();
}

} // namespace ui
