// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/suggester.h"
#include "import/export_tables.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace ui {

// Whether the export's table is one that gives the materials or the
// framing: "Material Properties - Rebar Data" (Material, Fy),
// "Material Properties - Concrete Data" (Material, Fc), "Frame Section
// Property Definitions - Concrete Rectangular" (Name, its concrete and its
// longitudinal bars' material) and "Concrete Frame Design Overwrites - …"
// (Story, Label, UniqueName, FramingType).
bool isMaterialTable(const QString& name);

// What an export says the analysis designed with: each section's f'c and fy
// in whole MPa, and each beam's framing.
class ExportMaterials {
public:
    // Reads the tables of isMaterialTable among them; strengths are
    // converted from their units rows (MPa, N/mm², kN/m², kgf/cm², psi, ksi
    // and the like) and rounded to whole MPa. A strength whose unit is not
    // known makes `error` say so.
    explicit ExportMaterials(const std::vector<ExportTable>& tables);

    // The section's own material where the frame sections name one the
    // material table holds; else the material table's only strength, when
    // all its materials have the same; else nothing.
    [[nodiscard]] std::optional<int> concreteOf(const QString& section) const;
    [[nodiscard]] std::optional<int> steelOf(const QString& section) const;
    // The beam's framing, by its unique name, else by its story and label.
    [[nodiscard]] std::optional<core::Framing> framingOf(const QString& story, const QString& label,
                                                         const QString& uniqueName) const;

    [[nodiscard]] bool hasConcreteTable() const { return m_concrete.table; }
    [[nodiscard]] bool hasRebarTable() const { return m_steel.table; }
    [[nodiscard]] const QString& error() const { return m_error; }

private:
    // One kind of material: its strengths by material and by section.
    struct Strengths {
        bool table = false;
        QHash<QString, int> byMaterial;
        QHash<QString, int> bySection;
        std::optional<int> only; // the strength every material has, when they agree

        [[nodiscard]] std::optional<int> of(const QString& section) const;
    };

    void readStrengths(const ExportTable& table, const QString& column, Strengths& into);
    void readSections(const ExportTable& table);
    void readFraming(const ExportTable& table);

    Strengths m_concrete;
    Strengths m_steel;
    QHash<QString, core::Framing> m_framingByUniqueName;
    QHash<QString, core::Framing> m_framingByStoryAndLabel;
    QString m_error;
};

} // namespace ui
