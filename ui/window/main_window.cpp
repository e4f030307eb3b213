// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/main_window.h"

#include "core/rebar_selection.h"
#include "design/design_command.h"
#include "design/suggest_command.h"
#include "sections/file_kind.h"
#include "sections/section_file.h"
#include "sections/section_recovery.h"
#include "sections/section_table.h"
#include "sections/suggestion_settings.h"
#include "window/colour_button.h"
#include "window/control_names.h"
#include "window/dropped_file.h"
#include "window/key_binding.h"
#include "window/look.h"
#include "window/section_window.h"
#include "window/suggestion_settings_dialog.h"
#include "window/when_framed.h"
#include "window/window_texts.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QSessionManager>

#include <memory>

namespace ui {

namespace {

using look::fromTwips;

template <std::size_t N>
QListWidget* rebarList(QWidget* parent, const QString& name,
                       const std::array<std::string_view, N>& items)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    for (const std::string_view item : items) {
        list->addItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
    }
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every row is one line of the same font; measuring one is enough.
    list->setUniformItemSizes(true);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A menu takes the direction of the widget it opens on: the scroll bar's
    // own menu reads in the application's direction, like every menu here.
    list->verticalScrollBar()->setLayoutDirection(QGuiApplication::layoutDirection());
    list->setToolTip(QStringLiteral(" "));
    return list;
}

// Makes every row exactly as high as the list's inside, so that the list
// shows one whole item and nothing of the next.
void showOneRow(QListWidget* list)
{
    const QSize row(0, list->height() - 2 * list->frameWidth());
    for (int i = 0; i < list->count(); ++i) {
        list->item(i)->setSizeHint(row);
    }
}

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

QLabel* redStrip(QWidget* parent, const QString& name, const QString& caption, QRect geometry,
                 double pointSize)
{
    QLabel* label = captionLabel(parent, name, caption);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    look::style(label, geometry, QColor(0xFF, 0x00, 0x00), look::inactiveBorder,
                look::font(pointSize));
    return label;
}

constexpr Qt::Key suggestKey = Qt::Key_F2;
constexpr Qt::Key sectionsKey = Qt::Key_F3;
// The sections table's own key for the import, taken here too.
constexpr QKeyCombination importKey(Qt::CTRL | Qt::Key_I);
constexpr QLatin1StringView title("Morvalen");

// A menu item that shows its key, which keyPressEvent takes: the action's
// shortcut is tied to no widget.
QAction* keyedAction(QWidget* window, const QString& name, QKeyCombination key)
{
    auto* action = new QAction(name, window);
    action->setShortcut(QKeySequence(key));
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setShortcutVisibleInContextMenu(true);
    return action;
}

// As the key caps name them, "Ctrl+I": Qt's Persian translation would spell
// the modifier in Persian, which then runs into the Persian text beside it.
QString keyName(QKeyCombination key)
{
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

constexpr QColor paleGreen{0xC0, 0xFF, 0xC0};
constexpr QColor paleCyan{0xC0, 0xFF, 0xFF};

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QString::fromLatin1(windowName));
    setWindowTitle(QString(title));
    setFixedSize(fromTwips(0, 0, 7500, 5850).size());
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::black);
    setPalette(background);
    setAutoFillBackground(true);
    // Qt's Persian translation turns the application right to left, for its
    // menus; the window is laid out left to right, as designed, whatever
    // the application's direction.
    setLayoutDirection(Qt::LeftToRight);

    buildControls();
    // Nothing is drawn in the window's own font; set after the controls have
    // theirs, it is never loaded.
    setFont(look::font(18, true));
    orderTabStops();
    m_requiredArea->setText(QStringLiteral("1"));

    connect(m_designButton, &QAbstractButton::clicked, this, &MainWindow::runDesign);
    offerSuggestion();
    setAcceptDrops(true);
#ifndef QT_NO_SESSIONMANAGER
    // The desktop session ending asks about unsaved rows as closing does;
    // where it cannot ask, it keeps them in the recovery copy.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        if (m_sections == nullptr) {
            return;
        }
        if (manager.allowsInteraction()) {
            if (!m_sections->maySave()) {
                manager.cancel();
            }
            manager.release();
        } else {
            m_sections->leaveRecoveryCopy();
        }
    });
#endif

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void MainWindow::buildControls()
{
    redStrip(this, QString::fromLatin1(requiredAreaLabelName), texts::requiredAreaCaption,
             fromTwips(720, 600, 2295, 540), 8.25);

    m_requiredArea = textField(this, controlName(Field::RequiredArea), texts::requiredAreaName);
    m_requiredArea->setAlignment(Qt::AlignCenter);
    look::style(m_requiredArea, fromTwips(3000, 600, 855, 540), QColor(0xC0, 0xC0, 0xC0),
                look::windowText, look::font(12));

    m_designButton = new ColourButton(this);
    m_designButton->setObjectName(QString::fromLatin1(designButtonName));
    m_designButton->setText(texts::designCaption);
    m_designButton->setAccessibleName(texts::designName);
    look::style(m_designButton, fromTwips(5280, 720, 1335, 735), QColor(0x00, 0xFF, 0x00),
                look::buttonText, look::font(9));

    redStrip(this, QString::fromLatin1(chooseRebarLabelName), texts::chooseRebarCaption,
             fromTwips(720, 1320, 3135, 420), 9);

    buildLists();

    QLabel* plus =
        captionLabel(this, QString::fromLatin1(plusLabelName), QStringLiteral("   +   "));
    look::style(plus, fromTwips(4080, 2040, 1095, 735), Qt::transparent, look::inactiveBorder,
                look::latinFont(21.75, true));

    m_summary = textField(this, controlName(Field::Summary), texts::summaryName);
    look::style(m_summary, fromTwips(720, 3240, 6015, 495), QColor(0x80, 0xFF, 0xFF),
                QColor(0x00, 0x00, 0x40), look::font(12));

    m_totalArea = textField(this, controlName(Field::TotalArea), texts::totalAreaName);
    look::style(m_totalArea, fromTwips(720, 3720, 6015, 420), QColor(0x00, 0xFF, 0xFF),
                look::windowText, look::font(12));

    m_warning = messageLine(this, controlName(Field::Warning), texts::warningName,
                            fromTwips(840, 4440, 5895, 420));
    m_verdict = messageLine(this, controlName(Field::Verdict), texts::verdictName,
                            fromTwips(840, 4800, 5895, 420));

    redStrip(this, QString::fromLatin1(creditLabelName),
             texts::keysLine.arg(keyName(suggestKey), keyName(sectionsKey), keyName(importKey)),
             fromTwips(-240, 5280, 7815, 300), 9);
}

void MainWindow::buildLists()
{
    struct ListPlace {
        RebarList list;
        QRect geometry;
        QColor background;
    };
    const std::array<ListPlace, 6> places{{
        {{0, ListKind::Diameter}, fromTwips(1920, 1800, 1935, 375), paleGreen},
        {{1, ListKind::Diameter}, fromTwips(1920, 2280, 1935, 375), paleGreen},
        {{0, ListKind::Count}, fromTwips(720, 1800, 1215, 375), paleGreen},
        {{1, ListKind::Count}, fromTwips(720, 2280, 1215, 375), paleCyan},
        {{2, ListKind::Count}, fromTwips(720, 2760, 1215, 375), paleCyan},
        {{2, ListKind::Diameter}, fromTwips(1920, 2760, 1935, 375), paleCyan},
    }};
    const QFont listFont = look::latinFont(12, true);
    for (const ListPlace& place : places) {
        const bool diameters = place.list.kind == ListKind::Diameter;
        const QString name = controlName(place.list);
        QListWidget* list = diameters ? rebarList(this, name, core::diameterItems)
                                      : rebarList(this, name, core::countItems);
        look::style(list, place.geometry, place.background, Qt::black, listFont);
        showOneRow(list);
        const QString& accessibleName = diameters ? texts::diameterListName : texts::countListName;
        list->setAccessibleName(accessibleName.arg(place.list.group + 1));
        GroupControls& group = m_groups.at(static_cast<std::size_t>(place.list.group));
        (diameters ? group.diameters : group.counts) = list;
    }
}

// The suggestion runs on its key from any control (keyPressEvent), from a
// menu on the window, the button and the lists, and from the required-area
// field's own edit menu.
void MainWindow::offerSuggestion()
{
    m_suggestAction = keyedAction(this, texts::suggestName, suggestKey);
    connect(m_suggestAction, &QAction::triggered, this, &MainWindow::suggestArrangement);
    m_sectionsAction = keyedAction(this, texts::sectionsName, sectionsKey);
    connect(m_sectionsAction, &QAction::triggered, this, &MainWindow::showSections);
    m_importAction = keyedAction(this, texts::importCommand, importKey);
    connect(m_importAction, &QAction::triggered, this, &MainWindow::importExport);
    m_settingsAction = new QAction(texts::settingsName, this);
    connect(m_settingsAction, &QAction::triggered, this, [this] { editSuggestionRules(this); });

    // The lists, fields and button pass Enter and Escape on to the window, as
    // a dialog's default and cancel button would take them.
    m_keys.add(
        {QKeySequence::UnknownKey,
         {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Escape)}},
        [this] { runDesign(); });
    m_keys.add({QKeySequence::UnknownKey, {QKeySequence(suggestKey)}},
               [this] { suggestArrangement(); });
    m_keys.add({QKeySequence::UnknownKey, {QKeySequence(sectionsKey)}}, [this] { showSections(); });
    m_keys.add({QKeySequence::UnknownKey, {QKeySequence(importKey)}}, [this] { importExport(); });

    m_designButton->setToolTip(texts::suggestTip.arg(keyName(suggestKey)) + u'\n' +
                               texts::sectionsTip.arg(keyName(sectionsKey)));
    connect(m_requiredArea, &QLineEdit::textEdited, this, [this] { m_suggestionRank = 0; });
    m_requiredArea->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_requiredArea, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
        const std::unique_ptr<QMenu> menu(m_requiredArea->createStandardContextMenu());
        menu->addSeparator();
        addCommands(*menu);
        showMenu(*menu, m_requiredArea->mapToGlobal(at));
    });
}

void MainWindow::addCommands(QMenu& menu) const
{
    menu.addAction(m_sectionsAction);
    menu.addAction(m_importAction);
    menu.addAction(m_suggestAction);
    menu.addAction(m_settingsAction);
}

void MainWindow::showMenu(QMenu& menu, QPoint globalPosition)
{
    // The window's own font is large and never meant to be drawn. A menu
    // takes the direction of the widget it opens on; it reads in the
    // application's, which Qt's Persian translation makes right to left.
    menu.setFont(look::font(9));
    menu.setLayoutDirection(QGuiApplication::layoutDirection());
    menu.exec(globalPosition);
}

void MainWindow::orderTabStops()
{
    const std::array<QWidget*, 12> order{
        m_groups[0].diameters,
        m_groups[1].diameters,
        m_groups[0].counts,
        m_groups[1].counts,
        m_designButton,
        m_summary,
        m_totalArea,
        m_groups[2].counts,
        m_groups[2].diameters,
        m_requiredArea,
        m_warning,
        m_verdict,
    };
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
    }
    order.front()->setFocus();
}

QListWidget* MainWindow::list(RebarList list) const
{
    const GroupControls& group = m_groups.at(static_cast<std::size_t>(list.group));
    return list.kind == ListKind::Diameter ? group.diameters : group.counts;
}

QLineEdit* MainWindow::field(Field field) const
{
    switch (field) {
    case Field::RequiredArea:
        return m_requiredArea;
    case Field::TotalArea:
        return m_totalArea;
    case Field::Summary:
        return m_summary;
    case Field::Warning:
        return m_warning;
    case Field::Verdict:
        return m_verdict;
    }
    Q_UNREACHABLE();
}

int MainWindow::selectedIndex(RebarList list) const
{
    const QListWidget* widget = this->list(list);
    const QList<QListWidgetItem*> selected = widget->selectedItems();
    return selected.isEmpty() ? -1 : widget->row(selected.first());
}

QString MainWindow::selectedText(RebarList list) const
{
    const QList<QListWidgetItem*> selected = this->list(list)->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

QString MainWindow::text(Field field) const
{
    return this->field(field)->text();
}

void MainWindow::setText(Field field, const QString& text)
{
    this->field(field)->setText(text);
}

QString MainWindow::displayString(RebarList list) const
{
    const GroupControls& group = m_groups.at(static_cast<std::size_t>(list.group));
    return list.kind == ListKind::Diameter ? group.diameterShown : group.countShown;
}

void MainWindow::setDisplayString(RebarList list, const QString& text)
{
    GroupControls& group = m_groups.at(static_cast<std::size_t>(list.group));
    (list.kind == ListKind::Diameter ? group.diameterShown : group.countShown) = text;
}

void MainWindow::setSelectedIndex(RebarList list, int index)
{
    this->list(list)->setCurrentRow(index);
}

void MainWindow::runDesign()
{
    showOutcome(Command::Design, runDesignCommand(*this, locale()));
}

void MainWindow::suggestArrangement()
{
    // A row of the table shown here goes through its own suggestions, as
    // F2 in the table does.
    const core::FaceInput face =
        m_sections != nullptr ? m_sections->linkedFace() : core::FaceInput{};
    showOutcome(Command::Suggestion,
                runSuggestCommand(*this, locale(), face, m_suggestionRank++, suggester()));
}

const core::Suggester& MainWindow::suggester()
{
    if (!m_suggester) {
        m_suggester.emplace(loadSuggestionRules());
    }
    return *m_suggester;
}

void MainWindow::editSuggestionRules(QWidget* over)
{
    SuggestionSettingsDialog dialog(suggester().rules(), over);
    if (dialog.exec() != QDialog::Accepted || dialog.rules() == suggester().rules()) {
        return;
    }
    // With a table, the rules go through its history, which tells them back.
    if (m_sections != nullptr) {
        m_sections->setSuggestionRules(dialog.rules());
    } else {
        useSuggestionRules(dialog.rules());
    }
}

void MainWindow::useSuggestionRules(const core::SuggestionRules& rules)
{
    saveSuggestionRules(rules);
    followSuggestionRules(rules);
}

void MainWindow::followSuggestionRules(const core::SuggestionRules& rules)
{
    m_suggester.emplace(rules);
    m_suggestionRank = 0;
}

SectionWindow& MainWindow::sections()
{
    if (m_sections == nullptr) {
        m_sections = new SectionWindow(locale(), suggester().rules(), this);
        connect(m_sections, &SectionWindow::suggestionRulesRequested, this,
                [this] { editSuggestionRules(m_sections); });
        connect(m_sections, &SectionWindow::suggestionRulesChanged, this,
                &MainWindow::useSuggestionRules);
        connect(m_sections, &SectionWindow::suggestionRulesTaken, this,
                &MainWindow::followSuggestionRules);
        connect(m_sections, &SectionWindow::sectionChosen, this, &MainWindow::showSection);
        connect(m_sections, &SectionWindow::linkedSectionChanged, this, &MainWindow::followSection);
        connect(m_sections, &SectionWindow::quitRequested, this, &QWidget::close);
        connect(m_sections, &SectionWindow::fileDropped, this, &MainWindow::openSections);
        // The title names the row shown here while designs go back to it.
        connect(m_sections, &SectionWindow::linkChanged, this, [this](const QString& row) {
            setWindowTitle(row.isEmpty() ? QString(title) : texts::linkedTitle.arg(row));
            showCheck();
        });
        m_sectionsUnplaced = !m_sections->restoreLayout();
    }
    return *m_sections;
}

// Before this window is mapped, its place and frame are not yet the window
// manager's: a table placed beside them would land on this window once the
// window manager placed it. The table is placed once this window is on the
// screen, and set right once it is on the screen itself.
void MainWindow::showSections()
{
    sections();
    if (m_placingSections) {
        return;
    }
    if (m_sectionsUnplaced) {
        m_placingSections = true;
        whenFramed(*this, [this] {
            m_sectionsUnplaced = false;
            m_sections->placeBeside(*this);
            m_placingSections = false;
            showSections();
        });
        return;
    }
    const bool first = !m_sections->isVisible() && !m_sectionsShown;
    m_sections->show();
    m_sections->raise();
    m_sections->activateWindow();
    if (first) {
        m_sectionsShown = true;
        whenFramed(*m_sections, [this] { m_sections->settlePlace(*this); });
    }
}

// The import opens the table first, where its rows go.
void MainWindow::importExport()
{
    showSections();
    m_sections->importExport();
}

// An analysis program's export adds its rows to the table; a sections
// table replaces them.
bool MainWindow::openSections(const QString& path)
{
    showSections();
    if (fileKindOf(path) == FileKind::BeamDesignExport) {
        return m_sections->importFile(path);
    }
    return m_sections->maySave() && m_sections->openFile(path);
}

// A copy that cannot be read (a newer program's, damaged) is kept for a
// program that can, and why is said; one whose question is cancelled by the
// save question that follows is kept for the next start.
void MainWindow::offerRecovery()
{
    for (const LeftCopy& copy : SectionRecovery::leftBehind()) {
        const SectionFile left = loadSectionFile(copy.path, locale());
        if (!left.error.isEmpty()) {
            QMessageBox::warning(
                this, windowTitle(),
                texts::recoveryUnreadable.arg(QDir::toNativeSeparators(copy.path), left.error));
            continue;
        }
        const auto answer = QMessageBox::question(
            this, windowTitle(), texts::recoveryQuestion.arg(left.sections.size()),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer != QMessageBox::Yes) {
            SectionRecovery::remove(copy.path);
        } else if (sections().maySave()) {
            showSections();
            m_sections->recover(left);
            SectionRecovery::remove(copy.path);
        }
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_sections != nullptr && !m_sections->maySave()) {
        event->ignore();
        return;
    }
    if (m_sections != nullptr) {
        m_sections->saveLayout();
    }
    event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    acceptDroppedFile(*event);
}

void MainWindow::dropEvent(QDropEvent* event)
{
    if (const QString path = droppedFile(event->mimeData()); !path.isEmpty()) {
        event->acceptProposedAction();
        openSections(path);
    }
}

void MainWindow::showSection(const Section& section)
{
    displaySection(section);
    raise();
    activateWindow();
    runDesign();
}

// Quietly: the user is working in the table, which says what changed.
void MainWindow::followSection(const Section& section)
{
    displaySection(section);
    runDesignCommand(*this, locale());
    showCheck();
}

// The row's own arrangement, the one it keeps while it has no verdict too:
// the lists never show another row's bars for it.
void MainWindow::displaySection(const Section& section)
{
    // A beam's station is judged for the area it asks, as its row is.
    m_requiredArea->setText(section.stationArea.isEmpty() ? section.area : section.stationArea);
    selectArrangement(*this, section.arrangement);
    m_suggestionRank = section.rank + 1;
}

void MainWindow::showOutcome(Command command, const std::optional<core::DesignOutcome>& outcome)
{
    if (!outcome) {
        m_requiredArea->setFocus();
        m_requiredArea->selectAll();
    }
    if (m_sections != nullptr) {
        m_sections->takeDesign(m_requiredArea->text(), selectedArrangement(*this));
    }
    showCheck();
    m_announcer.announce(outcomeAnnouncement(*this, command, outcome));
}

void MainWindow::showCheck()
{
    const QString check = m_sections != nullptr ? m_sections->linkedCheck() : QString();
    for (QLineEdit* line : {m_totalArea, m_summary, m_warning, m_verdict}) {
        line->setToolTip(check);
        line->setAccessibleDescription(check);
    }
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (!m_keys.run(*event)) {
        QWidget::keyPressEvent(event);
    }
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // The button, the labels and the lists leave their right-clicks to the window.
    QMenu menu(this);
    addCommands(menu);
    showMenu(menu, event->globalPos());
}

void MainWindow::paintEvent(QPaintEvent* /*event*/)
{
    // Outlines beneath the controls: the picture frame around the input area,
    // two rectangles and a line, one pixel wide. They are drawn as the window
    // was designed, in the window-text colour, which is black on the black
    // window: they do not show.
    QPainter painter(this);
    painter.setPen(QPen(look::windowText, 1));
    painter.setBrush(Qt::NoBrush);
    for (const QRect& outline : {fromTwips(600, 480, 6255, 3855), fromTwips(3120, 2880, 1215, 495),
                                 fromTwips(480, 4680, 4335, 495)}) {
        painter.drawRect(outline.adjusted(0, 0, -1, -1));
    }
    painter.drawLine(fromTwips(3120, 2880, 0, 0).topLeft(), fromTwips(6720, 2280, 0, 0).topLeft());
}

} // namespace ui
