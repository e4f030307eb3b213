// SPDX-License-Identifier: GPL-3.0-or-later
// The sections table on the real windows: F3 opens it, a paste fills it and
// is announced, F2 shows a row's next suggestion, Enter shows a row in the
// main window, Ctrl+C copies rows; and every row agrees with what the main
// window suggests for the same area.
#include "announcements.h"
#include "control_names.h"
#include "memory_form.h"
#include "section_table.h"
#include "section_window.h"
#include "window_test.h"

#include <QClipboard>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using ui::Field;
using ui::ListKind;
using ui::SectionTable;

class SectionWindowTest : public WindowTest {
    Q_OBJECT

private slots:
    void opensOnKeyAndKeepsRows();
    void pastesAndAnnounces();
    void suggestsNextOnRow();
    void showsRowInMainWindow();
    void copiesRows();
    void agreesWithMainWindow_data();
    void agreesWithMainWindow();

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
    QCOMPARE(Announcements::messages(),
             QStringList{QStringLiteral("3 رديف پر شد، 1 رديف خوانده نشد")});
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
    sections->table().suggestNext(1);
    QCOMPARE(listsShown(), sections->table().section(1).arrangement);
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
        QCOMPARE(row.readable, usable);
        if (usable) {
            QCOMPARE(row.arrangement, listsShown());
            QVERIFY2(
                text(Field::TotalArea).startsWith(QStringLiteral("    As =") + row.provided + u' '),
                qPrintable(text(Field::TotalArea)));
        }
        const QString verdict =
            text(Field::Verdict).isEmpty() ? text(Field::Warning) : text(Field::Verdict);
        QCOMPARE(row.verdict, verdict.trimmed());
        sections->table().suggestNext(0);
    }
}

QTEST_MAIN(SectionWindowTest)
#include "test_section_window.moc"
