// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/suggester.h"
#include "import/beam_design_export.h"

#include <QWidget>

class QFormLayout;
class QLabel;
class QSpinBox;

namespace ui {

class FramingBox;

// The import preview's materials: fy, f'c and the framing as the export
// gives them, each with a line saying where it was read; where the export
// does not say, for all its locations or some, a field holding the table's
// rules' value to change, with a line saying so.
class ImportMaterialsBox : public QWidget {
    Q_OBJECT

public:
    ImportMaterialsBox(const BeamDesignExport& read, const core::SuggestionRules& rules,
                       QWidget* parent = nullptr);

    // What the fields hold where they were changed: the locations the
    // export says nothing of take them; a field left as it was leaves them
    // to the table's rules.
    [[nodiscard]] ImportMaterials chosen() const;

private:
    // What the fields hold now.
    [[nodiscard]] ImportMaterials held() const;
    // A strength's field: its names, its label, what the source line calls
    // it, and the values it may take.
    struct Strength {
        const char* name;
        const char* sourceName;
        QString label;
        QString named;
        int low;
        int high;
    };
    QSpinBox* addStrength(const Strength& strength, const ReadValues<int>& read,
                          const QString& fromExport, int rule);
    // A row: its label, the values read and the field for the rest, either
    // of which may be missing.
    void addValueRow(const QString& label, QLabel* read, QWidget* field);
    // The line saying where a value comes from; it describes the value's
    // field, when there is one.
    void addSource(const char* name, const QString& text, QWidget* field);

    QFormLayout* m_form;
    QSpinBox* m_steel = nullptr;
    QSpinBox* m_concrete = nullptr;
    FramingBox* m_framing = nullptr;
    // What the fields held at first.
    ImportMaterials m_shown;
};

} // namespace ui
