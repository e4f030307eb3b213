// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in Persian: with Qt's translation loaded, the menus Qt
// builds read in Persian and right to left, while the window itself looks
// exactly as it does without it.
#include "platform/qt_translation.h"
#include "window/main_window.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTranslator>

namespace {

// Where each widget of the window is; for its named controls also their
// direction and, for fields, how their text lines up. (The lists' scroll
// bars take the application's direction for their menus.)
QStringList layoutOf(const QWidget& window)
{
    QStringList layout;
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        const QRect place(child->mapTo(&window, QPoint(0, 0)), child->size());
        QString line = child->objectName() + QStringLiteral(" %1,%2 %3x%4")
                                                 .arg(place.x())
                                                 .arg(place.y())
                                                 .arg(place.width())
                                                 .arg(place.height());
        if (!child->objectName().isEmpty()) {
            line += QStringLiteral(" direction %1").arg(child->layoutDirection());
        }
        if (const auto* field = qobject_cast<const QLineEdit*>(child)) {
            line += QStringLiteral(" alignment %1").arg(field->alignment());
        }
        layout.append(line);
    }
    return layout;
}

// Four T12 in group 1 (index 4 in both lists), designed.
void designFourT12(ui::MainWindow& window)
{
    window.setSelectedIndex({0, ui::ListKind::Diameter}, 4);
    window.setSelectedIndex({0, ui::ListKind::Count}, 4);
    window.runDesign();
}

} // namespace

class QtTranslationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void keepsWindowLook();
    void translatesMenus_data();
    void translatesMenus();

private:
    QTranslator* m_translator = nullptr;
};

void QtTranslationTest::initTestCase()
{
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

void QtTranslationTest::keepsWindowLook()
{
    // Each window after a design command, which fills the output lines.
    ui::MainWindow before;
    designFourT12(before);
    const QImage beforeImage = before.grab().toImage();
    const QStringList beforeLayout = layoutOf(before);

    m_translator = platform::useQtPersian(*QCoreApplication::instance());
    QVERIFY2(m_translator != nullptr, "Qt's Persian translation was not found");
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);

    ui::MainWindow after;
    designFourT12(after);
    const QImage afterImage = after.grab().toImage();
    QCOMPARE(layoutOf(after), beforeLayout);
    QVERIFY(afterImage == beforeImage);
}

void QtTranslationTest::translatesMenus_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("scrollBar");

    QTest::newRow("required-area field") << "Text10" << false;
    QTest::newRow("a list's scroll bar") << "List1" << true;
}

void QtTranslationTest::translatesMenus()
{
    QFETCH(QString, control);
    QFETCH(bool, scrollBar);
    QVERIFY(m_translator != nullptr);

    ui::MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* widget = window.findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    if (scrollBar) {
        widget = qobject_cast<QAbstractScrollArea*>(widget)->verticalScrollBar();
    }

    QStringList items;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QTimer menuOpen;
    menuOpen.setSingleShot(true);
    connect(&menuOpen, &QTimer::timeout, this, [&items, &direction] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        direction = menu->layoutDirection();
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                items.append(action->text());
            }
        }
        menu->close();
    });
    menuOpen.start(0);
    const QPoint at(3, 3);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);

    QVERIFY(items.size() > 2);
    static const QRegularExpression latinLetter(QStringLiteral("[A-Za-z]"));
    for (const QString& item : items) {
        // A tab parts the item from its shortcut, whose key names its key cap.
        QVERIFY2(!item.section(u'\t', 0, 0).contains(latinLetter), qPrintable(item));
    }
    QCOMPARE(direction, Qt::RightToLeft);
}

QTEST_MAIN(QtTranslationTest)
#include "test_qt_translation.moc"
