// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of random user actions on the real window. After every design
// command and every suggestion the window must show what the calculation gives for the lists and
// the required area as they stand: never a stale or wrong result.
// MORVALEN_SEED=N replays one session.
#include "core/design_check.h"
#include "core/rebar_selection.h"
#include "design/area_number.h"
#include "design/design_texts.h"
#include "window/control_names.h"
#include "window/main_window.h"

#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <random>

namespace {

// Three of the thirteen cases in act() run the design, so a session makes about 2500 x 3 / 13, or
// some 577, full comparisons.
constexpr int actionsPerSession = 2500;

// What a keyboard can type into the required area: digits of three scripts,
// decimal and group marks, signs, blanks and letters.
const QString typedCharacters =
    QStringLiteral("0123456789۰۱۲۳۴۵۶۷۸۹٠١٢٣٤٥٦٧٨٩.,٫٬-+−\u200E eEinfaxT");

// What Text1, Text2, Text11 and Text12 should show, in that order. At most one of warning and
// verdict is filled; the other stays empty and is compared as empty.
struct Expected {
    QString area;
    QString summary;
    QString warning;
    QString verdict;
    bool unreadable = false;
};

// Plays the user and works out the right answer. act() changes the window, and expected() then
// reads the controls and calculates the outputs anew, without looking at the output fields. The
// caller must compare before the next act().
class Session {
public:
    Session(ui::MainWindow& window, unsigned seed) : m_window(window), m_random(seed)
    {
        for (const auto& [list, name] : ui::listNames) {
            m_lists.push_back(window.findChild<QListWidget*>(QString::fromLatin1(name)));
        }
        // Text10 is listed three times so that half of the field actions hit the required area.
        // The rest go to output fields, whose text must be right again after the next command.
        for (const char* name : {"Text10", "Text10", "Text10", "Text1", "Text2", "Text11"}) {
            m_fields.push_back(window.findChild<QLineEdit*>(QString::fromLatin1(name)));
        }
        m_button = window.findChild<QWidget*>(QStringLiteral("Command1"));
    }

    // One random action; true when it ran the design command, by itself or
    // after a suggestion (F2) set the lists.
    bool act()
    {
        // The number of case labels sets the weight of an action: list keys and typing get two
        // chances in thirteen, the others one. Adding a case or another pick() changes what a
        // given seed plays.
        switch (pick(13)) {
        case 0:
        case 1:
            listKey();
            return false;
        case 2:
            // The point lies inside the single visible row, so the click selects whichever item
            // has been scrolled into view.
            QTest::mouseClick(randomList()->viewport(), Qt::LeftButton, {}, QPoint(8, 8));
            return false;
        case 3:
            wheel();
            return false;
        case 4:
            scrollArrow();
            return false;
        case 5:
        case 6:
            type();
            return false;
        case 7:
            edit();
            return false;
        case 8:
            paste();
            return false;
        case 9:
            QTest::keyClick(QApplication::focusWidget(),
                            pick(2) == 0 ? Qt::Key_Tab : Qt::Key_Backtab);
            return false;
        case 10:
            QTest::mouseClick(m_button, Qt::LeftButton);
            return true;
        case 11:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
            return true;
        default: {
            const std::array<Qt::Key, 3> keys{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape};
            // The key goes to the current focus, which earlier actions have left on a list, a
            // field or the button, so the command is tried from all over the window.
            QTest::keyClick(QApplication::focusWidget(), keys.at(pick(3)));
            return true;
        }
        }
    }

    // The outputs the calculation gives for what the window's controls hold now.
    Expected expected() const
    {
        Expected result;
        std::array<core::RebarGroup, 3> groups{};
        std::array<QString, 3> parts;
        for (int group = 0; group < ui::rebarGroupCount; ++group) {
            const QListWidget* diameterList = list({group, ui::ListKind::Diameter});
            const QListWidget* countList = list({group, ui::ListKind::Count});
            // With nothing selected the row is -1, and it is decoded like any other row.
            const float d = core::decodeDiameter(selectedRow(diameterList));
            const float n = core::decodeCount(selectedRow(countList));
            const auto g = static_cast<std::size_t>(group);
            groups.at(g) = core::rebarGroup(d, n);
            // The two conditions are crossed: the count is shown only if there is a diameter, and
            // the diameter only if there is a count. With ten bars and the dot row as diameter the
            // part is just "    .".
            parts.at(g) = (d == core::noneSelected ? QString() : selectedText(countList)) +
                          (n == core::noneSelected ? QString() : selectedText(diameterList));
        }
        const core::ProvidedArea provided = core::provideArea(groups);
        // Area and summary are set before the required area is read, so both are expected even
        // when that text is no number.
        result.area = ui::texts::areaPrefix + ui::formatArea(provided.total, m_window.locale()) +
                      ui::texts::areaUnit + ui::texts::areaCaption;
        result.summary = QStringLiteral(" ") + parts[0] + QString(13, u' ') + parts[1] +
                         QString(11, u' ') + parts[2] + QStringLiteral(" ");

        const QString required = m_window.findChild<QLineEdit*>(QStringLiteral("Text10"))->text();
        // Parsing and formatting use the window's own locale, so the decimal mark is judged as the
        // window should judge it.
        const std::optional<double> value = ui::parseArea(required, m_window.locale());
        // The empty optional gives both branches one type; without a number there is nothing to
        // assess.
        const auto outcome =
            value ? core::assessDesign(provided, *value) : std::optional<core::DesignOutcome>();
        if (!outcome) {
            result.unreadable = true;
            result.warning = ui::texts::enterNumber;
        } else if (outcome->verdict == core::Verdict::Insufficient) {
            result.warning = ui::texts::chooseLarger;
        } else if (outcome->verdict == core::Verdict::Uneconomical) {
            result.verdict = ui::texts::uneconomical;
        } else {
            result.verdict = ui::texts::approved;
        }
        return result;
    }

private:
    std::size_t pick(std::size_t count)
    {
        // Both ends are included, hence the minus one; count must be at least 1, since 0 would
        // wrap round to the largest value. The standard leaves the distribution's method open, so
        // a seed repeats its session only with the same standard library.
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(m_random);
    }

    QListWidget* randomList() { return m_lists.at(pick(m_lists.size())); }

    const QListWidget* list(ui::RebarList list) const
    {
        return m_window.findChild<QListWidget*>(ui::controlName(list));
    }
    QLineEdit* randomField() { return m_fields.at(pick(m_fields.size())); }

    // Reads the selection and not the current row, because a list can have a current row that is
    // not selected.
    static int selectedRow(const QListWidget* list)
    {
        const auto selected = list->selectedItems();
        return selected.isEmpty() ? -1 : list->row(selected.first());
    }

    static QString selectedText(const QListWidget* list)
    {
        const auto selected = list->selectedItems();
        return selected.isEmpty() ? QString() : selected.first()->text();
    }

    // Setting the focus matters beyond this key: a following Tab, F2 or Enter starts from this
    // list.
    void listKey()
    {
        const std::array<Qt::Key, 7> keys{Qt::Key_Up,   Qt::Key_Down,   Qt::Key_Home,
                                          Qt::Key_End,  Qt::Key_PageUp, Qt::Key_PageDown,
                                          Qt::Key_Space};
        QListWidget* list = randomList();
        list->setFocus();
        QTest::keyClick(list, keys.at(pick(keys.size())));
    }

    void wheel()
    {
        QWidget* viewport = randomList()->viewport();
        const QPoint at(8, 8);
        // A wheel step is 120 units of angle, up or down. Scrolling can bring another row into
        // view, while expected() goes by the selected one.
        const int notch = pick(2) == 0 ? 120 : -120;
        QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, notch), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    }

    void scrollArrow()
    {
        QScrollBar* bar = randomList()->verticalScrollBar();
        // Aims near the top or the bottom end of the bar, where its arrows are: for a bar 25
        // pixels high, y is 2 or 22.
        const int y = pick(2) == 0 ? 2 : bar->height() - 3;
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, y));
    }

    // Draws each character on its own, so most results are no numbers, while some are signed,
    // grouped or have an exponent. A length of 0 gives an empty string.
    QString randomText(std::size_t length)
    {
        QString text;
        for (std::size_t i = 0; i < length; ++i) {
            text.append(typedCharacters.at(
                static_cast<qsizetype>(pick(static_cast<std::size_t>(typedCharacters.size())))));
        }
        return text;
    }

    void type()
    {
        QLineEdit* field = randomField();
        field->setFocus();
        // One to six characters. The field is not cleared first, so the text grows over several
        // actions unless a selection is replaced.
        const QString text = randomText(1 + pick(6));
        for (const QChar c : text) {
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    void edit()
    {
        QLineEdit* field = randomField();
        field->setFocus();
        // Key sequences are used because selecting all is a standard shortcut that depends on the
        // platform. Followed by Delete, it empties the field, so an empty required area is tried
        // too.
        const std::array<QKeySequence, 5> keys{
            QKeySequence(Qt::Key_Backspace), QKeySequence(Qt::Key_Delete),
            QKeySequence(Qt::Key_Home), QKeySequence(Qt::Key_End), QKeySequence::SelectAll};
        QTest::keySequence(field, keys.at(pick(keys.size())));
    }

    void paste()
    {
        QLineEdit* field = randomField();
        field->setFocus();
        // A very long paste now and then; QLineEdit keeps the first 32767 characters.
        field->insert(randomText(pick(25) == 0 ? 40000 : 1 + pick(30)));
    }

    // The window must outlive the session: the pointers below belong to its children and are
    // looked up just once.
    ui::MainWindow& m_window;
    std::mt19937 m_random;
    std::vector<QListWidget*> m_lists;
    std::vector<QLineEdit*> m_fields;
    QWidget* m_button = nullptr;
};

} // namespace

class RandomSessionsTest : public QObject {
    Q_OBJECT

private slots:
    void showsCurrentResults_data();
    void showsCurrentResults();
};

void RandomSessionsTest::showsCurrentResults_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<QString>("locale");

    const QByteArray replay = qgetenv("MORVALEN_SEED");
    if (!replay.isEmpty()) {
        const unsigned seed = replay.toUInt();
        const std::array<const char*, 4> locales{"C", "en_US", "de_DE", "fa_IR"};
        QTest::addRow("seed %u", seed) << seed << QString::fromLatin1(locales.at(seed % 4));
        // In a replay the given seed is the sole row; the fixed seeds below are left out.
        return;
    }
    // The locales differ in their decimal mark: a point for C and en_US, a comma for de_DE and a
    // Persian mark for fa_IR. The same typing can thus be a number in one session and unreadable
    // in another.
    QTest::newRow("seed 1") << 1U << "C";
    QTest::newRow("seed 2") << 2U << "de_DE";
    QTest::newRow("seed 3") << 3U << "fa_IR";
    QTest::newRow("seed 4") << 4U << "en_US";
}

void RandomSessionsTest::showsCurrentResults()
{
    QFETCH(unsigned, seed);
    QFETCH(QString, locale);

    ui::MainWindow window;
    // The locale is set before the first action, and expected() reads it back from the window, so
    // both sides use the same one.
    window.setLocale(QLocale(locale));
    window.show();
    // act() sends keys to the focus widget, which exists only while a window of the program is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* text1 = window.findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* text2 = window.findChild<QLineEdit*>(QStringLiteral("Text2"));
    auto* text10 = window.findChild<QLineEdit*>(QStringLiteral("Text10"));
    auto* text11 = window.findChild<QLineEdit*>(QStringLiteral("Text11"));
    auto* text12 = window.findChild<QLineEdit*>(QStringLiteral("Text12"));

    Session session(window, seed);
    for (int action = 0; action < actionsPerSession; ++action) {
        // Between commands the outputs may lag behind the lists, so they are compared only after
        // an action that ran the design.
        if (!session.act()) {
            continue;
        }
        const Expected expected = session.expected();
        // Names the seed and the action in the failure message. The first mismatch ends the
        // session, so the action named is the earliest wrong one.
        const QByteArray where =
            QStringLiteral("seed %1, action %2").arg(seed).arg(action).toUtf8();
        QVERIFY2(text1->text() == expected.area, where);
        QVERIFY2(text2->text() == expected.summary, where);
        QVERIFY2(text11->text() == expected.warning, where);
        QVERIFY2(text12->text() == expected.verdict, where);
        // An unreadable number must bring the focus back to its field; after a readable one the
        // focus may be anywhere.
        if (expected.unreadable) {
            QVERIFY2(QApplication::focusWidget() == text10, where);
        }
    }
}

QTEST_MAIN(RandomSessionsTest)
#include "test_random_sessions.moc"
