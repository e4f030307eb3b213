// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/section_check.h"

#include "beams/beam_texts.h"
#include "core/face_design.h"
#include "sections/check_texts.h"
#include "sections/section_table.h"
#include "sections/section_words.h"

#include <QStringList>

#include <vector>

namespace ui {

namespace {

// Turns a row's design results into one text and a flag for a check not met. checkOf gathers
// failures in `found` and remarks in `notes`, puts the "met" text in front when nothing failed,
// and adds the remarks last. A row without an outcome returns early, with a text only when it is
// overstressed.
QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

} // namespace

SectionCheck checkOf(const Section& section)
{
    const core::FaceDesign& design = section.design;
    if (!design.outcome) {
        // The analysis program found the section too small for its moment.
        return overstressed(section) ? SectionCheck{texts::checkOverstressed, true}
                                     : SectionCheck{};
    }
    QStringList found;
    bool fails = false;
    const auto fail = [&found, &fails](const QString& text) {
        found.append(text);
        fails = true;
    };
    if (!design.fits) {
        fail(texts::checkDoesNotFit);
    }
    std::vector<QString> notes;
    const bool tooLittle = design.outcome->verdict == core::Verdict::Insufficient;
    // One note at most comes from this chain, and the face's limit goes before the verdict: the
    // plain "below required" is said only when none of these limits explains it.
    if (design.limit == core::FaceLimit::LeastBuildable) {
        notes.push_back(texts::checkLeastBuildable);
    } else if (design.limit == core::FaceLimit::TooSmall) {
        notes.push_back(texts::checkTooSmall);
    } else if (design.limit == core::FaceLimit::MinimumGoverns) {
        notes.push_back(texts::checkMinimumGoverns);
    } else if (design.limit == core::FaceLimit::ContinuousBarsGovern) {
        notes.push_back(texts::continuousBarsGovern);
    } else if (tooLittle) {
        notes.push_back(texts::checkBelowRequired);
    }
    // A height that cannot be read is a failure, a missing one only a remark; in both cases the
    // code and spacing checks are passed over.
    if (!section.faceHeight.readable) {
        fail(texts::checkUnreadableHeight);
    } else if (!section.faceHeight.millimetres) {
        notes.push_back(texts::checkNoHeight);
    } else if (design.checks) {
        if (const std::optional<core::CodeCheck>& check = design.checks->code) {
            if (!check->minimumMet) {
                fail(texts::checkBelowMinimum.arg(fixed(check->minimumArea, 2)));
            }
            if (!check->ductile) {
                fail(texts::checkNotDuctile.arg(fixed(check->strain, 4),
                                                fixed(check->strainLimit, 4)));
            }
            if (check->skinNeeded) {
                // Half the height has no fixed decimals: 900 gives "450" and 905 gives "452.5".
                notes.push_back(texts::checkSkinNeeded.arg(
                    QString::number(*section.faceHeight.millimetres / 2.0),
                    fixed(design.checks->largestSpacing, 0)));
            }
        }
        if (!design.checks->spacingMet) {
            fail(texts::checkSpacing.arg(fixed(design.checks->spacing.value_or(0.0), 0),
                                         fixed(design.checks->largestSpacing, 0)));
        }
    }
    // Without bars there is nothing for the code to check; too little
    // steel is never what the code asks.
    if (!fails && design.checks && !tooLittle) {
        // tooLittle is tested apart from `fails` because too little steel adds only a note and
        // leaves the flag false.
        found.prepend(texts::checkMet);
    }
    for (const QString& note : notes) {
        found.append(note);
    }
    return {found.join(texts::checkSeparator), fails};
}

} // namespace ui
