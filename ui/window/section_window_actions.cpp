// SPDX-License-Identifier: GPL-3.0-or-later
// The sections window's commands as actions: their names, keys and menus.
#include "window/section_window.h"

#include "report/report_texts.h"
#include "sections/section_document.h"
#include "sections/section_texts.h"
#include "window/section_view.h"
#include "window/window_texts.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

namespace ui {

namespace {

// The platform's keys for a command, or, where it names none, the key the
// common desktops use.
QList<QKeySequence> keysOr(QKeySequence::StandardKey standard, const QKeySequence& fallback)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    if (keys.isEmpty()) {
        keys.append(fallback);
    }
    return keys;
}

} // namespace

// The commands' keys are taken by eventFilter while no cell is being edited,
// so that an open editor keeps Enter, Delete and the clipboard keys; the
// actions only show them beside their menu items.
QAction* SectionWindow::addCommand(const QString& name, const KeyBinding& keys,
                                   void (SectionWindow::*run)())
{
    auto* action = new QAction(name, this);
    action->setShortcuts(keys.sequences());
    // Qt's Persian name of the Return key reads "back": the menu says Enter,
    // as the key's cap does.
    if (keys.sequences().value(0) == QKeySequence(Qt::Key_Return)) {
        action->setText(name + QStringLiteral("\tEnter"));
    }
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setShortcutVisibleInContextMenu(true);
    connect(action, &QAction::triggered, this, run);
    m_commands.append(action);
    m_keys.add(keys, [action] { action->trigger(); });
    return action;
}

// The file commands' keys work anywhere in the window, an open editor included.
QAction* SectionWindow::addFileCommand(const QString& name, const QList<QKeySequence>& keys,
                                       const std::function<void()>& run)
{
    auto* action = new QAction(name, this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    connect(action, &QAction::triggered, this, run);
    addAction(action);
    m_fileCommands.append(action);
    return action;
}

void SectionWindow::buildActions()
{
    addCommand(texts::pasteSections, {QKeySequence::Paste, {}}, &SectionWindow::pasteFromClipboard);
    addCommand(texts::copySections, {QKeySequence::Copy, {}}, &SectionWindow::copyToClipboard);
    addCommand(texts::cutSections, {QKeySequence::Cut, {}}, &SectionWindow::cutToClipboard);
    addCommand(texts::clearCells, {QKeySequence::Delete, {}}, &SectionWindow::clearSelectedCells);
    addCommand(texts::insertSection,
               {QKeySequence::UnknownKey,
                {QKeySequence(Qt::Key_Insert), QKeySequence(Qt::CTRL | Qt::Key_Plus)}},
               &SectionWindow::insertRow);
    addCommand(texts::removeSections,
               {QKeySequence::UnknownKey, {QKeySequence(Qt::CTRL | Qt::Key_Minus)}},
               &SectionWindow::removeSelectedRows);
    auto* selectAll = new QAction(texts::selectAll, this);
    connect(selectAll, &QAction::triggered, this, [this] { shownView().selectAll(); });
    m_commands.append(selectAll);
    m_keys.add({QKeySequence::SelectAll, {}}, [selectAll] { selectAll->trigger(); });
    addCommand(texts::nextSuggestion, {QKeySequence::UnknownKey, {QKeySequence(Qt::Key_F2)}},
               &SectionWindow::suggestNext);
    addCommand(
        texts::showInWindow,
        {QKeySequence::UnknownKey, {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}},
        &SectionWindow::chooseCurrent);

    m_attention->setCheckable(true);
    m_attention->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    m_attention->setShortcutContext(Qt::WindowShortcut);
    m_attention->setShortcutVisibleInContextMenu(true);
    addAction(m_attention);
    connect(m_attention, &QAction::toggled, this, &SectionWindow::showAttentionOnly);
    m_settings = new QAction(texts::settingsName, this);
    connect(m_settings, &QAction::triggered, this, &SectionWindow::suggestionRulesRequested);

    addFileCommand(texts::newFile, QKeySequence::keyBindings(QKeySequence::New),
                   [this] { newTable(); });
    addFileCommand(texts::openFile, QKeySequence::keyBindings(QKeySequence::Open),
                   [this] { open(); });
    addFileCommand(texts::saveFile, QKeySequence::keyBindings(QKeySequence::Save),
                   [this] { save(); });
    // Some platforms name no key for Save As; spreadsheets use this one.
    addFileCommand(texts::saveFileAs,
                   keysOr(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
                   [this] { saveAs(); });
    addFileCommand(texts::importCommand, {QKeySequence(Qt::CTRL | Qt::Key_I)},
                   [this] { importExport(); });
    addFileCommand(texts::exportPdf, {QKeySequence(Qt::CTRL | Qt::Key_E)},
                   [this] { exportAs(ExportFormat::Pdf); });
    addFileCommand(texts::exportExcel, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)},
                   [this] { exportAs(ExportFormat::Xlsx); });
}

void SectionWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(texts::fileMenu);
    file->addActions(m_fileCommands);
    file->addSeparator();
    // Qt binds Quit to Ctrl+Q on GNOME and KDE only; other desktops and
    // Windows know the key from their programs all the same.
    auto* quit = new QAction(texts::quitProgram, this);
    quit->setShortcuts(keysOr(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    quit->setShortcutContext(Qt::WindowShortcut);
    connect(quit, &QAction::triggered, this, &SectionWindow::quitRequested);
    addAction(quit);
    file->addAction(quit);

    QUndoStack& steps = m_document->history();
    QAction* undo = steps.createUndoAction(this, texts::undoPrefix);
    undo->setShortcuts(QKeySequence::Undo);
    QAction* redo = steps.createRedoAction(this, texts::redoPrefix);
    redo->setShortcuts(QKeySequence::Redo);
    m_historyCommands = {undo, redo};
    addActions(m_historyCommands);
    QMenu* edit = menuBar()->addMenu(texts::editMenu);
    edit->addActions(m_historyCommands);
    edit->addSeparator();
    edit->addActions(m_commands);
    edit->addSeparator();
    edit->addAction(m_attention);
    edit->addMenu(m_storyMenu);
    edit->addAction(m_beamsCommand);
    connect(m_storyMenu, &QMenu::aboutToShow, this, &SectionWindow::fillStoryMenu);
    edit->addAction(m_settings);
}

void SectionWindow::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.addActions(m_commands);
    menu.addAction(m_attention);
    menu.addMenu(m_storyMenu);
    menu.addAction(m_beamsCommand);
    menu.addAction(m_settings);
    menu.addSeparator();
    menu.addActions(m_historyCommands);
    menu.addSeparator();
    menu.addActions(m_fileCommands);
    menu.exec(event->globalPos());
}

} // namespace ui
