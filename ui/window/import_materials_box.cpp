// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/import_materials_box.h"

#include "window/control_names.h"
#include "window/framing_box.h"
#include "window/materials_texts.h"
#include "window/strength_bounds.h"
#include "window/window_texts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QSpinBox>
#include <QStringList>

namespace ui {

namespace {

// The values read, Latin and left to right inside Persian text: "420، 500".
QString valuesText(const QStringList& values)
{
    // Digits are not strong letters, so the mark states left to right outright; without it, a
    // right-to-left line would show 500 to the left of 420.
    return u'\u2066' + values.join(QStringLiteral("، ")) + u'\u2069';
}

// The number of missing locations is told only when other locations gave a value: with some read
// and 3 missing, the text names the value and the 3; with none read, it names the value alone.
QString fromSettings(const QString& what, int missing, bool anyRead)
{
    return anyRead ? texts::importPartlyFromSettings.arg(what).arg(missing)
                   : texts::importFromSettings.arg(what);
}

// A read value's label and, beside it, the field for the rest, when any.
// A layout, not a widget: the field stays its row label's sibling, where a
// screen reader looks for what labels it.
QHBoxLayout* valueRow(QLabel* read, QWidget* field)
{
    auto* layout = new QHBoxLayout;
    if (read != nullptr) {
        layout->addWidget(read);
    }
    if (field != nullptr) {
        layout->addWidget(field);
    }
    layout->addStretch();
    return layout;
}

} // namespace

// Adds a value row and a source line for steel, concrete and framing in turn. A field is made only
// where the export leaves locations without that value, so any of the three field pointers may
// stay null, which held() allows for.
ImportMaterialsBox::ImportMaterialsBox(const BeamDesignExport& read,
                                       const core::SuggestionRules& rules, QWidget* parent)
    : QWidget(parent), m_form(new QFormLayout(this))
{
    m_form->setContentsMargins(0, 0, 0, 0);
    const core::Materials& materials = rules.face.materials;
    // The braces fill Strength by position: the two object names, the row's label, the name used
    // in the source line, then the lowest and highest value.
    m_steel = addStrength({importSteelName, importSteelSourceName, texts::settingsSteel,
                           QStringLiteral("fy"), softestSteel, hardestSteel},
                          read.steels(), texts::importSteelFromTable, materials.steel);
    m_concrete = addStrength({importConcreteName, importConcreteSourceName, texts::settingsConcrete,
                              QStringLiteral("f'c"), weakestConcrete, strongestConcrete},
                             read.concretes(),
                             read.concreteTable ? texts::importConcreteFromTable
                                                : texts::importConcreteFromNames,
                             materials.concrete);

    const ReadValues<core::Framing> framings = read.framings();
    QStringList named;
    for (const core::Framing framing : framings.values) {
        named.append(texts::framingText(framing));
    }
    QLabel* shown = nullptr;
    if (!named.isEmpty()) {
        shown = new QLabel(named.join(QStringLiteral("، ")), this);
        shown->setObjectName(QString::fromLatin1(importFramingName));
    }
    if (framings.missing > 0) {
        m_framing = new FramingBox(rules.framing, this);
        m_framing->setObjectName(QString::fromLatin1(importFramingName));
    }
    addValueRow(texts::framingLabel, shown, m_framing);
    // Taken once all the fields exist, and from the fields rather than from the rules: a spin box
    // clamps its value, so with bounds of 10 and 90 a rule of 95 shows as 90, and comparing with
    // 95 would make an untouched field look changed.
    m_shown = held();
    addSource(importFramingSourceName,
              framings.missing > 0
                  ? fromSettings(texts::importFraming, framings.missing, !named.isEmpty())
                  : texts::importFramingFromTable,
              m_framing);
}

// Values read make a label and missing locations make a field, independently. Values 420 and 500
// with 2 locations missing give both and the partly-read line; the same values with none missing
// give the label and the export's own source line, and null is returned; no values with 5 missing
// give the field alone.
QSpinBox* ImportMaterialsBox::addStrength(const Strength& strength, const ReadValues<int>& read,
                                          const QString& fromExport, int rule)
{
    QStringList values;
    for (const int value : read.values) {
        values.append(QString::number(value));
    }
    QLabel* shown = nullptr;
    if (!values.isEmpty()) {
        shown = new QLabel(valuesText(values), this);
        shown->setObjectName(QString::fromLatin1(strength.name));
    }
    QSpinBox* field = nullptr;
    if (read.missing > 0) {
        field = new QSpinBox(this);
        // The label above bears the same object name when both are present, so a lookup by name
        // must also ask for the widget's type.
        field->setObjectName(QString::fromLatin1(strength.name));
        // The range comes before the value: a new spin box ends at 99, so a value of 420 set first
        // would be cut to 99.
        field->setRange(strength.low, strength.high);
        field->setValue(rule);
        // Latin digits, left to right, as in the settings.
        field->setLayoutDirection(Qt::LeftToRight);
        field->setLocale(QLocale::c());
        field->setAccessibleName(strength.label);
    }
    addValueRow(strength.label, shown, field);
    addSource(strength.sourceName,
              read.missing > 0 ? fromSettings(strength.named, read.missing, !values.isEmpty())
                               : fromExport,
              field);
    return field;
}

// The form is given a layout as the row's field, for which it sets no buddy by itself, so the
// caption is made and tied to the field here. With a null field the caption simply has no buddy.
void ImportMaterialsBox::addValueRow(const QString& label, QLabel* read, QWidget* field)
{
    auto* caption = new QLabel(label, this);
    // A screen reader names the field by its label: a combo box's own name
    // is its current item.
    caption->setBuddy(field);
    m_form->addRow(caption, valueRow(read, field));
}

void ImportMaterialsBox::addSource(const char* name, const QString& text, QWidget* field)
{
    auto* line = new QLabel(text, this);
    line->setObjectName(QString::fromLatin1(name));
    line->setWordWrap(true);
    // Added without a label, the line spans both columns, directly below the value row added just
    // before it.
    m_form->addRow(line);
    // A screen reader on the field hears where its value comes from.
    if (field != nullptr) {
        field->setAccessibleDescription(text);
    }
}

// A member without a field keeps its default, in m_shown and in later calls alike, so chosen()
// does not take it for a change.
ImportMaterials ImportMaterialsBox::held() const
{
    ImportMaterials held;
    if (m_steel != nullptr) {
        held.steel = m_steel->value();
    }
    if (m_concrete != nullptr) {
        held.concrete = m_concrete->value();
    }
    if (m_framing != nullptr) {
        held.framing = m_framing->framing();
    }
    return held;
}

// Compares values, not edits: a steel field that opened at 420 and now holds 500 gives 500, but
// once set back to 420 it gives nothing again. The braces fill ImportMaterials by position, so
// their order must follow its members.
ImportMaterials ImportMaterialsBox::chosen() const
{
    const ImportMaterials now = held();
    return {now.concrete != m_shown.concrete ? now.concrete : std::nullopt,
            now.steel != m_shown.steel ? now.steel : std::nullopt,
            now.framing != m_shown.framing ? now.framing : std::nullopt};
}

} // namespace ui
