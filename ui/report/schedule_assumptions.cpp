// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/schedule_assumptions.h"

#include "core/bar_list.h"
#include "core/beam_types.h"
#include "report/beam_lists.h"
#include "report/report_page.h"
#include "report/report_texts.h"
#include "report/schedule_texts.h"

#include <QSet>

#include <map>
#include <utility>

namespace ui {

namespace {

// Turns the detailed beams and the rules they were checked with into rows of a two-column table, a
// subject beside its lines. scheduleAssumptions writes the lines on codes and rules itself, takes
// the others from the helpers before it, and pairs each list with its subject through row(). The
// helpers read the beams and keep nothing between calls, so the order of the rows is set in
// scheduleAssumptions alone. Several lines are conditional: they are added only when the export or
// the beams give something to tell.
constexpr double millimetresPerMetre = 1000;

// Special leaves the switch and shares the last return, which also answers for a value that is
// none of the enumerators.
const QString& framingText(core::Framing framing)
{
    switch (framing) {
    case core::Framing::Intermediate:
        return texts::framingIntermediate;
    case core::Framing::Ordinary:
        return texts::framingOrdinary;
    case core::Framing::Special:
        break;
    }
    return texts::framingSpecial;
}

// Each f'c and fy the beams are detailed with, and their sections.
QStringList materialLines(const DetailedBeams& beams, const core::SuggestionRules& rules)
{
    // Stands in for a strength the export does not give, and is named in the lines on where the
    // strengths came from.
    const core::Materials& otherwise = rules.face.materials;
    std::map<std::pair<int, int>, QStringList> sections;
    for (std::size_t index = 0; index < beams.count(); ++index) {
        const ExportedBeam& beam = beams.beam(index);
        const std::optional<core::BeamDemand>& demand = beams.demand(index);
        // A beam with a demand shows what it was detailed with. Without one, f'c and fy fall back
        // separately: a beam that has its own concrete but no steel takes only fy from the rules.
        const core::Materials materials =
            demand ? demand->materials
                   : core::Materials{beam.concrete.value_or(otherwise.concrete),
                                     beam.steel.value_or(otherwise.steel)};
        // The map's key sorts the combinations by f'c, then fy: (25, 400) comes before (30, 340).
        // A section is named once in a combination, but again under another if its beams differ in
        // materials.
        QStringList& named = sections[{materials.concrete, materials.steel}];
        if (!named.contains(beam.section)) {
            named.append(beam.section);
        }
    }
    QStringList lines;
    // One combination needs no list of sections, only their number. With no beams the map is
    // empty, and the loop in the other branch adds nothing.
    if (sections.size() == 1) {
        const auto& [materials, named] = *sections.begin();
        lines.append(texts::everySectionMaterials.arg(materials.first)
                         .arg(materials.second)
                         .arg(named.size()));
    } else {
        for (const auto& [materials, named] : sections) {
            lines.append(texts::sectionMaterials.arg(materials.first).arg(materials.second));
            lines.append(texts::materialSections.arg(named.join(texts::listSeparator)));
        }
    }
    // Both table flags have three states: unset adds no line, true names the export's table, and
    // false names the other source with the rules' value.
    const ExportHeld& held = beams.held();
    if (held.concreteTable) {
        lines.append(*held.concreteTable ? texts::concreteFromTable
                                         : texts::concreteFromNames.arg(otherwise.concrete));
    }
    if (held.rebarTable) {
        lines.append(*held.rebarTable ? texts::steelFromTable
                                      : texts::steelFromSettings.arg(otherwise.steel));
    }
    return lines;
}

// Counts the beams by framing, in the enumerators' order. Beams without a demand are left out of
// the counts and cannot cause the line about the settings.
QStringList framingLines(const DetailedBeams& beams, const core::SuggestionRules& rules)
{
    std::map<core::Framing, int> counts;
    bool fromSettings = false;
    for (std::size_t index = 0; index < beams.count(); ++index) {
        if (const std::optional<core::BeamDemand>& demand = beams.demand(index)) {
            ++counts[demand->framing];
            // One counted beam whose export gave no framing is enough for the line that names the
            // rules' framing.
            fromSettings = fromSettings || !beams.beam(index).framing;
        }
    }
    QStringList lines;
    for (const auto& [framing, count] : counts) {
        lines.append(texts::framingBeams.arg(framingText(framing)).arg(count));
    }
    if (fromSettings) {
        lines.append(texts::framingFromSettings.arg(framingText(rules.framing)));
    }
    return lines;
}

QStringList cutLines()
{
    // Default settings, so the stock length stated is the type's own default and follows neither
    // the rules nor the beams. It is divided into metres: 12000 would read 12.
    const core::CutLengthSettings cuts;
    return {texts::continuousCut.arg(cuts.stockLength / millimetresPerMetre),
            texts::extraCut,
            texts::sideCut,
            texts::stirrupCut,
            texts::stirrupCountRule,
            texts::weightRule,
            texts::listRounding,
            texts::anchorageNotCounted};
}

QStringList heldLines(const DetailedBeams& beams)
{
    const ExportHeld& held = beams.held();
    int withoutShear = 0;
    for (std::size_t index = 0; index < beams.count(); ++index) {
        withoutShear += beams.beam(index).shearKnown ? 0 : 1;
    }
    // Three lines whatever the beams hold; the second either counts the beams whose shear is not
    // known or says that shear was held.
    return {texts::exportHeld.arg(held.beams).arg(held.stories.size()).arg(held.sections),
            withoutShear > 0 ? texts::shearMissing.arg(withoutShear) : texts::shearHeld,
            texts::beamsDetailed.arg(beams.scheduled().size()).arg(beams.types().types.size())};
}

QStringList unusedLines(const DetailedBeams& beams)
{
    QStringList lines{texts::designOnly};
    QStringList left;
    // A story counts as left out when the export held it but the beams' own list of stories does
    // not have it.
    for (const QString& story : beams.held().stories) {
        if (!beams.stories().contains(story)) {
            left.append(story);
        }
    }
    if (!left.isEmpty()) {
        lines.append(texts::storiesLeftOut.arg(left.join(texts::listSeparator)));
    }
    std::vector<std::size_t> undetailed;
    for (std::size_t index = 0; index < beams.count(); ++index) {
        if (!beams.detail(index)) {
            undetailed.push_back(index);
        }
    }
    if (!undetailed.empty()) {
        // The list of beams is put in after the number, so a percent sign in a label is not taken
        // for a place marker.
        lines.append(
            texts::beamsNotDetailed.arg(undetailed.size()).arg(beamsByStory(beams, undetailed)));
    }
    return lines;
}

ReportRow row(const QString& subject, const QStringList& lines)
{
    return {{{subject}, lines}};
}

} // namespace

std::vector<ReportRow> scheduleAssumptions(const DetailedBeams& beams,
                                           const core::SuggestionRules& rules, int scale)
{
    QStringList codes;
    if (!beams.held().code.isEmpty()) {
        codes.append(texts::exportCode.arg(beams.held().code));
    }
    // Follows the export's code when there is one, so this row has at least one line.
    codes.append(texts::detailingCode);
    QStringList ruleLines = reportRuleLines(rules);
    ruleLines.append(texts::faceRule);
    ruleLines.append(texts::typeRule.arg(core::typeLengthTolerance));
    ruleLines.append(texts::drawingRule.arg(scale));
    return {row(texts::codeSubject, codes),
            row(texts::materialsSubject, materialLines(beams, rules)),
            row(texts::framingSubject, framingLines(beams, rules)),
            row(texts::rulesSubject, ruleLines),
            row(texts::cutsSubject, cutLines()),
            row(texts::exportSubject, heldLines(beams)),
            row(texts::unusedSubject, unusedLines(beams))};
}

} // namespace ui
