// SPDX-License-Identifier: GPL-3.0-or-later
// The table window's beams view on the real windows: an imported floor shows
// a line per beam with the schedule's texts; it sorts, filters by story and
// by attention, and copies as the rows view does; F2 steps a face to its
// next detailing and typed continuous bars set it by hand, each undone as
// one step; bars it cannot read are refused; and a screen reader hears
// what each command did.
#include "beams/beam_words.h"
#include "beams/schedule_lines.h"
#include "import/xlsx_reader.h"
#include "report/export_file.h"
#include "report/schedule_texts.h"
#include "sections/section_document.h"
#include "sections/section_texts.h"
#include "support/announcements.h"
#include "support/export_workbook.h"
#include "support/pdf_text.h"
#include "support/sections_test.h"
#include "window/beam_table_model.h"
#include "window/beam_view_texts.h"
#include "window/control_names.h"
#include "window/window_texts.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUndoStack>

namespace {

using Column = ui::ScheduleColumn;

constexpr int col(Column column)
{
    return static_cast<int>(column);
}

constexpr int T20 = 8;
constexpr int T25 = 10;

// Four beams in the export's order: B21 and B9 of story L8, B10 of L7, and
// B22 of L8, overstressed at End-I.
std::vector<exported::BeamRows> floorBeams()
{
    return {exported::beamB21(),
            exported::beamB21(u"L8"_qs, u"B9"_qs, u"809"_qs, 12.0),
            exported::beamB21(u"L7"_qs, u"B10"_qs, u"710"_qs, 5.0),
            {u"L8"_qs, u"B22"_qs, u"822"_qs, 5.0, {u"o/s"_qs, 900.0, 900.0}, 500, 400, 0, 0}};
}

} // namespace

class BeamsViewTest : public SectionsTest {
    Q_OBJECT

private slots:
    void showsBeamsOfImport();
    void sortsBeams_data();
    void sortsBeams();
    void filtersBeams();
    void countsBeamsWhileShown();
    void copiesBeams();
    void stepsFaceOnF2_data();
    void stepsFaceOnF2();
    void takesTypedBars_data();
    void takesTypedBars();
    void clearsTypedBars();
    void refusesBars_data();
    void refusesBars();
    void tellsScreenReaders();
    void showsBeamRowInMainWindow();
    void exportsShownBeamsSchedule();

private:
    // The table window with the floor imported and its beams view shown.
    ui::SectionWindow* beamsShown()
    {
        ui::SectionWindow* sections = openSections();
        QFile file(m_folder.filePath(u"floor.xlsx"_qs));
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(exported::workbook(exported::beamSheets(floorBeams(), true))) < 0) {
            qFatal("the export was not written");
        }
        file.close();
        whenDialogShows([](QDialog* dialog) { dialog->accept(); });
        // The beams follow the rows once the import is whole.
        if (!sections->importFile(file.fileName()) ||
            !QTest::qWaitFor([sections] { return sections->beamTable().rowCount() == 4; })) {
            qFatal("the export was not imported");
        }
        // The window the preview closed over takes the keys again. Wine's
        // window system may leave it inactive: Qt's own active window is
        // what its shortcuts and its focus follow.
        sections->activateWindow();
        if (!QTest::qWaitForWindowActive(sections, 1000)) {
            QApplication::setActiveWindow(sections);
        }
        if (QApplication::activeWindow() != sections) {
            qFatal("the table window is not active");
        }
        QTest::keyClick(sections, Qt::Key_B, Qt::ControlModifier);
        if (!sections->beamsShown()) {
            qFatal("the beams view was not shown");
        }
        return sections;
    }

    // A column's texts as the beams view shows them, top down.
    static QStringList beamColumn(const ui::SectionWindow* sections, Column column)
    {
        const QAbstractItemModel* shown = sections->beamView().model();
        QStringList texts;
        for (int row = 0; row < shown->rowCount(); ++row) {
            texts.append(shown->index(row, col(column)).data(Qt::EditRole).toString());
        }
        return texts;
    }

    static bool editing(const ui::SectionWindow* sections)
    {
        return dynamic_cast<const ui::SectionView&>(sections->beamView()).editing();
    }

    static QModelIndex beamCell(const ui::SectionWindow* sections, int row, Column column)
    {
        return sections->beamView().model()->index(row, col(column));
    }

    static void pressOnBeam(ui::SectionWindow* sections, int row, Column column, Qt::Key key)
    {
        sections->beamView().setCurrentIndex(beamCell(sections, row, column));
        QTest::keyClick(&sections->beamView(), key);
    }

    // Types the text into the cell as a user does (a key opens the editor),
    // and Enter, which the editor commits once the key's events are done.
    static void typeInto(ui::SectionWindow* sections, int row, Column column, const QString& text)
    {
        sections->beamView().setCurrentIndex(beamCell(sections, row, column));
        QTest::keyClick(&sections->beamView(), Qt::Key_Space);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor != nullptr);
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!editing(sections));
    }

    static QString shownText(const ui::SectionWindow* sections, int row, Column column)
    {
        return beamCell(sections, row, column).data(Qt::EditRole).toString();
    }

    QTemporaryDir m_folder;
};

void BeamsViewTest::showsBeamsOfImport()
{
    ui::SectionWindow* sections = openSections();
    auto* tabs = sections->findChild<QTabWidget*>(QString::fromLatin1(ui::sectionTabsName));
    QVERIFY(tabs != nullptr);
    // Without beams there is nothing to switch to.
    QVERIFY(!tabs->tabBar()->isVisible());
    QTest::keyClick(sections, Qt::Key_B, Qt::ControlModifier);
    QVERIFY(!sections->beamsShown());

    sections = beamsShown();
    QVERIFY(tabs->tabBar()->isVisible());
    QAbstractItemModelTester tester(sections->beamView().model());
    const ui::DetailedBeams& beams = sections->document().beams();
    QCOMPARE(sections->beamView().model()->rowCount(), 4);
    for (int row = 0; row < 4; ++row) {
        const ui::ScheduleLine line =
            ui::scheduleRow(beams, static_cast<std::size_t>(row), sections->table().locale()).texts;
        for (int column = 0; column < col(Column::Count); ++column) {
            const QModelIndex cell = sections->beamView().model()->index(row, column);
            QCOMPARE(cell.data(Qt::EditRole).toString(), line.at(static_cast<std::size_t>(column)));
            // Every cell says something, an empty one why it is empty.
            QVERIFY(!cell.data(Qt::AccessibleTextRole).toString().isEmpty());
        }
    }
    QCOMPARE(beamColumn(sections, Column::Label),
             (QStringList{u"B21"_qs, u"B9"_qs, u"B10"_qs, u"B22"_qs}));
    QCOMPARE(shownText(sections, 0, Column::Type), u"B1"_qs);
    QCOMPARE(shownText(sections, 0, Column::TopContinuous), u"3 T 20"_qs);
    QCOMPARE(shownText(sections, 0, Column::TopStart), u"3 T 20"_qs);
    QCOMPARE(shownText(sections, 0, Column::StirrupStart), u"T10 @ 100، 2 شاخه"_qs);
    // Bars read left to right in the right-to-left table.
    QCOMPARE(beamCell(sections, 0, Column::TopContinuous).data(Qt::DisplayRole).toString(),
             u"\u20663 T 20\u2069"_qs);
    QCOMPARE(beamCell(sections, 0, Column::StirrupStart).data(Qt::DisplayRole).toString(),
             u"\u2066T10 @ 100\u2069، \u20662\u2069 شاخه"_qs);
    QCOMPARE(beamCell(sections, 0, Column::StirrupStart).data(Qt::ToolTipRole).toString(),
             ui::texts::stirrupZoneTip.arg(1200));
    // The beam that cannot be detailed is tinted as a failing row's check
    // is, and says why; the others are not.
    QVERIFY(shownText(sections, 3, Column::Check).contains(u"o/s"_qs));
    QVERIFY(beamCell(sections, 3, Column::Check).data(Qt::BackgroundRole).isValid());
    QVERIFY(!beamCell(sections, 0, Column::Check).data(Qt::BackgroundRole).isValid());
    QCOMPARE(beamCell(sections, 3, Column::TopContinuous).data(Qt::AccessibleTextRole).toString(),
             ui::texts::beamNotDetailed);
    QVERIFY(!beamCell(sections, 3, Column::TopContinuous).flags().testFlag(Qt::ItemIsEditable));
    QVERIFY(beamCell(sections, 0, Column::BottomContinuous).flags().testFlag(Qt::ItemIsEditable));
    // The section names the size: b and h are for the copy.
    QVERIFY(sections->beamView().isColumnHidden(col(Column::Width)));
    QVERIFY(!sections->beamView().isColumnHidden(col(Column::Length)));

    // The import undone, the rows view is back and the tab goes.
    sections->history().undo();
    QTRY_COMPARE(sections->beamView().model()->rowCount(), 0);
    QVERIFY(!sections->beamsShown());
    QVERIFY(!tabs->tabBar()->isVisible());
}

void BeamsViewTest::sortsBeams_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QStringList>("labels");

    // Numbers in names as numbers.
    QTest::newRow("label") << col(Column::Label) << Qt::AscendingOrder
                           << QStringList{u"B9"_qs, u"B10"_qs, u"B21"_qs, u"B22"_qs};
    // 3.4 m before 5 m and 12 m; equal lengths in the beams' order.
    QTest::newRow("length up") << col(Column::Length) << Qt::AscendingOrder
                               << QStringList{u"B21"_qs, u"B10"_qs, u"B22"_qs, u"B9"_qs};
    QTest::newRow("length down") << col(Column::Length) << Qt::DescendingOrder
                                 << QStringList{u"B9"_qs, u"B10"_qs, u"B22"_qs, u"B21"_qs};
    // A beam without a weight last either way.
    QTest::newRow("weight up") << col(Column::Weight) << Qt::AscendingOrder
                               << QStringList{u"B21"_qs, u"B10"_qs, u"B9"_qs, u"B22"_qs};
    QTest::newRow("weight down") << col(Column::Weight) << Qt::DescendingOrder
                                 << QStringList{u"B9"_qs, u"B10"_qs, u"B21"_qs, u"B22"_qs};
    // The beams that need attention first.
    QTest::newRow("check") << col(Column::Check) << Qt::AscendingOrder
                           << QStringList{u"B22"_qs, u"B21"_qs, u"B9"_qs, u"B10"_qs};
}

void BeamsViewTest::sortsBeams()
{
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QStringList, labels);

    ui::SectionWindow* sections = beamsShown();
    sections->beamView().sortByColumn(column, order);
    QCOMPARE(beamColumn(sections, Column::Label), labels);
    const QString name = ui::scheduleHeaders().at(static_cast<std::size_t>(column));
    QCOMPARE(sections->statusBar()->currentMessage(),
             (order == Qt::AscendingOrder ? ui::texts::sortedUp : ui::texts::sortedDown).arg(name));
    // The rows keep their own order.
    QCOMPARE(sections->view().horizontalHeader()->sortIndicatorSection(), -1);
}

void BeamsViewTest::filtersBeams()
{
    ui::SectionWindow* sections = beamsShown();
    sections->showStory(u"L7"_qs);
    QCOMPARE(beamColumn(sections, Column::Label), QStringList{u"B10"_qs});
    QCOMPARE(sections->statusBar()->currentMessage(), u"طبقه «L7»، 1 تیر"_qs);
    // The rows view shows the same story.
    QCOMPARE(viewColumn(sections, ui::SectionTable::Story), QStringList(6, u"L7"_qs));
    sections->showStory({});
    QCOMPARE(sections->statusBar()->currentMessage(), u"همه تیرها، 4 تیر"_qs);

    QTest::keyClick(sections, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(beamColumn(sections, Column::Label), QStringList{u"B22"_qs});
    QCOMPARE(sections->statusBar()->currentMessage(), u"1 تیر نیازمند بررسی"_qs);
    QTest::keyClick(sections, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(beamColumn(sections, Column::Label).size(), 4);
}

// The counts beside the status bar's message count what the view shows:
// the beams, all of them whatever the filter, or the rows.
void BeamsViewTest::countsBeamsWhileShown()
{
    ui::SectionWindow* sections = beamsShown();
    auto* counts = sections->findChild<QLabel*>(QString::fromLatin1(ui::sectionCountsName));
    QVERIFY(counts != nullptr);
    QTRY_COMPARE(counts->text(), u"تیرهای نیازمند بررسی: 1، همه تیرها: 4"_qs);
    sections->showStory(u"L7"_qs);
    QTRY_COMPARE(counts->text(), u"تیرهای نیازمند بررسی: 1، همه تیرها: 4"_qs);
    QCOMPARE(counts->accessibleName(), counts->text());

    QTest::keyClick(sections, Qt::Key_B, Qt::ControlModifier);
    QVERIFY(!sections->beamsShown());
    QTRY_VERIFY(counts->text().endsWith(u"همه: 24"_qs));

    // The import undone, the rows view is back, and its rows are counted.
    QTest::keyClick(sections, Qt::Key_B, Qt::ControlModifier);
    sections->history().undo();
    QTRY_COMPARE(counts->text(), ui::verdictCountTexts({}).join(ui::texts::countsSeparator));
}

void BeamsViewTest::copiesBeams()
{
    ui::SectionWindow* sections = beamsShown();
    const std::vector<ui::ScheduleLine> lines =
        ui::scheduleLines(sections->document().beams(), sections->table().locale());
    sections->beamView().clearSelection();
    QTest::keySequence(&sections->beamView(), QKeySequence::Copy);
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied, ui::scheduleText(lines));
    QVERIFY(copied.startsWith(u"طبقه\tنام تیر\tتیپ\tمقطع\tb\th\tطول\tبالا سراسری\t"_qs));
    QCOMPARE(copied.count(u'\n'), 5);
    QCOMPARE(sections->statusBar()->currentMessage(), u"4 تیر رونوشت شد"_qs);

    // The beams selected, whichever cells of them.
    sections->beamView().selectionModel()->select(beamCell(sections, 1, Column::Weight),
                                                  QItemSelectionModel::ClearAndSelect);
    QTest::keySequence(&sections->beamView(), QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), ui::scheduleText({lines.at(1)}));
    QCOMPARE(sections->statusBar()->currentMessage(), u"1 تیر رونوشت شد"_qs);

    // Nothing selected, the beams shown, and the message says which.
    sections->beamView().clearSelection();
    QTest::keyClick(sections, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keySequence(&sections->beamView(), QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), ui::scheduleText({lines.at(3)}));
    QCOMPARE(sections->statusBar()->currentMessage(),
             u"1 تیر رونوشت شد، فقط تیرهای نیازمند بررسی"_qs);
}

void BeamsViewTest::stepsFaceOnF2_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("top");

    QTest::newRow("top continuous") << col(Column::TopContinuous) << true;
    QTest::newRow("top end") << col(Column::TopEnd) << true;
    QTest::newRow("bottom continuous") << col(Column::BottomContinuous) << false;
    QTest::newRow("bottom middle") << col(Column::BottomMiddle) << false;
    // Elsewhere the top.
    QTest::newRow("label") << col(Column::Label) << true;
    QTest::newRow("stirrups") << col(Column::StirrupMiddle) << true;
}

void BeamsViewTest::stepsFaceOnF2()
{
    QFETCH(int, column);
    QFETCH(bool, top);

    ui::SectionWindow* sections = beamsShown();
    QAbstractItemModelTester tester(sections->beamView().model());
    const Column stepped = top ? Column::TopContinuous : Column::BottomContinuous;
    const Column other = top ? Column::BottomContinuous : Column::TopContinuous;
    const QString before = shownText(sections, 0, stepped);
    const QString otherBefore = shownText(sections, 0, other);
    const int steps = sections->history().count();

    pressOnBeam(sections, 0, static_cast<Column>(column), Qt::Key_F2);
    const core::BeamChoice& choice = sections->document().beams().detailed(0).choice;
    QCOMPARE((top ? choice.top : choice.bottom).rank, std::size_t{1});
    QVERIFY(shownText(sections, 0, stepped) != before);
    QCOMPARE(sections->history().count(), steps + 1);
    // The view keeps its place on the beam.
    QCOMPARE(sections->beamView().currentIndex(),
             beamCell(sections, 0, static_cast<Column>(column)));
    // The rows show the beam's new bars.
    QCOMPARE(shownText(sections, 0, stepped),
             ui::barSetText((top ? sections->document().beams().detail(0)->top
                                 : sections->document().beams().detail(0)->bottom)
                                .continuous));

    sections->history().undo();
    QTRY_COMPARE(shownText(sections, 0, stepped), before);
    QCOMPARE(shownText(sections, 0, other), otherBefore);
    QCOMPARE(sections->document().beams().detailed(0).choice, core::BeamChoice{});
}

void BeamsViewTest::takesTypedBars_data()
{
    QTest::addColumn<QString>("typed");

    for (const char* typed : {"3 T 25", "3T25", "3 t 25", " 3  T25 ", "۳ T ۲۵"}) {
        QTest::newRow(typed) << QString::fromUtf8(typed);
    }
}

void BeamsViewTest::takesTypedBars()
{
    QFETCH(QString, typed);

    ui::SectionWindow* sections = beamsShown();
    const QString extraBefore = shownText(sections, 0, Column::TopStart);
    const QString bottomBefore = shownText(sections, 0, Column::BottomContinuous);
    const int steps = sections->history().count();

    typeInto(sections, 0, Column::TopContinuous, typed);
    const ui::DetailedBeams& beams = sections->document().beams();
    QCOMPARE(beams.detailed(0).choice.top.continuous, std::optional(core::BarSet{T25, 3}));
    QVERIFY(beams.detailed(0).setByHand());
    QCOMPARE(shownText(sections, 0, Column::TopContinuous), u"3 T 25"_qs);
    // The extras are chosen again for the bars typed, and every station
    // still meets its area.
    QVERIFY(shownText(sections, 0, Column::TopStart) != extraBefore);
    QCOMPARE(shownText(sections, 0, Column::TopStart),
             ui::extraText(beams.detail(0)->top.stations.at(0).extra));
    QVERIFY(!beams.detail(0)->needsAttention());
    QCOMPARE(shownText(sections, 0, Column::BottomContinuous), bottomBefore);
    // Shown as set by hand.
    const QModelIndex cell = beamCell(sections, 0, Column::TopContinuous);
    QCOMPARE(cell.data(Qt::DisplayRole).toString(),
             u"\u20663 T 25\u2069"_qs + ui::texts::byHandMark);
    QCOMPARE(cell.data(Qt::ToolTipRole).toString(), ui::texts::continuousByHandTip);
    QVERIFY(!beamCell(sections, 0, Column::BottomContinuous).data(Qt::ToolTipRole).isValid());
    QCOMPARE(sections->history().count(), steps + 1);

    sections->history().undo();
    QTRY_COMPARE(shownText(sections, 0, Column::TopContinuous), u"3 T 20"_qs);
    QCOMPARE(shownText(sections, 0, Column::TopStart), extraBefore);
    QVERIFY(!sections->document().beams().detailed(0).setByHand());
    sections->history().redo();
    QTRY_COMPARE(shownText(sections, 0, Column::TopContinuous), u"3 T 25"_qs);
}

// An emptied cell gives the face back to the ranking's first detailing.
void BeamsViewTest::clearsTypedBars()
{
    ui::SectionWindow* sections = beamsShown();
    typeInto(sections, 0, Column::BottomContinuous, u"4 T 20"_qs);
    QCOMPARE(sections->document().beams().detailed(0).choice.bottom.continuous,
             std::optional(core::BarSet{T20, 4}));
    const int steps = sections->history().count();

    sections->beamView().edit(beamCell(sections, 0, Column::BottomContinuous));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor != nullptr);
    QCOMPARE(editor->text(), u"4 T 20"_qs);
    editor->clear();
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(sections->history().count(), steps + 1);
    QCOMPARE(sections->document().beams().detailed(0).choice, core::BeamChoice{});
    QCOMPARE(sections->history().count(), steps + 1);
    QCOMPARE(shownText(sections, 0, Column::BottomContinuous),
             ui::barSetText(sections->document().beams().detail(0)->bottom.continuous));
    QVERIFY(!beamCell(sections, 0, Column::BottomContinuous).data(Qt::ToolTipRole).isValid());

    // Emptying the bars of the ranking's own changes nothing.
    sections->beamView().edit(beamCell(sections, 0, Column::BottomContinuous));
    qobject_cast<QLineEdit*>(QApplication::focusWidget())->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!editing(sections));
    QCOMPARE(sections->history().count(), steps + 1);
}

void BeamsViewTest::refusesBars_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    QTest::newRow("unreadable") << u"3 X 20"_qs << ui::texts::barsUnreadable.arg(u"3 X 20"_qs);
    QTest::newRow("two sizes") << u"3 T 20 + 2 T 16"_qs
                               << ui::texts::barsUnreadable.arg(u"3 T 20 + 2 T 16"_qs);
    QTest::newRow("not listed") << u"3 T 21"_qs << u"قطر \u206621 mm\u2069 در فهرست قطرها نیست"_qs;
    QTest::newRow("one bar") << u"1 T 20"_qs << ui::texts::barCountOutside.arg(2).arg(30);
    QTest::newRow("too many") << u"31 T 12"_qs << ui::texts::barCountOutside.arg(2).arg(30);
    // T30 is not among the settings' diameters on hand.
    QTest::newRow("not on hand") << u"3 T 30"_qs
                                 << u"قطر \u206630 mm\u2069 در قطرهای موجود تنظیمات نیست"_qs;
    // The floor is a special frame: 6 × 12 mm is under the hoops' 75 mm.
    QTest::newRow("too small for the hinge zones' hoops")
        << u"4 T 12"_qs
        << u"قطر \u206612 mm\u2069 برای میلگرد طولی قاب ویژه کوچک است؛ خاموت‌های ناحیه "
           u"مفصلی با آن باید کمتر از \u206675 mm\u2069 از هم باشند"_qs;
}

void BeamsViewTest::refusesBars()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);

    ui::SectionWindow* sections = beamsShown();
    const ui::ScheduleLine before = sections->beamTable().line(0);
    const int steps = sections->history().count();
    const Announcements announcements;
    typeInto(sections, 0, Column::TopContinuous, typed);
    QCOMPARE(sections->statusBar()->currentMessage(), message);
    QCOMPARE(sections->history().count(), steps);
    QVERIFY(sections->beamTable().line(0) == before);
    QVERIFY(!sections->document().beams().detailed(0).setByHand());
    // What is said is the refusal, not talked over by the beam.
    QCOMPARE(Announcements::messages().constLast(), message);
}

void BeamsViewTest::tellsScreenReaders()
{
    ui::SectionWindow* sections = beamsShown();
    QCOMPARE(sections->beamView().accessibleName(), ui::texts::beamsName);
    QCOMPARE(beamCell(sections, 0, Column::TopMiddle).data(Qt::AccessibleTextRole).toString(),
             ui::texts::topMiddleCarried);
    QCOMPARE(beamCell(sections, 0, Column::BottomStart).data(Qt::AccessibleTextRole).toString(),
             ui::texts::noExtraBars);

    const Announcements announcements;
    pressOnBeam(sections, 0, Column::TopStart, Qt::Key_F2);
    const QString said = Announcements::messages().constLast();
    const QString continuous = shownText(sections, 0, Column::TopContinuous);
    QVERIFY2(said.startsWith(u"B21، L8، بالا سراسری: "_qs + continuous), qPrintable(said));
    QVERIFY(said.endsWith(shownText(sections, 0, Column::Check)));

    // Tab goes from face to face, then to the next beam.
    sections->beamView().setCurrentIndex(beamCell(sections, 0, Column::TopContinuous));
    QTest::keyClick(&sections->beamView(), Qt::Key_Tab);
    QCOMPARE(sections->beamView().currentIndex(), beamCell(sections, 0, Column::BottomContinuous));
    QTest::keyClick(&sections->beamView(), Qt::Key_Tab);
    QCOMPARE(sections->beamView().currentIndex(), beamCell(sections, 1, Column::TopContinuous));

    // The editor is named by its column and beam; typed bars are told.
    QTest::keyClick(&sections->beamView(), Qt::Key_4);
    QCOMPARE(QApplication::focusWidget()->accessibleName(), u"بالا سراسری، B9"_qs);
    QTest::keyClicks(QApplication::focusWidget(), u" T 25"_qs);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(
        Announcements::messages().constLast().startsWith(u"B9، L8، بالا سراسری: 4 T 25، "_qs));
    QVERIFY(Announcements::messages().constLast().contains(ui::texts::continuousByHandTip));

    // Typing on a computed cell says what can be typed.
    sections->beamView().setCurrentIndex(beamCell(sections, 1, Column::Weight));
    QTest::keyClick(&sections->beamView(), Qt::Key_4);
    QCOMPARE(Announcements::messages().constLast(), ui::texts::beamCellNotEditable);
    // The rows' own commands say where they work.
    QTest::keyClick(&sections->beamView(), Qt::Key_Insert);
    QCOMPARE(Announcements::messages().constLast(), ui::texts::rowsViewOnly);
    QCOMPARE(sections->table().rowCount(), 24);
    // A paste too: its rows would go to the view not shown.
    QGuiApplication::clipboard()->setText(u"B1\t12.5\nB2\t8"_qs);
    QTest::keySequence(&sections->beamView(), QKeySequence::Paste);
    QCOMPARE(Announcements::messages().constLast(), ui::texts::rowsViewOnly);
    QCOMPARE(sections->table().rowCount(), 24);
}

void BeamsViewTest::showsBeamRowInMainWindow()
{
    ui::SectionWindow* sections = beamsShown();
    const int steps = sections->history().count();
    const QSignalSpy chosen(sections, &ui::SectionWindow::sectionChosen);
    pressOnBeam(sections, 2, Column::BottomEnd, Qt::Key_Return);
    QCOMPARE(chosen.count(), 1);
    const auto section = chosen.constFirst().constFirst().value<ui::Section>();
    QCOMPARE(section.name, u"B10"_qs);
    QCOMPARE(section.place.face, ui::BeamPlace::Face::Bottom);
    QCOMPARE(section.place.location, u"End-J"_qs);
    // Shown, and designed again with its own bars, the beam is as it was:
    // nothing set by hand, no step to undo.
    QCOMPARE(listsShown(), section.arrangement);
    // Judged for the area its station asks, torsion's share added: the
    // main window's verdict is the row's.
    QVERIFY(!section.stationArea.isEmpty());
    QCOMPARE(text(ui::Field::RequiredArea), section.stationArea);
    QCOMPARE(text(ui::Field::Verdict).trimmed(), section.verdict.trimmed());
    QTest::keyClick(&window(), Qt::Key_Return);
    QCOMPARE(sections->history().count(), steps);
    QTRY_VERIFY(!sections->document().beams().detailed(2).setByHand());
    QVERIFY(!sections->beamTable().byHand(2, core::FaceSide::Bottom));

    // One bar where the face has its continuous bars: refused, and said.
    for (int group = 0; group < ui::rebarGroupCount; ++group) {
        find<QListWidget>(ui::controlName({group, ui::ListKind::Count}))
            ->setCurrentRow(group == 0 ? 1 : 0);
    }
    QTest::keyClick(&window(), Qt::Key_Return);
    QCOMPARE(sections->history().count(), steps);
    const core::BarSet continuous = sections->document().beams().detail(2)->bottom.continuous;
    QCOMPARE(sections->statusBar()->currentMessage(),
             ui::texts::stationBarsRefused.arg(ui::barSetText(continuous)));
    QTRY_COMPARE(listsShown(), section.arrangement);
}

// From the beams view, the PDF and the workbook are the schedule of the
// beams it shows; from the rows view, the rows report as before.
void BeamsViewTest::exportsShownBeamsSchedule()
{
    ui::SectionWindow* sections = beamsShown();
    sections->showStory(u"L7"_qs);
    const QString pdf = m_folder.filePath(u"beams.pdf"_qs);
    QVERIFY(sections->exportTo(pdf, ui::ExportFormat::Pdf));
    // Poppler's tools are programs of the build machine, which a Windows
    // program under Wine does not run.
#ifndef Q_OS_WIN
    const QString text = pdf::pagesText(pdf).join(QString());
    QVERIFY(text.contains(pdf::comparable(ui::texts::barListHeading)));
    QVERIFY(text.contains(u"B10"_qs));
    QVERIFY(!text.contains(u"B22"_qs));
#endif

    const QString workbook = m_folder.filePath(u"beams.xlsx"_qs);
    QVERIFY(sections->exportTo(workbook, ui::ExportFormat::Xlsx));
    QFile written(workbook);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const ui::XlsxReader read(written.readAll());
    QCOMPARE(read.error(), QString());
    QCOMPARE(read.sheetNames().size(), 3);
    int lines = 0;
    QCOMPARE(read.readSheet(0,
                            [&lines](const ui::SheetRow& /*row*/) {
                                ++lines;
                                return true;
                            }),
             QString());
    QCOMPARE(lines, 2); // the headers and B10

    sections->showBeams(false);
    const QString rows = m_folder.filePath(u"rows.pdf"_qs);
    QVERIFY(sections->exportTo(rows, ui::ExportFormat::Pdf));
#ifndef Q_OS_WIN
    QVERIFY(
        !pdf::pagesText(rows).join(QString()).contains(pdf::comparable(ui::texts::barListHeading)));
#endif
}

QTEST_MAIN(BeamsViewTest)
#include "test_beams_view.moc"
