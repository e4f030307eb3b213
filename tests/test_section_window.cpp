// SPDX-License-Identifier: GPL-3.0-or-later
// The sections table on the real windows: F3 opens it, a paste fills it and
// is announced, F2 shows a row's next suggestion, Enter shows a row in the
// main window, Ctrl+C copies rows; and every row agrees with what the main
// window suggests for the same area.
#include "design/memory_form.h"
#include "import/beam_design_export.h"
#include "report/export_file.h"
#include "sections/check_texts.h"
#include "sections/file_texts.h"
#include "sections/section_document.h"
#include "sections/section_file.h"
#include "sections/section_recovery.h"
#include "sections/section_table.h"
#include "sections/section_texts.h"
#include "sections/suggestion_settings.h"
#include "support/announcements.h"
#include "support/damaged_section_files.h"
#include "support/every_arrangement.h"
#include "support/export_workbook.h"
#include "support/section_rows.h"
#include "support/sections_test.h"
#include "window/control_names.h"
#include "window/import_dialog.h"
#include "window/materials_texts.h"
#include "window/paste_columns_dialog.h"
#include "window/program_options.h"
#include "window/section_placement.h"
#include "window/section_window.h"
#include "window/window_texts.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHelpEvent>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Handed over by recoversAfterKill when it starts this same executable again; main looks for it
// before any test runs and then acts as the program to be killed.
constexpr const char* leaveRowsOption = "--leave-rows";

// Three lines of name, tab and area. The second name is Persian and ends in a Persian digit, and
// the third area is no number, so a recovery copy or file that loses non-ASCII text or rewrites
// unreadable input shows up in the comparisons.
const QString leftText = u"B1\t4.5\nتیر ۲\t10.2\nB3\tx"_qs;

// The rows the stand-in for a killed program leaves unsaved: leftText
// pasted, the second row on its third suggestion.
std::vector<ui::Section> leftRows()
{
    // Built without a window, so the expected rows do not depend on the path being tested. The
    // steps mirror those in main: a paste, then two suggestions on row index 1, which go from the
    // first to the third. Change one place and the other has to follow.
    ui::SectionDocument document(QLocale::c(), everyArrangement);
    document.paste(leftText);
    document.suggestNext(1);
    document.suggestNext(1);
    return document.table().sections();
}

// The table window's settings command, in its second menu.
QAction* settingsAction(const ui::SectionWindow* sections)
{
    // Stays null when no action bears the settings name, which is why callers check the result
    // before triggering it. The menu bar must have at least two menus, since at(1) is read without
    // a test.
    QAction* settings = nullptr;
    for (QAction* action : sections->menuBar()->actions().at(1)->menu()->actions()) {
        settings = action->text() == ui::texts::settingsName ? action : settings;
    }
    return settings;
}

// The export written to a file in the folder.
QString exportFile(const QTemporaryDir& folder, const QByteArray& bytes)
{
    // An empty path stands for a failed open or a short write, so a caller can check one value.
    // The file object goes out of scope on return and closes the file, before the window is asked
    // to read it.
    const QString path = folder.filePath(u"floor.xlsx"_qs);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? path : QString();
}

} // namespace

using ui::Field;
using ui::ListKind;
using ui::SectionTable;

// Qt Test runs the private slots in the order declared, and a slot ending in _data supplies the
// rows for the slot of the same name. The helpers that open the table, paste, press keys on a row
// and answer dialogs come from the base class. As the class is declared in a .cpp file, the moc
// output has to be included at the end of it.
class SectionWindowTest : public SectionsTest {
    Q_OBJECT

private slots:
    void opensOnKeyAndKeepsRows();
    void pastesAndAnnounces();
    void asksColumnsOfWideLines();
    void refusesPasteOfTooManyRows_data();
    void refusesPasteOfTooManyRows();
    void importsChosenStories();
    void refusesDamagedFiles_data();
    void refusesDamagedFiles();
    void showsImportedMaterials_data();
    void showsImportedMaterials();
    void showsFileRules();
    void undoesEveryChange();
    void savesAndOpens();
    void exports_data();
    void exports();
    void asksBeforeClosing_data();
    void asksBeforeClosing();
    void recoversAfterKill();
    void leavesRowsWhenItCannotAsk();
    void opensFileFromCommandLine();
    void suggestsNextOnRow();
    void showsRowInMainWindow();
    void editsOnDoubleClick();
    void namesEnterInMenu();
    void tipGoesWithRows();
    void copiesRows();
    void agreesWithMainWindow_data();
    void agreesWithMainWindow();
    void suggestsRowsOrderInMainWindow_data();
    void suggestsRowsOrderInMainWindow();
    void placesBeside_data();
    void placesBeside();
    void fitsKeptPlace_data();
    void fitsKeptPlace();
    void opensBesideMainWindow();
    void remembersLayout();
    void deleteClearsAndRowsGo();
    void insertThenTypeName();
    void platformKeys_data();
    void platformKeys();
    void pastesFirstLineInEditor();
    void sortsByColumn_data();
    void sortsByColumn();
    void showsRowsNeedingAttention();
    void countsRowsByVerdict();
    void takesDesignFromMainWindow_data();
    void takesDesignFromMainWindow();
    void linkEndsWithRow();
    void tellsCheckInMainWindow();
    void tellsScreenReaders();
    void placesHeadersAsDrawn();
    void goesWithEditorOpen();
    void followsSuggestionRules();

    void initTestCase()
    {
        // A copy left by an earlier run would upset the tests that expect exactly one copy, or
        // none. It would also let the child process report "ready" too early, since that looks for
        // any recovery file in the folder.
        for (const ui::LeftCopy& copy : ui::SectionRecovery::leftBehind()) {
            ui::SectionRecovery::remove(copy.path);
        }
        // Settings outlive the process, so a layout or rules kept by an earlier run would
        // otherwise reach the windows opened here and change what they show at first.
        QSettings(u"morvalen"_qs, u"morvalen"_qs).clear();
    }

private:
    // Qt's "minimal" platform, which runs this test under Wine, keeps no
    // window places or screens to restore to; placeBeside's rows cover the
    // placing there.
    static bool keepsPlaces() { return QGuiApplication::platformName() != u"minimal"_qs; }

    // Names sorted each within its script, Latin first when ascending:
    // which script comes first is the platform's collation's (Persian with
    // ICU, Latin on Windows).
    static QStringList byScript(const QStringList& names, int column, Qt::SortOrder order)
    {
        // The other columns are ordered by something other than the name's text, so their expected
        // order is the same on each platform and must be compared untouched.
        if (column != SectionTable::Label) {
            return names;
        }
        // Appending keeps the order inside each script, so only the order of the two blocks is
        // evened out. Ascending with Persian first, "تیر ۱, تیر ب, B2, B9, B10" becomes "B2, B9,
        // B10, تیر ۱, تیر ب"; a wrong order among the B names would still fail. The first
        // character is read directly, so names must not be empty.
        QStringList latin;
        QStringList persian;
        for (const QString& name : names) {
            (name.front().unicode() < 0x80 ? latin : persian).append(name);
        }
        // Descending puts the Persian block first, the mirror of ascending, which is how the
        // expected lists in sortsByColumn_data are written.
        return order == Qt::AscendingOrder ? latin + persian : persian + latin;
    }
};

void SectionWindowTest::opensOnKeyAndKeepsRows()
{
    // The table is closed with unsaved rows and no dialog answer prepared, so closing this window
    // by itself must not ask. It hides rather than ends: the second opening has to return the same
    // pointer, with the two pasted rows still there.
    ui::SectionWindow* sections = openSections();
    QCOMPARE(sections->layoutDirection(), Qt::RightToLeft);
    QVERIFY(!sections->view().accessibleName().isEmpty());
    paste(sections, QStringLiteral("4.5\n10.2"));
    sections->close();
    QVERIFY(!sections->isVisible());
    QCOMPARE(openSections(), sections);
    QCOMPARE(sections->table().rowCount(), 2);
}

void SectionWindowTest::pastesAndAnnounces()
{
    ui::SectionWindow* sections = openSections();
    // Made after the window is open, because the list compared below must hold the paste's message
    // and no other.
    const Announcements announcements;
    // "As" is not a number, so the first line counts as a heading. "four" is not one either, but
    // it stands below the heading: its row is added with the text kept as typed. That gives 3 rows
    // filled, 1 of them unread.
    paste(sections, QStringLiteral("Beam\tAs\nB1\t4.5\nB2\tfour\nB3\t10.2\n"));

    QCOMPARE(sections->table().rowCount(), 3);
    // Four 12 mm bars give 4 x 1.131 = 4.52 cm2, just over the 4.5 asked for.
    QCOMPARE(shown(sections, 0, SectionTable::Arrangement), QStringLiteral("4 T 12"));
    QCOMPARE(shown(sections, 1, SectionTable::RequiredArea), QStringLiteral("four"));
    const QString told = u"3 رديف پر شد، 1 رديف خوانده نشد، سطر اول عنوان بود"_qs;
    QCOMPARE(Announcements::messages(), QStringList{told});
    QCOMPARE(sections->statusBar()->currentMessage(), told);

    // What was pasted is selected, so that a copy takes all of it at once.
    paste(sections, QStringLiteral("B4\t1\nB5\t2\n\nB7\t3\n\n"));
    // The blank line between B5 and B7 becomes an empty row, while the blank lines at the end are
    // dropped: B4, B5, blank and B7 make 4 rows, and 3 + 4 = 7. The new rows have the indexes 3 to
    // 6, the ones the copy below must hold.
    QCOMPARE(sections->table().rowCount(), 7);
    QCOMPARE(sections->view().selectionModel()->selectedRows().size(), 4);
    QTest::keySequence(&sections->view(), QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), sections->table().copy({3, 4, 5, 6}));
    QCOMPARE(sections->statusBar()->currentMessage(), u"4 ردیف رونوشت شد"_qs);
}

void SectionWindowTest::asksColumnsOfWideLines()
{
    ui::SectionWindow* sections = openSections();
    // With three columns there is more than one candidate for the area, so the paste has to ask.
    // The negative width is there for the preview, where a minus sign could land on the wrong side
    // of its number.
    const QString text = QStringLiteral("Beam\tb\tAs\nB1\t300\t12.5\nB2\t-250\t7\n");
    QList<ui::PasteColumns> offered;
    QString nameLabel;
    // Prepares the reply to the next dialog. It has to be called before the paste, because the
    // dialog is modal and the paste does not return until it is closed. The two variables are
    // captured by reference and so must outlive that paste.
    const auto answer = [&offered, &nameLabel](int area) {
        whenDialogShows([&offered, &nameLabel, area](QDialog* dialog) {
            auto* columns = qobject_cast<ui::PasteColumnsDialog*>(dialog);
            QVERIFY(columns != nullptr);
            offered.append(columns->columns());
            // A number keeps its sign in the right-to-left preview; a
            // Persian name is as it was.
            auto* preview = dialog->findChild<QTableWidget*>();
            // The preview shows the heading line as row 0, so the line of B2 is row 2. U+2066 and
            // U+2069 open and close a left-to-right isolate, which keeps the minus in front of 250
            // inside right-to-left text.
            QCOMPARE(preview->item(2, 1)->text(), u"\u2066-250\u2069"_qs);
            QCOMPARE(preview->item(1, 0)->text(), u"\u2066B1\u2069"_qs);
            // The names are the beams' labels, as the table's header says.
            auto* nameColumn =
                dialog->findChild<QComboBox*>(QString::fromLatin1(ui::pasteNameColumnName));
            auto* form = dialog->findChild<QFormLayout*>();
            // The name box is found by its object name and its label through the form layout, so
            // the text checked is the one that really stands beside that box.
            nameLabel = qobject_cast<QLabel*>(form->labelForField(nameColumn))->text();
            auto* areaColumn =
                dialog->findChild<QComboBox*>(QString::fromLatin1(ui::pasteAreaColumnName));
            // The entry is looked up by its data, the number of the pasted column, so the test
            // does not depend on where the entry stands in the box.
            areaColumn->setCurrentIndex(areaColumn->findData(area));
            dialog->accept();
        });
    };
    // Column 1 is the one headed "b". Choosing it on purpose against the heading shows that the
    // answer is what counts: B1 gets 300 as its area, not 12.5.
    answer(1);
    paste(sections, text);
    QCOMPARE(nameLabel, u"نام تیر:"_qs);
    QCOMPARE(shown(sections, 0, SectionTable::Label), QStringLiteral("B1"));
    QCOMPARE(shown(sections, 0, SectionTable::RequiredArea), QStringLiteral("300"));
    // The next paste offers the columns chosen last.
    answer(2);
    paste(sections, text);
    // The members are the columns of name, area and width. The first offer is read from the
    // headings, with As in column 2 and b in column 1. The second has area 1 because that was
    // chosen last, with width 1 left as the dialog had it.
    QCOMPARE(offered, (QList<ui::PasteColumns>{{0, 2, 1}, {0, 1, 1}}));
    // Row 3 is B2 of the second paste: the first paste filled rows 0 and 1, and the second rows 2
    // and 3. With column 2 as the area it reads 7.
    QCOMPARE(shown(sections, 3, SectionTable::RequiredArea), QStringLiteral("7"));
    // Cancelled, the paste adds nothing.
    whenDialogShows([](QDialog* dialog) { dialog->reject(); });
    paste(sections, text);
    QCOMPARE(sections->table().rowCount(), 4);
}

// A paste of more rows than a table holds adds none and says so; when its
// lines pass the bound even after a header, before asking for its columns.
void SectionWindowTest::refusesPasteOfTooManyRows_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("asked");

    // A table may hold exactly this many rows. With bound + 1 wide lines the first could still be
    // a heading, leaving just enough rows, so the columns are asked for. With bound + 2 one line
    // too many remains even then, and asking would be pointless.
    const int bound = ui::largestTableRows;
    QTest::newRow("a row past the bound") << u"4.5\n"_qs << bound + 1 << false;
    QTest::newRow("wide lines, a row past it once the columns are known")
        << u"B1\t300\t4.5\n"_qs << bound + 1 << true;
    QTest::newRow("wide lines, past it with a header")
        << u"B1\t300\t4.5\n"_qs << bound + 2 << false;
}

void SectionWindowTest::refusesPasteOfTooManyRows()
{
    QFETCH(QString, line);
    QFETCH(int, lines);
    QFETCH(bool, asked);
    ui::SectionWindow* sections = openSections();
    bool shown = false;
    QTimer watch;
    // A repeating timer is used because in two of the three cases no dialog is expected. It also
    // fires inside the dialog's own event loop, so a dialog that does appear is noted and
    // accepted, and the paste can go on.
    connect(&watch, &QTimer::timeout, this, [&shown] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            shown = true;
            dialog->accept();
        }
    });
    // Started before the paste and stopped right after it: a modal dialog holds the paste call, so
    // the watch has to be running already, and it must not accept anything that opens later.
    watch.start(20);
    paste(sections, line.repeated(lines));
    watch.stop();

    QCOMPARE(shown, asked);
    // The paste is refused as a whole. Rows up to the bound are not kept, since a table cut short
    // could pass for a complete one.
    QCOMPARE(sections->table().rowCount(), 0);
    QCOMPARE(sections->statusBar()->currentMessage(),
             ui::texts::pasteTooManyRows.arg(ui::largestTableRows));
}

// An export dropped on the main window shows its preview; the stories left
// checked come in as one step, with their columns and a filter by story.
void SectionWindowTest::importsChosenStories()
{
    ui::SectionWindow* sections = openSections();
    // The story and position columns start hidden and appear with rows that fill them; the same
    // header is checked again after the import and after it is undone.
    QHeaderView* header = sections->view().horizontalHeader();
    QVERIFY(header->isSectionHidden(SectionTable::Story));
    QVERIFY(header->isSectionHidden(SectionTable::Position));
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"floor.xlsx"_qs);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(exported::workbook(exported::floor()));
    // Closed before the window opens the path, as otherwise buffered bytes might not be on disk
    // yet and the workbook would be read cut short.
    file.close();

    // Cancelled, the preview adds nothing.
    whenDialogShows([](QDialog* dialog) { dialog->reject(); });
    // Cancelling counts as not opened, so the call returns false, and the table must stay as empty
    // as it was.
    QVERIFY(!window().openSections(path));
    QCOMPARE(sections->table().rowCount(), 0);

    whenDialogShows([](QDialog* dialog) {
        QVERIFY(qobject_cast<ui::ImportDialog*>(dialog) != nullptr);
        auto* stories = dialog->findChild<QListWidget*>(QString::fromLatin1(ui::importStoriesName));
        QVERIFY(stories != nullptr);
        QCOMPARE(stories->count(), 2);
        // The story's name is read from the item's data rather than from its visible text, so a
        // change in how the list words its entries does not break the check.
        QCOMPARE(stories->item(0)->data(Qt::UserRole).toString(), u"Story2"_qs);
        // With no story chosen, nothing can be imported.
        stories->item(0)->setCheckState(Qt::Unchecked);
        stories->item(1)->setCheckState(Qt::Unchecked);
        // Looks the button up on each call and gives false when it is missing. The first check
        // alone would therefore pass without a button; the second one, after a story is checked
        // again, is what shows that it exists and reacts.
        const auto importEnabled = [dialog] {
            const auto* import =
                dialog->findChild<QPushButton*>(QString::fromLatin1(ui::importButtonName));
            return import != nullptr && import->isEnabled();
        };
        QVERIFY(!importEnabled());
        // Checking Story2 alone brings in 8 rows. The same floor with both stories left checked
        // gives the 10 rows that showsImportedMaterials expects.
        stories->item(0)->setCheckState(Qt::Checked);
        QVERIFY(importEnabled());
        dialog->accept();
    });
    QVERIFY(window().openSections(path));
    QCOMPARE(sections->table().rowCount(), 8);
    QCOMPARE(sections->statusBar()->currentMessage(),
             ui::texts::importedRows.arg(u"8"_qs, u"floor.xlsx"_qs));
    QVERIFY(!header->isSectionHidden(SectionTable::Story));
    QVERIFY(!header->isSectionHidden(SectionTable::Position));
    // The import shows the columns it fills and leaves the length column hidden.
    QVERIFY(header->isSectionHidden(SectionTable::Length));
    QCOMPARE(shown(sections, 0, SectionTable::Position), u"بالا، ابتدا"_qs);
    QCOMPARE(shown(sections, 0, SectionTable::RequiredArea), u"7.86"_qs);

    // The typed row has no story, so the table now holds 9 rows and the filter for Story2 shows 8
    // of them.
    paste(sections, u"A1\t3"_qs);
    sections->showStory(u"Story2"_qs);
    QCOMPARE(sections->view().model()->rowCount(), 8);
    QCOMPARE(sections->statusBar()->currentMessage(),
             ui::texts::storyShown.arg(u"Story2"_qs, u"8"_qs));
    // A story's name is said as it stands, "%1" and all.
    sections->showStory(u"Roof %1"_qs);
    QCOMPARE(sections->statusBar()->currentMessage(),
             ui::texts::storyShown.arg(u"Roof %1"_qs, u"0"_qs));
    // An empty name takes the filter off again, and the typed row is back in view.
    sections->showStory({});
    QCOMPARE(sections->view().model()->rowCount(), 9);

    // One step: undone, the import's rows and columns go.
    sections->history().undo();
    sections->history().undo();
    QCOMPARE(sections->table().rowCount(), 0);
    QVERIFY(header->isSectionHidden(SectionTable::Story));
}

// A damaged sections file, dropped or named on the command line, is
// refused as one, in the words --export uses (test_export_command).
void SectionWindowTest::refusesDamagedFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // The cases are shared with other tests through the support header, and each is named in the
    // test output by the reason its file is damaged.
    for (const damaged::SectionFile& file : damaged::sectionFiles()) {
        QTest::newRow(file.why) << file.name << file.bytes;
    }
}

void SectionWindowTest::refusesDamagedFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    ui::SectionWindow* sections = openSections();
    paste(sections, u"A1\t3"_qs);
    const QTemporaryDir folder;
    const QString path = folder.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    // Marks the pasted row as saved, so that opening a file has no unsaved rows to ask about. The
    // single prepared answer then meets the message about the damaged file.
    sections->history().setClean();

    QString told;
    // The text is taken while the box is open and kept in a variable outside the callback. A
    // comparison that failed inside would leave the callback early and the box standing open.
    whenDialogShows([&told](QDialog* dialog) {
        told = qobject_cast<QMessageBox*>(dialog)->text();
        dialog->reject();
    });
    QVERIFY(!window().openSections(path));
    // The expected reason comes from reading the same bytes directly, so the window must pass on
    // the reader's own words whatever they are for this kind of damage.
    QCOMPARE(told,
             ui::texts::fileNotOpened.arg(name, ui::readSectionFile(bytes, QLocale::c()).error));
    // A refused file must not replace what the table held before.
    QCOMPARE(sections->table().rowCount(), 1);
}

void SectionWindowTest::showsImportedMaterials_data()
{
    // A row gives the export, what its preview should show for steel and concrete, what the user
    // types, and the fy that the first and last imported rows should carry.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("steelRead"); // the label's text, or empty for none
    QTest::addColumn<int>("steelField");    // the field's value, or 0 for none
    QTest::addColumn<QString>("steelSource");
    QTest::addColumn<QString>("concreteRead");
    QTest::addColumn<QString>("concreteSource");
    QTest::addColumn<int>("typedSteel"); // typed in the field, 0 for nothing
    QTest::addColumn<int>("firstSteel"); // the rows' fy after the import, 0 for the rules'
    QTest::addColumn<int>("lastSteel");

    // Both materials are in the export, so the preview has plain labels and no field to change.
    // The expected 0 stands for the missing steel field, and the rows take 500.
    QTest::newRow("materials in the export")
        << exported::workbook(exported::floor(u"mm²"_qs, 786.0,
                                              {exported::rebarData({{u"R"_qs, 500.0}}, u"N/mm²"_qs),
                                               exported::concreteData({{u"C"_qs, 35.0}})}))
        << u"\u2066500\u2069"_qs << 0 << ui::texts::importSteelFromTable << u"\u206635\u2069"_qs
        << ui::texts::importConcreteFromTable << 0 << 500 << 500;
    // Without steel data the field offers the settings' 400. Left untouched it is not written into
    // the rows: their own fy stays empty, read here as 0, and they go on following the table's
    // rules.
    QTest::newRow("no materials, fy left as the settings'")
        << exported::workbook(exported::floor()) << QString() << 400
        << ui::texts::importFromSettings.arg(u"fy"_qs) << u"\u206645\u2069"_qs
        << ui::texts::importPartlyFromSettings.arg(u"f'c"_qs).arg(1) << 0 << 0 << 0;
    // The same export with 460 typed over the 400. Now the value belongs to the rows, so the first
    // and the last row both carry it.
    QTest::newRow("no materials, fy typed")
        << exported::workbook(exported::floor()) << QString() << 400
        << ui::texts::importFromSettings.arg(u"fy"_qs) << u"\u206645\u2069"_qs
        << ui::texts::importPartlyFromSettings.arg(u"f'c"_qs).arg(1) << 460 << 460 << 460;
    // Steel is known for one section and not for the others, so the label with 500 and the field
    // with 400 appear together. The typed 450 fills in just where the export is silent: the first
    // row keeps 500 and the last gets 450.
    QTest::newRow("one section's materials")
        << exported::workbook(exported::floor(
               u"mm²"_qs, 786.0,
               {exported::rebarData({{u"R420"_qs, 420.0}, {u"R500"_qs, 500.0}}),
                exported::frameSections({{u"B400X600-C45/55"_qs, u"C"_qs, u"R500"_qs}})}))
        << u"\u2066500\u2069"_qs << 400 << ui::texts::importPartlyFromSettings.arg(u"fy"_qs).arg(1)
        << u"\u206645\u2069"_qs << ui::texts::importPartlyFromSettings.arg(u"f'c"_qs).arg(1) << 450
        << 500 << 450;
}

// The preview shows fy and f'c as the export gives them, or the table's as
// fields to change, with a line saying which; the rows take them.
void SectionWindowTest::showsImportedMaterials()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, steelRead);
    QFETCH(int, steelField);
    QFETCH(QString, steelSource);
    QFETCH(QString, concreteRead);
    QFETCH(QString, concreteSource);
    QFETCH(int, typedSteel);
    QFETCH(int, firstSteel);
    QFETCH(int, lastSteel);

    ui::SectionWindow* sections = openSections();
    const QTemporaryDir folder;
    const QString path = exportFile(folder, bytes);
    QVERIFY(!path.isEmpty());
    // Runs while openSections waits on the preview, so the locals captured by reference are still
    // alive. A missing label or field is turned into the empty text or the 0 used in the data,
    // which checks its absence as well.
    whenDialogShows([&](QDialog* dialog) {
        const auto* read = dialog->findChild<QLabel*>(QString::fromLatin1(ui::importSteelName));
        QCOMPARE(read != nullptr ? read->text() : QString(), steelRead);
        // The label with the value read and the field to change share one object name and are told
        // apart by their type, so both lookups are needed.
        auto* field = dialog->findChild<QSpinBox*>(QString::fromLatin1(ui::importSteelName));
        QCOMPARE(field != nullptr ? field->value() : 0, steelField);
        QCOMPARE(dialog->findChild<QLabel*>(QString::fromLatin1(ui::importSteelSourceName))->text(),
                 steelSource);
        const auto* concrete =
            dialog->findChild<QLabel*>(QString::fromLatin1(ui::importConcreteName));
        QCOMPARE(concrete != nullptr ? concrete->text() : QString(), concreteRead);
        QCOMPARE(
            dialog->findChild<QLabel*>(QString::fromLatin1(ui::importConcreteSourceName))->text(),
            concreteSource);
        // In the first case there is no field and the pointer is null; its typed value is 0, which
        // keeps this branch from being entered.
        if (typedSteel > 0) {
            field->setValue(typedSteel);
        }
        dialog->accept();
    });
    QVERIFY(window().openSections(path));
    const std::vector<ui::Section>& rows = sections->table().sections();
    // Both stories stay checked in the preview, so the first and last of the ten rows can come
    // from sections with different materials.
    QCOMPARE(rows.size(), std::size_t{10});
    QCOMPARE(rows.front().steel.value_or(0), firstSteel);
    QCOMPARE(rows.back().steel.value_or(0), lastSteel);
}

// A file opens with its own rules, which the settings dialog then shows and
// changes as a step of its history; the settings stay those of new tables.
void SectionWindowTest::showsFileRules()
{
    ui::SectionWindow* sections = openSections();
    const QTemporaryDir folder;
    // Starts from the settings' rules and changes two of them, the steel and the framing, so that
    // rules from the file and rules from the settings cannot be mistaken for each other.
    core::SuggestionRules designed = everyArrangement;
    designed.face.materials.steel = 500;
    designed.framing = core::Framing::Intermediate;
    const QString path = folder.filePath(u"fy500.morvalen"_qs);
    // Saving returns the text of the error, and an empty text means success.
    QVERIFY(ui::saveSectionFile(path, ui::sectionFileBytes(leftRows(), designed)).isEmpty());
    QVERIFY(window().openSections(path));
    QVERIFY(sections->table().suggestionRules() == designed);
    // Opening the file must not write its rules into the settings, or the next new table would
    // start with the rules of this file.
    QVERIFY(ui::loadSuggestionRules() == everyArrangement);

    // Prepared before the command is triggered, since the dialog is modal and trigger does not
    // return until it closes. The values are read first, to show that the dialog starts from the
    // file's rules, and then one is changed.
    whenDialogShows([](QDialog* dialog) {
        auto* steel = dialog->findChild<QSpinBox*>(QString::fromLatin1(ui::settingsSteelName));
        QCOMPARE(steel->value(), 500);
        auto* framing = dialog->findChild<QComboBox*>(QString::fromLatin1(ui::settingsFramingName));
        QCOMPARE(framing->currentText(), ui::texts::framingIntermediate);
        steel->setValue(420);
        dialog->accept();
    });
    QAction* settings = settingsAction(sections);
    QVERIFY(settings != nullptr);
    settings->trigger();
    QCOMPARE(sections->table().suggestionRules().face.materials.steel, 420);
    QCOMPARE(sections->history().undoText(), ui::texts::settingsChanged);
    // One undo brings back the file's rules as a whole, with fy 500 and the intermediate framing,
    // and not those of the settings.
    sections->history().undo();
    QVERIFY(sections->table().suggestionRules() == designed);
}

void SectionWindowTest::undoesEveryChange()
{
    ui::SectionWindow* sections = openSections();
    paste(sections, QStringLiteral("B1\t4.5\nB2\t10.2"));
    const QStringList pasted = describedRows(sections->table().sections());
    // The history now gets two more steps, the next suggestion on B2 and the removal of B1. With
    // the paste that makes three, and the undos below take them back one by one.
    pressOnRow(sections, 1, Qt::Key_F2);
    select(sections, 0);
    QTest::keyClick(&sections->view(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(sections->table().rowCount(), 1);
    QVERIFY(sections->isWindowModified());

    QTest::keySequence(sections, QKeySequence::Undo);
    QTest::keySequence(sections, QKeySequence::Undo);
    QCOMPARE(describedRows(sections->table().sections()), pasted);
    // The third undo takes back the paste itself. The table is then in the state it was opened in,
    // so it no longer counts as modified, although steps can still be redone.
    QTest::keySequence(sections, QKeySequence::Undo);
    QCOMPARE(sections->table().rowCount(), 0);
    QVERIFY(!sections->isWindowModified());
    QTest::keySequence(sections, QKeySequence::Redo);
    QCOMPARE(describedRows(sections->table().sections()), pasted);

    // A typed edit is a step of its own.
    sections->view().setCurrentIndex(sections->viewIndex(0, SectionTable::RequiredArea));
    // The key opens the cell's editor and becomes its first character, replacing 4.5. Return
    // therefore has to go to the widget that has the focus now, the editor, and not to the table.
    QTest::keyClick(&sections->view(), Qt::Key_7, Qt::NoModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The comparison is repeated for a while, because the editor hands over its text through the
    // event loop and not inside the key press.
    QTRY_COMPARE(shown(sections, 0, SectionTable::RequiredArea), QStringLiteral("7"));
    QTest::keySequence(sections, QKeySequence::Undo);
    QCOMPARE(describedRows(sections->table().sections()), pasted);
}

void SectionWindowTest::savesAndOpens()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("floor 1.morvalen"));
    ui::SectionWindow* sections = openSections();
    // A Persian name, a space in the file name, an unreadable area and a row moved on from its
    // first suggestion: these are the details a saved file could lose without the row count
    // showing it.
    paste(sections, u"تیر ۱\t4.5\nB2\t10.2\nB3\tx"_qs);
    pressOnRow(sections, 1, Qt::Key_F2);
    const QStringList rows = describedRows(sections->table().sections());
    QVERIFY(sections->saveTo(path));
    QVERIFY(!sections->isWindowModified());
    // "[*]" is Qt's placeholder for the mark of a modified window. windowTitle returns it as it
    // stands, whether or not the mark is being drawn.
    QVERIFY(sections->windowTitle().startsWith(QStringLiteral("floor 1.morvalen[*] - ")));
    QCOMPARE(sections->statusBar()->currentMessage(), u"«floor 1.morvalen» ذخیره شد"_qs);

    // The rows have just been saved, so a new table is started without a question; no answer is
    // prepared here.
    QTest::keySequence(sections, QKeySequence::New);
    QCOMPARE(sections->table().rowCount(), 0);
    QVERIFY(sections->openFile(path));
    QCOMPARE(describedRows(sections->table().sections()), rows);
    QCOMPARE(sections->path(), QFileInfo(path).absoluteFilePath());

    // A file that cannot be opened is reported and leaves the table as it was.
    const QString bad = folder.filePath(QStringLiteral("bad.morvalen"));
    // The content is valid JSON without being a sections file, so the refusal has to come from
    // checking what it holds and not from the parser.
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("{\"format\": 1}") > 0);
    file.close();
    // Leaves an unsaved change before the bad file is opened. The one dialog prepared must then be
    // the message about the file, so the file is read and refused before anything is asked about
    // the unsaved rows.
    pressOnRow(sections, 0, Qt::Key_F2);
    const QStringList changed = describedRows(sections->table().sections());
    QString told;
    whenDialogShows([&told](QDialog* dialog) {
        told = qobject_cast<QMessageBox*>(dialog)->text();
        dialog->reject();
    });
    QVERIFY(!sections->openFile(bad));
    QCOMPARE(told, u"پرونده «bad.morvalen» باز نشد: پرونده جدول مقاطع نیست."_qs);
    QCOMPARE(describedRows(sections->table().sections()), changed);
    QVERIFY(sections->isWindowModified());

    // So does a save that cannot be made.
    whenDialogShows([](QDialog* dialog) { dialog->reject(); });
    // The path treats an existing file as a folder, which no file system lets a program write
    // into, so the save fails whatever rights the test runs with.
    QVERIFY(!sections->saveTo(bad + QStringLiteral("/inside.morvalen")));
    QVERIFY(sections->isWindowModified());
    // After a failed save the window goes on belonging to the last file that worked; otherwise the
    // next save would go to a place that was never written.
    QCOMPARE(sections->path(), QFileInfo(path).absoluteFilePath());
}

void SectionWindowTest::exports_data()
{
    // The first bytes tell the formats apart: a PDF starts with "%PDF-", and an xlsx workbook is a
    // ZIP archive, which starts with "PK".
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("PDF") << QKeySequence(Qt::CTRL | Qt::Key_E) << u"floor 1.pdf"_qs
                         << QByteArray("%PDF-");
    QTest::newRow("Excel") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E) << u"floor 1.xlsx"_qs
                           << QByteArray("PK");
}

void SectionWindowTest::exports()
{
    QFETCH(QKeySequence, key);
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    QTemporaryDir folder;
    ui::SectionWindow* sections = openSections();
    paste(sections, u"تیر ۱\t4.5\nB2\tx"_qs);
    // The export's suggested name and folder are taken from the saved file, so the table has to be
    // saved before the keys are pressed.
    QVERIFY(sections->saveTo(folder.filePath(QStringLiteral("floor 1.morvalen"))));

    // The save dialog starts from the file's name, beside it.
    QString offered;
    // The name offered is taken down and accepted unchanged, so the same path serves to check the
    // suggestion and then to open what was written.
    whenDialogShows([&offered](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        offered = files->selectedFiles().value(0);
        dialog->accept();
    });
    QTest::keySequence(sections, key);
    QCOMPARE(offered, folder.filePath(name));
    QFile written(offered);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.read(start.size()) == start);
    QCOMPARE(sections->statusBar()->currentMessage(), u"«"_qs + name + u"» نوشته شد"_qs);

    // A file that cannot be written is reported, and nothing is left.
    QString told;
    whenDialogShows([&told](QDialog* dialog) {
        told = qobject_cast<QMessageBox*>(dialog)->text();
        dialog->reject();
    });
    // The folder "missing" does not exist, so the file cannot be created. The message is compared
    // by its start, because the reason at its end depends on the system.
    const QString missing = folder.filePath(u"missing/"_qs + name);
    QVERIFY(!sections->exportTo(missing, *ui::exportFormatOf(name)));
    QVERIFY2(told.startsWith(u"پرونده «"_qs + name + u"» نوشته نشد: "_qs), qPrintable(told));
    QVERIFY(!QFile::exists(missing));
}

void SectionWindowTest::asksBeforeClosing_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("closes");

    QTest::newRow("save") << QMessageBox::Save << true;
    QTest::newRow("discard") << QMessageBox::Discard << true;
    QTest::newRow("cancel") << QMessageBox::Cancel << false;
}

void SectionWindowTest::asksBeforeClosing()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, closes);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("floor.morvalen"));
    ui::SectionWindow* sections = openSections();
    paste(sections, QStringLiteral("B1\t4.5"));
    QVERIFY(sections->saveTo(path));
    // The file now holds one row and the table two. This difference lets the end of the test tell
    // whether the closing saved or not.
    paste(sections, QStringLiteral("B2\t10.2"));
    // The table window is hidden first: closing the main window has to ask about its rows even
    // when the user can no longer see them.
    sections->close();

    answerMessage(answer);
    // close returns false when the window refuses to go, which is what Cancel has to bring about;
    // the window must then still be visible.
    QCOMPARE(window().close(), closes);
    QCOMPARE(window().isVisible(), !closes);
    QCOMPARE(sections->table().rowCount(), 2);
    // Discarded rows stay as they were until the program ends.
    QCOMPARE(sections->isWindowModified(), answer != QMessageBox::Save);
    QCOMPARE(ui::loadSectionFile(path, QLocale::c()).sections.size(),
             answer == QMessageBox::Save ? std::size_t{2} : std::size_t{1});
    // Holds for the three answers, Cancel included: while this program runs, its own unsaved rows
    // do not count as left behind by another.
    QVERIFY(ui::SectionRecovery::leftBehind().empty());
}

void SectionWindowTest::recoversAfterKill()
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(leaveRowsOption)});
    // The child says "ready" when its recovery copy is on disk; killing it sooner could leave
    // nothing to recover. The 20 seconds allowed here are well within the 60 after which the child
    // would end by itself.
    QVERIFY(child.waitForReadyRead(20'000));
    QCOMPARE(child.readAll().trimmed(), QByteArray("ready"));
    // kill ends the process without letting it clean up, unlike terminate, which a program can
    // handle. Waiting for the end makes sure that the child is gone before its copy is looked for.
    child.kill();
    QVERIFY(child.waitForFinished());

    QCOMPARE(ui::SectionRecovery::leftBehind().size(), std::size_t{1});
    // The answer is set up first, as offerRecovery asks in a modal box. Nothing has opened the
    // table in this test, so the window found afterwards by its object name was opened by the
    // recovery.
    answerMessage(QMessageBox::Yes);
    window().offerRecovery();
    auto* sections = window().findChild<ui::SectionWindow*>(QStringLiteral("Sections"));
    QVERIFY(sections != nullptr && sections->isVisible());
    QCOMPARE(describedRows(sections->table().sections()), describedRows(leftRows()));
    // Recovered rows have not been saved to a file of the user's, so the window has to count as
    // modified and ask before they are lost.
    QVERIFY(sections->isWindowModified());
    // Offered once: the copy now belongs to this program.
    QVERIFY(ui::SectionRecovery::leftBehind().empty());
}

void SectionWindowTest::leavesRowsWhenItCannotAsk()
{
    // The desktop session ending without a chance to ask keeps the rows for
    // the next start, even though the program then ends normally.
    auto sections = std::make_unique<ui::SectionWindow>(QLocale::c(), everyArrangement);
    QGuiApplication::clipboard()->setText(leftText);
    sections->pasteFromClipboard();
    // Called before the window is destroyed, as its rows are needed to leave a copy. The reset
    // below then plays the normal end of the program, which the copy has to outlast.
    sections->leaveRecoveryCopy();
    sections.reset();
    const std::vector<ui::LeftCopy> left = ui::SectionRecovery::leftBehind();
    QCOMPARE(left.size(), std::size_t{1});
    QCOMPARE(ui::loadSectionFile(left.front().path, QLocale::c()).sections.size(), std::size_t{3});
    // Removed by hand, so that the check at the end of this test and the tests after it start
    // without a left copy.
    ui::SectionRecovery::remove(left.front().path);

    // Ending normally with nothing unsaved leaves nothing.
    sections = std::make_unique<ui::SectionWindow>(QLocale::c(), everyArrangement);
    // Asked to leave a copy with no rows entered, the window must write none, or the next start
    // would offer to recover an empty table.
    sections->leaveRecoveryCopy();
    sections.reset();
    QVERIFY(ui::SectionRecovery::leftBehind().empty());
}

void SectionWindowTest::opensFileFromCommandLine()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("floor.morvalen"));
    QVERIFY(
        ui::saveSectionFile(path, ui::sectionFileBytes(leftRows(), everyArrangement)).isEmpty());
    // The first argument is the program's name and the second the file, as the system passes them.
    // The rows must come in as saved, so the table does not count as modified.
    const ui::ProgramOptions options = ui::readProgramOptions({QStringLiteral("morvalen"), path});
    QVERIFY(window().openSections(options.file));
    auto* sections = window().findChild<ui::SectionWindow*>(QStringLiteral("Sections"));
    QVERIFY(sections != nullptr && sections->isVisible());
    QCOMPARE(describedRows(sections->table().sections()), describedRows(leftRows()));
    QVERIFY(!sections->isWindowModified());
}

void SectionWindowTest::suggestsNextOnRow()
{
    ui::SectionWindow* sections = openSections();
    paste(sections, QStringLiteral("10.2\n4.5"));
    // Row 1 goes from 4 T 12 to 9 T 8, and 9 x 0.503 is again 4.52 cm2. Row 0 keeps its first
    // suggestion, 7 T 14 with 10.78 cm2, which shows that F2 touches just the current row.
    pressOnRow(sections, 1, Qt::Key_F2);
    QCOMPARE(shown(sections, 1, SectionTable::Arrangement), QStringLiteral("9 T 8"));
    QCOMPARE(shown(sections, 0, SectionTable::Arrangement), QStringLiteral("7 T 14"));

    // Typing into a cell edits it; the new area starts from its first suggestion.
    sections->view().setCurrentIndex(sections->viewIndex(1, SectionTable::RequiredArea));
    // The first key opens the editor, so the rest of the text is sent to the widget that then has
    // the focus. For 0.1 the first suggestion is a single 6 mm bar, not the second suggestion that
    // the row stood on before.
    QTest::keyClick(&sections->view(), Qt::Key_0, Qt::NoModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(".1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The editor hands its text over once the event loop runs.
    QTRY_COMPARE(shown(sections, 1, SectionTable::RequiredArea), QStringLiteral("0.1"));
    QCOMPARE(shown(sections, 1, SectionTable::Arrangement), QStringLiteral("1 T 6"));
}

void SectionWindowTest::showsRowInMainWindow()
{
    ui::SectionWindow* sections = openSections();
    paste(sections, QStringLiteral("4.5\n10.2"));
    // The row is moved on before it is shown, so the main window has to take over the row's own
    // arrangement and not work out a first suggestion from its area.
    pressOnRow(sections, 1, Qt::Key_F2);
    pressOnRow(sections, 1, Qt::Key_Return);

    QCOMPARE(text(Field::RequiredArea), QStringLiteral("10.2"));
    QCOMPARE(listsShown(), sections->table().section(1).arrangement);
    QCOMPARE(text(Field::TotalArea),
             QStringLiteral("    As =10.205  cm2                       سطح مقطع کل "));
    QCOMPARE(text(Field::Verdict), QStringLiteral(" ميلگرد انتخابي مورد تاييد است "));
    // F2 there goes on from the row's suggestion.
    const core::Arrangement next = sections->table().withNextSuggestion(1).arrangement;
    QTest::keyClick(&window(), Qt::Key_F2);
    QCOMPARE(listsShown(), next);
}

// A double click on a cell that can be edited opens it with its text in
// place, the caret at the end; on any other cell it shows the row in the
// main window, as Enter does.
void SectionWindowTest::editsOnDoubleClick()
{
    ui::SectionWindow* sections = openSections();
    paste(sections, QStringLiteral("B1\t12.5\nB2\t4.5"));
    QWidget* cells = sections->view().viewport();
    // A double click is a click, then a second press that the platform
    // sends as a double click.
    const auto doubleClick = [sections, cells](int row, int column) {
        // The position is taken from the view, so the click lands in the right cell however the
        // right-to-left columns are laid out.
        const QPoint at = sections->view().visualRect(sections->viewIndex(row, column)).center();
        QTest::mouseClick(cells, Qt::LeftButton, {}, at);
        QTest::mouseDClick(cells, Qt::LeftButton, {}, at);
    };

    doubleClick(0, SectionTable::RequiredArea);
    // indexWidget gives the editor standing on that cell, or null when none is open.
    auto* editor = qobject_cast<QLineEdit*>(
        sections->view().indexWidget(sections->viewIndex(0, SectionTable::RequiredArea)));
    QVERIFY(editor != nullptr);
    QCOMPARE(editor->text(), QStringLiteral("12.5"));
    // The caret stands behind the four characters of "12.5". With nothing selected, Backspace
    // takes off just the 5, and typing 7 gives 12.7; a selected text would have been replaced as a
    // whole.
    QCOMPARE(editor->cursorPosition(), 4);
    QVERIFY(!editor->hasSelectedText());
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, QStringLiteral("7"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(shown(sections, 0, SectionTable::RequiredArea), QStringLiteral("12.7"));
    // The title has no row name, so the double click that edited the cell did not also link the
    // row to the main window.
    QCOMPARE(window().windowTitle(), QStringLiteral("Morvalen"));

    doubleClick(1, SectionTable::Verdict);
    QCOMPARE(window().windowTitle(), u"B2 - Morvalen"_qs);
}

// Qt's Persian name of Return reads "back": the menu names the key Enter.
void SectionWindowTest::namesEnterInMenu()
{
    const ui::SectionWindow* sections = openSections();
    const QList<QAction*> actions = sections->findChildren<QAction*>();
    // The action is searched by the start of its text, as the key's name follows it after a tab.
    // Qt's menus draw what stands behind the tab in the column of the shortcuts.
    const auto shows = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
        return action->text().startsWith(ui::texts::showInWindow);
    });
    QVERIFY(shows != actions.end());
    QCOMPARE((*shows)->text(), ui::texts::showInWindow + u"\tEnter"_qs);
}

// A row's tip goes when the rows go.
void SectionWindowTest::tipGoesWithRows()
{
    if (QGuiApplication::platformName() == u"minimal"_qs) {
        QSKIP("the minimal platform (the Windows tests under Wine) shows no tooltip");
    }
    ui::SectionWindow* sections = openSections();
    paste(sections, QStringLiteral("B1\t4.5"));
    QWidget* cells = sections->view().viewport();
    const QRect verdict =
        sections->view().visualRect(sections->viewIndex(0, SectionTable::Verdict));
    // The event is sent straight to the cells' viewport, so the test need not hold a mouse pointer
    // still and wait for a tip. It wants the position twice, within the widget and on the screen.
    QHelpEvent tip(QEvent::ToolTip, verdict.center(), cells->mapToGlobal(verdict.center()));
    QCoreApplication::sendEvent(cells, &tip);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), sections->table().section(0).verdict.trimmed());

    // The pasted row is unsaved, so starting a new table asks first; Discard lets it go on.
    answerMessage(QMessageBox::Discard);
    QTest::keySequence(sections, QKeySequence::New);
    QCOMPARE(sections->table().rowCount(), 0);
    // Checked once, without waiting: the tip has to be gone as soon as the rows are, and not when
    // its own time runs out.
    QVERIFY(!QToolTip::isVisible());
}

void SectionWindowTest::copiesRows()
{
    ui::SectionWindow* sections = openSections();
    paste(sections, QStringLiteral("B1\t4.5\nB2\t10.2\nB3\t0"));
    // With nothing selected, a copy takes the whole table: a line of headings and three rows make
    // the four line ends counted below.
    sections->view().clearSelection();
    QTest::keySequence(&sections->view(), QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             sections->table().copy(sections->table().allRows()));
    QCOMPARE(QGuiApplication::clipboard()->text().count(u'\n'), 4);

    select(sections, 2);
    QTest::keySequence(&sections->view(), QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), sections->table().copy({2}));
    // An area of 0 is readable and gets a verdict, but no arrangement: the cells between are empty
    // and still have their tabs, so the columns stay in place when pasted into a spreadsheet.
    QVERIFY(QGuiApplication::clipboard()->text().endsWith(QStringLiteral(
        "B3\t0\t\t\t\t\t0\tميلگرد انتخابي مورد تاييد است\tارتفاع مقطع وارد نشده\n")));
}

void SectionWindowTest::agreesWithMainWindow_data()
{
    QTest::addColumn<QString>("area");

    // The list covers plain areas, zero, a very small one, areas from small to large, a negative
    // one and a text that is no number. 0.2831 lies just above the 0.2827 cm2 of a single 6 mm
    // bar.
    for (const char* area :
         {"4.5", "10.2", "0", "0.1", "0.2831", "25", "87.6", "241.152", "300", "-1", "4.5x"}) {
        QTest::newRow(area) << QString::fromLatin1(area);
    }
}

void SectionWindowTest::agreesWithMainWindow()
{
    QFETCH(QString, area);

    ui::SectionWindow* sections = openSections();
    // The heading is needed for "4.5x": as the first line it would itself be taken for a heading,
    // and the table would stay empty.
    paste(sections, QStringLiteral("As\n") + area);
    QCOMPARE(sections->table().rowCount(), 1);
    find<QLineEdit>(ui::controlName(Field::RequiredArea))->setText(area);
    // Keeps the two windows in step. The pasted row already stands on its first suggestion, which
    // the main window reaches with its first F2. The row is moved on at the end of the pass, so
    // the second pass compares the second suggestions.
    for (int press = 0; press < 2; ++press) {
        QTest::keyClick(&window(), Qt::Key_F2);
        const ui::Section& row = sections->table().section(0);
        // The main window tells an unreadable area by this warning, so its absence is what the
        // row's readable has to agree with.
        const bool usable = text(Field::Warning) !=
                            QStringLiteral(" لطفا سطح مقطع آرماتور را به صورت عدد وارد کنيد ");
        QCOMPARE(row.readable(), usable);
        if (usable) {
            QCOMPARE(row.arrangement, listsShown());
            // The space after the provided area belongs to the check: without it, a row's 4.5
            // would also match a total of 4.52 in the main window.
            QVERIFY2(
                text(Field::TotalArea).startsWith(QStringLiteral("    As =") + row.provided + u' '),
                qPrintable(text(Field::TotalArea)));
        }
        // The main window has two fields where the table has one column: the verdict, or the
        // warning when there is no verdict. Its texts are padded with spaces, which the table
        // leaves out.
        const QString verdict =
            text(Field::Verdict).isEmpty() ? text(Field::Warning) : text(Field::Verdict);
        QCOMPARE(row.verdict, verdict.trimmed());
        pressOnRow(sections, 0, Qt::Key_F2);
    }
}

void SectionWindowTest::suggestsRowsOrderInMainWindow_data()
{
    QTest::addColumn<bool>("imported");
    QTest::newRow("typed, with a height") << false;
    QTest::newRow("imported: its area holds the minimum") << true;
}

// F2 in the main window goes through a linked row's suggestions in the
// table's order, which in a face of known height puts first those that
// pass their checks (the minimum being in an imported row's area): not
// the plain ranking's, nor those of a typed row of the same size.
void SectionWindowTest::suggestsRowsOrderInMainWindow()
{
    QFETCH(bool, imported);

    ui::SectionWindow* sections = openSections();
    // The default rules are used in place of everyArrangement, as the order in question depends on
    // checks of width and height.
    const core::SuggestionRules buildable;
    // "copy" goes through the suggestions independently of the window and gives the expected
    // order. "typed" holds the same size as a typed row, to show that an imported row is ordered
    // differently.
    ui::SectionDocument copy(QLocale::c(), buildable);
    ui::SectionDocument typed(QLocale::c(), buildable);
    typed.paste(u"B1\t9.27\t500\t600"_qs, ui::PasteColumns{0, 1, 2, 3});
    if (imported) {
        // The same beam as an export gives it: 927 mm2 is 9.27 cm2, and the section B500X600 has
        // the width 500 and the height 600. The one location carries two areas, 927 and 0, hence
        // the 2 rows imported; the first is the one compared.
        const ui::BeamDesignExport read = ui::readBeamDesignExport(exported::workbook(
            {{u"Conc Bm Flx Env - ACI 318-19"_qs,
              {exported::flexureTitle(), exported::flexureHeaders(), exported::flexureUnits(),
               exported::location(u"Story1"_qs, u"B1"_qs, u"1"_qs, u"B500X600"_qs, u"End-I"_qs,
                                  927.0, 0.0)}}}));
        QCOMPARE(copy.importRows(read, {u"Story1"_qs}), 2);
    } else {
        copy.paste(u"B1\t9.27\t500\t600"_qs, ui::PasteColumns{0, 1, 2, 3});
    }
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"deep.morvalen"_qs);
    QVERIFY(ui::saveSectionFile(path, ui::sectionFileBytes(copy.table().sections(), buildable))
                .isEmpty());
    // The window gets its rows from a file written out of "copy", so both start from the same rows
    // and the same rules.
    QVERIFY(window().openSections(path));
    QCOMPARE(sections->table().section(0).faceHeight.millimetres, std::optional(600));
    QCOMPARE(sections->table().section(0).place.imported(), imported);

    // The table's own F2, on the copy of the row.
    const core::Suggester plain(buildable);
    bool otherwise = false;
    pressOnRow(sections, 0, Qt::Key_Return);
    // Each pass moves the copy, the typed row and the main window on by one suggestion. They have
    // to be moved together, or the comparison would set different places in the order against each
    // other.
    for (std::size_t rank = 1; rank <= 3; ++rank) {
        copy.suggestNext(0);
        typed.suggestNext(0);
        const core::Arrangement table = copy.table().section(0).arrangement;
        QTest::keyClick(&window(), Qt::Key_F2);
        QCOMPARE(listsShown(), table);
        // An imported row is set against the typed one, and a typed row against a ranking that
        // knows its width but not its height. At least one of the three suggestions must differ;
        // if none did, the agreement above would not show which order the window follows.
        otherwise = otherwise || table != (imported ? typed.table().section(0).arrangement
                                                    : plain.suggest(9.27, rank, 500)->arrangement);
    }
    QVERIFY(otherwise);
}

void SectionWindowTest::placesBeside_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QPoint>("mainAfter");
    QTest::addColumn<QRect>("table");
    QTest::addColumn<QSize>("tableFrame");

    // The size the table would like. On 1280 x 800, 500 + 800 = 1300 does not fit, so the main
    // window goes to the left edge and the table gets the remaining 780. Its top moves from 205 up
    // to 800 - 620 = 180, to keep its foot on the screen.
    const QSize frame(800, 620);
    // The main window opens centred; on these screens the pair is centred instead.
    QTest::newRow("1280x800") << QRect(0, 0, 1280, 800) << QRect(390, 205, 500, 390)
                              << QPoint(0, 205) << QRect(500, 180, 780, 620) << frame;
    // The table is narrowed to 1024 - 500 = 524, which is still above the 400 it needs, and its
    // top is 768 - 620 = 148.
    QTest::newRow("1024x768") << QRect(0, 0, 1024, 768) << QRect(262, 189, 500, 390)
                              << QPoint(0, 189) << QRect(500, 148, 524, 620) << frame;
    // 100 + 500 + 800 = 1400 fits in 1920, so the main window stays where it is and the table
    // stands right beside it, with the same top.
    QTest::newRow("room on the right") << QRect(0, 0, 1920, 1080) << QRect(100, 100, 500, 390)
                                       << QPoint(100, 100) << QRect(600, 100, 800, 620) << frame;
    // To the right there are 1920 - 1800 = 120 pixels left, too few. The table goes to the left
    // instead, from 1300 - 800 = 500, and is lifted to 1080 - 620 = 460.
    QTest::newRow("room on the left") << QRect(0, 0, 1920, 1080) << QRect(1300, 500, 500, 390)
                                      << QPoint(1300, 500) << QRect(500, 460, 800, 620) << frame;
    // The screen starts at x 1920 and y 30, so the places must be reckoned from its corner and not
    // from 0. The main window goes to 1920, the table to 1920 + 500 = 2420, and its top to 30 +
    // 770 - 620 = 180.
    QTest::newRow("second screen, panel on top")
        << QRect(1920, 30, 1280, 770) << QRect(2310, 220, 500, 390) << QPoint(1920, 220)
        << QRect(2420, 180, 780, 620) << frame;
    // 500 + 400 = 900 is more than the 800 there are, so the two cannot stand side by side. The
    // table takes the whole screen, its height cut from 620 to 600, and the main window is not
    // moved.
    QTest::newRow("too narrow to share") << QRect(0, 0, 800, 600) << QRect(150, 105, 500, 390)
                                         << QPoint(150, 105) << QRect(0, 0, 800, 600) << frame;
    // Openbox's frames: a title bar of 20 pixels, borders of 1, and a grip of
    // 5 at the foot of a window that can be resized.
    QTest::newRow("1280x800, Openbox")
        << QRect(0, 0, 1280, 800) << QRect(390, 205, 502, 411) << QPoint(1, 205)
        << QRect(503, 150, 776, 650) << QSize(776, 650);
    // With the frames counted in, the table gets 1024 - 502 = 522, and its top is 768 - 650 = 118.
    // On the wider screen 502 + 776 = 1278 leaves 2 pixels, so the pair starts at 1.
    QTest::newRow("1024x768, Openbox")
        << QRect(0, 0, 1024, 768) << QRect(261, 178, 502, 411) << QPoint(0, 178)
        << QRect(502, 118, 522, 650) << QSize(776, 650);
}

void SectionWindowTest::placesBeside()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, main);
    QFETCH(QPoint, mainAfter);
    QFETCH(QRect, table);
    QFETCH(QSize, tableFrame);

    // The last argument is the least width the table can do with. When the screen holds it beside
    // the main window, the two must not overlap, which is checked below in addition to the exact
    // places.
    const ui::WindowPlaces places = ui::placeBeside(main, tableFrame, screen, 400);
    QCOMPARE(places.main, mainAfter);
    QCOMPARE(places.table, table);
    QVERIFY(screen.contains(places.table));
    QVERIFY(screen.contains(QRect(places.main, main.size())));
    if (screen.width() >= main.width() + 400) {
        QVERIFY(!places.table.intersects(QRect(places.main, main.size())));
    }
}

void SectionWindowTest::fitsKeptPlace_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("fitted");

    const QRect screen(0, 0, 1280, 800);
    QTest::newRow("inside") << QRect(503, 150, 776, 650) << screen << QRect(503, 150, 776, 650);
    // Kept from a run at twice the scale: its foot below the screen.
    QTest::newRow("below the foot")
        << QRect(503, 194, 776, 646) << screen << QRect(503, 154, 776, 646);
    // The height is cut from 900 to the screen's 800 and the top goes to 0, while x and the width,
    // which fit, are left as they were.
    QTest::newRow("taller than the screen")
        << QRect(100, 50, 776, 900) << screen << QRect(100, 0, 776, 800);
    // The same across: 1400 is cut to 1280, and the left edge comes in from -40 to 0.
    QTest::newRow("wider than the screen")
        << QRect(-40, 10, 1400, 600) << screen << QRect(0, 10, 1280, 600);
    // The top of the usable area is 30 here, so a window kept at 0 is moved down from under the
    // panel without changing its size.
    QTest::newRow("beyond a panel on top")
        << QRect(2000, 0, 700, 500) << QRect(1920, 30, 1280, 770) << QRect(2000, 30, 700, 500);
}

void SectionWindowTest::fitsKeptPlace()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, screen);
    QFETCH(QRect, fitted);
    // A frame is moved before it is cut: in the case below the foot, 194 + 646 = 840 is 40 past
    // the screen, so the top goes up to 154 and the size stays.
    QCOMPARE(ui::fitInside(frame, screen), fitted);
}

void SectionWindowTest::opensBesideMainWindow()
{
    if (!keepsPlaces()) {
        QSKIP("the minimal platform keeps no window places");
    }
    // A layout kept by an earlier test would be used instead of the first size and place, which
    // are what this test is about.
    QSettings(u"morvalen"_qs, u"morvalen"_qs).clear();
    // At its first size the window shows twenty rows.
    ui::SectionWindow alone(QLocale::c(), everyArrangement);
    // Forty rows are more than the twenty looked for, so the foot of the view lies on a row. Past
    // the last row rowAt would give -1.
    QGuiApplication::clipboard()->setText(QStringLiteral("1\n").repeated(40));
    alone.pasteFromClipboard();
    alone.show();
    QVERIFY(QTest::qWaitForWindowExposed(&alone));
    // Rows count from 0, so index 19 at the lowest pixel of the viewport means that twenty rows
    // are at least partly in sight.
    QVERIFY(alone.view().rowAt(alone.view().viewport()->height() - 1) >= 19);

    ui::SectionWindow* sections = openSections();
    // The available geometry leaves out panels and the frame geometry includes the title bar, so
    // the check is about what the user really sees of both windows.
    const QRect available = window().screen()->availableGeometry();
    QVERIFY(available.contains(sections->frameGeometry()));
    QVERIFY(available.contains(window().frameGeometry()));
    if (available.width() >= window().frameGeometry().width() + 400) {
        QVERIFY(!sections->frameGeometry().intersects(window().frameGeometry()));
    }
}

void SectionWindowTest::remembersLayout()
{
    if (!keepsPlaces()) {
        QSKIP("the minimal platform keeps no window places");
    }
    QSettings(u"morvalen"_qs, u"morvalen"_qs).clear();
    {
        ui::SectionWindow first(QLocale::c(), everyArrangement);
        // With the settings cleared there is nothing to restore, and false says so.
        QVERIFY(!first.restoreLayout());
        first.setGeometry(40, 50, 610, 430);
        first.view().setColumnWidth(ui::SectionTable::Label, 222);
        // The window is shown and exposed before it is closed, and it is the closing that keeps
        // its layout: nothing here saves it by name, yet the second window finds it.
        first.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        first.close();
    }
    ui::SectionWindow second(QLocale::c(), everyArrangement);
    QVERIFY(second.restoreLayout());
    QCOMPARE(second.geometry(), QRect(40, 50, 610, 430));
    QCOMPARE(second.view().columnWidth(ui::SectionTable::Label), 222);

    // A place on a screen that is gone comes back onto this one.
    second.move(20000, 20000);
    // Saved directly and without showing the window, so the place far off the screen is kept as it
    // stands and the third window has to deal with it.
    second.saveLayout();
    ui::SectionWindow third(QLocale::c(), everyArrangement);
    third.restoreLayout();
    QVERIFY(third.screen()->availableGeometry().intersects(third.frameGeometry()));
}

void SectionWindowTest::deleteClearsAndRowsGo()
{
    ui::SectionWindow* sections = openSections();
    paste(sections, QStringLiteral("B1\t4.5\nB2\t10.2\nB3\t7"));
    const QStringList pasted = describedRows(sections->table().sections());
    // Single cells are selected here and not rows: a name in row 0, an area in row 1 and the
    // verdict of row 1. The verdict is computed, so Delete has to pass over it.
    QItemSelectionModel* selection = sections->view().selectionModel();
    selection->clearSelection();
    selection->select(sections->viewIndex(0, SectionTable::Label), QItemSelectionModel::Select);
    selection->select(sections->viewIndex(1, SectionTable::RequiredArea),
                      QItemSelectionModel::Select);
    selection->select(sections->viewIndex(1, SectionTable::Verdict), QItemSelectionModel::Select);
    QTest::keyClick(&sections->view(), Qt::Key_Delete);
    QCOMPARE(sections->table().rowCount(), 3);
    QCOMPARE(shown(sections, 0, SectionTable::Label), QString());
    QCOMPARE(shown(sections, 0, SectionTable::RequiredArea), QStringLiteral("4.5"));
    QCOMPARE(shown(sections, 1, SectionTable::Label), QStringLiteral("B2"));
    QCOMPARE(shown(sections, 1, SectionTable::RequiredArea), QString());
    // An emptied area is no number, so the row stays but no longer counts as readable.
    QVERIFY(!sections->table().section(1).readable());
    // One step undoes both.
    QTest::keySequence(sections, QKeySequence::Undo);
    QCOMPARE(describedRows(sections->table().sections()), pasted);

    // Ctrl+- removes the rows with a selected cell, typed on the keypad too.
    selection->clearSelection();
    // One selected cell is enough to mark its row, even a computed one. Rows 0 and 2 go together,
    // and B2 is what remains.
    selection->select(sections->viewIndex(0, SectionTable::Verdict), QItemSelectionModel::Select);
    selection->select(sections->viewIndex(2, SectionTable::Label), QItemSelectionModel::Select);
    QTest::keyClick(&sections->view(), Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
    QCOMPARE(describedRows(sections->table().sections()), QStringList{pasted.at(1)});
    QTest::keySequence(sections, QKeySequence::Undo);
    QCOMPARE(describedRows(sections->table().sections()), pasted);

    // Ctrl++ adds a row, however the plus is typed.
    sections->view().setCurrentIndex(sections->viewIndex(1, SectionTable::Verdict));
    // The new row takes the place of the current one: index 1 now has an empty area, and the row
    // that was there moves down.
    QTest::keyClick(&sections->view(), Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(sections->table().rowCount(), 4);
    QCOMPARE(shown(sections, 1, SectionTable::RequiredArea), QString());
}

void SectionWindowTest::insertThenTypeName()
{
    ui::SectionWindow* sections = openSections();
    paste(sections, QStringLiteral("B1\t4.5\nB2\t10.2"));
    // Insert adds a row at index 1 and opens the editor on its name at once, so the focus has to
    // be on a line edit before anything is typed.
    pressOnRow(sections, 1, Qt::Key_Insert);
    QCOMPARE(sections->table().rowCount(), 3);
    QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("B9"));
    // Tab goes on to the area, the next cell that can be edited.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(shown(sections, 1, SectionTable::Label), QStringLiteral("B9"));
    // Tab also opens the editor on the area, so the digits can again be sent to the widget with
    // the focus.
    QCOMPARE(sections->view().currentIndex(), sections->viewIndex(1, SectionTable::RequiredArea));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4.5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(shown(sections, 1, SectionTable::RequiredArea), QStringLiteral("4.5"));
    QCOMPARE(shown(sections, 1, SectionTable::Arrangement), QStringLiteral("4 T 12"));
    // After Return the focus has to go back to the table; left elsewhere, the arrow keys and F2
    // would no longer reach the rows.
    QTRY_COMPARE(QApplication::focusWidget(), &sections->view());

    // Tab and Shift+Tab pass over the computed cells, row to row.
    sections->view().setCurrentIndex(sections->viewIndex(0, SectionTable::RequiredArea));
    // From the area, Tab visits the width and the height and then the name in the next row.
    // Shift+Tab goes the same way back, and from a computed cell such as the layers it stops at
    // the nearest editable one before it.
    QTest::keyClick(&sections->view(), Qt::Key_Tab);
    QCOMPARE(sections->view().currentIndex(), sections->viewIndex(0, SectionTable::Width));
    QTest::keyClick(&sections->view(), Qt::Key_Tab);
    QCOMPARE(sections->view().currentIndex(), sections->viewIndex(0, SectionTable::Height));
    QTest::keyClick(&sections->view(), Qt::Key_Tab);
    QCOMPARE(sections->view().currentIndex(), sections->viewIndex(1, SectionTable::Label));
    QTest::keyClick(&sections->view(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(sections->view().currentIndex(), sections->viewIndex(0, SectionTable::Height));
    sections->view().setCurrentIndex(sections->viewIndex(0, SectionTable::Layers));
    QTest::keyClick(&sections->view(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(sections->view().currentIndex(), sections->viewIndex(0, SectionTable::Height));

    // Typing on a computed cell says why nothing happens.
    sections->view().setCurrentIndex(sections->viewIndex(0, SectionTable::Verdict));
    QTest::keyClick(&sections->view(), Qt::Key_5);
    QCOMPARE(
        sections->statusBar()->currentMessage(),
        u"این خانه حساب می‌شود؛ نام، سطح مقطع، عرض و ارتفاع را می‌توان نوشت"_qs);
}

void SectionWindowTest::platformKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("copied");
    QTest::addColumn<bool>("cleared");

    // The clipboard's single line adds one row to the two there are, behind them, so row 1 keeps
    // its name.
    QTest::newRow("Shift+Insert pastes")
        << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << 3 << false << false;
    QTest::newRow("Ctrl+Insert copies")
        << int(Qt::Key_Insert) << int(Qt::ControlModifier) << 2 << true << false;
    // A cut empties the cells but leaves the rows standing, so the count stays 2 while the name in
    // row 1 goes.
    QTest::newRow("Shift+Delete cuts")
        << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << 2 << true << true;
}

void SectionWindowTest::platformKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, rows);
    QFETCH(bool, copied);
    QFETCH(bool, cleared);

    ui::SectionWindow* sections = openSections();
    paste(sections, QStringLiteral("B1\t4.5\nB2\t10.2"));
    // Set after the rows are in, and different from them, so that finding B2 on the clipboard
    // later shows that the key has copied. The paste left both rows selected, which is what the
    // copy and the cut work on.
    QGuiApplication::clipboard()->setText(QStringLiteral("B9\t1\n"));
    QTest::keyClick(&sections->view(), static_cast<Qt::Key>(key),
                    static_cast<Qt::KeyboardModifiers>(modifiers));
    QCOMPARE(sections->table().rowCount(), rows);
    QCOMPARE(QGuiApplication::clipboard()->text().contains(QStringLiteral("B2\t10.2")), copied);
    QCOMPARE(shown(sections, 1, SectionTable::Label).isEmpty(), cleared);
}

void SectionWindowTest::pastesFirstLineInEditor()
{
    ui::SectionWindow* sections = openSections();
    paste(sections, QStringLiteral("B1\t4.5"));
    sections->view().setCurrentIndex(sections->viewIndex(0, SectionTable::Label));
    // The letter opens the editor and replaces "B1", so the text begins with the "x" that the
    // pasted line is then added to.
    QTest::keyClick(&sections->view(), Qt::Key_X);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor != nullptr);
    QGuiApplication::clipboard()->setText(QStringLiteral("B7\t3.2\nB8\t5\n"));
    QTest::keySequence(editor, QKeySequence::Paste);
    // Of two lines the editor takes the first, with the tab turned into a space. As the focus is
    // in the cell, the paste must not add rows to the table, which the count at the end confirms.
    QCOMPARE(editor->text(), QStringLiteral("xB7 3.2"));
    QTest::keyClick(editor, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(editor->text(), QStringLiteral("xB7 3.2B7 3.2"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(shown(sections, 0, SectionTable::Label), QStringLiteral("xB7 3.2B7 3.2"));
    QCOMPARE(sections->table().rowCount(), 1);
}

void SectionWindowTest::sortsByColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("ascending");
    QTest::addColumn<QStringList>("descending");

    // The rows of the paste below by their names. Equal keys keep the
    // table's order either way.
    const QString b9 = u"B9"_qs;
    const QString b10 = u"B10"_qs;
    const QString b2 = u"B2"_qs;
    const QString t1 = u"تیر ۱"_qs;
    const QString tb = u"تیر ب"_qs;
    // Names by value within each script (see byScript).
    QTest::newRow("names") << int(SectionTable::Label) << QStringList{b2, b9, b10, t1, tb}
                           << QStringList{tb, t1, b10, b9, b2};
    // Compared as text, "10.2" would come before "4.5"; as numbers the order is -2, 4.5, 10.2, 20.
    // The "x" stays last both ways, so descending is not simply ascending reversed.
    QTest::newRow("areas as numbers, unreadable last")
        << int(SectionTable::RequiredArea) << QStringList{b10, b9, b2, t1, tb}
        << QStringList{t1, b2, b9, b10, tb};
    QTest::newRow("arrangements") << int(SectionTable::Arrangement)
                                  << QStringList{b10, t1, b9, b2, tb}
                                  << QStringList{b2, b9, t1, b10, tb};
    QTest::newRow("provided areas")
        << int(SectionTable::ProvidedArea) << QStringList{b10, t1, b9, b2, tb}
        << QStringList{b2, b9, t1, b10, tb};
    // B9 and B2 have equal verdicts and stand in the table's order, B9 first, in both directions.
    // The unreadable row is last in both as well.
    QTest::newRow("verdicts, the most pressing first")
        << int(SectionTable::Verdict) << QStringList{t1, b10, b9, b2, tb}
        << QStringList{b9, b2, b10, t1, tb};
}

void SectionWindowTest::sortsByColumn()
{
    QFETCH(int, column);
    QFETCH(QStringList, ascending);
    QFETCH(QStringList, descending);

    ui::SectionWindow* sections = openSections();
    // Watches the view's model for as long as the test runs, and reports as a test failure when
    // sorting breaks the rules Qt sets for its models.
    const QAbstractItemModelTester tester(sections->view().model(),
                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    paste(sections, u"B9\t4.5\nتیر ب\tx\nB10\t-2\nB2\t10.2\nتیر ۱\t20"_qs);
    // The fifth row with too little steel, set by hand.
    sections->view().setCurrentIndex(sections->viewIndex(4, SectionTable::Label));
    QTest::keyClick(&sections->view(), Qt::Key_Return);
    // Enter has linked the row to the main window. Choosing the second entry of the first count
    // list and pressing Enter there writes the arrangement back, and the row then counts as set by
    // hand.
    find<QListWidget>(ui::controlName(ui::RebarList{0, ListKind::Count}))->setCurrentRow(1);
    QTest::keyClick(&window(), Qt::Key_Return);
    QVERIFY(sections->table().section(4).byHand);
    // The main window was the last one used; the table has to be active again before its header is
    // clicked.
    sections->activateWindow();

    QHeaderView* header = sections->view().horizontalHeader();
    // The middle of the section is clicked, away from its edges, where a press would start
    // resizing the column.
    const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
    QCOMPARE(byScript(viewColumn(sections, SectionTable::Label), column, Qt::AscendingOrder),
             ascending);
    // The rows keep their numbers in the table.
    const QAbstractItemModel* shownModel = sections->view().model();
    // For each row in view the number in its header must be the place in the unsorted table plus
    // one. The row is looked up by its name, and match takes names that merely begin with the
    // text, so a "B1" beside "B10" would make this lookup ambiguous.
    for (int row = 0; row < shownModel->rowCount(); ++row) {
        const QString name =
            shownModel->index(row, SectionTable::Label).data(Qt::EditRole).toString();
        QCOMPARE(shownModel->headerData(row, Qt::Vertical).toInt(),
                 sections->table()
                         .match(sections->table().index(0, SectionTable::Label), Qt::EditRole, name)
                         .front()
                         .row() +
                     1);
    }
    // A copy of everything keeps the table's order.
    sections->view().clearSelection();
    QTest::keySequence(&sections->view(), QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             sections->table().copy(sections->table().allRows()));

    // Then the other way, the unreadable row still last.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
    QCOMPARE(byScript(viewColumn(sections, SectionTable::Label), column, Qt::DescendingOrder),
             descending);

    // The third click takes the sorting off and brings back the order of the paste. Clicking the
    // header must not have selected any cells, or a copy would take those instead of the whole
    // table.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
    QCOMPARE(viewColumn(sections, SectionTable::Label),
             (QStringList{u"B9"_qs, u"تیر ب"_qs, u"B10"_qs, u"B2"_qs, u"تیر ۱"_qs}));
    QCOMPARE(sections->view().selectionModel()->selectedIndexes().size(), 0);
}

void SectionWindowTest::showsRowsNeedingAttention()
{
    ui::SectionWindow* sections = openSections();
    paste(sections, QStringLiteral("B1\t4.5\nB2\tx\nB3\t10.2\nB4\t-1"));
    // The same keys turn the filter on and off. B2 cannot be read and B4 has a negative area; the
    // other two rows are hidden, not removed.
    QTest::keyClick(sections, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(viewColumn(sections, SectionTable::Label), (QStringList{u"B2"_qs, u"B4"_qs}));
    QCOMPARE(sections->statusBar()->currentMessage(), u"2 ردیف نیازمند بررسی"_qs);
    // A row that is fixed leaves the list.
    sections->view().setCurrentIndex(sections->viewIndex(1, SectionTable::RequiredArea));
    QTest::keyClick(&sections->view(), Qt::Key_4);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(viewColumn(sections, SectionTable::Label), QStringList{u"B4"_qs});
    QTest::keyClick(sections, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(viewColumn(sections, SectionTable::Label).size(), 4);
}

void SectionWindowTest::countsRowsByVerdict()
{
    ui::SectionWindow* sections = openSections();
    auto* counts = sections->findChild<QLabel*>(QString::fromLatin1(ui::sectionCountsName));
    // The label exists from the start and shows zeros for an empty table, so its parts keep their
    // places as the rows come in.
    QVERIFY(counts != nullptr);
    QCOMPARE(
        counts->text(),
        u"مورد تاييد: 0، خلاف آیین‌نامه: 0، غير اقتصادي: 0، میلگرد کم: 0، "
        u"سطح مقطع خوانده نشد: 0، عرض خوانده نشد: 0، همه: 0"_qs);
    // A row is counted by the cell that keeps it from a verdict: B5's area
    // reads, its width does not.
    whenDialogShows([](QDialog* dialog) { dialog->accept(); });
    paste(sections, u"Beam\tAs\tb\nB1\t4.5\t\nB2\tx\t\nB3\t10.2\t\nB4\t-1\t\nB5\t3\twide"_qs);
    // The five rows are split without counting one twice: 2 + 0 + 1 + 0 + 1 + 1 = 5. The
    // comparison waits, as the label may be brought up to date after the paste has returned.
    QTRY_COMPARE(
        counts->text(),
        u"مورد تاييد: 2، خلاف آیین‌نامه: 0، غير اقتصادي: 1، میلگرد کم: 0، "
        u"سطح مقطع خوانده نشد: 1، عرض خوانده نشد: 1، همه: 5"_qs);
    QCOMPARE(sections->statusBar()->currentMessage(),
             u"5 رديف پر شد، 1 رديف خوانده نشد، عرض 1 ردیف خوانده نشد، سطر اول عنوان بود"_qs);
    sections->history().undo();
    QTRY_VERIFY(counts->text().endsWith(u"همه: 0"_qs));
}

void SectionWindowTest::takesDesignFromMainWindow_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("F2") << u"F2"_qs;
    QTest::newRow("lists and button") << u"button"_qs;
    QTest::newRow("area and Enter") << u"Enter"_qs;
}

void SectionWindowTest::takesDesignFromMainWindow()
{
    QFETCH(QString, how);

    ui::SectionWindow* sections = openSections();
    paste(sections, QStringLiteral("B1\t4.5\nB2\t10.2"));
    const QStringList pasted = describedRows(sections->table().sections());
    pressOnRow(sections, 1, Qt::Key_Return);
    QCOMPARE(window().windowTitle(), u"B2 - Morvalen"_qs);
    // Showing the row changes nothing.
    QCOMPARE(sections->history().count(), 1);

    if (how == u"F2"_qs) {
        QTest::keyClick(&window(), Qt::Key_F2);
    } else if (how == u"button"_qs) {
        // This way changes a list without touching the area, so the design has to be taken from
        // the lists when the button is clicked.
        find<QListWidget>(ui::controlName(ui::RebarList{0, ListKind::Count}))->setCurrentRow(10);
        find<QAbstractButton>(QString::fromLatin1(ui::designButtonName))->click();
    } else {
        find<QLineEdit>(ui::controlName(Field::RequiredArea))->setText(QStringLiteral("12"));
        QTest::keyClick(&window(), Qt::Key_Return);
    }
    // Read after the change and compared with what the main window shows now, whichever of the
    // three ways was taken. Area, bars and verdict have to agree, or the row would tell of a
    // design different from the one on the screen.
    const ui::Section& row = sections->table().section(1);
    QVERIFY(row.byHand);
    QCOMPARE(row.area, text(Field::RequiredArea));
    QCOMPARE(row.arrangement, listsShown());
    QCOMPARE(
        row.verdict,
        (text(Field::Verdict).isEmpty() ? text(Field::Warning) : text(Field::Verdict)).trimmed());
    QCOMPARE(sections->table().index(1, SectionTable::Arrangement).data(Qt::ToolTipRole).toString(),
             u"میلگرد در پنجره اصلی تعیین شده است"_qs);
    // Area, arrangement and verdict change together as one step, so a single undo is enough to
    // bring the pasted rows back.
    QCOMPARE(sections->history().count(), 2);
    QTest::keySequence(sections, QKeySequence::Undo);
    QCOMPARE(describedRows(sections->table().sections()), pasted);

    // F2 in the table goes back to the row's suggestions.
    QTest::keySequence(sections, QKeySequence::Redo);
    // F2 here is pressed on a row set by hand. It has to drop that mark and give a suggestion
    // again; a fresh table working out the same row must then reach the same arrangement.
    pressOnRow(sections, 1, Qt::Key_F2);
    QVERIFY(!sections->table().section(1).byHand);
    QCOMPARE(sections->table().section(1).arrangement,
             ui::SectionTable(QLocale::c()).judged(sections->table().section(1)).arrangement);
}

void SectionWindowTest::linkEndsWithRow()
{
    ui::SectionWindow* sections = openSections();
    // The second line has no name, so the main window's title has to fall back on the row's
    // number.
    paste(sections, QStringLiteral("B1\t4.5\n\t10.2"));
    pressOnRow(sections, 1, Qt::Key_Return);
    QCOMPARE(window().windowTitle(), u"ردیف 2 - Morvalen"_qs);
    // The link follows the row as rows are added above it.
    pressOnRow(sections, 0, Qt::Key_Insert);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(window().windowTitle(), u"ردیف 3 - Morvalen"_qs);
    sections->view().clearSelection();
    sections->view().selectionModel()->select(sections->viewIndex(2, SectionTable::Verdict),
                                              QItemSelectionModel::Select);
    sections->removeSelectedRows();
    // With its row gone the main window drops the link and its title. F2 there goes on working by
    // itself and must leave the table's rows alone, above all the one that moved into the freed
    // place.
    QCOMPARE(window().windowTitle(), u"Morvalen"_qs);
    const QStringList rows = describedRows(sections->table().sections());
    QTest::keyClick(&window(), Qt::Key_F2);
    QCOMPARE(describedRows(sections->table().sections()), rows);
}

// The main window's result lines tell the check of the row they show, as
// its cell does, and nothing once the row is gone.
void SectionWindowTest::tellsCheckInMainWindow()
{
    ui::SectionWindow* sections = openSections();
    // Three columns make the paste ask; the columns read from the headings are accepted as
    // offered.
    whenDialogShows([](QDialog* dialog) { dialog->accept(); });
    paste(sections, u"Beam\tAs\th\nB1\t10.2\t1000"_qs);
    pressOnRow(sections, 0, Qt::Key_Return);
    auto* verdict = find<QLineEdit>(ui::controlName(Field::Verdict));
    // Kept as a copy, because the row it comes from is removed further down. The height of 1000 is
    // what brings the note on skin reinforcement into the check.
    const QString check = sections->table().section(0).check;
    QVERIFY(check.contains(ui::texts::checkSkinNeeded.arg(u"500"_qs, u"274"_qs)));
    QCOMPARE(verdict->toolTip(), check);
    // The description gives a screen reader the same words that the tip gives to the mouse.
    QCOMPARE(verdict->accessibleDescription(), check);
    sections->view().selectAll();
    sections->removeSelectedRows();
    QCOMPARE(verdict->toolTip(), QString());
}

// A screen reader finds each column's header above its cells, in the
// right-to-left table as drawn.
void SectionWindowTest::placesHeadersAsDrawn()
{
    ui::SectionWindow* sections = openSections();
    paste(sections, QStringLiteral("B1\t4.5"));
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&sections->view());
    QVERIFY(table != nullptr && table->tableInterface() != nullptr);
    // The first child of the table's accessible object is the corner where the two headers meet,
    // so the header of a column stands one place behind the column's own number.
    const int rowHeaders = 1;
    for (const int column : {SectionTable::Label, SectionTable::RequiredArea,
                             SectionTable::Arrangement, SectionTable::Verdict}) {
        // A kept layout may leave a column scrolled out of sight.
        sections->view().scrollTo(sections->viewIndex(0, column));
        QAccessibleInterface* header = table->child(column + rowHeaders);
        QVERIFY(header != nullptr);
        QCOMPARE(header->role(), QAccessible::ColumnHeader);
        QCOMPARE(header->text(QAccessible::Name),
                 sections->table().headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
        const QRect cell = table->tableInterface()->cellAt(0, column)->rect();
        // In a right-to-left table the columns run from the right, so a header reckoned from the
        // left would be read out over another column's cells. Both edges are compared with the
        // cell as it is drawn.
        QCOMPARE(header->rect().left(), cell.left());
        // The cell leaves out the grid line the header's section takes.
        QVERIFY(std::abs(header->rect().right() - cell.right()) <= 1);
        QVERIFY(header->rect().bottom() < cell.top());
        // The way back has to agree as well: the header's place among the children, and the child
        // found at its centre, must lead to the same object that child() gave.
        QCOMPARE(table->indexOfChild(header), column + rowHeaders);
        QCOMPARE(table->childAt(header->rect().center().x(), header->rect().center().y()), header);
    }
}

void SectionWindowTest::tellsScreenReaders()
{
    ui::SectionWindow* sections = openSections();
    // The second row has neither a name nor a readable area, so nearly everything in it is empty
    // or cannot be computed.
    paste(sections, QStringLiteral("B1\t4.5\n\tx"));
    // Every cell says something, an empty one why it is empty.
    const QAbstractItemModel* shownModel = sections->view().model();
    // Goes through the columns by number, so those hidden at the moment are covered too.
    for (int column = 0; column < SectionTable::ColumnCount; ++column) {
        QVERIFY(!shownModel->index(1, column).data(Qt::AccessibleTextRole).toString().isEmpty());
    }
    QCOMPARE(shownModel->index(0, SectionTable::RequiredArea).data(Qt::DisplayRole).toString(),
             u"\u20664.5\u2069"_qs);

    const Announcements announcements;
    pressOnRow(sections, 0, Qt::Key_F2);
    QCOMPARE(Announcements::messages().constLast(),
             ui::rowAnnouncement(sections->table().section(0), 1));
    // The row's other cells change along with the arrangement, so the table itself has to report
    // the change and not just the spoken message.
    QVERIFY(Announcements::events().contains(QString::number(QAccessible::TableModelChanged)));

    // The editor is named by its column and row; a cancelled edit says so,
    // a committed one says what became of the row.
    sections->view().setCurrentIndex(sections->viewIndex(0, SectionTable::RequiredArea));
    QTest::keyClick(&sections->view(), Qt::Key_7);
    QCOMPARE(QApplication::focusWidget()->accessibleName(), u"سطح مقطع مورد نیاز (cm2)، B1"_qs);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(Announcements::messages().constLast(), u"ویرایش لغو شد"_qs);
    QTest::keyClick(&sections->view(), Qt::Key_7);
    // Marks the end of the list before Return is pressed. Earlier focus events are in it already,
    // and a search through the whole list would find those.
    const qsizetype before = Announcements::events().size();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The focus goes back to the cell, then the row is told.
    QTRY_VERIFY(Announcements::events().mid(before).contains(QString::number(QAccessible::Focus)));
    QTRY_COMPARE(Announcements::messages().constLast(),
                 ui::rowAnnouncement(sections->table().section(0), 1));

    // The row added at index 1 is spoken of as row 2, since users count from 1. Its open editor is
    // cancelled before the removal, so the key reaches the table and not the line edit.
    pressOnRow(sections, 1, Qt::Key_Insert);
    QCOMPARE(Announcements::messages().constLast(), u"ردیف 2 افزوده شد"_qs);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::keyClick(&sections->view(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(Announcements::messages().constLast(), u"1 ردیف حذف شد"_qs);
}

void SectionWindowTest::goesWithEditorOpen()
{
    // The program ending while a cell is being edited: the editor loses the
    // focus as the window goes, and must not commit into it (the sanitizer
    // build sees the call that would).
    auto sections = std::make_unique<ui::SectionWindow>(QLocale::c(), everyArrangement);
    QGuiApplication::clipboard()->setText(QStringLiteral("B1\t4.5"));
    sections->pasteFromClipboard();
    sections->show();
    sections->activateWindow();
    // The window has to be active, otherwise the line edit would not get the focus and there would
    // be no focus to lose when the window goes.
    QVERIFY(QTest::qWaitForWindowActive(sections.get()));
    sections->view().setCurrentIndex(sections->viewIndex(0, SectionTable::Label));
    QTest::keyClick(&sections->view(), Qt::Key_Q);
    QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr);
    sections.reset();
    // The focus may have passed to nothing or to some other widget; a line edit still holding it
    // would be the editor of a window that no longer exists.
    QVERIFY(QApplication::focusWidget() == nullptr ||
            qobject_cast<QLineEdit*>(QApplication::focusWidget()) == nullptr);
}

// The settings command of the table's menu changes the rules of both
// windows; the table's suggested rows follow, as one undoable change, and
// a row's own width is edited like its area.
void SectionWindowTest::followsSuggestionRules()
{
    ui::SectionWindow* sections = openSections();
    paste(sections, QStringLiteral("B1\t57.96\nB2\t12.5"));
    const QString before = shown(sections, 0, SectionTable::Arrangement);

    // With the buildable rule on and a width of 400, the bars have to fit side by side. Ten of 28
    // mm give 61.6 cm2 for the 57.96 asked, in two layers of five.
    whenDialogShows([](QDialog* dialog) {
        dialog->findChild<QCheckBox*>(QString::fromLatin1(ui::settingsBuildableName))
            ->setChecked(true);
        dialog->findChild<QSpinBox*>(QString::fromLatin1(ui::settingsWidthName))->setValue(400);
        dialog->accept();
    });
    QAction* settings = settingsAction(sections);
    QVERIFY(settings != nullptr);
    settings->trigger();
    QCOMPARE(shown(sections, 0, SectionTable::Arrangement), QStringLiteral("10 T 28"));
    QCOMPARE(shown(sections, 0, SectionTable::Layers), QStringLiteral("5 + 5"));
    QCOMPARE(sections->history().undoText(), ui::texts::settingsChanged);
    sections->history().undo();
    QCOMPARE(shown(sections, 0, SectionTable::Arrangement), before);
    // Undone, the former rules are back in the main window, which keeps them.
    QVERIFY(ui::loadSuggestionRules() == everyArrangement);
    sections->history().redo();
    QCOMPARE(ui::loadSuggestionRules().face.width, 400);

    // The main window's F2 follows the same rules.
    auto* area = find<QLineEdit>(ui::controlName(Field::RequiredArea));
    area->setText(QStringLiteral("57.96"));
    QTest::keyClick(&window(), Qt::Key_F2);
    // The same 10 T 28 as in the table's row: the second number of the pair is the count of bars,
    // and the first is the place of the diameter in its list.
    QCOMPARE(listsShown(), (core::Arrangement{{{11, 10}, {0, 0}, {0, 0}}}));

    // A width of the row's own, typed in its cell, starts the row again.
    // (The editor is opened and typed into directly: the main window, not
    // the table, is the active one now.)
    const QModelIndex widthCell = sections->viewIndex(0, SectionTable::Width);
    // The cell is made current and its editor opened by a call, which works without the keyboard
    // focus; the editor is then found as a child of the view.
    sections->view().setCurrentIndex(widthCell);
    sections->view().edit(widthCell);
    auto* editor = sections->view().findChild<QLineEdit*>();
    QVERIFY(editor != nullptr);
    QTest::keyClicks(editor, QStringLiteral("300"));
    QTest::keyClick(editor, Qt::Key_Return);
    // Three bars of 32 mm a layer are what the narrower 300 leads to, where the rules' 400 gave
    // five of 28. The second row keeps an empty width and goes on with the rules'.
    QTRY_COMPARE(shown(sections, 0, SectionTable::Width), QStringLiteral("300"));
    QCOMPARE(shown(sections, 0, SectionTable::Arrangement), QStringLiteral("6 T 32"));
    QCOMPARE(shown(sections, 0, SectionTable::Layers), QStringLiteral("3 + 3"));
    QCOMPARE(shown(sections, 1, SectionTable::Width), QString());
    // Shown in the main window, the row is suggested for in its own width.
    pressOnRow(sections, 0, Qt::Key_Return);
    QTest::keyClick(&window(), Qt::Key_F2);
    // The row's own 300 counts here and not the 400 of the rules. With 400 the main window would
    // give the ten bars it showed above for the same area.
    QCOMPARE(listsShown(), (core::Arrangement{{{13, 6}, {0, 0}, {0, 0}}}));
    pressOnRow(sections, 1, Qt::Key_Return);
    // One undo reaches the typed width, so neither showing the rows nor the F2 that gave the row
    // the bars it already had has added a step. Without its own width the row is back at the
    // rules' 400.
    sections->history().undo();
    QCOMPARE(shown(sections, 0, SectionTable::Width), QString());
    QCOMPARE(shown(sections, 0, SectionTable::Arrangement), QStringLiteral("10 T 28"));
}

// Run with leaveRowsOption, the test program stands in for a program that
// is killed with unsaved rows: it pastes, and says "ready" once the
// recovery copy is written.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Standard paths now lead to test folders, away from the user's own files. It is set before
    // either branch, so that the child writes its recovery copy to the folder in which the parent
    // looks for it.
    QStandardPaths::setTestModeEnabled(true);
    if (QApplication::arguments().contains(QString::fromLatin1(leaveRowsOption))) {
        ui::SectionWindow sections(QLocale::c(), everyArrangement);
        QGuiApplication::clipboard()->setText(leftText);
        sections.pasteFromClipboard();
        // suggestNext works on the current row, so the second row is made current first. The paste
        // and the two suggestions have to stay the same as in leftRows, which gives the rows the
        // parent expects.
        sections.view().setCurrentIndex(sections.viewIndex(1, 0));
        sections.suggestNext();
        sections.suggestNext();
        QTimer poll;
        // The copy is written at some time after the event loop starts, so its file is waited for
        // rather than assumed. Any sections file in the folder will do as the sign, which is why
        // the folder has to be empty beforehand.
        QObject::connect(&poll, &QTimer::timeout, [&poll] {
            const QDir folder(ui::SectionRecovery::defaultFolder());
            if (!folder.entryList({QStringLiteral("*.morvalen")}, QDir::Files).isEmpty()) {
                // Stopped first, so that "ready" is printed once; the parent compares the whole
                // output with that single word.
                poll.stop();
                std::puts("ready");
                // Standard output goes into a pipe here and is buffered in blocks. Without the
                // flush the word would stay in this process, and the parent would wait until its
                // time ran out.
                std::fflush(stdout);
            }
        });
        poll.start(50);
        // Should the test end without killing it, it ends by itself.
        QTimer end;
        // A single shot is enough, as it ends the event loop and with it this process. It keeps a
        // parent that failed early from leaving a child running for good.
        end.setSingleShot(true);
        QObject::connect(&end, &QTimer::timeout, &app, &QCoreApplication::quit);
        end.start(60'000);
        return QApplication::exec();
    }
    SectionWindowTest test;
    // The result is the number of failed tests, so the exit code is 0 when they have all passed.
    return QTest::qExec(&test, argc, argv);
}
#include "test_section_window.moc"
