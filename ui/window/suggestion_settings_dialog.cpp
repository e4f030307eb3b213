// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/suggestion_settings_dialog.h"

#include "core/buildable_arrangements.h"
#include "core/rebar_selection.h"
#include "sections/section_texts.h"
#include "window/control_names.h"
#include "window/framing_box.h"
#include "window/materials_texts.h"
#include "window/strength_bounds.h"
#include "window/window_texts.h"

#include <QCheckBox>
#include <QColor>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace ui {

namespace {

// Bounds of the lengths, in mm: a beam from 100 mm to 5 m wide.
constexpr int narrowest = 100;
constexpr int widest = 5000;
// The cover has no named lower bound: its box starts at 0, so a face without cover can be entered.
constexpr int mostCover = 100;
constexpr int thinnestStirrup = 6;
constexpr int thickestStirrup = 20;
constexpr int finestAggregate = 5;
constexpr int coarsestAggregate = 100;
// A count of grid columns, not a length like the bounds above it.
constexpr int diametersInARow = 5;

} // namespace

// The controls are made in the order they read, which is the order Tab
// walks them in.
SuggestionSettingsDialog::SuggestionSettingsDialog(const core::SuggestionRules& rules,
                                                   QWidget* parent)
    : QDialog(parent), m_form(new QFormLayout),
      m_width(
          addNumber(settingsWidthName, texts::widthHeader, rules.face.width, narrowest, widest)),
      m_cover(addNumber(settingsCoverName, texts::settingsCover, rules.face.cover, 0, mostCover)),
      m_stirrup(addNumber(settingsStirrupName, texts::settingsStirrup, rules.face.stirrup,
                          thinnestStirrup, thickestStirrup)),
      m_aggregate(addNumber(settingsAggregateName, texts::settingsAggregate, rules.face.aggregate,
                            finestAggregate, coarsestAggregate)),
      m_layers(addNumber(settingsLayersName, texts::settingsLayers, rules.face.layers, 1, 2)),
      m_diameters(addDiameters(rules.face)),
      m_concrete(addNumber(settingsConcreteName, texts::settingsConcrete,
                           rules.face.materials.concrete, weakestConcrete, strongestConcrete)),
      m_steel(addNumber(settingsSteelName, texts::settingsSteel, rules.face.materials.steel,
                        softestSteel, hardestSteel)),
      m_framing(new FramingBox(rules.framing, this)),
      m_buildableOnly(new QCheckBox(texts::settingsBuildable, this)), m_problem(new QLabel(this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QString::fromLatin1(settingsDialogName));
    setWindowTitle(texts::settingsTitle);

    m_framing->setObjectName(QString::fromLatin1(settingsFramingName));
    // The framing box comes from the initializer list, not from addNumber, so its row is added
    // here, below the steel strength.
    m_form->addRow(texts::framingLabel, m_framing);
    m_buildableOnly->setObjectName(QString::fromLatin1(settingsBuildableName));
    // No signal is connected to this box: the check in showProblem looks at the face alone, and
    // this choice is not part of it.
    m_buildableOnly->setChecked(rules.buildableOnly);

    m_problem->setObjectName(QString::fromLatin1(settingsProblemName));
    m_problem->setWordWrap(true);
    // palette() hands out a constant reference, so the colour is changed in a copy and takes
    // effect only when that is set back on the label.
    QPalette problemColours = m_problem->palette();
    problemColours.setColor(QPalette::WindowText, QColor(0xC0, 0x00, 0x00));
    m_problem->setPalette(problemColours);

    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    // The form was made without a parent; adding it here hands it to the dialog's layout, which
    // then owns it.
    layout->addLayout(m_form);
    layout->addWidget(m_buildableOnly);
    layout->addWidget(m_problem);
    layout->addWidget(m_buttons);
    // The boxes are connected after their first values are set, so those values have not been
    // checked yet. This call sets the message and the OK button for the rules the dialog opens
    // with.
    showProblem();
}

// Runs from the constructor's initializer list and adds to m_form, so m_form must stay declared
// before the fields built with this method: members are initialised in the order of declaration.
QSpinBox* SuggestionSettingsDialog::addNumber(const char* name, const QString& label, int value,
                                              int low, int high)
{
    auto* box = new QSpinBox(this);
    box->setObjectName(QString::fromLatin1(name));
    // The range goes before the value: a new spin box spans 0 to 99 and would cut a width of 300
    // to 99. A value outside low and high is pulled to the nearer bound, so a width of 6000 opens
    // as 5000 and rules() returns 5000.
    box->setRange(low, high);
    box->setValue(value);
    // The numbers read left to right and in Latin digits, as everywhere in
    // the program, whatever digits the user's locale writes.
    box->setLayoutDirection(Qt::LeftToRight);
    box->setLocale(QLocale::c());
    box->setAccessibleName(label);
    connect(box, &QSpinBox::valueChanged, this, &SuggestionSettingsDialog::showProblem);
    m_form->addRow(label, box);
    return box;
}

QList<QCheckBox*> SuggestionSettingsDialog::addDiameters(const core::BeamFace& face)
{
    QList<QCheckBox*> boxes;
    auto* diameters = new QWidget(this);
    diameters->setObjectName(QString::fromLatin1(settingsDiametersName));
    diameters->setAccessibleName(texts::settingsDiameters);
    // From T12 on the left, as the diameters read everywhere in the program.
    diameters->setLayoutDirection(Qt::LeftToRight);
    auto* grid = new QGridLayout(diameters);
    grid->setContentsMargins(0, 0, 0, 0);
    // Both ends are included and no index is skipped, so the box at position n stands for index
    // smallestStockedDiameter + n. rules() counts on this to turn positions back into indices.
    for (int index = core::smallestStockedDiameter; index <= core::ranking::largestDiameterIndex;
         ++index) {
        // A string_view need not end in a null, so its size is passed along with its data;
        // simplified() then drops any padding around the text.
        const std::string_view text = core::diameterItems.at(static_cast<std::size_t>(index));
        auto* box = new QCheckBox(
            QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())).simplified(),
            diameters);
        box->setChecked(core::offers(face, index));
        connect(box, &QCheckBox::toggled, this, &SuggestionSettingsDialog::showProblem);
        // Taken before the append, so it counts from 0: the seventh box has place 6 and lands in
        // row 1, column 1.
        const auto place = static_cast<int>(boxes.size());
        grid->addWidget(box, place / diametersInARow, place % diametersInARow);
        boxes.append(box);
    }
    m_form->addRow(texts::settingsDiameters, diameters);
    return boxes;
}

// Builds the rules afresh from the controls at each call and keeps no copy. It reads them without
// null checks, so every control must exist by then.
core::SuggestionRules SuggestionSettingsDialog::rules() const
{
    core::Diameters onHand;
    for (qsizetype box = 0; box < m_diameters.size(); ++box) {
        onHand.set(static_cast<std::size_t>(core::smallestStockedDiameter + box),
                   m_diameters.at(box)->isChecked());
    }
    core::SuggestionRules rules;
    // The values are matched by position, and most are plain ints: two swapped lines would still
    // compile, so keep the order of the fields in the face.
    rules.face = {m_width->value(),
                  m_cover->value(),
                  m_stirrup->value(),
                  m_aggregate->value(),
                  m_layers->value(),
                  onHand,
                  {m_concrete->value(), m_steel->value()}};
    rules.buildableOnly = m_buildableOnly->isChecked();
    rules.framing = m_framing->framing();
    return rules;
}

// Runs at each change of a number or a diameter. It finds at most one problem and lets it drive
// the message, the announcement and the OK button together.
void SuggestionSettingsDialog::showProblem()
{
    // Every control exists only once the last is built.
    if (m_buttons == nullptr) {
        return;
    }
    const core::BeamFace face = rules().face;
    QString problem;
    switch (core::faceProblem(face)) {
    case core::FaceProblem::None:
    // Layers has no message of its own: the box offers only 1 or 2.
    case core::FaceProblem::Layers:
        break;
    case core::FaceProblem::NoDiameters:
        problem = texts::settingsNoDiameters;
        break;
    case core::FaceProblem::NoRoomForLargest:
        problem = texts::settingsNoRoom.arg(core::decodeDiameter(core::largestOffered(face)));
        break;
    }
    // Building the face's arrangements takes about a millisecond.
    if (problem.isEmpty() && core::BuildableArrangements(face).tooNarrow()) {
        problem = texts::settingsTooWide;
    }
    // Compared before the label is updated, so a problem is spoken once: with no diameter ticked,
    // changing the width from 300 to 301 leaves the same text and stays silent. A problem that
    // goes away is not announced.
    if (!problem.isEmpty() && problem != m_problem->text()) {
        m_announcer.announce(problem);
    }
    m_problem->setText(problem);
    m_problem->setVisible(!problem.isEmpty());
    // Only OK is held back; Cancel still closes the dialog while the values are refused.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(problem.isEmpty());
}

} // namespace ui
