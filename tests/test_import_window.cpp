// SPDX-License-Identifier: GPL-3.0-or-later
// The import of an analysis program's export on the real windows: from the
// main window's menu and key, its preview's story choice, what is selected
// after it, and an export imported again, whose rows replace the table's rows
// of the same beams or are added beside them; and what a screen reader and
// the keyboard meet there.
#include "sections/section_document.h"
#include "sections/section_table.h"
#include "support/export_workbook.h"
#include "support/section_rows.h"
#include "support/sections_test.h"
#include "window/control_names.h"
#include "window/import_dialog.h"
#include "window/materials_texts.h"
#include "window/section_window.h"
#include "window/window_texts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <functional>

using ui::SectionTable;

namespace {

const QString fileName = QStringLiteral("floor.xlsx");

// The export's rows, a third beam added: B3 of Story1.
std::vector<exported::Sheet> floorWithThirdBeam()
{
    std::vector<exported::Sheet> sheets = exported::floor();
    sheets.back().rows.push_back(exported::location(u"Story1"_qs, u"B3"_qs, QString(),
                                                    u"B300X500"_qs, u"Middle"_qs, 450.0, 300.0));
    return sheets;
}

} // namespace

class ImportWindowTest : public SectionsTest {
    Q_OBJECT

private slots:
    void offersImportOnMainWindow_data();
    void offersImportOnMainWindow();
    void choosesStoriesInPreview();
    void selectsNothingAfterImport();
    void asksOnSecondImport_data();
    void asksOnSecondImport();
    void keepsRowsSetByHand();
    void replacesDoublesAndAddsNewBeams();
    void namesPreviewControls_data();
    void namesPreviewControls();
    void tabsThroughPreviewInOrder();
    void answersQuestionByKeys_data();
    void answersQuestionByKeys();

private:
    // Writes the export's workbook where the test's imports read it.
    [[nodiscard]] QString writeExport(const std::vector<exported::Sheet>& sheets) const
    {
        QFile file(m_folder.filePath(fileName));
        if (!file.open(QIODevice::WriteOnly) || file.write(exported::workbook(sheets)) < 0) {
            qFatal("the export was not written");
        }
        return file.fileName();
    }

    // Accepts the next preview as it stands; then `next` waits for what follows.
    static void acceptPreview(const std::function<void()>& next = {})
    {
        whenDialogShows([next](QDialog* dialog) {
            if (qobject_cast<ui::ImportDialog*>(dialog) == nullptr) {
                qFatal("not the import's preview");
            }
            dialog->accept();
            if (next) {
                next();
            }
        });
    }

    // Imports the export again, the question answered with that button.
    bool importAgain(const QString& path, const QString& button, QString* asked = nullptr)
    {
        acceptPreview([button, asked] {
            answerMessage(button, [asked](const QString& question) {
                if (asked != nullptr) {
                    *asked = question;
                }
            });
        });
        return window().openSections(path);
    }

    // Sets the row by hand in the main window: ten bars of its first group's
    // diameter, by the design button.
    void setByHand(ui::SectionWindow* sections, int row)
    {
        pressOnRow(sections, row, Qt::Key_Return);
        find<QListWidget>(ui::controlName(ui::RebarList{0, ui::ListKind::Count}))
            ->setCurrentRow(10);
        find<QAbstractButton>(QString::fromLatin1(ui::designButtonName))->click();
        QVERIFY(sections->table().section(row).byHand);
    }

    QTemporaryDir m_folder;
};

void ImportWindowTest::offersImportOnMainWindow_data()
{
    QTest::addColumn<bool>("byMenu");

    QTest::newRow("right-click menu") << true;
    QTest::newRow("Ctrl+I") << false;
}

// The main window's menu offers the import with its key, which works there
// too: the table opens with the import's file dialog over it.
void ImportWindowTest::offersImportOnMainWindow()
{
    QFETCH(bool, byMenu);

    bool asked = false;
    whenDialogShows([&asked](QDialog* dialog) {
        asked = qobject_cast<QFileDialog*>(dialog) != nullptr;
        dialog->reject();
    });
    if (!byMenu) {
        QTest::keyClick(&window(), Qt::Key_I, Qt::ControlModifier);
    } else {
        QString shortcut;
        QTimer menuOpen;
        menuOpen.setSingleShot(true);
        connect(&menuOpen, &QTimer::timeout, this, [&shortcut] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu != nullptr);
            for (QAction* action : menu->actions()) {
                if (action->text() == ui::texts::importCommand) {
                    shortcut = action->shortcut().toString();
                    menu->setActiveAction(action);
                }
            }
            QTest::keyClick(menu, Qt::Key_Return);
        });
        menuOpen.start(0);
        auto* label = find<QWidget>(QString::fromLatin1(ui::chooseRebarLabelName));
        const QPoint at(5, 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, label->mapToGlobal(at));
        QApplication::sendEvent(label, &event);
        QCOMPARE(shortcut, u"Ctrl+I"_qs);
    }
    QTRY_VERIFY(asked);
    auto* sections =
        window().findChild<ui::SectionWindow*>(QString::fromLatin1(ui::sectionsWindowName));
    QVERIFY(sections != nullptr);
    QTRY_VERIFY(sections->isVisible());
}

// "All" and "none" check every story or none; a double click on a story
// imports that story alone.
void ImportWindowTest::choosesStoriesInPreview()
{
    ui::SectionWindow* sections = openSections();
    const QString path = writeExport(exported::floor());
    QList<Qt::CheckState> afterNone;
    QList<Qt::CheckState> afterAll;
    bool importAfterNone = true;
    whenDialogShows([&](QDialog* dialog) {
        auto* stories = dialog->findChild<QListWidget*>(QString::fromLatin1(ui::importStoriesName));
        auto* import = dialog->findChild<QPushButton*>(QString::fromLatin1(ui::importButtonName));
        const auto states = [stories] {
            QList<Qt::CheckState> checked;
            for (int row = 0; row < stories->count(); ++row) {
                checked.append(stories->item(row)->checkState());
            }
            return checked;
        };
        dialog->findChild<QPushButton*>(QString::fromLatin1(ui::importNoneName))->click();
        afterNone = states();
        importAfterNone = import->isEnabled();
        dialog->findChild<QPushButton*>(QString::fromLatin1(ui::importAllName))->click();
        afterAll = states();
        // Story1, the second: its two rows alone, though both were checked.
        const QPoint at = stories->visualItemRect(stories->item(1)).center();
        QTest::mouseClick(stories->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(stories->viewport(), Qt::LeftButton, {}, at);
    });
    QVERIFY(window().openSections(path));
    QCOMPARE(afterNone, (QList<Qt::CheckState>{Qt::Unchecked, Qt::Unchecked}));
    QVERIFY(!importAfterNone);
    QCOMPARE(afterAll, (QList<Qt::CheckState>{Qt::Checked, Qt::Checked}));
    QCOMPARE(sections->table().rowCount(), 2);
    QCOMPARE(sections->table().section(0).place.story, u"Story1"_qs);
    QCOMPARE(sections->history().count(), 1);
}

// A click on a selected cell opens its editor: after an import nothing is
// selected, the rows pasted before it included.
void ImportWindowTest::selectsNothingAfterImport()
{
    ui::SectionWindow* sections = openSections();
    paste(sections, u"A1\t3\nA2\t4"_qs);
    QVERIFY(!sections->view().selectionModel()->selectedIndexes().isEmpty());
    const QString path = writeExport(exported::floor());
    acceptPreview();
    QVERIFY(window().openSections(path));
    QCOMPARE(sections->table().rowCount(), 12);
    QVERIFY(sections->view().selectionModel()->selectedIndexes().isEmpty());

    sections->view().selectAll();
    QVERIFY(importAgain(path, ui::texts::replaceRows));
    QVERIFY(sections->view().selectionModel()->selectedIndexes().isEmpty());
}

void ImportWindowTest::asksOnSecondImport_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("told");

    QTest::newRow("replace") << ui::texts::replaceRows << 10 << 2
                             << ui::texts::replacedRows.arg(u"10"_qs, fileName, u"0"_qs);
    QTest::newRow("add") << ui::texts::addRows << 20 << 2
                         << ui::texts::importedRows.arg(u"10"_qs, fileName);
    QTest::newRow("cancel") << ui::texts::cancelImport << 10 << 1 << QString();
}

// The same export again asks, naming how many rows the table holds of its
// beams; a replace leaves the rows as they were, the same areas giving the
// same rows, as one step of the history.
void ImportWindowTest::asksOnSecondImport()
{
    QFETCH(QString, button);
    QFETCH(int, rows);
    QFETCH(int, steps);
    QFETCH(QString, told);

    ui::SectionWindow* sections = openSections();
    const QString path = writeExport(exported::floor());
    acceptPreview();
    QVERIFY(window().openSections(path));
    const QStringList first = describedRows(sections->table().sections());
    QCOMPARE(first.size(), 10);
    const QString firstTold = sections->statusBar()->currentMessage();

    QString asked;
    QCOMPARE(importAgain(path, button, &asked), rows > 0 && !told.isEmpty());
    QCOMPARE(asked, ui::texts::importAgainQuestion.arg(10));
    QCOMPARE(sections->table().rowCount(), rows);
    QCOMPARE(sections->history().count(), steps);
    QCOMPARE(sections->statusBar()->currentMessage(), told.isEmpty() ? firstTold : told);
    if (button == ui::texts::replaceRows) {
        QCOMPARE(describedRows(sections->table().sections()), first);
    }
    sections->history().undo();
    QCOMPARE(describedRows(sections->table().sections()), steps == 2 ? first : QStringList());
}

// A re-run analysis: a row set by hand keeps what was set while its area
// is the same; one whose area changed is suggested anew; the status bar
// says how many changed and how many kept their bars.
void ImportWindowTest::keepsRowsSetByHand()
{
    ui::SectionWindow* sections = openSections();
    QString path = writeExport(exported::floor());
    acceptPreview();
    QVERIFY(window().openSections(path));
    // Rows 0 and 1: the top and the bottom of B1 of Story2 at End-I.
    setByHand(sections, 0);
    setByHand(sections, 1);
    const QStringList before = describedRows(sections->table().sections());
    const ui::Section keptRow = sections->table().section(1);

    path = writeExport(exported::floor(u"mm²"_qs, 1020.0));
    QVERIFY(importAgain(path, ui::texts::replaceRows));
    const SectionTable& table = sections->table();
    QCOMPARE(table.rowCount(), 10);
    QCOMPARE(table.section(0).area, u"10.2"_qs);
    // The station whose area changed has its extras chosen anew, over
    // the continuous bars its face kept when they were set.
    QVERIFY(!table.section(0).extra);
    QCOMPARE(table.section(0).continuous, sections->table().section(2).continuous);
    QVERIFY(table.section(0).continuous.has_value());
    // A beam's station keeps the extras set by hand over its face's
    // continuous bars.
    QVERIFY(table.section(1).byHand);
    QVERIFY(keptRow.extra.has_value());
    QCOMPARE(table.section(1).extra, keptRow.extra);
    // Both faces keep the continuous bars their extras set by hand pinned.
    QCOMPARE(sections->statusBar()->currentMessage(),
             ui::texts::replacedRows.arg(u"10"_qs, fileName, u"1"_qs) +
                 ui::texts::keptByHand.arg(1) + ui::texts::keptContinuous.arg(2));

    // One step: undone, the rows are as they were set.
    sections->history().undo();
    QCOMPARE(describedRows(sections->table().sections()), before);
}

// An export imported twice (added) and then a third time, with a new beam:
// each place is taken once, the doubles go, the new beam's rows come at
// the end.
void ImportWindowTest::replacesDoublesAndAddsNewBeams()
{
    ui::SectionWindow* sections = openSections();
    QString path = writeExport(exported::floor());
    acceptPreview();
    QVERIFY(window().openSections(path));
    paste(sections, u"A1\t3"_qs);
    QVERIFY(importAgain(path, ui::texts::addRows));
    QCOMPARE(sections->table().rowCount(), 21);

    path = writeExport(floorWithThirdBeam());
    QString asked;
    QVERIFY(importAgain(path, ui::texts::replaceRows, &asked));
    QCOMPARE(asked, ui::texts::importAgainQuestion.arg(20));
    const SectionTable& table = sections->table();
    QCOMPARE(table.rowCount(), 13);
    QCOMPARE(table.section(10).name, u"A1"_qs);
    QCOMPARE(table.section(11).name, u"B3"_qs);
    QCOMPARE(table.section(12).name, u"B3"_qs);
    QCOMPARE(sections->statusBar()->currentMessage(),
             ui::texts::replacedRows.arg(u"10"_qs, fileName, u"0"_qs) +
                 ui::texts::rowsAddedToo.arg(2) + ui::texts::rowsRemovedToo.arg(10));
    sections->history().undo();
    QCOMPARE(sections->table().rowCount(), 21);
}

void ImportWindowTest::namesPreviewControls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    QTest::newRow("stories") << QString::fromLatin1(ui::importStoriesName)
                             << ui::texts::importStories << ui::texts::importStoriesDescription;
    QTest::newRow("all") << QString::fromLatin1(ui::importAllName) << ui::texts::allStoriesName
                         << ui::texts::allStoriesDescription;
    QTest::newRow("none") << QString::fromLatin1(ui::importNoneName) << ui::texts::noStoriesName
                          << ui::texts::noStoriesDescription;
    // The floor's export says neither fy nor the framing, and f'c for one
    // location only by its section's name: each field is described by the
    // line saying so.
    QTest::newRow("fy") << QString::fromLatin1(ui::importSteelName) << ui::texts::settingsSteel
                        << ui::texts::importFromSettings.arg(u"fy"_qs);
    QTest::newRow("f'c") << QString::fromLatin1(ui::importConcreteName)
                         << ui::texts::settingsConcrete
                         << ui::texts::importPartlyFromSettings.arg(u"f'c"_qs).arg(1);
    QTest::newRow("framing") << QString::fromLatin1(ui::importFramingName)
                             << ui::texts::framingLabel
                             << ui::texts::importFromSettings.arg(ui::texts::importFraming);
}

// Each control of the preview tells a screen reader what it is, a field by
// its label with the unit, and where its value comes from.
void ImportWindowTest::namesPreviewControls()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);

    openSections();
    QString spoken;
    QString described;
    whenDialogShows([&](QDialog* dialog) {
        // A value read is a label of the same name beside the field.
        const QList<QWidget*> named = dialog->findChildren<QWidget*>(control);
        const auto field = std::find_if(named.begin(), named.end(), [](const QWidget* widget) {
            return (widget->focusPolicy() & Qt::TabFocus) != 0;
        });
        if (field == named.end()) {
            qFatal("no field %s", qPrintable(control));
        }
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(*field);
        // A field is named by its label, as a screen reader names a combo box.
        const auto labels = accessible->relations(QAccessible::Label);
        spoken = labels.isEmpty() ? accessible->text(QAccessible::Name)
                                  : labels.first().first->text(QAccessible::Name);
        described = accessible->text(QAccessible::Description);
        dialog->reject();
    });
    QVERIFY(!window().openSections(writeExport(exported::floor())));
    QCOMPARE(spoken, name);
    QCOMPARE(described, description);
}

// Tab goes from the stories to their buttons, the materials' fields, the
// framing, then the dialog's buttons, and round to the stories.
void ImportWindowTest::tabsThroughPreviewInOrder()
{
    openSections();
    QStringList visited;
    whenDialogShows([&visited](QDialog* dialog) {
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog)) {
            qFatal("the preview is not active");
        }
        auto* stories = dialog->findChild<QWidget*>(QString::fromLatin1(ui::importStoriesName));
        stories->setFocus(Qt::TabFocusReason);
        for (QWidget* focused = stories; visited.size() < 8;) {
            const auto* box = qobject_cast<const QDialogButtonBox*>(focused->parentWidget());
            const bool cancel = box != nullptr && box->button(QDialogButtonBox::Cancel) == focused;
            visited.append(cancel ? u"cancel"_qs : focused->objectName());
            QTest::keyClick(focused, Qt::Key_Tab);
            // The dialog's own focus, which holds even before the window
            // system makes the dialog the active window.
            focused = dialog->focusWidget();
        }
        dialog->reject();
    });
    QVERIFY(!window().openSections(writeExport(exported::floor())));
    const auto named = [](const char* name) { return QString::fromLatin1(name); };
    QCOMPARE(visited, (QStringList{named(ui::importStoriesName), named(ui::importAllName),
                                   named(ui::importNoneName), named(ui::importSteelName),
                                   named(ui::importConcreteName), named(ui::importFramingName),
                                   named(ui::importButtonName), u"cancel"_qs}));
}

void ImportWindowTest::answersQuestionByKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("rows");

    QTest::newRow("Enter replaces") << int(Qt::Key_Return) << 10;
    QTest::newRow("Escape cancels") << int(Qt::Key_Escape) << 10;
}

// The question on an export imported again is answered without Alt: Enter
// replaces, Escape cancels; a screen reader finds the question in it.
void ImportWindowTest::answersQuestionByKeys()
{
    QFETCH(int, key);
    QFETCH(int, rows);

    ui::SectionWindow* sections = openSections();
    const QString path = writeExport(exported::floor());
    acceptPreview();
    QVERIFY(window().openSections(path));
    QStringList spoken;
    QString focusedButton;
    acceptPreview([&spoken, &focusedButton, key] {
        whenDialogShows([&spoken, &focusedButton, key](QDialog* question) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(question);
            for (int i = 0; i < accessible->childCount(); ++i) {
                spoken.append(accessible->child(i)->text(QAccessible::Name));
            }
            // The question's own focus and keys, which hold even before the
            // window system makes it the active window.
            if (const auto* button =
                    qobject_cast<const QAbstractButton*>(question->focusWidget())) {
                focusedButton = button->text();
            }
            QTest::keyClick(question, Qt::Key(key));
        });
    });
    QCOMPARE(window().openSections(path), key == Qt::Key_Return);
    QVERIFY2(spoken.contains(ui::texts::importAgainQuestion.arg(10)),
             qPrintable(spoken.join(u'|')));
    QCOMPARE(focusedButton, ui::texts::replaceRows);
    QCOMPARE(sections->table().rowCount(), rows);
    QCOMPARE(sections->history().count(), key == Qt::Key_Return ? 2 : 1);
}

QTEST_MAIN(ImportWindowTest)
#include "test_import_window.moc"
