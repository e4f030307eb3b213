// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/section_words.h"

#include "core/rebar_selection.h"
#include "design/area_number.h"
#include "design/design_form.h"
#include "design/design_texts.h"
#include "design/memory_form.h"
#include "import/beam_design_export.h"
#include "sections/section_check.h"
#include "sections/section_table.h"
#include "sections/section_texts.h"

#include <QStringList>

namespace ui {

namespace {

// Why a row has no verdict when its area is not a number: an imported row
// says what the export held there.
QString noAreaVerdict(const Section& section)
{
    // Tested first because "o/s" is not a number either, and further down it would only earn the
    // request to enter one.
    if (overstressed(section)) {
        return texts::overstressed;
    }
    if (isAreaBeyondTable(section.area)) {
        return texts::areaBeyondTable;
    }
    // Only a blank cell counts as not exported. An imported row holding text that cannot be read
    // falls through to the request for a number, as a typed row does.
    if (section.place.imported() && section.area.trimmed().isEmpty()) {
        return texts::noAreaExported;
    }
    return texts::enterNumber.trimmed();
}

QString widthVerdict(const Section& section)
{
    if (!section.faceWidth.readable) {
        return texts::unreadableWidth;
    }
    // describe comes here only for an unreadable width or a stop other than None, so what remains
    // after TooWideToSpace is a width in which no bars fit.
    return section.design.stop == core::WidthStop::TooWideToSpace ? texts::tooWideToSpace
                                                                  : texts::nothingFits;
}

QString verdictText(core::Verdict verdict)
{
    switch (verdict) {
    case core::Verdict::Approved:
        return texts::approved.trimmed();
    case core::Verdict::Uneconomical:
        return texts::uneconomical.trimmed();
    // Leaves the switch for the shared return below. With no default case a compiler can warn when
    // a new verdict is not handled here.
    case core::Verdict::Insufficient:
        break;
    }
    return texts::chooseLarger.trimmed();
}

QString layersText(const core::FaceDesign& design)
{
    if (!design.fits) {
        return texts::doesNotFit;
    }
    // A face that fits but has no layers shows an empty cell, not a refusal.
    if (!design.layers) {
        return {};
    }
    // The pair is the first and second layer: 3 and 0 read as "3", while 4 and 2 go through the
    // two-layer text.
    if (design.layers->second == 0) {
        return QString::number(design.layers->first);
    }
    return texts::twoLayers.arg(QString::number(design.layers->first),
                                QString::number(design.layers->second));
}

} // namespace

bool overstressed(const SectionInput& row)
{
    // Blanks around the mark and its case are ignored, so " O/S " matches, but the rest must be
    // the whole cell: "o/s 2" does not.
    return row.area.trimmed().compare(QLatin1StringView("o/s"), Qt::CaseInsensitive) == 0;
}

QString groupsText(const core::Arrangement& arrangement)
{
    QStringList groups;
    for (const core::GroupChoice group : arrangement) {
        // A count shows only beside a diameter, and a diameter beside a count.
        const bool diameter = core::decodeDiameter(group.diameterIndex) != core::noneSelected;
        const bool count = core::decodeCount(group.countIndex) != core::noneSelected;
        // simplified() trims the ends and folds inner blanks to one. A group left with no text is
        // skipped below, so it adds no stray "+" to the joined line.
        const QString shown =
            ((diameter ? listItemText(ListKind::Count, group.countIndex) : QString()) +
             (count ? listItemText(ListKind::Diameter, group.diameterIndex) : QString()))
                .simplified();
        if (!shown.isEmpty()) {
            groups.append(shown);
        }
    }
    return groups.join(QStringLiteral(" + "));
}

void describe(Section& section, const QLocale& locale)
{
    const core::FaceDesign& design = section.design;
    // The texts are cleared before the early return below, or a row whose width has just become
    // unusable would keep the words of its previous design. The missing cell and the verdict need
    // no clearing, as each path sets them.
    section.summary.clear();
    section.layers.clear();
    section.provided.clear();
    section.check.clear();
    section.checkFails = false;
    // Trouble with the width outranks a missing area, and it ends the work here: the check stays
    // empty and does not fail.
    if (!section.faceWidth.readable || design.stop != core::WidthStop::None) {
        section.missing = Section::Missing::Width;
        section.verdict = widthVerdict(section);
        return;
    }
    if (!design.outcome) {
        section.missing = Section::Missing::Area;
        section.verdict = noAreaVerdict(section);
    } else {
        section.missing = Section::Missing::Nothing;
        section.summary = groupsText(design.arrangement);
        section.layers = layersText(design);
        section.provided = formatArea(design.outcome->provided.total, locale);
        section.verdict = verdictText(design.outcome->verdict);
    }
    // Runs for a row without an outcome too, and after the other fields are set, so that checkOf
    // is given the row with its new state.
    const SectionCheck found = checkOf(section);
    section.check = found.text;
    section.checkFails = found.fails;
}

} // namespace ui
