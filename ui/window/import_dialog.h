// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/suggester.h"
#include "import/beam_design_export.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QHBoxLayout;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace ui {

class ImportMaterialsBox;

// Shows what an analysis program's export holds before anything changes:
// the table found with its design code, the units read, the stories with
// their beam counts, each with a check box (all on; two buttons check all or
// none, a double click imports that story alone), how many areas and
// section names cannot be read, and the materials (ImportMaterialsBox), the
// table's rules where the export does not say. Import is offered while a
// story is chosen.
class ImportDialog : public QDialog {
    Q_OBJECT

public:
    ImportDialog(const BeamDesignExport& read, const QString& fileName,
                 const core::SuggestionRules& rules, QWidget* parent = nullptr);

    // The stories chosen, in the export's order.
    [[nodiscard]] QStringList stories() const;
    // The materials chosen for what the export does not say.
    [[nodiscard]] ImportMaterials materials() const;

private:
    // The buttons that check every story or none.
    QHBoxLayout* storyChoices();
    void checkStories(const std::function<bool(const QListWidgetItem*)>& chosen);

    QListWidget* m_stories;
    QPushButton* m_import = nullptr;
    ImportMaterialsBox* m_materials = nullptr;
};

} // namespace ui
