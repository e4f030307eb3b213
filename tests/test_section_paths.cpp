// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing is lost or rewritten on the paths users take every day: a row
// shown in the main window, a cell left open in its editor, Discard, a
// recovery copy that cannot be used at once, the status line, the rows a
// copy and an export take under the attention filter, and Ctrl+Q.
#include "sections/section_document.h"
#include "sections/section_file.h"
#include "sections/section_recovery.h"
#include "sections/section_texts.h"
#include "sections/settings_name.h"
#include "sections/suggestion_settings.h"
#include "support/section_rows.h"
#include "support/sections_test.h"
#include "window/control_names.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QUndoStack>

using ui::SectionTable;

Q_DECLARE_METATYPE(std::function<void(ui::SectionWindow*)>)

namespace {

using Command = std::function<void(ui::SectionWindow*)>;

// The recovery copies in the data folder, this program's own included.
QStringList recoveryCopies()
{
    return QDir(ui::SectionRecovery::defaultFolder())
        .entryList({QStringLiteral("*.morvalen")}, QDir::Files);
}

void removeRecoveryCopies()
{
    QDir folder(ui::SectionRecovery::defaultFolder());
    for (const QString& file : folder.entryList(QDir::Files)) {
        folder.remove(file);
    }
}

// Writes a copy as a program that ended without saving would have left it.
QString leaveCopy(const QByteArray& bytes)
{
    const QString folder = ui::SectionRecovery::defaultFolder();
    QDir().mkpath(folder);
    QString path = folder + QStringLiteral("/left.morvalen");
    if (!ui::saveSectionFile(path, bytes).isEmpty()) {
        qFatal("no recovery copy written");
    }
    return path;
}

// Opens the current cell's editor and types the text, left uncommitted.
void typeInCell(ui::SectionWindow* sections, int row, int column, const QString& text)
{
    sections->view().setCurrentIndex(sections->viewIndex(row, column));
    QTest::keyClick(&sections->view(), text.front().toLatin1());
    QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
}

} // namespace

class SectionPathsTest : public SectionsTest {
    Q_OBJECT

private slots:
    void showingRowWritesNothing_data();
    void showingRowWritesNothing();
    void mainWindowFollowsRow_data();
    void mainWindowFollowsRow();
    void commitsEditorFirst_data();
    void commitsEditorFirst();
    void discardChangesNothing();
    void discardedDropChangesNothing();
    void keepsUnreadableRecoveryCopy();
    void keepsCopyWhenSaveCancelled();
    void offersCopyToOneProgram();
    void statusSaysWhatIsSo();
    void copiesAndExportsRowsShown();
    void quitsOnControlQ();
    void usesItsOwnSettings();
};

void SectionPathsTest::showingRowWritesNothing_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<bool>("suggest"); // F2 in the main window after Enter

    QTest::newRow("unreadable width, Enter") << "3OO" << false;
    QTest::newRow("unreadable width, F2 there") << "3OO" << true;
    QTest::newRow("too narrow, Enter") << "150" << false;
    QTest::newRow("too narrow, F2 there") << "150" << true;
}

// A row whose width keeps it from a verdict is shown with its own bars and
// never written from the main window, which would store another row's bars
// in it as set by hand.
void SectionPathsTest::showingRowWritesNothing()
{
    QFETCH(QString, width);
    QFETCH(bool, suggest);

    ui::saveSuggestionRules({});
    ui::SectionWindow* sections = openSections();
    paste(sections, QStringLiteral("B1\t4.5\nB2\t12.5"));
    sections->document().editCell(1, SectionTable::Width, width);
    const QString before = describedRow(sections->table().section(1));
    const int steps = sections->history().count();

    pressOnRow(sections, 0, Qt::Key_Return);
    QCOMPARE(listsShown(), sections->table().section(0).arrangement);
    pressOnRow(sections, 1, Qt::Key_Return);
    QCOMPARE(text(ui::Field::RequiredArea), u"12.5"_qs);
    QCOMPARE(listsShown(), sections->table().section(1).arrangement);
    if (suggest) {
        QTest::keyClick(&window(), Qt::Key_F2);
    }
    QCOMPARE(describedRow(sections->table().section(1)), before);
    QCOMPARE(sections->history().count(), steps);
}

void SectionPathsTest::mainWindowFollowsRow_data()
{
    QTest::addColumn<Command>("change");

    QTest::newRow("area typed in the table") << Command([](ui::SectionWindow* sections) {
        sections->document().editCell(0, SectionTable::RequiredArea, u"10.2"_qs);
    });
    QTest::newRow("next suggestion in the table")
        << Command([](ui::SectionWindow* sections) { pressOnRow(sections, 0, Qt::Key_F2); });
    QTest::newRow("undone") << Command([](ui::SectionWindow* sections) {
        sections->document().editCell(0, SectionTable::RequiredArea, u"10.2"_qs);
        sections->history().undo();
    });
}

// The main window shows its row as the row is now, so that the design
// command there writes nothing stale back into it.
void SectionPathsTest::mainWindowFollowsRow()
{
    QFETCH(Command, change);

    ui::SectionWindow* sections = openSections();
    paste(sections, QStringLiteral("B1\t4.5\nB2\t7"));
    pressOnRow(sections, 0, Qt::Key_Return);
    change(sections);
    const ui::Section& row = sections->table().section(0);
    QCOMPARE(text(ui::Field::RequiredArea), row.area);
    QCOMPARE(listsShown(), row.arrangement);
    QCOMPARE(window().windowTitle(), u"B1 - Morvalen"_qs);

    const int steps = sections->history().count();
    const QString before = describedRow(row);
    window().runDesign();
    QCOMPARE(sections->history().count(), steps);
    QCOMPARE(describedRow(sections->table().section(0)), before);
}

void SectionPathsTest::commitsEditorFirst_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<bool>("asks"); // whether the save question comes, answered Cancel

    QTest::newRow("Ctrl+Q") << Command([](ui::SectionWindow* /*sections*/) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    }) << true;
    QTest::newRow("closing the main window")
        << Command([this](ui::SectionWindow* /*sections*/) { QVERIFY(!window().close()); }) << true;
    QTest::newRow("New") << Command([](ui::SectionWindow* sections) { sections->newTable(); })
                         << true;
    QTest::newRow("Open") << Command([](ui::SectionWindow* sections) { sections->open(); }) << true;
    QTest::newRow("Save") << Command([](ui::SectionWindow* sections) { sections->save(); })
                          << false;
    QTest::newRow("export") << Command([](ui::SectionWindow* sections) {
        const QString path = QFileInfo(sections->path()).dir().filePath(u"rows.tsv"_qs);
        QVERIFY(sections->exportTo(path, ui::ExportFormat::Tsv));
        QVERIFY(ui::readFileBytes(path).bytes.contains("X9"));
    }) << false;
    QTest::newRow("attention filter") << Command([](ui::SectionWindow* /*sections*/) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_L,
                        Qt::ControlModifier | Qt::ShiftModifier);
    }) << false;
    QTest::newRow("sort") << Command([](ui::SectionWindow* sections) {
        QHeaderView* header = sections->view().horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(SectionTable::Label) + 5, 5));
    }) << false;
    QTest::newRow("closing the table")
        << Command([](ui::SectionWindow* sections) { sections->close(); }) << false;
}

// On a saved table, a name typed but not yet committed goes in before the
// command reads or replaces the rows: it is saved, exported, or asked about.
void SectionPathsTest::commitsEditorFirst()
{
    QFETCH(Command, command);
    QFETCH(bool, asks);

    const QTemporaryDir folder;
    ui::SectionWindow* sections = openSections();
    paste(sections, QStringLiteral("B1\t4.5\nB2\t10.2"));
    QVERIFY(sections->saveTo(folder.filePath(u"floor.morvalen"_qs)));
    typeInCell(sections, 0, SectionTable::Label, u"X9"_qs);
    if (asks) {
        answerMessage(QMessageBox::Cancel);
    }
    command(sections);
    QCOMPARE(sections->table().section(0).name, u"X9"_qs);
    QVERIFY(window().isVisible());
    const bool saved = QByteArrayView(ui::readFileBytes(sections->path()).bytes).contains("X9");
    QCOMPARE(saved, QTest::currentDataTag() == QByteArrayView("Save"));
}

// Discard, then Cancel in the file dialog: the rows stay unsaved, in the
// recovery copy, and the program still asks before it ends.
void SectionPathsTest::discardChangesNothing()
{
    removeRecoveryCopies();
    ui::SectionWindow* sections = openSections();
    paste(sections, QStringLiteral("B1\t4.5"));
    sections->keepRecoveryCopy();
    QCOMPARE(recoveryCopies().size(), 1);
    bool filesShown = false;
    whenDialogShows([&filesShown](QDialog* question) {
        qobject_cast<QMessageBox*>(question)->button(QMessageBox::Discard)->click();
        whenDialogShows([&filesShown](QDialog* files) {
            filesShown = qobject_cast<QFileDialog*>(files) != nullptr;
            files->reject();
        });
    });
    sections->open();
    QVERIFY(filesShown);
    QCOMPARE(sections->table().rowCount(), 1);
    QVERIFY(sections->isWindowModified());
    QCOMPARE(recoveryCopies().size(), 1);
    answerMessage(QMessageBox::Cancel);
    QVERIFY(!window().close());
}

// Discard, then a dropped file that cannot be opened: the same.
void SectionPathsTest::discardedDropChangesNothing()
{
    const QTemporaryDir folder;
    const QString damaged = folder.filePath(u"damaged.morvalen"_qs);
    QFile file(damaged);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("{\"format\": 1") > 0);
    file.close();

    ui::SectionWindow* sections = openSections();
    paste(sections, QStringLiteral("B1\t4.5"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(damaged)});
    // Delivered as a drag's end would be: the window's own handling, not
    // the application's search for a drop target.
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    bool warned = false;
    whenDialogShows([&warned](QDialog* question) {
        qobject_cast<QMessageBox*>(question)->button(QMessageBox::Discard)->click();
        whenDialogShows([&warned](QDialog* warning) {
            warned = true;
            qobject_cast<QMessageBox*>(warning)->button(QMessageBox::Ok)->click();
        });
    });
    static_cast<QObject*>(sections)->event(&drop);
    QVERIFY(warned);
    QCOMPARE(sections->table().rowCount(), 1);
    QVERIFY(sections->isWindowModified());
}

// A copy this program cannot read (a newer program's) is neither offered
// as empty nor removed: the reason is said, and the copy kept.
void SectionPathsTest::keepsUnreadableRecoveryCopy()
{
    removeRecoveryCopies();
    const QString copy =
        leaveCopy(R"({"format": "morvalen-sections", "version": 99, "sections": []})");
    QString said;
    whenDialogShows([&said](QDialog* dialog) {
        auto* message = qobject_cast<QMessageBox*>(dialog);
        QVERIFY(message != nullptr && message->button(QMessageBox::Ok) != nullptr);
        said = message->text();
        message->button(QMessageBox::Ok)->click();
    });
    window().offerRecovery();
    QVERIFY2(said.contains(QDir::toNativeSeparators(copy)) && said.contains(u"99"_qs),
             qPrintable(said));
    QVERIFY(QFile::exists(copy));
    QVERIFY(window().findChild<ui::SectionWindow*>(QStringLiteral("Sections")) == nullptr);
}

// Yes to the recovery, then Cancel to saving the rows it would replace: the
// copy is kept for the next start.
void SectionPathsTest::keepsCopyWhenSaveCancelled()
{
    removeRecoveryCopies();
    ui::SectionWindow* sections = openSections();
    paste(sections, QStringLiteral("B9\t7"));
    const QString copy =
        leaveCopy(ui::sectionFileBytes(pastedRows(u"B1\t4.5"_qs), everyArrangement));
    whenDialogShows([](QDialog* question) {
        qobject_cast<QMessageBox*>(question)->button(QMessageBox::Yes)->click();
        answerMessage(QMessageBox::Cancel);
    });
    window().offerRecovery();
    QVERIFY(QFile::exists(copy));
    QCOMPARE(sections->table().section(0).name, u"B9"_qs);
}

// A copy being offered is held: a program started at the same time does
// not offer it too.
void SectionPathsTest::offersCopyToOneProgram()
{
    removeRecoveryCopies();
    leaveCopy(ui::sectionFileBytes(pastedRows(u"B1\t4.5"_qs), everyArrangement));
    const std::vector<ui::LeftCopy> offered = ui::SectionRecovery::leftBehind();
    QCOMPARE(offered.size(), std::size_t{1});
    QVERIFY(ui::SectionRecovery::leftBehind().empty());
}

// The status line describes the last command, and goes when the rows change.
void SectionPathsTest::statusSaysWhatIsSo()
{
    const QTemporaryDir folder;
    ui::SectionWindow* sections = openSections();
    QStatusBar* status = sections->statusBar();
    paste(sections, QStringLiteral("B1\t4.5\nB2\t10.2"));
    QVERIFY(sections->saveTo(folder.filePath(u"floor.morvalen"_qs)));
    QVERIFY(status->currentMessage().contains(u"floor.morvalen"_qs));
    pressOnRow(sections, 0, Qt::Key_F2);
    QVERIFY(sections->isWindowModified());
    QCOMPARE(status->currentMessage(), QString());

    QTest::keyClick(sections, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!status->currentMessage().isEmpty());
    sections->history().setIndex(0);
    QCOMPARE(status->currentMessage(), QString());
}

// With only the rows that need attention shown, a copy of no selection and
// an export take those rows, and say so.
void SectionPathsTest::copiesAndExportsRowsShown()
{
    const QTemporaryDir folder;
    ui::SectionWindow* sections = openSections();
    paste(sections, QStringLiteral("B1\t4.5\nB2\tx\nB3\t10.2\nB4\t-1"));
    QTest::keyClick(sections, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    sections->view().clearSelection();
    QTest::keySequence(&sections->view(), QKeySequence::Copy);
    const QString shownRows = sections->table().copy({1, 3});
    QCOMPARE(QGuiApplication::clipboard()->text(), shownRows);
    QVERIFY(sections->statusBar()->currentMessage().endsWith(ui::texts::onlyRowsShown));

    const QString path = folder.filePath(u"shown.tsv"_qs);
    QVERIFY(sections->exportTo(path, ui::ExportFormat::Tsv));
    QCOMPARE(QString::fromUtf8(ui::readFileBytes(path).bytes), shownRows);
    QVERIFY(sections->statusBar()->currentMessage().endsWith(ui::texts::onlyRowsShown));
}

// Ctrl+Q ends the program wherever Qt binds no key to Quit (Windows, most
// X11 desktops, the test's own platform).
void SectionPathsTest::quitsOnControlQ()
{
    ui::SectionWindow* sections = openSections();
    QTest::keyClick(sections, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!window().isVisible());
}

// The test's settings and data are its own, never the user's.
void SectionPathsTest::usesItsOwnSettings()
{
#ifdef Q_OS_WIN
    QSKIP("the settings are in the registry of the Wine prefix the run makes");
#endif
    const QString home = QDir::homePath();
    const QSettings settings(ui::settingsName, ui::settingsName);
    QVERIFY2(!settings.fileName().startsWith(home + u"/.config"_qs),
             qPrintable(settings.fileName()));
    QVERIFY2(!ui::SectionRecovery::defaultFolder().startsWith(home + u"/.local"_qs),
             qPrintable(ui::SectionRecovery::defaultFolder()));
}

QTEST_MAIN(SectionPathsTest)
#include "test_section_paths.moc"
