// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/suggester.h"
#include "design/design_form.h"
#include "design/outcome_announcement.h"
#include "platform/announcer.h"
#include "window/key_binding.h"

#include <QWidget>

#include <array>
#include <optional>

class QAction;
class QLineEdit;
class QListWidget;
class QMenu;

namespace ui {

class ColourButton;
class SectionWindow;
struct Section;

// The calculator's main window, Norrik, the first of the program's two
// windows: it opens the sections table (SectionWindow) and shows its rows.
// It owns the controls and forwards the design command (button, Enter,
// Escape) to runDesignCommand, which reads the lists and fields through the
// DesignForm operations below and writes the results back; then it has
// screen readers announce the outcome. The window itself decides nothing.
class MainWindow : public QWidget, public DesignForm {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

    [[nodiscard]] int selectedIndex(RebarList list) const override;
    [[nodiscard]] QString selectedText(RebarList list) const override;
    [[nodiscard]] QString text(Field field) const override;
    void setText(Field field, const QString& text) override;
    void setSelectedIndex(RebarList list, int index) override;
    [[nodiscard]] QString displayString(RebarList list) const override;
    void setDisplayString(RebarList list, const QString& text) override;

    // Runs the design command; after an unreadable required area the focus
    // goes back to that field with its text selected, ready for a correction.
    // Screen readers then hear the outcome (outcomeAnnouncement).
    void runDesign();
    // Sets the lists to the next suggested arrangement for the required area
    // (the first after the area was edited) and runs the design command;
    // in the settings' face, or through the suggestions of the table's row
    // shown here (its width, height, materials and imported area), as F2
    // in the table goes.
    void suggestArrangement();
    // Opens the sections table, made on first use; it keeps its rows while
    // the program runs.
    void showSections();
    // Opens the sections table and its import of an analysis program's
    // export (Ctrl+I, as in the table).
    void importExport();
    // Opens a sections file in the sections table and shows it, or adds the
    // rows of an analysis program's export; a failure is reported there and
    // leaves the table as it was.
    bool openSections(const QString& path);
    // Offers the unsaved rows of sections tables left behind by a program
    // that ended without saving them (a crash, a power loss), one by one.
    void offerRecovery();
    // Asks for the suggestion rules (SuggestionSettingsDialog) over the given
    // window; accepted, they are kept and both windows suggest by them.
    void editSuggestionRules(QWidget* over);
    // Shows a row of the sections table here: its area in the field, its
    // arrangement in the lists, the design command run; F2 then goes on
    // from the row's suggestion.
    void showSection(const ui::Section& section);
    // Shows the row again after it changed in the table, without taking
    // the focus or speaking.
    void followSection(const ui::Section& section);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Closing the window ends the program: unsaved rows of the sections
    // table are saved, discarded or the close is cancelled, as the user says.
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct GroupControls {
        QListWidget* diameters = nullptr;
        QListWidget* counts = nullptr;
        QString diameterShown;
        QString countShown;
    };

    void buildControls();
    void displaySection(const Section& section);
    // Rules set in the dialog, or brought back by the table's history: kept,
    // and F2 suggests by them.
    void useSuggestionRules(const core::SuggestionRules& rules);
    // Rules that came with the table's rows (a file's, a new table's): F2
    // suggests by them, and the settings stay the rules of new tables.
    void followSuggestionRules(const core::SuggestionRules& rules);
    void buildLists();
    void orderTabStops();
    void offerSuggestion();
    // The window's commands, as every right-click menu on it ends.
    void addCommands(QMenu& menu) const;
    void showMenu(QMenu& menu, QPoint globalPosition);
    SectionWindow& sections();
    // The rules F2 suggests by, read from the settings on first use.
    const core::Suggester& suggester();
    void showOutcome(Command command, const std::optional<core::DesignOutcome>& outcome);
    // The result lines carry the linked row's check as their tip and description.
    void showCheck();
    [[nodiscard]] QListWidget* list(RebarList list) const;
    [[nodiscard]] QLineEdit* field(Field field) const;

    std::array<GroupControls, rebarGroupCount> m_groups;
    QLineEdit* m_requiredArea = nullptr;
    QLineEdit* m_totalArea = nullptr;
    QLineEdit* m_summary = nullptr;
    QLineEdit* m_warning = nullptr;
    QLineEdit* m_verdict = nullptr;
    ColourButton* m_designButton = nullptr;
    QAction* m_suggestAction = nullptr;
    QAction* m_sectionsAction = nullptr;
    QAction* m_importAction = nullptr;
    QAction* m_settingsAction = nullptr;
    SectionWindow* m_sections = nullptr;
    // The table waits to be placed until this window is on the screen,
    // where the window manager put it, in its frame.
    bool m_sectionsUnplaced = false;
    bool m_placingSections = false;
    bool m_sectionsShown = false;
    std::size_t m_suggestionRank = 0;
    std::optional<core::Suggester> m_suggester;
    KeyCommands m_keys;
    platform::Announcer m_announcer{this};
};

} // namespace ui
