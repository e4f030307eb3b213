// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/design_texts.h"
#include "support/exact.h"
#include "support/window_test.h"
#include "window/control_names.h"
#include "window/main_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace {

// The expected text colour of the labels, while red is the background of the three captions named
// Label1.
const QColor inactiveBorder(0xF4, 0xF7, 0xFC);
const QColor red(0xFF, 0x00, 0x00);

// Geometry in twips as the window's table gives it, in logical pixels.
QRect twips(int left, int top, int width, int height)
{
    // There are 15 twips to a pixel at 96 dpi. The division drops any remainder, so table values
    // should stay multiples of 15, as they are now: 2295 gives 153 and -240 gives -16.
    return {left / 15, top / 15, width / 15, height / 15};
}

// Labels, buttons and fields each keep their text under a different accessor. Other widgets, such
// as the lists, give an empty string, which is what their rows in the geometry table expect as a
// caption.
QString shown(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    if (const auto* line = qobject_cast<const QLineEdit*>(widget)) {
        return line->text();
    }
    return {};
}

// A label that doesn't fill its own background lets the window show through, whatever colour its
// palette holds. It is reported as transparent, since the palette's colour would never be seen.
QColor background(const QWidget* widget)
{
    if (qobject_cast<const QLabel*>(widget) != nullptr && !widget->autoFillBackground()) {
        return Qt::transparent;
    }
    return widget->palette().color(widget->backgroundRole());
}

// Asks for the role the widget really draws its text with, because a field and a label take their
// text colour from different palette entries.
QColor foreground(const QWidget* widget)
{
    return widget->palette().color(widget->foregroundRole());
}

// Types text key by key, as a keyboard would; QTest::keyClicks stops at Latin-1.
void typeText(QWidget* widget, const QString& text)
{
    // The key code is left unknown and the text travels in the event, which is what a line edit
    // inserts. Each QChar is sent alone, enough for Persian digits and their decimal sign.
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Selects a list item by keyboard: Home selects the first, Down moves on.
void pickByKeys(QWidget* list, int index)
{
    // Home makes the result independent of any earlier selection. After it, each Down moves one
    // row, so index 4 ends on the fifth item.
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i) {
        QTest::keyClick(list, Qt::Key_Down);
    }
}

} // namespace

// Drives the real window through find() and window(), inherited from WindowTest. Qt Test runs the
// slots in the order declared and fills each table from the slot with the _data suffix. The tests
// count on an untouched window at their start: followsTabOrder, for one, expects the focus on
// List1 although the rows of runsDesignOn before it move the focus elsewhere.
class MainWindowTest : public WindowTest {
    Q_OBJECT

private slots:
    void placesControls_data();
    void placesControls();
    void isFixedAndNamed();
    void startsEmpty();
    void fillsListsInOrder_data();
    void fillsListsInOrder();
    void runsDesignOn_data();
    void runsDesignOn();
    void followsTabOrder();
    void takesWholeSessionByKeyboard();
    void buildsSummaryFromDisplayStrings();
    void namesControlsForScreenReaders_data();
    void namesControlsForScreenReaders();
    void exposesOutputsToScreenReaders();
};

// One row per control. The kind is the class name from the meta-object, with its namespace, so a
// subclass put in a control's place fails the row even if it looks the same.
void MainWindowTest::placesControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("caption");

    const QColor green(0xC0, 0xFF, 0xC0);
    const QColor cyan(0xC0, 0xFF, 0xFF);
    const QColor black(Qt::black);
    const QColor yellow(0xFF, 0xFF, 0x00);
    const QString label = QStringLiteral("QLabel");
    const QString list = QStringLiteral("QListWidget");
    const QString field = QStringLiteral("QLineEdit");

    // Captions are compared character by character, so the spaces around them and the Arabic forms
    // of their letters are part of the expected value and must not be tidied.
    QTest::newRow("Label1(1)") << "Label1(1)" << label << twips(720, 600, 2295, 540) << red
                               << inactiveBorder << 8.25 << false
                               << QStringLiteral(" سطح مقطع آرماتور  را وارد کنيد (cm2 )   ");
    QTest::newRow("Text10") << "Text10" << field << twips(3000, 600, 855, 540)
                            << QColor(0xC0, 0xC0, 0xC0) << black << 12.0 << false << "1";
    QTest::newRow("Command1") << "Command1"
                              << "ui::ColourButton" << twips(5280, 720, 1335, 735)
                              << QColor(0x00, 0xFF, 0x00) << black << 9.0 << false
                              << QStringLiteral("  طراحي تعداد و قطر  ميلگرد ");
    QTest::newRow("Label1(0)") << "Label1(0)" << label << twips(720, 1320, 3135, 420) << red
                               << inactiveBorder << 9.0 << false
                               << QStringLiteral("لطفا قطر و تعداد ميلگردها را انتخاب کنيد");
    QTest::newRow("List3") << "List3" << list << twips(720, 1800, 1215, 375) << green << black
                           << 12.0 << true << QString();
    QTest::newRow("List1") << "List1" << list << twips(1920, 1800, 1935, 375) << green << black
                           << 12.0 << true << QString();
    QTest::newRow("List4") << "List4" << list << twips(720, 2280, 1215, 375) << cyan << black
                           << 12.0 << true << QString();
    // This list is green although List4, on the same line of the window, is cyan. The colours
    // follow neither the group nor the kind of list.
    QTest::newRow("List2") << "List2" << list << twips(1920, 2280, 1935, 375) << green << black
                           << 12.0 << true << QString();
    QTest::newRow("List5") << "List5" << list << twips(720, 2760, 1215, 375) << cyan << black
                           << 12.0 << true << QString();
    QTest::newRow("List6") << "List6" << list << twips(1920, 2760, 1935, 375) << cyan << black
                           << 12.0 << true << QString();
    // The background is transparent because the plus sign is drawn straight on the black window.
    // Here background() depends on the label not filling itself.
    QTest::newRow("Label18(0)") << "Label18(0)" << label << twips(4080, 2040, 1095, 735)
                                << QColor(Qt::transparent) << inactiveBorder << 21.75 << true
                                << "   +   ";
    QTest::newRow("Text2") << "Text2" << field << twips(720, 3240, 6015, 495)
                           << QColor(0x80, 0xFF, 0xFF) << QColor(0x00, 0x00, 0x40) << 12.0 << false
                           << QString();
    QTest::newRow("Text1") << "Text1" << field << twips(720, 3720, 6015, 420)
                           << QColor(0x00, 0xFF, 0xFF) << black << 12.0 << false << QString();
    QTest::newRow("Text11") << "Text11" << field << twips(840, 4440, 5895, 420) << black << yellow
                            << 9.75 << false << QString();
    QTest::newRow("Text12") << "Text12" << field << twips(840, 4800, 5895, 420) << black << yellow
                            << 9.75 << false << QString();
    // The label starts at -16 and is 521 pixels wide, so it overshoots the 500 pixel window on
    // both sides. In the caption, U+200F sets the line right to left, and the pairs U+2066 and
    // U+2069 isolate the key names so that they keep their own direction.
    QTest::newRow("Label1(2)") << "Label1(2)" << label << twips(-240, 5280, 7815, 300) << red
                               << inactiveBorder << 9.0 << false
                               << u"\u200F\u2066F2\u2069 پیشنهاد آرماتور،  \u2066F3\u2069 جدول "
                                  u"مقاطع،  \u2066Ctrl+I\u2069 وارد کردن از برنامه تحلیل"_qs;
}

void MainWindowTest::placesControls()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(QString, caption);

    const auto* control = find<QWidget>(name);
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
    QCOMPARE(control->geometry(), geometry);
    // The local variable hides the helper of the same name, so the call needs the leading colons.
    // The text column is named differently, and foreground() can be called plainly.
    QCOMPARE(::background(control), background);
    QCOMPARE(foreground(control), text);
    QCOMPARE(exact(control->font().pointSizeF()), exact(points));
    QCOMPARE(control->font().bold(), bold);
    // Controls that only show Latin text look up the Latin face first.
    const bool latinOnly =
        kind == QStringLiteral("QListWidget") || name == QStringLiteral("Label18(0)");
    const QStringList persianFirst{QStringLiteral("Noto Sans Arabic UI"),
                                   QStringLiteral("DejaVu Sans")};
    const QStringList latinFirst{persianFirst[1], persianFirst[0]};
    // The order matters, because Qt looks for a glyph in the families one after the other. Both
    // lists name the same two faces and differ only in which comes first.
    QCOMPARE(control->font().families(), latinOnly ? latinFirst : persianFirst);
    QCOMPARE(shown(control), caption);
    QVERIFY(control->isVisible());
    QVERIFY(control->isEnabled());
}

void MainWindowTest::isFixedAndNamed()
{
    QCOMPARE(window().objectName(), QStringLiteral("Norrik"));
    QCOMPARE(window().windowTitle(), QStringLiteral("Morvalen"));
    QCOMPARE(window().size(), QSize(500, 390));
    // Equal smallest and largest sizes are what stops the user from resizing the window, which
    // suits controls placed at fixed coordinates.
    QCOMPARE(window().minimumSize(), window().maximumSize());
    const Qt::WindowFlags flags = window().windowFlags();
    // The flags are tested one by one, so other hints may be set without failing the test. Only
    // closing is offered, neither minimizing nor maximizing.
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(::background(&window()), QColor(Qt::black));

    for (const auto* label :
         {find<QLabel>(QStringLiteral("Label1(0)")), find<QLabel>(QStringLiteral("Label1(1)")),
          find<QLabel>(QStringLiteral("Label1(2)"))}) {
        QCOMPARE(label->frameShape(), QFrame::Box);
        QCOMPARE(label->alignment(), Qt::AlignCenter);
    }
    QCOMPARE(find<QLineEdit>(QStringLiteral("Text10"))->alignment(), Qt::AlignCenter);
    // The two message fields have no frame and blend into the black window, while the total in
    // Text1 keeps its frame.
    QVERIFY(!find<QLineEdit>(QStringLiteral("Text11"))->hasFrame());
    QVERIFY(!find<QLineEdit>(QStringLiteral("Text12"))->hasFrame());
    QVERIFY(find<QLineEdit>(QStringLiteral("Text1"))->hasFrame());
}

void MainWindowTest::startsEmpty()
{
    QCOMPARE(find<QLineEdit>(QStringLiteral("Text10"))->text(), QStringLiteral("1"));
    for (const char* name : {"Text1", "Text2", "Text11", "Text12"}) {
        QCOMPARE(find<QLineEdit>(QString::fromLatin1(name))->text(), QString());
    }
    for (const auto& [list, name] : ui::listNames) {
        // -1 means that nothing is selected. It must not be confused with row 0, which is a real
        // item showing a dot.
        QCOMPARE(window().selectedIndex(list), -1);
        QCOMPARE(window().selectedText(list), QString());
    }
    // The focus starts on the first list, so a keyboard session can begin without the mouse.
    // focusWidget() is null unless the window is active, so the test needs an activated window.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("List1"));
}

void MainWindowTest::fillsListsInOrder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");

    // Row numbers carry meaning for the other tests: row 4 is T12, row 6 is T16 and row 13 is T32.
    // The uneven padding is part of the text and is compared as it stands.
    const QStringList diameters{"    .",     "   T   6",  "   T   8",  "   T   10", "   T   12",
                                "   T   14", "   T   16", "   T   18", "   T   20", "   T   22",
                                "   T   25", "   T   28", "   T   30", "   T   32"};
    // The dot takes row 0, so each row number equals the number of bars it offers, up to ten.
    const QStringList counts{"  .",  "  1 ", "  2", "  3",   "  4  ", "  5",
                             "  6 ", "  7",  "  8", "  9  ", " 10"};
    QTest::newRow("List1") << "List1" << diameters;
    QTest::newRow("List2") << "List2" << diameters;
    QTest::newRow("List6") << "List6" << diameters;
    QTest::newRow("List3") << "List3" << counts;
    QTest::newRow("List4") << "List4" << counts;
    QTest::newRow("List5") << "List5" << counts;
}

void MainWindowTest::fillsListsInOrder()
{
    QFETCH(QString, name);
    QFETCH(QStringList, items);

    const auto* list = find<QListWidget>(name);
    QStringList shownItems;
    for (int row = 0; row < list->count(); ++row) {
        shownItems.append(list->item(row)->text());
    }
    QCOMPARE(shownItems, items);
    // Sorting would order the items as text, putting T 10 before the padded T 6 or the reverse,
    // and would break the link between a row and its diameter or count.
    QVERIFY(!list->isSortingEnabled());
    QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
    // The tooltip is a single space, not an empty string.
    QCOMPARE(list->toolTip(), QStringLiteral(" "));
    QCOMPARE(list->focusPolicy(), Qt::StrongFocus);
    // One whole row fills the list; scrolling one step shows the next one whole.
    QCOMPARE(list->visualItemRect(list->item(0)).height(), list->viewport()->height());
    QCOMPARE(list->verticalScrollMode(), QAbstractItemView::ScrollPerItem);
}

// Enter, keypad Enter and Escape must all start the design, whether the focus is on a field, a
// list or the button. The rows cover each kind of control rather than every pair of control and
// key.
void MainWindowTest::runsDesignOn_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("key"); // 0 for a mouse click

    QTest::newRow("click on Command1") << "Command1" << 0;
    QTest::newRow("Space on Command1") << "Command1" << int(Qt::Key_Space);
    QTest::newRow("Enter in Text10") << "Text10" << int(Qt::Key_Return);
    QTest::newRow("keypad Enter in Text10") << "Text10" << int(Qt::Key_Enter);
    QTest::newRow("Escape in Text10") << "Text10" << int(Qt::Key_Escape);
    QTest::newRow("Enter on a list") << "List2" << int(Qt::Key_Return);
    QTest::newRow("Escape on a list") << "List5" << int(Qt::Key_Escape);
    QTest::newRow("Enter on Command1") << "Command1" << int(Qt::Key_Return);
    QTest::newRow("Escape on Command1") << "Command1" << int(Qt::Key_Escape);
    QTest::newRow("Escape in Text1") << "Text1" << int(Qt::Key_Escape);
    QTest::newRow("Enter in Text12") << "Text12" << int(Qt::Key_Return);
}

void MainWindowTest::runsDesignOn()
{
    QFETCH(QString, target);
    QFETCH(int, key);

    auto* widget = find<QWidget>(target);
    // The key is sent to this widget, and focusing it first puts the window in the state a user
    // would have reached before pressing the key.
    widget->setFocus();
    if (key == 0) {
        QTest::mouseClick(widget, Qt::LeftButton);
    } else {
        QTest::keyClick(widget, static_cast<Qt::Key>(key));
    }

    // Nothing is selected, so the area is 0 and is shown without decimals. Text10 still holds its
    // initial 1, and 0 is short of it, hence the request for larger bars.
    QCOMPARE(find<QLineEdit>(QStringLiteral("Text1"))->text(),
             QStringLiteral("    As =0  cm2") + ui::texts::areaCaption);
    QCOMPARE(find<QLineEdit>(QStringLiteral("Text11"))->text(), ui::texts::chooseLarger);
    // Escape runs the design as well, so it must not close the window.
    QVERIFY(window().isVisible());
}

void MainWindowTest::followsTabOrder()
{
    // The order departs from the layout: the summary and the total come right after the button,
    // and the third group and the required area follow them.
    const QStringList order{"List1", "List2", "List3", "List4",  "Command1", "Text2",
                            "Text1", "List5", "List6", "Text10", "Text11",   "Text12"};
    // The control focused at the start counts as the first visited, so twelve controls take eleven
    // presses of Tab.
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int i = 1; i < order.size(); ++i) {
        // Each Tab goes to the widget focused at that moment, since the one before has moved the
        // focus on. Sending them all to the first list would not walk the chain.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, order);
}

void MainWindowTest::takesWholeSessionByKeyboard()
{
    auto* text10 = find<QLineEdit>(QStringLiteral("Text10"));
    auto* text11 = find<QLineEdit>(QStringLiteral("Text11"));
    auto* text12 = find<QLineEdit>(QStringLiteral("Text12"));

    // Four T12 in group 1, three T16 in group 2: 4.5216 + 6.0288.
    pickByKeys(find<QWidget>(QStringLiteral("List1")), 4);
    // List1 and List3 hold the diameter and the count of group 1, List2 and List4 those of group
    // 2. Row 4 is T12 and row 6 is T16, while in the count lists the row is the number itself.
    pickByKeys(find<QWidget>(QStringLiteral("List2")), 6);
    pickByKeys(find<QWidget>(QStringLiteral("List3")), 4);
    pickByKeys(find<QWidget>(QStringLiteral("List4")), 3);
    text10->setFocus();
    // The field starts with 1 in it. Selecting everything makes the typed text replace that digit
    // instead of joining it.
    text10->selectAll();
    typeText(text10, QStringLiteral("۱۰٫۲")); // 10.2 in Persian digits
    QTest::keyClick(text10, Qt::Key_Return);

    QCOMPARE(find<QLineEdit>(QStringLiteral("Text1"))->text(),
             QStringLiteral("    As =10.55  cm2") + ui::texts::areaCaption);
    // The 10.55 exceeds the 10.2 asked by about 3 % and is approved. Verdict and warning exclude
    // each other, so the warning field must be empty.
    QCOMPARE(text12->text(), ui::texts::approved);
    QCOMPARE(text11->text(), QString());

    // Down to two T16 in group 2: 4.5216 + 4.0192 = 8.541, short of 10.2.
    QTest::keyClick(find<QWidget>(QStringLiteral("List4")), Qt::Key_Up);
    QTest::keyClick(find<QWidget>(QStringLiteral("List4")), Qt::Key_Escape);
    QCOMPARE(find<QLineEdit>(QStringLiteral("Text1"))->text(),
             QStringLiteral("    As =8.541  cm2") + ui::texts::areaCaption);
    QCOMPARE(text11->text(), ui::texts::chooseLarger);
    QCOMPARE(text12->text(), QString());

    // Junk in the required area: the error, and the field ready for a correction.
    text10->setFocus();
    text10->selectAll();
    QTest::keyClicks(text10, QStringLiteral("8.5x"));
    // The key goes to whichever widget has the focus, not to a fixed one, so this also shows that
    // typing left the focus in the field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    QCOMPARE(text11->text(), ui::texts::enterNumber);
    QCOMPARE(text12->text(), QString());
    // The focus and the full selection together let the next key replace the wrong entry, which
    // the following step relies on.
    QCOMPARE(QApplication::focusWidget(), text10);
    QCOMPARE(text10->selectedText(), QStringLiteral("8.5x"));

    // Typing now replaces the junk.
    QTest::keyClicks(text10, QStringLiteral("8.5"));
    QTest::keyClick(text10, Qt::Key_Return);
    // The field holds only the new number. Had the selection been lost, it would read 8.5x8.5 and
    // raise the error again.
    QCOMPARE(text10->text(), QStringLiteral("8.5"));
    QCOMPARE(text11->text(), QString());
    // The bars are unchanged at 8.541 cm², just above 8.5, so the same choice that was too small
    // for 10.2 is now approved.
    QCOMPARE(text12->text(), ui::texts::approved);
}

void MainWindowTest::buildsSummaryFromDisplayStrings()
{
    // Group 3 gets the dot as its diameter and ten as its count, a pair that names no bar. Groups
    // 1 and 2 stay unselected.
    find<QListWidget>(QStringLiteral("List6"))->setCurrentRow(0);
    find<QListWidget>(QStringLiteral("List5"))->setCurrentRow(10);
    QTest::mouseClick(find<QWidget>(QStringLiteral("Command1")), Qt::LeftButton);

    // Groups are numbered from zero here, so 2 is the third. The count reads as empty although row
    // 10 was selected, while the diameter keeps its dot with the padding in front.
    QCOMPARE(window().displayString({2, ui::ListKind::Count}), QString());
    // The text is the list item's own, with its four leading spaces, and it reappears unchanged at
    // the end of the summary below.
    QCOMPARE(window().displayString({2, ui::ListKind::Diameter}), QStringLiteral("    ."));
    QCOMPARE(find<QLineEdit>(QStringLiteral("Text2"))->text(),
             QString(25, u' ') + QStringLiteral("    . "));
}

// The numbers in the list names don't follow the groups: the diameters of group 3 are in List6 and
// its count in List5. The spoken names give the group, which the object names can't.
void MainWindowTest::namesControlsForScreenReaders_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");

    QTest::newRow("List1") << "List1" << QStringLiteral("قطر میلگرد، گروه 1");
    QTest::newRow("List2") << "List2" << QStringLiteral("قطر میلگرد، گروه 2");
    QTest::newRow("List6") << "List6" << QStringLiteral("قطر میلگرد، گروه 3");
    QTest::newRow("List3") << "List3" << QStringLiteral("تعداد میلگرد، گروه 1");
    QTest::newRow("List4") << "List4" << QStringLiteral("تعداد میلگرد، گروه 2");
    QTest::newRow("List5") << "List5" << QStringLiteral("تعداد میلگرد، گروه 3");
    QTest::newRow("Text10") << "Text10" << QStringLiteral("سطح مقطع آرماتور مورد نیاز (cm2)");
    // The spoken name is written with the Persian letter yeh and without padding, whereas the
    // caption on the button has the Arabic yeh and spaces around it. The two strings are therefore
    // not interchangeable.
    QTest::newRow("Command1") << "Command1" << QStringLiteral("طراحی تعداد و قطر میلگرد");
    QTest::newRow("Text2") << "Text2" << QStringLiteral("خلاصه میلگردهای انتخابی");
    QTest::newRow("Text1") << "Text1" << QStringLiteral("سطح مقطع کل");
    QTest::newRow("Text11") << "Text11" << QStringLiteral("هشدار");
    QTest::newRow("Text12") << "Text12" << QStringLiteral("نتیجه بررسی");
    // A label has no separate name here: a screen reader hears the same text that is shown.
    QTest::newRow("Label1(0)") << "Label1(0)"
                               << QStringLiteral("لطفا قطر و تعداد ميلگردها را انتخاب کنيد");
}

void MainWindowTest::namesControlsForScreenReaders()
{
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);

    // The query gives null for an object without an accessible interface, so that is checked
    // before the name is read.
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(find<QWidget>(name));
    QVERIFY(control != nullptr);
    QCOMPARE(control->text(QAccessible::Name), accessibleName);
}

void MainWindowTest::exposesOutputsToScreenReaders()
{
    // Walks every descendant, including any that Qt creates inside a control, so a control added
    // later is covered without a new row in the table. Widgets that can't take the focus are
    // passed over.
    for (QWidget* widget : window().findChildren<QWidget*>()) {
        if (widget->focusPolicy() != Qt::NoFocus) {
            const QString name =
                QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
            // A name made of spaces alone counts as missing, and the message gives the object name
            // so that the culprit can be found.
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable(widget->objectName()));
        }
    }

    // Row 13 is T32 and row 10 is ten bars, about 80 cm² against the initial requirement of 1. The
    // design is then far too heavy, which fills the verdict field.
    find<QListWidget>(QStringLiteral("List1"))->setCurrentRow(13);
    find<QListWidget>(QStringLiteral("List3"))->setCurrentRow(10);
    // The key is sent to the window itself, not to a control, so the shortcut must work at that
    // level too.
    QTest::keyClick(&window(), Qt::Key_Return);
    for (const char* name : {"Text1", "Text2", "Text11", "Text12"}) {
        auto* field = find<QLineEdit>(QString::fromLatin1(name));
        // The value a screen reader gets must match the field even where the field is empty.
        QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Value),
                 field->text());
    }
    QCOMPARE(find<QLineEdit>(QStringLiteral("Text12"))->text(), ui::texts::uneconomical);
}

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
