// SPDX-License-Identifier: GPL-3.0-or-later
// The sections table on the real windows: F3 opens it, a paste fills it and
// is announced, F2 shows a row's next suggestion, Enter shows a row in the
// main window, Ctrl+C copies rows; and every row agrees with what the main
// window suggests for the same area.
#include "announcements.h"
#include "control_names.h"
#include "export_file.h"
#include "memory_form.h"
#include "paste_columns_dialog.h"
#include "program_options.h"
#include "section_file.h"
#include "section_recovery.h"
#include "section_rows.h"
#include "section_table.h"
#include "section_window.h"
#include "window_test.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <cstdio>
#include <memory>

namespace {

constexpr const char* leaveRowsOption = "--leave-rows";

const QString leftText = u"B1\t4.5\nتیر ۲\t10.2\nB3\tx"_qs;

// The rows the stand-in for a killed program leaves unsaved: leftText
// pasted, the second row on its third suggestion.
std::vector<ui::Section> leftRows()
{
    ui::SectionTable table(QLocale::c());
    table.paste(leftText);
    table.suggestNext(1);
    table.suggestNext(1);
    return table.sections();
}

} // namespace

using ui::Field;
using ui::ListKind;
using ui::SectionTable;

class SectionWindowTest : public WindowTest {
    Q_OBJECT

private slots:
    void opensOnKeyAndKeepsRows();
    void pastesAndAnnounces();
    void asksColumnsOfWideLines();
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
    void copiesRows();
    void agreesWithMainWindow_data();
    void agreesWithMainWindow();

    void initTestCase()
    {
        for (const QString& copy : ui::SectionRecovery::leftBehind()) {
            ui::SectionRecovery::remove(copy);
        }
    }

private:
    ui::SectionWindow* openSections()
    {
        QTest::keyClick(&window(), Qt::Key_F3);
        auto* sections = window().findChild<ui::SectionWindow*>(QStringLiteral("Sections"));
        if (sections == nullptr || !QTest::qWaitForWindowExposed(sections)) {
            qFatal("the sections table did not open");
        }
        return sections;
    }

    static void paste(ui::SectionWindow* sections, const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(&sections->view(), QKeySequence::Paste);
    }

    static void pressOnRow(ui::SectionWindow* sections, int row, Qt::Key key)
    {
        sections->view().setCurrentIndex(sections->table().index(row, SectionTable::Verdict));
        QTest::keyClick(&sections->view(), key);
    }

    static void select(ui::SectionWindow* sections, int row)
    {
        sections->view().selectionModel()->select(sections->table().index(row, 0),
                                                  QItemSelectionModel::ClearAndSelect |
                                                      QItemSelectionModel::Rows);
    }

    static QString shown(const ui::SectionWindow* sections, int row, int column)
    {
        return sections->table().index(row, column).data(Qt::EditRole).toString();
    }

    QString text(Field field) const { return find<QLineEdit>(ui::controlName(field))->text(); }

    core::Arrangement listsShown() const
    {
        core::Arrangement arrangement{};
        for (int group = 0; group < ui::rebarGroupCount; ++group) {
            arrangement.at(static_cast<std::size_t>(group)) = {
                window().selectedIndex({group, ListKind::Diameter}),
                window().selectedIndex({group, ListKind::Count})};
        }
        return arrangement;
    }
};

void SectionWindowTest::opensOnKeyAndKeepsRows()
{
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
    const Announcements announcements;
    paste(sections, QStringLiteral("Beam\tAs\nB1\t4.5\nB2\tfour\nB3\t10.2\n"));

    QCOMPARE(sections->table().rowCount(), 3);
    QCOMPARE(shown(sections, 0, SectionTable::Arrangement), QStringLiteral("4 T 12"));
    QCOMPARE(shown(sections, 1, SectionTable::RequiredArea), QStringLiteral("four"));
    const QString told = u"3 رديف پر شد، 1 رديف خوانده نشد، سطر اول عنوان بود"_qs;
    QCOMPARE(Announcements::messages(), QStringList{told});
    QCOMPARE(sections->statusBar()->currentMessage(), told);

    // What was pasted is selected, so that a copy takes all of it at once.
    paste(sections, QStringLiteral("B4\t1\nB5\t2\n\nB7\t3\n\n"));
    QCOMPARE(sections->table().rowCount(), 7);
    QCOMPARE(sections->view().selectionModel()->selectedRows().size(), 4);
    QTest::keySequence(&sections->view(), QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), sections->table().copy({3, 4, 5, 6}));
    QCOMPARE(sections->statusBar()->currentMessage(), u"4 ردیف رونوشت شد"_qs);
}

void SectionWindowTest::asksColumnsOfWideLines()
{
    ui::SectionWindow* sections = openSections();
    const QString text = QStringLiteral("Beam\tb\tAs\nB1\t300\t12.5\nB2\t250\t7\n");
    QList<ui::PasteColumns> offered;
    const auto answer = [&offered](int area) {
        whenDialogShows([&offered, area](QDialog* dialog) {
            auto* columns = qobject_cast<ui::PasteColumnsDialog*>(dialog);
            QVERIFY(columns != nullptr);
            offered.append(columns->columns());
            auto* areaColumn =
                dialog->findChild<QComboBox*>(QString::fromLatin1(ui::pasteAreaColumnName));
            areaColumn->setCurrentIndex(areaColumn->findData(area));
            dialog->accept();
        });
    };
    answer(1);
    paste(sections, text);
    QCOMPARE(shown(sections, 0, SectionTable::Name), QStringLiteral("B1"));
    QCOMPARE(shown(sections, 0, SectionTable::RequiredArea), QStringLiteral("300"));
    // The next paste offers the columns chosen last.
    answer(2);
    paste(sections, text);
    QCOMPARE(offered, (QList<ui::PasteColumns>{{0, 2}, {0, 1}}));
    QCOMPARE(shown(sections, 3, SectionTable::RequiredArea), QStringLiteral("7"));
    // Cancelled, the paste adds nothing.
    whenDialogShows([](QDialog* dialog) { dialog->reject(); });
    paste(sections, text);
    QCOMPARE(sections->table().rowCount(), 4);
}

void SectionWindowTest::undoesEveryChange()
{
    ui::SectionWindow* sections = openSections();
    paste(sections, QStringLiteral("B1\t4.5\nB2\t10.2"));
    const QStringList pasted = describedRows(sections->table().sections());
    pressOnRow(sections, 1, Qt::Key_F2);
    select(sections, 0);
    QTest::keyClick(&sections->view(), Qt::Key_Delete);
    QCOMPARE(sections->table().rowCount(), 1);
    QVERIFY(sections->isWindowModified());

    QTest::keySequence(sections, QKeySequence::Undo);
    QTest::keySequence(sections, QKeySequence::Undo);
    QCOMPARE(describedRows(sections->table().sections()), pasted);
    QTest::keySequence(sections, QKeySequence::Undo);
    QCOMPARE(sections->table().rowCount(), 0);
    QVERIFY(!sections->isWindowModified());
    QTest::keySequence(sections, QKeySequence::Redo);
    QCOMPARE(describedRows(sections->table().sections()), pasted);

    // A typed edit is a step of its own.
    sections->view().setCurrentIndex(sections->table().index(0, SectionTable::RequiredArea));
    QTest::keyClick(&sections->view(), Qt::Key_7, Qt::NoModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(shown(sections, 0, SectionTable::RequiredArea), QStringLiteral("7"));
    QTest::keySequence(sections, QKeySequence::Undo);
    QCOMPARE(describedRows(sections->table().sections()), pasted);
}

void SectionWindowTest::savesAndOpens()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("floor 1.morvalen"));
    ui::SectionWindow* sections = openSections();
    paste(sections, u"تیر ۱\t4.5\nB2\t10.2\nB3\tx"_qs);
    pressOnRow(sections, 1, Qt::Key_F2);
    const QStringList rows = describedRows(sections->table().sections());
    QVERIFY(sections->saveTo(path));
    QVERIFY(!sections->isWindowModified());
    QVERIFY(sections->windowTitle().startsWith(QStringLiteral("floor 1.morvalen[*] - ")));
    QCOMPARE(sections->statusBar()->currentMessage(), u"«floor 1.morvalen» ذخیره شد"_qs);

    QTest::keySequence(sections, QKeySequence::New);
    QCOMPARE(sections->table().rowCount(), 0);
    QVERIFY(sections->openFile(path));
    QCOMPARE(describedRows(sections->table().sections()), rows);
    QCOMPARE(sections->path(), QFileInfo(path).absoluteFilePath());

    // A file that cannot be opened is reported and leaves the table as it was.
    const QString bad = folder.filePath(QStringLiteral("bad.morvalen"));
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("{\"format\": 1}") > 0);
    file.close();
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
    QVERIFY(!sections->saveTo(bad + QStringLiteral("/inside.morvalen")));
    QVERIFY(sections->isWindowModified());
    QCOMPARE(sections->path(), QFileInfo(path).absoluteFilePath());
}

void SectionWindowTest::exports_data()
{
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
    QVERIFY(sections->saveTo(folder.filePath(QStringLiteral("floor 1.morvalen"))));

    // The save dialog starts from the file's name, beside it.
    QString offered;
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
    paste(sections, QStringLiteral("B2\t10.2"));
    sections->close();

    answerMessage(answer);
    QCOMPARE(window().close(), closes);
    QCOMPARE(window().isVisible(), !closes);
    QCOMPARE(sections->table().rowCount(), 2);
    QCOMPARE(sections->isWindowModified(), answer == QMessageBox::Cancel);
    QCOMPARE(ui::loadSectionFile(path).sections.size(),
             answer == QMessageBox::Save ? std::size_t{2} : std::size_t{1});
    QVERIFY(ui::SectionRecovery::leftBehind().isEmpty());
}

void SectionWindowTest::recoversAfterKill()
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(leaveRowsOption)});
    QVERIFY(child.waitForReadyRead(20'000));
    QCOMPARE(child.readAll().trimmed(), QByteArray("ready"));
    child.kill();
    QVERIFY(child.waitForFinished());

    QCOMPARE(ui::SectionRecovery::leftBehind().size(), 1);
    answerMessage(QMessageBox::Yes);
    window().offerRecovery();
    auto* sections = window().findChild<ui::SectionWindow*>(QStringLiteral("Sections"));
    QVERIFY(sections != nullptr && sections->isVisible());
    QCOMPARE(describedRows(sections->table().sections()), describedRows(leftRows()));
    QVERIFY(sections->isWindowModified());
    // Offered once: the copy now belongs to this program.
    QVERIFY(ui::SectionRecovery::leftBehind().isEmpty());
}

void SectionWindowTest::leavesRowsWhenItCannotAsk()
{
    // The desktop session ending without a chance to ask keeps the rows for
    // the next start, even though the program then ends normally.
    auto sections = std::make_unique<ui::SectionWindow>(QLocale::c());
    QGuiApplication::clipboard()->setText(leftText);
    sections->pasteFromClipboard();
    sections->leaveRecoveryCopy();
    sections.reset();
    const QStringList left = ui::SectionRecovery::leftBehind();
    QCOMPARE(left.size(), 1);
    QCOMPARE(ui::loadSectionFile(left.front()).sections.size(), std::size_t{3});
    ui::SectionRecovery::remove(left.front());

    // Ending normally with nothing unsaved leaves nothing.
    sections = std::make_unique<ui::SectionWindow>(QLocale::c());
    sections->leaveRecoveryCopy();
    sections.reset();
    QVERIFY(ui::SectionRecovery::leftBehind().isEmpty());
}

void SectionWindowTest::opensFileFromCommandLine()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("floor.morvalen"));
    QVERIFY(ui::saveSectionFile(path, ui::sectionFileBytes(leftRows())).isEmpty());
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
    pressOnRow(sections, 1, Qt::Key_F2);
    QCOMPARE(shown(sections, 1, SectionTable::Arrangement), QStringLiteral("9 T 8"));
    QCOMPARE(shown(sections, 0, SectionTable::Arrangement), QStringLiteral("7 T 14"));

    // Typing into a cell edits it; the new area starts from its first suggestion.
    sections->view().setCurrentIndex(sections->table().index(1, SectionTable::RequiredArea));
    QTest::keyClick(&sections->view(), Qt::Key_0, Qt::NoModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(".1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The editor hands its text over once the event loop runs.
    QTRY_COMPARE(shown(sections, 1, SectionTable::RequiredArea), QStringLiteral("0.1"));
    QCOMPARE(shown(sections, 1, SectionTable::Arrangement), QStringLiteral("1 T 6"));

    // Insert adds an empty row at the current one, Delete removes the selected.
    pressOnRow(sections, 0, Qt::Key_Insert);
    QCOMPARE(sections->table().rowCount(), 3);
    QCOMPARE(shown(sections, 0, SectionTable::RequiredArea), QString());
    select(sections, 0);
    QTest::keyClick(&sections->view(), Qt::Key_Delete);
    QCOMPARE(sections->table().rowCount(), 2);
    QCOMPARE(shown(sections, 0, SectionTable::RequiredArea), QStringLiteral("10.2"));
}

void SectionWindowTest::showsRowInMainWindow()
{
    ui::SectionWindow* sections = openSections();
    paste(sections, QStringLiteral("4.5\n10.2"));
    pressOnRow(sections, 1, Qt::Key_F2);
    pressOnRow(sections, 1, Qt::Key_Return);

    QCOMPARE(text(Field::RequiredArea), QStringLiteral("10.2"));
    QCOMPARE(listsShown(), sections->table().section(1).arrangement);
    QCOMPARE(text(Field::TotalArea),
             QStringLiteral("    As =10.205  cm2                       سطح مقطع کل "));
    QCOMPARE(text(Field::Verdict), QStringLiteral(" ميلگرد انتخابي مورد تاييد است "));
    // F2 there goes on from the row's suggestion.
    QTest::keyClick(&window(), Qt::Key_F2);
    QCOMPARE(listsShown(), sections->table().withNextSuggestion(1).arrangement);
}

void SectionWindowTest::copiesRows()
{
    ui::SectionWindow* sections = openSections();
    paste(sections, QStringLiteral("B1\t4.5\nB2\t10.2\nB3\t0"));
    sections->view().clearSelection();
    QTest::keySequence(&sections->view(), QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), sections->table().copy({}));
    QCOMPARE(QGuiApplication::clipboard()->text().count(u'\n'), 4);

    select(sections, 2);
    QTest::keySequence(&sections->view(), QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), sections->table().copy({2}));
    QVERIFY(QGuiApplication::clipboard()->text().endsWith(
        QStringLiteral("B3\t0\t\t0\tميلگرد انتخابي مورد تاييد است\n")));
}

void SectionWindowTest::agreesWithMainWindow_data()
{
    QTest::addColumn<QString>("area");

    for (const char* area :
         {"4.5", "10.2", "0", "0.1", "0.2831", "25", "87.6", "241.152", "300", "-1", "4.5x"}) {
        QTest::newRow(area) << QString::fromLatin1(area);
    }
}

void SectionWindowTest::agreesWithMainWindow()
{
    QFETCH(QString, area);

    ui::SectionWindow* sections = openSections();
    paste(sections, QStringLiteral("As\n") + area);
    QCOMPARE(sections->table().rowCount(), 1);
    find<QLineEdit>(ui::controlName(Field::RequiredArea))->setText(area);
    for (int press = 0; press < 2; ++press) {
        QTest::keyClick(&window(), Qt::Key_F2);
        const ui::Section& row = sections->table().section(0);
        const bool usable = text(Field::Warning) !=
                            QStringLiteral(" لطفا سطح مقطع آرماتور را به صورت عدد وارد کنيد ");
        QCOMPARE(row.readable(), usable);
        if (usable) {
            QCOMPARE(row.arrangement, listsShown());
            QVERIFY2(
                text(Field::TotalArea).startsWith(QStringLiteral("    As =") + row.provided + u' '),
                qPrintable(text(Field::TotalArea)));
        }
        const QString verdict =
            text(Field::Verdict).isEmpty() ? text(Field::Warning) : text(Field::Verdict);
        QCOMPARE(row.verdict, verdict.trimmed());
        pressOnRow(sections, 0, Qt::Key_F2);
    }
}

// Run with leaveRowsOption, the test program stands in for a program that
// is killed with unsaved rows: it pastes, and says "ready" once the
// recovery copy is written.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    if (QApplication::arguments().contains(QString::fromLatin1(leaveRowsOption))) {
        ui::SectionWindow sections(QLocale::c());
        QGuiApplication::clipboard()->setText(leftText);
        sections.pasteFromClipboard();
        sections.view().setCurrentIndex(sections.table().index(1, 0));
        sections.suggestNext();
        sections.suggestNext();
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&poll] {
            const QDir folder(ui::SectionRecovery::defaultFolder());
            if (!folder.entryList({QStringLiteral("*.morvalen")}, QDir::Files).isEmpty()) {
                poll.stop();
                std::puts("ready");
                std::fflush(stdout);
            }
        });
        poll.start(50);
        // Should the test end without killing it, it ends by itself.
        QTimer::singleShot(60'000, &app, &QCoreApplication::quit);
        return QApplication::exec();
    }
    SectionWindowTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_section_window.moc"
