// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/section_check.h"

#include "core/code_checks.h"
#include "sections/check_texts.h"
#include "sections/section_table.h"

#include <QStringList>

#include <vector>

namespace ui {

namespace {

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

} // namespace

SectionCheck checkOf(const Section& section, const core::SuggestionRules& rules, FaceLimit limit)
{
    if (!section.outcome) {
        return {};
    }
    QStringList found;
    bool fails = false;
    const auto fail = [&found, &fails](const QString& text) {
        found.append(text);
        fails = true;
    };
    core::BeamFace face = rules.face;
    face.width = section.faceWidth.millimetres.value_or(face.width);
    const std::vector<core::ranking::Kind> kinds = core::kindsOf(section.arrangement);
    const std::optional<core::LayerSplit> split = core::layerSplit(kinds, face);
    if (!kinds.empty() && !split) {
        fail(texts::checkDoesNotFit);
    }
    std::vector<QString> notes;
    if (limit == FaceLimit::LeastBuildable) {
        notes.push_back(texts::checkLeastBuildable);
    } else if (limit == FaceLimit::TooSmall) {
        notes.push_back(texts::checkTooSmall);
    }
    if (!section.faceHeight.readable) {
        fail(texts::checkUnreadableHeight);
    } else if (!section.faceHeight.millimetres) {
        notes.push_back(texts::checkNoHeight);
    } else if (split) {
        face.materials.concrete = section.concrete.value_or(face.materials.concrete);
        face.materials.steel = section.steel.value_or(face.materials.steel);
        const core::CheckedSection checked =
            core::checkedSection(face, *section.faceHeight.millimetres);
        const core::LaidBars bars = core::laidBars(kinds, *split);
        if (const std::optional<core::CodeCheck> check =
                core::checkSection(bars, checked, section.required.value_or(0.0))) {
            if (!check->minimumMet) {
                fail(texts::checkBelowMinimum.arg(fixed(check->minimumArea, 2)));
            }
            if (!check->ductile) {
                fail(texts::checkNotDuctile.arg(fixed(check->strain, 4),
                                                fixed(check->strainLimit, 4)));
            }
            if (check->skinNeeded) {
                notes.push_back(texts::checkSkinNeeded);
            }
        }
        const std::optional<double> spacing = core::firstLayerSpacing(bars, checked);
        const double largest = core::largestSpacing(checked);
        if (spacing && *spacing > largest) {
            fail(texts::checkSpacing.arg(fixed(*spacing, 0), fixed(largest, 0)));
        }
    }
    // Without bars there is nothing for the code to check.
    if (!fails && section.faceHeight.millimetres && split) {
        found.prepend(texts::checkMet);
    }
    for (const QString& note : notes) {
        found.append(note);
    }
    return {found.join(texts::checkSeparator), fails};
}

} // namespace ui
