// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/suggester.h"
#include "platform/announcer.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QSpinBox;

namespace ui {

class FramingBox;

// Asks for the suggestion rules: the beam face, the diameters on hand,
// whether only buildable arrangements are suggested, the materials the
// faces are checked with and the framing. It refuses values that
// leave no room for two bars of the largest diameter, and says why.
class SuggestionSettingsDialog : public QDialog {
    Q_OBJECT

public:
    explicit SuggestionSettingsDialog(const core::SuggestionRules& rules,
                                      QWidget* parent = nullptr);

    [[nodiscard]] core::SuggestionRules rules() const;

private:
    QSpinBox* addNumber(const char* name, const QString& label, int value, int low, int high);
    QList<QCheckBox*> addDiameters(const core::BeamFace& face);
    void showProblem();

    QFormLayout* m_form = nullptr;
    QSpinBox* m_width = nullptr;
    QSpinBox* m_cover = nullptr;
    QSpinBox* m_stirrup = nullptr;
    QSpinBox* m_aggregate = nullptr;
    QSpinBox* m_layers = nullptr;
    QList<QCheckBox*> m_diameters; // from the smallest stocked up
    QSpinBox* m_concrete = nullptr;
    QSpinBox* m_steel = nullptr;
    FramingBox* m_framing = nullptr;
    QCheckBox* m_buildableOnly = nullptr;
    QLabel* m_problem = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    // Says why the values are refused as they become so: the focus stays
    // in the field being changed.
    platform::Announcer m_announcer{this};
};

} // namespace ui
