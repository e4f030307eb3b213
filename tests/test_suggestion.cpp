// SPDX-License-Identifier: GPL-3.0-or-later
// The suggestion on the real window: its key from any control, its menu items,
// the next suggestion on each press, a fresh start after an edit, and an
// unreadable required area.
#include "design/design_texts.h"
#include "sections/settings_name.h"
#include "sections/suggestion_settings.h"
#include "support/fake_form.h"
#include "support/window_test.h"
#include "window/control_names.h"
#include "window/main_window.h"
#include "window/materials_texts.h"
#include "window/suggestion_settings_dialog.h"
#include "window/window_texts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

using ui::Field;
using ui::ListKind;
using Indexes = FakeForm::Indexes;

namespace {

// Written out here instead of read from the program's texts, so a change to the wording there
// fails the menu test. offersMenuItemOn also uses it to find the action to choose.
const QString suggestItem = QStringLiteral("پیشنهاد آرماتور");

// Diameter indexes: 2 is T8, 4 T12, 5 T14, 8 T20, 12 T30.
const Indexes fourT12{4, 4, 0, 0, 0, 0};
// Nine T8 give 9 × 0.5024 = 4.5216 cm², exactly as much as 4 T12 (4 × 1.1304), so for 4.5 the two
// differ in their bars but not in the total shown.
const Indexes nineT8{2, 9, 0, 0, 0, 0};
// 3 × 1.5386 = 4.616 cm², a little further above 4.5 than the two before it.
const Indexes threeT14{5, 3, 0, 0, 0, 0};
// 7 × 1.5386 = 10.770 cm², 5.6 % over 10.2. It is still suggested before T30 with T20, which is
// closer, so nearness in area alone does not set the order.
const Indexes sevenT14{5, 7, 0, 0, 0, 0};
// 7.065 + 3.140 = 10.205 cm², the one arrangement here that fills two groups.
const Indexes oneT30OneT20{12, 1, 8, 1, 0, 0};
// 11 is T28, 13 T32.
const Indexes tenT28{11, 10, 0, 0, 0, 0};
// 6 × 8.0384 = 48.23 cm², less than the 57.96 that followsSettings asks for, whereas 10 T28 give
// 61.54.
const Indexes sixT32{13, 6, 0, 0, 0, 0};

} // namespace

// Drives the window as a user does: typeRequiredArea enters the area, F2 or a menu item asks for a
// suggestion, and shown() reads the lists back to compare with the arrangements above. The tests
// of the settings go through saved rules and the dialog instead.
class SuggestionTest : public WindowTest {
    Q_OBJECT

private slots:
    void suggestsOnKeyFrom_data();
    void suggestsOnKeyFrom();
    void offersMenuItemOn_data();
    void offersMenuItemOn();
    void showsNextUntilEdited();
    void wrapsAfterLast();
    void leavesListsOnUnreadableArea();
    void namesKeyInButtonTip();
    void followsSettings();
    void readsKeptDiameters_data();
    void readsKeptDiameters();
    void refusesNoRoomForLargest();
    void showsLatinDigits();
    void walksFieldsInOrder();
    void namesFramingForScreenReaders();

private:
    QLineEdit* field(Field field) const { return find<QLineEdit>(ui::controlName(field)); }

    // Reads the selection of both lists of each group from the window into the layout of the
    // arrangements above: diameter index then count index, group by group. Index 0 is the
    // full-stop item, so a group not used reads 0, 0.
    Indexes shown() const
    {
        Indexes indexes{};
        for (int group = 0; group < ui::rebarGroupCount; ++group) {
            for (const ListKind kind : {ListKind::Diameter, ListKind::Count}) {
                indexes.at(FakeForm::slot({group, kind})) = window().selectedIndex({group, kind});
            }
        }
        return indexes;
    }

    void typeRequiredArea(const QString& text)
    {
        QLineEdit* area = field(Field::RequiredArea);
        area->setFocus();
        // With the old text selected, the first key typed replaces it; without this a second call
        // in one test would add to the earlier area. The focus stays in the field afterwards.
        area->selectAll();
        QTest::keyClicks(area, text);
    }
};

void SuggestionTest::suggestsOnKeyFrom_data()
{
    QTest::addColumn<QString>("control");

    for (const char* name : {"List1", "List5", "Command1", "Text10", "Text1", "Text2", "Text12"}) {
        QTest::newRow(name) << QString::fromLatin1(name);
    }
}

void SuggestionTest::suggestsOnKeyFrom()
{
    QFETCH(QString, control);

    typeRequiredArea(QStringLiteral("4.5"));
    auto* widget = find<QWidget>(control);
    widget->setFocus();
    // The key goes to the control itself, so a list or field that kept F2 for its own use would
    // fail its row.
    QTest::keyClick(widget, Qt::Key_F2);

    QCOMPARE(shown(), fourT12);
    // 4 × 1.1304 = 4.5216, shown as 4.522. The figure comes from 3.14 for pi; the full value would
    // give 4.524.
    QCOMPARE(field(Field::TotalArea)->text(),
             QStringLiteral("    As =4.522  cm2                       سطح مقطع کل "));
    // Groups on the full-stop item in both lists add nothing to the summary.
    QCOMPARE(field(Field::Summary)->text(), QStringLiteral("   4     T   12") + QString(25, u' '));
    QCOMPARE(field(Field::Verdict)->text(), QStringLiteral(" ميلگرد انتخابي مورد تاييد است "));
    QCOMPARE(field(Field::Warning)->text(), QString());
    // Each list shows its chosen row.
    for (const auto& [list, name] : ui::listNames) {
        const auto* widget = find<QListWidget>(QString::fromLatin1(name));
        // The point is in viewport coordinates and falls in the topmost visible row, so the chosen
        // row has to be scrolled there; being selected out of sight is not enough.
        QVERIFY2(widget->indexAt(QPoint(2, 2)) == widget->currentIndex(), name);
    }
}

void SuggestionTest::offersMenuItemOn_data()
{
    QTest::addColumn<QString>("control");

    QTest::newRow("window") << "Label1(0)";
    QTest::newRow("button") << "Command1";
    QTest::newRow("diameter list") << "List2";
    QTest::newRow("count list") << "List5";
    QTest::newRow("required-area field") << "Text10";
}

void SuggestionTest::offersMenuItemOn()
{
    QFETCH(QString, control);

    typeRequiredArea(QStringLiteral("10.2"));
    auto* widget = find<QWidget>(control);
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        // A list is a scroll area, and mouse events over its rows arrive at the viewport, not at
        // the list widget.
        widget = list->viewport();
    }

    // Filled by the lambda below through references. That is sound because the menu opens and
    // closes inside sendEvent, while these locals are still alive.
    QStringList items;
    QStringList spoken; // the items' names for a screen reader
    QString shortcut;
    // Once the menu is open: read its items and choose the suggestion.
    QTimer menuOpen;
    menuOpen.setSingleShot(true);
    connect(&menuOpen, &QTimer::timeout, this, [&items, &spoken, &shortcut] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // A failure here leaves only the lambda, not the test; the lists then stay empty and the
        // checks after sendEvent fail too.
        QVERIFY(menu != nullptr);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
        for (int i = 0; i < accessible->childCount(); ++i) {
            spoken.append(accessible->child(i)->text(QAccessible::Name));
        }
        for (QAction* action : menu->actions()) {
            items.append(action->text());
            if (action->text() == suggestItem) {
                shortcut = action->shortcut().toString();
                // Return triggers the active action, so the suggestion must be made active before
                // the key is sent.
                menu->setActiveAction(action);
            }
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // Started before the event is sent, because sendEvent returns only after the menu has closed;
    // the timeout is delivered by the menu's own event loop.
    menuOpen.start(0);
    const QPoint at(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);

    QVERIFY2(items.contains(suggestItem), qPrintable(items.join(u'|')));
    QVERIFY2(spoken.contains(suggestItem), qPrintable(spoken.join(u'|')));
    QCOMPARE(shortcut, QStringLiteral("F2"));
    if (control == QStringLiteral("Text10")) {
        // Appended to the field's own edit menu, before the suggestion's settings.
        QVERIFY(items.size() > 3);
        QCOMPARE(items.at(items.size() - 2), suggestItem);
        QCOMPARE(items.last(), ui::texts::settingsName);
    }
    QCOMPARE(shown(), sevenT14);
    QCOMPARE(field(Field::Verdict)->text(), QStringLiteral(" ميلگرد انتخابي مورد تاييد است "));
}

// Presses F2 repeatedly for one area and expects the next arrangement each time, then changes the
// area and expects the first one for the new value, the same 7 T14 that offersMenuItemOn gets for
// 10.2.
void SuggestionTest::showsNextUntilEdited()
{
    typeRequiredArea(QStringLiteral("4.5"));
    QTest::keyClick(&window(), Qt::Key_F2);
    QCOMPARE(shown(), fourT12);
    QTest::keyClick(&window(), Qt::Key_F2);
    // The total is 4.522 for both arrangements, so only the lists can show that the suggestion
    // moved on.
    QCOMPARE(shown(), nineT8);
    QCOMPARE(field(Field::TotalArea)->text(),
             QStringLiteral("    As =4.522  cm2                       سطح مقطع کل "));

    // The design command in between does not restart the suggestions.
    QTest::keyClick(&window(), Qt::Key_Return);
    // A restart would give 4 T12 again here; the third arrangement shows that the position was
    // kept.
    QTest::keyClick(&window(), Qt::Key_F2);
    QCOMPARE(shown(), threeT14);
    QCOMPARE(field(Field::TotalArea)->text(),
             QStringLiteral("    As =4.616  cm2                       سطح مقطع کل "));

    typeRequiredArea(QStringLiteral("10.2"));
    QTest::keyClick(&window(), Qt::Key_F2);
    QCOMPARE(shown(), sevenT14);
    QTest::keyClick(&window(), Qt::Key_F2);
    QCOMPARE(shown(), oneT30OneT20);
    QCOMPARE(field(Field::TotalArea)->text(),
             QStringLiteral("    As =10.205  cm2                       سطح مقطع کل "));
}

void SuggestionTest::wrapsAfterLast()
{
    // Only the empty arrangement serves 0 exactly.
    typeRequiredArea(QStringLiteral("0"));
    // With one arrangement in the ranking, the second press already steps past the end and must
    // come back to it.
    for (int press = 0; press < 2; ++press) {
        QTest::keyClick(&window(), Qt::Key_F2);
        // The extra parentheses keep the commas in the braces from being taken as separators of
        // the macro's arguments.
        QCOMPARE(shown(), (Indexes{0, 0, 0, 0, 0, 0}));
        QCOMPARE(field(Field::Verdict)->text(), QStringLiteral(" ميلگرد انتخابي مورد تاييد است "));
    }
}

void SuggestionTest::leavesListsOnUnreadableArea()
{
    // Neither index is one that a fresh window or a suggestion for 4.5 would leave, so both
    // clearing the lists and filling them would be noticed.
    window().setSelectedIndex({0, ListKind::Diameter}, 3);
    window().setSelectedIndex({1, ListKind::Count}, 2);
    const Indexes before = shown();
    // Starts with a readable number, so reading only the leading 4.5 would wrongly yield a
    // suggestion.
    typeRequiredArea(QStringLiteral("4.5x"));
    QTest::keyClick(&window(), Qt::Key_F2);

    QCOMPARE(shown(), before);
    QCOMPARE(field(Field::Warning)->text(),
             QStringLiteral(" لطفا سطح مقطع آرماتور را به صورت عدد وارد کنيد "));
    QCOMPARE(field(Field::Verdict)->text(), QString());
    QCOMPARE(QApplication::focusWidget(), field(Field::RequiredArea));
}

void SuggestionTest::namesKeyInButtonTip()
{
    QVERIFY(find<QAbstractButton>(QStringLiteral("Command1"))->toolTip().contains(u"F2"));
}

// F2 suggests what the face of the settings holds: the rules read on the
// first suggestion, then as the settings dialog changes them.
void SuggestionTest::followsSettings()
{
    core::SuggestionRules rules;
    rules.face.width = 400;
    // Has to come before the first F2, which is when the window reads the kept rules.
    ui::saveSuggestionRules(rules);
    typeRequiredArea(QStringLiteral("57.96"));
    QTest::keyClick(&window(), Qt::Key_F2);
    // 61.54 cm² for 57.96, 6.2 % over.
    QCOMPARE(shown(), tenT28);

    // The handler is set before the dialog is opened, since editSuggestionRules does not come back
    // until the dialog has been accepted.
    whenDialogShows([](QDialog* dialog) {
        auto* width = dialog->findChild<QSpinBox*>(QString::fromLatin1(ui::settingsWidthName));
        QCOMPARE(width->value(), 400);
        width->setValue(300);
        dialog->accept();
    });
    window().editSuggestionRules(&window());
    // The area is not typed again: new rules alone must change what the next F2 gives. At 300 mm
    // the best is 48.23 cm², short of 57.96, hence the warning to choose larger.
    QTest::keyClick(&window(), Qt::Key_F2);
    QCOMPARE(shown(), sixT32);
    QCOMPARE(field(Field::Warning)->text().trimmed(), ui::texts::chooseLarger.trimmed());
    QCOMPARE(ui::loadSuggestionRules().face.width, 300);

    // The materials the faces are checked with are kept beside the rules.
    whenDialogShows([](QDialog* dialog) {
        auto* concrete =
            dialog->findChild<QSpinBox*>(QString::fromLatin1(ui::settingsConcreteName));
        auto* steel = dialog->findChild<QSpinBox*>(QString::fromLatin1(ui::settingsSteelName));
        // The materials were not set in the rules saved above, so the dialog shows their defaults,
        // 25 and 400.
        QCOMPARE(concrete->value(), 25);
        QCOMPARE(steel->value(), 400);
        concrete->setValue(35);
        steel->setValue(500);
        dialog->accept();
    });
    window().editSuggestionRules(&window());
    QVERIFY((ui::loadSuggestionRules().face.materials == core::Materials{35, 500}));

    // A site without T32: the most the face holds is then 6 T30.
    whenDialogShows([](QDialog* dialog) {
        for (auto* box : dialog->findChild<QWidget*>(QString::fromLatin1(ui::settingsDiametersName))
                             ->findChildren<QCheckBox*>()) {
            // T30 is not on hand unless the settings say so.
            QCOMPARE(box->isChecked(), box->text() != u"T 30");
            // Unticks T32 and at the same time ticks T30, which was off until now.
            box->setChecked(box->text() != u"T 32");
        }
        dialog->accept();
    });
    window().editSuggestionRules(&window());
    QTest::keyClick(&window(), Qt::Key_F2);
    QCOMPARE(shown(), (Indexes{12, 6, 0, 0, 0, 0}));
    // stockedDiameters includes T30, unlike the default rules; taking out index 13, T32, gives
    // what the dialog was left with.
    core::Diameters onHand = core::stockedDiameters;
    onHand.reset(13);
    QCOMPARE(ui::loadSuggestionRules().face.diameters, onHand);

    // Switched off, the ranking of every arrangement.
    whenDialogShows([](QDialog* dialog) {
        dialog->findChild<QCheckBox*>(QString::fromLatin1(ui::settingsBuildableName))
            ->setChecked(false);
        dialog->accept();
    });
    window().editSuggestionRules(&window());
    typeRequiredArea(QStringLiteral("4.5"));
    QTest::keyClick(&window(), Qt::Key_F2);
    QCOMPARE(shown(), fourT12);
}

// Diameters on hand as kept, and the range of diameters kept before them.
void SuggestionTest::readsKeptDiameters_data()
{
    QTest::addColumn<QVariantMap>("kept");
    QTest::addColumn<QList<int>>("onHand"); // list indexes

    // Index 12, T30, is the gap in the run.
    const QList<int> defaults{4, 5, 6, 7, 8, 9, 10, 11, 13}; // all but T30
    QTest::newRow("nothing kept: all but T30") << QVariantMap{} << defaults;
    QTest::newRow("kept") << QVariantMap{{u"diameters"_qs, QStringList{u"16"_qs, u"32"_qs}}}
                          << QList<int>{6, 13};
    // A plain string and not a list: QSettings' INI format gives a list of one entry back in this
    // form.
    QTest::newRow("one kept") << QVariantMap{{u"diameters"_qs, u"25"_qs}} << QList<int>{10};
    QTest::newRow("the range T16 to T25")
        << QVariantMap{{u"smallestDiameter"_qs, 16}, {u"largestDiameter"_qs, 25}}
        << QList<int>{6, 7, 8, 9, 10};
    // Only the stocked diameters within the range count: T8 and T10 drop out, leaving T12 and T14.
    QTest::newRow("the range T8 to T14")
        << QVariantMap{{u"smallestDiameter"_qs, 8}, {u"largestDiameter"_qs, 14}}
        << QList<int>{4, 5};
    QTest::newRow("the range T6 to T10: none stocked, the defaults")
        << QVariantMap{{u"smallestDiameter"_qs, 6}, {u"largestDiameter"_qs, 10}} << defaults;
    // One bad entry discards the whole list; the valid 20 is not kept by itself.
    QTest::newRow("24 is no diameter: the defaults")
        << QVariantMap{{u"diameters"_qs, QStringList{u"20"_qs, u"24"_qs}}} << defaults;
    QTest::newRow("T10 is not stocked: the defaults")
        << QVariantMap{{u"diameters"_qs, QStringList{u"10"_qs, u"12"_qs}}} << defaults;
    QTest::newRow("none: the defaults")
        << QVariantMap{{u"diameters"_qs, QStringList{}}} << defaults;
}

void SuggestionTest::readsKeptDiameters()
{
    QFETCH(QVariantMap, kept);
    QFETCH(QList<int>, onHand);

    {
        // In a scope of its own, so that the writer is destroyed, and its changes written, before
        // the rules are loaded.
        QSettings settings(ui::settingsName, ui::settingsName);
        // Clears the whole group, or keys from the previous data row would mix with this one's.
        settings.remove(u"suggestions"_qs);
        for (auto value = kept.cbegin(); value != kept.cend(); ++value) {
            settings.setValue(u"suggestions/"_qs + value.key(), value.value());
        }
    }
    const core::SuggestionRules rules = ui::loadSuggestionRules();
    core::Diameters expected;
    for (const int index : onHand) {
        expected.set(static_cast<std::size_t>(index));
    }
    QCOMPARE(rules.face.diameters, expected);

    // Saved again, only the diameters on hand are kept.
    ui::saveSuggestionRules(rules);
    const QSettings settings(ui::settingsName, ui::settingsName);
    // A range kept earlier is replaced by the list of diameters on saving, and loading that list
    // must give the same set.
    QVERIFY(!settings.contains(u"suggestions/smallestDiameter"_qs));
    QCOMPARE(ui::loadSuggestionRules().face.diameters, expected);
}

// The dialog will not take a face too narrow for two of its largest bars,
// and says why.
void SuggestionTest::refusesNoRoomForLargest()
{
    core::SuggestionRules everyStocked;
    everyStocked.face.diameters = core::stockedDiameters;
    ui::SuggestionSettingsDialog dialog(everyStocked);
    auto* width = dialog.findChild<QSpinBox*>(QString::fromLatin1(ui::settingsWidthName));
    auto* problem = dialog.findChild<QLabel*>(QString::fromLatin1(ui::settingsProblemName));
    auto* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QVERIFY(ok->isEnabled());
    // Two T30 with their gap take 93.3 mm, so the gap is 33.3. With the same gap two T32 take
    // 97.3, and about 100 mm goes to the sides: 197.3 in all, so 197 falls short and 198 is
    // enough.
    width->setValue(197);
    QVERIFY(!ok->isEnabled());
    QCOMPARE(problem->text(), ui::texts::settingsNoRoom.arg(32));
    width->setValue(198);
    QVERIFY(ok->isEnabled());
    // Without T32, the largest is T30: two of them need 93.3 mm, in 194.
    const QList<QCheckBox*> diameters =
        dialog.findChild<QWidget*>(QString::fromLatin1(ui::settingsDiametersName))
            ->findChildren<QCheckBox*>();
    // The boxes run from T12 to T32, which makes last() the T32 box unticked next.
    QCOMPARE(diameters.size(), 10);
    diameters.last()->setChecked(false);
    width->setValue(194);
    QVERIFY(ok->isEnabled());
    width->setValue(193);
    QCOMPARE(problem->text(), ui::texts::settingsNoRoom.arg(30));
    // The width is still too small here, yet the message must now be the one about having no
    // diameters.
    for (auto* box : diameters) {
        box->setChecked(false);
    }
    QCOMPARE(problem->text(), ui::texts::settingsNoDiameters);
    QVERIFY(!ok->isEnabled());

    // Nor one where no bars lie close enough for crack control.
    for (auto* box : diameters) {
        box->setChecked(true);
    }
    width->setValue(5000);
    QVERIFY(ok->isEnabled());
    // The width stays at 5000, accepted with the default steel of 400; the stronger steel alone
    // makes the face too wide.
    dialog.findChild<QSpinBox*>(QString::fromLatin1(ui::settingsSteelName))->setValue(690);
    QVERIFY(!ok->isEnabled());
    QCOMPARE(problem->text(), ui::texts::settingsTooWide);
}

// Under a Persian locale, whose digits are Persian, the lengths still read
// in Latin digits, as every number of the program does.
void SuggestionTest::showsLatinDigits()
{
    // A default-constructed QLocale copies the current default, kept here to be put back at the
    // end.
    const QLocale before;
    // Set before the dialog is built, because its widgets take up the default locale when they are
    // created.
    QLocale::setDefault(QLocale(QLocale::Persian, QLocale::Iran));
    {
        ui::SuggestionSettingsDialog dialog(core::SuggestionRules{});
        auto* width = dialog.findChild<QSpinBox*>(QString::fromLatin1(ui::settingsWidthName));
        QCOMPARE(width->text(), u"300"_qs);
        width->clear();
        // Typed digits must be read as well as shown in Latin form.
        QTest::keyClicks(width, u"450"_qs);
        QCOMPARE(width->value(), 450);
    }
    QLocale::setDefault(before);
}

// Tab walks the dialog as it reads, from the width down to the buttons.
void SuggestionTest::walksFieldsInOrder()
{
    ui::SuggestionSettingsDialog dialog(core::SuggestionRules{});
    dialog.show();
    // focusWidget() gives the dialog's field only once its window is active.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QStringList walked;
    // Twenty stops, one more than the 19 expected.
    for (int step = 0; step < 20; ++step) {
        QWidget* focus = QApplication::focusWidget();
        auto* box = qobject_cast<QAbstractButton*>(focus);
        // Check boxes and buttons are told apart by their text, the other fields by object name.
        walked.append(box != nullptr ? box->text() : focus->objectName());
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    const QStringList expected{QString::fromLatin1(ui::settingsWidthName),
                               QString::fromLatin1(ui::settingsCoverName),
                               QString::fromLatin1(ui::settingsStirrupName),
                               QString::fromLatin1(ui::settingsAggregateName),
                               QString::fromLatin1(ui::settingsLayersName),
                               u"T 12"_qs,
                               u"T 14"_qs,
                               u"T 16"_qs,
                               u"T 18"_qs,
                               u"T 20"_qs,
                               u"T 22"_qs,
                               u"T 25"_qs,
                               u"T 28"_qs,
                               u"T 30"_qs,
                               u"T 32"_qs,
                               QString::fromLatin1(ui::settingsConcreteName),
                               QString::fromLatin1(ui::settingsSteelName),
                               QString::fromLatin1(ui::settingsFramingName),
                               ui::texts::settingsBuildable};
    // Compares only the first 19 stops; which button comes next is left open.
    QCOMPARE(walked.mid(0, expected.size()), expected);
}

// A combo box's own name is its current item: a screen reader names the
// framing's choice by its label, and hears what it chooses.
void SuggestionTest::namesFramingForScreenReaders()
{
    ui::SuggestionSettingsDialog dialog(core::SuggestionRules{});
    QAccessibleInterface* framing = QAccessible::queryAccessibleInterface(
        dialog.findChild<QWidget*>(QString::fromLatin1(ui::settingsFramingName)));
    // The Label relation leads from the combo box to the widget that labels it. The size is
    // checked first, as first() needs an entry.
    const auto labels = framing->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->text(QAccessible::Name), ui::texts::framingLabel);
    QCOMPARE(framing->text(QAccessible::Description), ui::texts::framingDescription);
}

// Supplies the QApplication the widgets need. The .moc include after it is required because a
// class with Q_OBJECT is defined in a source file.
QTEST_MAIN(SuggestionTest)

#include "test_suggestion.moc"
