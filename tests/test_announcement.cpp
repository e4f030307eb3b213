// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears after each command on the real window: the
// outcome is announced as the command's last step, and the focus stays
// where the user was (in the required-area field after an unreadable area).
#include "support/announcements.h"
#include "support/window_test.h"

#include <QLineEdit>
#include <QTest>

// Each data row sets up the first group's lists and the area, puts the focus on one control and
// presses one key there. The test then compares the announcements recorded during that key press
// with the expected text, and checks where the focus ended. WindowTest makes a new window for each
// row, so no selection or text carries over from the row before.
class AnnouncementTest : public WindowTest {
    Q_OBJECT

private slots:
    void announcesOutcome_data();
    void announcesOutcome();
};

void AnnouncementTest::announcesOutcome_data()
{
    QTest::addColumn<int>("diameterIndex");
    QTest::addColumn<int>("countIndex");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focusAfter");
    QTest::addColumn<QString>("announced");

    const QString fourT12Area = QStringLiteral("As =4.522 cm2 سطح مقطع کل");
    // The parts of an outcome arrive as one announcement, not several. Nested calls join three
    // parts, as in the suggestion row: the bars, the verdict, then the total area.
    const auto then = [](const QString& first, const QString& second) {
        return first + QStringLiteral(". ") + second;
    };
    // Index 4 in both lists is four T12.
    QTest::newRow("approved, Enter in a list")
        << 4 << 4 << "4.5"
        << "List1" << int(Qt::Key_Return) << "List1"
        << then(QStringLiteral("ميلگرد انتخابي مورد تاييد است"), fourT12Area);
    // The same four T12 give 4.522 in each of the first three rows, and only the required area
    // moves the verdict: 4.5 is approved, 4 is uneconomical and 5 is too little.
    QTest::newRow("uneconomical, Escape in the field")
        << 4 << 4 << "4"
        << "Text10" << int(Qt::Key_Escape) << "Text10"
        << then(QStringLiteral("ميلگرد انتخابي غير اقتصادي است"), fourT12Area);
    QTest::newRow("too little, the button by Space")
        << 4 << 4 << "5"
        << "Command1" << int(Qt::Key_Space) << "Command1"
        << then(QStringLiteral("لطفا قطر و يا تعداد يکي از ميلگردها را بزرگتر انتخاب کنيد"),
                fourT12Area);
    // With no readable area the message stands alone, without a total area, and the focus leaves
    // List3 for the field to be corrected.
    QTest::newRow("unreadable area, Enter in a list")
        << 4 << 4 << "4.5x"
        << "List3" << int(Qt::Key_Return) << "Text10"
        << QStringLiteral("لطفا سطح مقطع آرماتور را به صورت عدد وارد کنيد");
    // Nothing but index 0 is set beforehand, so the 7 T 14 announced come from the command; their
    // 10.77 covers the 10.2 required.
    QTest::newRow("suggestion, F2 in the summary line")
        << 0 << 0 << "10.2"
        << "Text2" << int(Qt::Key_F2) << "Text2"
        << then(then(QStringLiteral("7 T 14"), QStringLiteral("ميلگرد انتخابي مورد تاييد است")),
                QStringLiteral("As =10.77 cm2 سطح مقطع کل"));
    // An empty field counts as unreadable too, and F2 then announces no suggestion.
    QTest::newRow("unreadable area, F2 in a list")
        << 0 << 0 << ""
        << "List6" << int(Qt::Key_F2) << "Text10"
        << QStringLiteral("لطفا سطح مقطع آرماتور را به صورت عدد وارد کنيد");
}

void AnnouncementTest::announcesOutcome()
{
    QFETCH(int, diameterIndex);
    QFETCH(int, countIndex);
    QFETCH(QString, area);
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(QString, focusAfter);
    QFETCH(QString, announced);

    window().setSelectedIndex({0, ui::ListKind::Diameter}, diameterIndex);
    window().setSelectedIndex({0, ui::ListKind::Count}, countIndex);
    find<QLineEdit>(QStringLiteral("Text10"))->setText(area);
    auto* widget = find<QWidget>(control);
    widget->setFocus();

    // Recording starts only after the lists, the text and the focus are set, so that events from
    // this preparation are not taken for the command's.
    const Announcements announcements;
    QTest::keyClick(widget, static_cast<Qt::Key>(key));

    // Comparing the whole list also catches a repeated or extra announcement. Once it passes, the
    // events are not empty, which last() below relies on.
    QVERIFY2(Announcements::messages() == QStringList{announced},
             qPrintable(Announcements::events().join(u'|')));
    // Last, so that nothing that follows cuts it short.
    QVERIFY2(Announcements::events().last().startsWith(u"announce: "),
             qPrintable(Announcements::events().join(u'|')));
    QCOMPARE(QApplication::focusWidget(), find<QWidget>(focusAfter));
}

QTEST_MAIN(AnnouncementTest)
#include "test_announcement.moc"
