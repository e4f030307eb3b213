/*
 * Builds a fixed-size window from absolute positions in twips and offers its lists and fields to
 * the design command as plain indices and strings. The constructor creates the controls first,
 * because the tab order, the starting value and the button's connection all use their pointers. A
 * click, Enter or Escape ends in runDesign, which passes the window itself to runDesignCommand.
 * Text goes through lineEdit, which decides whether a field is a visible line or a string kept in
 * m_displayStrings. The controls are children of the window, which deletes them.
 */
#include "ui/main_window.h"

#include "core/rebar_selection.h"
#include "ui/colour_button.h"
#include "ui/design_command.h"
#include "ui/look.h"
#include "ui/window_texts.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QScreen>

namespace ui {

namespace {

using look::fromTwips;

// Templated on the array's length, so that the diameter and count lists may hold different numbers
// of items.
template <std::size_t N>
QListWidget* rebarList(QWidget* parent, const QString& name,
                       const std::array<std::string_view, N>& items)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    for (const std::string_view item : items) {
        // The size is passed because a string_view need not end in a zero byte.
        list->addItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
    }
    // selectedIndex and selectedText look only at the first selected item, which relies on there
    // being at most one.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every row is one line of the same font; measuring one is enough.
    list->setUniformItemSizes(true);
    // With rows as high as the view, as showOneRow makes them, each scroll step lands on a whole
    // item.
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setToolTip(QStringLiteral(" "));
    return list;
}

// Makes every row exactly as high as the list's inside, so that the list
// shows one whole item and nothing of the next.
void showOneRow(QListWidget* list)
{
    // The frame takes its width at top and bottom: a list 25 high with a frame of 1 gets rows of
    // 23. Call it once the list has its items, frame and final height; later items would keep
    // their own height.
    const QSize row(0, list->height() - 2 * list->frameWidth());
    for (int i = 0; i < list->count(); ++i) {
        list->item(i)->setSizeHint(row);
    }
}

// The parent owns the field. The object name identifies it in code, the accessible name is what a
// screen reader is given.
QLineEdit* textField(QWidget* parent, const QString& name, const QString& accessibleName)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setAccessibleName(accessibleName);
    return field;
}

// The warning and verdict lines: yellow on the window's black, without a frame.
QLineEdit* messageLine(QWidget* parent, const QString& name, const QString& accessibleName,
                       QRect geometry)
{
    QLineEdit* line = textField(parent, name, accessibleName);
    line->setFrame(false);
    look::style(line, geometry, Qt::black, QColor(0xFF, 0xFF, 0x00), look::font(9.75));
    return line;
}

QLabel* captionLabel(QWidget* parent, const QString& name, const QString& caption)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

// The label belongs to its parent, so a caller may drop the returned pointer, as buildControls
// does.
QLabel* redStrip(QWidget* parent, const QString& name, const QString& caption, QRect geometry,
                 double pointSize)
{
    QLabel* label = captionLabel(parent, name, caption);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    look::style(label, geometry, QColor(0xFF, 0x00, 0x00), look::inactiveBorder,
                look::font(pointSize));
    return label;
}

constexpr QColor paleGreen{0xC0, 0xFF, 0xC0};
constexpr QColor paleCyan{0xC0, 0xFF, 0xFF};

// Text3 gives 0, and the rest follow the order of the FieldId values, which must match
// m_displayStrings. A value before Text3 wraps round to a huge index, which at() then rejects by
// throwing.
constexpr std::size_t displayIndex(FieldId field)
{
    return static_cast<std::size_t>(field) - static_cast<std::size_t>(FieldId::Text3);
}

} // namespace

// CustomizeWindowHint drops the default title-bar hints, so just those listed are asked for:
// title, system menu and close, without minimise or maximise.
MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Norrik"));
    setWindowTitle(QStringLiteral("Morvalen"));
    setFixedSize(fromTwips(0, 0, 7500, 5850).size());
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::black);
    setPalette(background);
    setAutoFillBackground(true);

    // Must precede orderTabStops, setText and connect below, which use the pointers it fills in.
    buildControls();
    // Nothing is drawn in the window's own font; set after the controls have
    // theirs, it is never loaded.
    setFont(look::font(18, true));
    orderTabStops();
    m_text10->setText(QStringLiteral("1"));

    connect(m_command1, &QAbstractButton::clicked, this, &MainWindow::runDesign);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // On an available area of 1920 by 1080, a window 500 by 390 goes to (959, 539) - (249,
        // 194) = (710, 345). The title bar is not counted. Without a screen the position is left
        // to the system.
        move(screen->availableGeometry().center() - rect().center());
    }
}

// The order of creation is also the stacking order, and some neighbours overlap: Text2 ends at
// 3240 + 495 = 3735 twips, and Text1, created later, covers it from 3720 on.
void MainWindow::buildControls()
{
    redStrip(this, QStringLiteral("Label1(1)"), texts::requiredAreaCaption,
             fromTwips(720, 600, 2295, 540), 8.25);

    m_text10 = textField(this, QStringLiteral("Text10"), texts::requiredAreaName);
    m_text10->setAlignment(Qt::AlignCenter);
    look::style(m_text10, fromTwips(3000, 600, 855, 540), QColor(0xC0, 0xC0, 0xC0),
                look::windowText, look::font(12));

    m_command1 = new ColourButton(this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setText(texts::designCaption);
    m_command1->setAccessibleName(texts::designName);
    look::style(m_command1, fromTwips(5280, 720, 1335, 735), QColor(0x00, 0xFF, 0x00),
                look::buttonText, look::font(9));

    redStrip(this, QStringLiteral("Label1(0)"), texts::chooseRebarCaption,
             fromTwips(720, 1320, 3135, 420), 9);

    // One list's place: group pairs a count list with the diameter list on the same row, as List3
    // and List1 form group 1, and diameters picks which items it is filled with.
    struct ListPlace {
        const char* name = nullptr;
        bool diameters = false;
        int group = 0;
        QRect geometry;
        QColor background;
    };
    // In List1..List6 order.
    const std::array<ListPlace, 6> places{{
        {"List1", true, 1, fromTwips(1920, 1800, 1935, 375), paleGreen},
        {"List2", true, 2, fromTwips(1920, 2280, 1935, 375), paleGreen},
        {"List3", false, 1, fromTwips(720, 1800, 1215, 375), paleGreen},
        {"List4", false, 2, fromTwips(720, 2280, 1215, 375), paleCyan},
        {"List5", false, 3, fromTwips(720, 2760, 1215, 375), paleCyan},
        {"List6", true, 3, fromTwips(1920, 2760, 1935, 375), paleCyan},
    }};
    const QFont listFont = look::latinFont(12, true);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const ListPlace& place = places.at(i);
        const QString name = QString::fromLatin1(place.name);
        QListWidget* list = place.diameters ? rebarList(this, name, core::diameterItems)
                                            : rebarList(this, name, core::countItems);
        look::style(list, place.geometry, place.background, Qt::black, listFont);
        // Comes after the styling, since it measures the list's height and frame.
        showOneRow(list);
        const QString& accessibleName =
            place.diameters ? texts::diameterListName : texts::countListName;
        list->setAccessibleName(accessibleName.arg(place.group));
        // The slot must equal the list's ListId value, because selectedIndex and selectedText cast
        // the id straight to an index; reordering places would swap lists unnoticed.
        m_lists.at(i) = list;
    }

    QLabel* plus = captionLabel(this, QStringLiteral("Label18(0)"), QStringLiteral("   +   "));
    look::style(plus, fromTwips(4080, 2040, 1095, 735), Qt::transparent, look::inactiveBorder,
                look::latinFont(21.75, true));

    m_text2 = textField(this, QStringLiteral("Text2"), texts::summaryName);
    look::style(m_text2, fromTwips(720, 3240, 6015, 495), QColor(0x80, 0xFF, 0xFF),
                QColor(0x00, 0x00, 0x40), look::font(12));

    m_text1 = textField(this, QStringLiteral("Text1"), texts::totalAreaName);
    look::style(m_text1, fromTwips(720, 3720, 6015, 420), QColor(0x00, 0xFF, 0xFF),
                look::windowText, look::font(12));

    m_text11 = messageLine(this, QStringLiteral("Text11"), texts::warningName,
                           fromTwips(840, 4440, 5895, 420));
    m_text12 = messageLine(this, QStringLiteral("Text12"), texts::verdictName,
                           fromTwips(840, 4800, 5895, 420));

    // Runs from -240 to 7575 twips in a window 7500 wide, so the frame's left and right sides fall
    // outside and only its long edges show.
    redStrip(this, QStringLiteral("Label1(2)"), texts::creditLine, fromTwips(-240, 5280, 7815, 300),
             9);
}

void MainWindow::orderTabStops()
{
    const std::array<QWidget*, 12> order{
        m_lists[0], m_lists[1], m_lists[2], m_lists[3], m_command1, m_text2,
        m_text1,    m_lists[4], m_lists[5], m_text10,   m_text11,   m_text12,
    };
    // Each call puts the second widget right after the first, so the pairs must run from front to
    // back; twelve widgets make eleven calls.
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
    }
    m_lists[0]->setFocus();
}

// Null means the field has no widget, and text and setText then turn to m_displayStrings. A new
// visible field needs a case here, or its text would not reach the screen.
QLineEdit* MainWindow::lineEdit(FieldId field) const
{
    switch (field) {
    case FieldId::Text1:
        return m_text1;
    case FieldId::Text2:
        return m_text2;
    case FieldId::Text10:
        return m_text10;
    case FieldId::Text11:
        return m_text11;
    case FieldId::Text12:
        return m_text12;
    default:
        return nullptr;
    }
}

// The row counted from 0, or -1 when nothing is selected.
int MainWindow::selectedIndex(ListId list) const
{
    const QListWidget* widget = m_lists.at(static_cast<std::size_t>(list));
    const QList<QListWidgetItem*> selected = widget->selectedItems();
    return selected.isEmpty() ? -1 : widget->row(selected.first());
}

QString MainWindow::selectedText(ListId list) const
{
    const QList<QListWidgetItem*> selected =
        m_lists.at(static_cast<std::size_t>(list))->selectedItems();
    // An empty string stands for no selection; selectedIndex gives -1 in the same case.
    return selected.isEmpty() ? QString() : selected.first()->text();
}

QString MainWindow::text(FieldId field) const
{
    if (const QLineEdit* line = lineEdit(field)) {
        return line->text();
    }
    return m_displayStrings.at(displayIndex(field));
}

void MainWindow::setText(FieldId field, const QString& text)
{
    // Chooses the destination by the same test as text(), so a value written is read back from the
    // same place.
    if (QLineEdit* line = lineEdit(field)) {
        line->setText(text);
    } else {
        m_displayStrings.at(displayIndex(field)) = text;
    }
}

void MainWindow::runDesign()
{
    // The focus moves only on a false result; otherwise it stays where the user left it.
    if (!runDesignCommand(*this, locale())) {
        m_text10->setFocus();
        m_text10->selectAll();
    }
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // The lists, fields and button pass Enter and Escape on to the window, as
    // a dialog's default and cancel button would take them.
    switch (event->key()) {
    // Return is the main key and Enter the one on the keypad; Qt reports them separately.
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        runDesign();
        break;
    default:
        // The base class ignores keys it does not use, so they can travel on; the keys handled
        // above stop here.
        QWidget::keyPressEvent(event);
    }
}

void MainWindow::paintEvent(QPaintEvent* /*event*/)
{
    // Outlines beneath the controls: the picture frame around the input area,
    // two rectangles and a line, one pixel wide in the window-text colour.
    QPainter painter(this);
    painter.setPen(QPen(look::windowText, 1));
    painter.setBrush(Qt::NoBrush);
    for (const QRect& outline : {fromTwips(600, 480, 6255, 3855), fromTwips(3120, 2880, 1215, 495),
                                 fromTwips(480, 4680, 4335, 495)}) {
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so 100 by 50
        // is passed as 99 by 49 to stay within its bounds.
        painter.drawRect(outline.adjusted(0, 0, -1, -1));
    }
    // Empty rectangles serve only to convert points from twips. The line starts at the second
    // outline's top-left corner and rises to the right.
    painter.drawLine(fromTwips(3120, 2880, 0, 0).topLeft(), fromTwips(6720, 2280, 0, 0).topLeft());
}

} // namespace ui
