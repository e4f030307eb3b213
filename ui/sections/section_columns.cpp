// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/section_columns.h"

#include "sections/check_texts.h"
#include "sections/section_texts.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Describes the table's columns in one array: each entry holds a header, flags and functions that
// give a section's text, its number and its order against another section. The small functions
// before it are what the entries share, to drop numbers that are not finite, read millimetre cells
// and reduce a comparison to -1, 0 or 1. columnsFor and lastTableColumn walk the same array by
// index, so that a column's number is its entry's place, and moving an entry renumbers the
// columns.
std::optional<double> noValue(const Section& /*section*/)
{
    return std::nullopt;
}

// A number that is not finite is no cell's number: the cell is its text,
// and no copy or export writes "inf".
std::optional<double> finite(std::optional<double> number)
{
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<double> millimetresIn(const MillimetreCell& cell)
{
    // A cell without millimetres stays without a number; byNumber decides where it sorts.
    return cell.millimetres ? std::optional<double>(*cell.millimetres) : std::nullopt;
}

// -1, 0 or 1 as a is before, with or after b.
template <typename T> int compared(const T& a, const T& b)
{
    // Only operator< is asked of T: 3 and 5 give -1, 5 and 3 give 1, and when neither is less the
    // result is 0.
    return a < b ? -1 : (b < a ? 1 : 0);
}

// The verdicts from the most pressing: too little steel, then too much.
int urgency(core::Verdict verdict)
{
    // A lower rank sorts first. Approved shares the last rank, 2, with any value the switch does
    // not name.
    switch (verdict) {
    case core::Verdict::Insufficient:
        return 0;
    case core::Verdict::Uneconomical:
        return 1;
    case core::Verdict::Approved:
        break;
    }
    return 2;
}

// Numbers as numbers; a cell without one first.
int byNumber(std::optional<double> a, std::optional<double> b)
{
    // -1 stands for a missing number, so that an empty cell comes before a real 0. This holds only
    // for quantities that are not negative, as lengths are.
    return compared(a.value_or(-1.0), b.value_or(-1.0));
}

QStringList positionSamples()
{
    QStringList samples;
    // Two faces by three locations give six samples, each made by positionText, so that they read
    // just as the column's cells do.
    for (const auto face : {BeamPlace::Face::Top, BeamPlace::Face::Bottom}) {
        for (const char* location : {"End-I", "Middle", "End-J"}) {
            BeamPlace place;
            place.face = face;
            place.location = QString::fromLatin1(location);
            samples.append(positionText(place));
        }
    }
    return samples;
}

} // namespace

const std::array<SectionColumn, SectionTable::ColumnCount>& sectionColumns()
{
    static const QStringList millimetreSamples{QStringLiteral("1000")};
    // Built at the first call and kept from then on, so that the reference handed out stays valid
    // between calls. The functions capture nothing and work only on the sections and the collator
    // they are given.
    static const std::array<SectionColumn, SectionTable::ColumnCount> columns{{
        {texts::storyHeader, false, false, 0.0, 0.055, true, true, true,
         [](const Section& section) { return section.place.story; }, noValue,
         [](const Section& a, const Section& b, const QCollator& collator) {
             // The caller's collator decides how numbers in names sort: with numeric mode, as
             // FilteredOrder sets it, "Story 9" comes before "Story 10"; without it the digits go
             // one by one.
             return collator.compare(a.place.story, b.place.story);
         },
         texts::noStory, QStringList{QStringLiteral("Story 10")}},
        {texts::beamLabelHeader,
         true,
         false,
         0.10,
         0.06,
         false,
         false,
         true,
         [](const Section& section) { return section.name; },
         noValue,
         [](const Section& a, const Section& b, const QCollator& collator) {
             return collator.compare(a.name, b.name);
         },
         texts::emptyName,
         {}},
        {texts::positionHeader, false, false, 0.0, 0.08, true, true, true,
         [](const Section& section) { return positionText(section.place); }, noValue,
         [](const Section& a, const Section& b, const QCollator& /*collator*/) {
             // Compares the places' own order and not the words shown, so that the wording of a
             // position does not change the sort.
             return compared(positionOrder(a.place), positionOrder(b.place));
         },
         texts::noPosition, positionSamples()},
        {texts::requiredAreaHeader,
         true,
         true,
         0.08,
         0.065,
         false,
         false,
         true,
         [](const Section& section) { return section.area; },
         [](const Section& section) { return finite(section.required); },
         [](const Section& a, const Section& b, const QCollator& /*collator*/) {
             // Unlike byNumber, a missing area counts as 0 here and ties with a real 0. The value
             // is compared as it is, without the test for finite numbers that the cell's number
             // passes.
             return compared(a.required.value_or(0.0), b.required.value_or(0.0));
         },
         texts::emptyArea,
         {}},
        {texts::widthHeader, true, true, 0.07, 0.05, false, false, true,
         [](const Section& section) { return section.width; },
         [](const Section& section) { return millimetresIn(section.faceWidth); },
         [](const Section& a, const Section& b, const QCollator& /*collator*/) {
             // Compared as numbers: 300 comes before 1000, where the order of their digits as text
             // would put 1000 first.
             return byNumber(millimetresIn(a.faceWidth), millimetresIn(b.faceWidth));
         },
         texts::settingsWidth, millimetreSamples},
        {texts::heightHeader, true, true, 0.07, 0.045, false, false, true,
         [](const Section& section) { return section.height; },
         [](const Section& section) { return millimetresIn(section.faceHeight); },
         [](const Section& a, const Section& b, const QCollator& /*collator*/) {
             return byNumber(millimetresIn(a.faceHeight), millimetresIn(b.faceHeight));
         },
         texts::checkNoHeight, millimetreSamples},
        {texts::arrangementHeader, false, true, 0.13, 0.10, true, false, true,
         [](const Section& section) { return section.summary; }, noValue,
         [](const Section& a, const Section& b, const QCollator& collator) {
             // An arrangement has no single number to sort by, hence noValue above and a
             // comparison of the summaries as text.
             return collator.compare(a.summary, b.summary);
         },
         texts::noArrangement, QStringList{QStringLiteral("2 T 25 + 2 T 22")}},
        {texts::layersHeader,
         false,
         true,
         0.07,
         0.06,
         true,
         false,
         true,
         [](const Section& section) { return section.layers; },
         noValue,
         [](const Section& a, const Section& b, const QCollator& collator) {
             return collator.compare(a.layers, b.layers);
         },
         texts::noArrangement,
         {}},
        {texts::providedAreaHeader,
         false,
         true,
         0.08,
         0.065,
         false,
         false,
         true,
         [](const Section& section) { return section.provided; },
         [](const Section& section) {
             // The outcome is optional and may be read only after this test; without one the cell
             // has no number.
             return section.design.outcome ? finite(section.design.outcome->provided.total)
                                           : std::nullopt;
         },
         [](const Section& a, const Section& b, const QCollator& /*collator*/) {
             // With an outcome missing on either side the result is 0, which then means "nothing
             // to compare" and not equal areas. A sort has to place such lines by another rule
             // first, such as FilteredOrder's keyedFirst.
             return a.design.outcome && b.design.outcome
                        ? compared(a.design.outcome->provided.total,
                                   b.design.outcome->provided.total)
                        : 0;
         },
         texts::noArrangement,
         {}},
        {texts::verdictHeader, false, false, 0.18, 0.12, true, false, true,
         [](const Section& section) { return section.verdict; }, noValue,
         [](const Section& a, const Section& b, const QCollator& /*collator*/) {
             // Sorted by urgency, not by the verdict's words: Insufficient against Approved
             // compares 0 with 2 and gives -1, so that too little steel goes first. A missing
             // outcome gives 0, as for the provided area.
             return a.design.outcome && b.design.outcome
                        ? compared(urgency(a.design.outcome->verdict),
                                   urgency(b.design.outcome->verdict))
                        : 0;
         },
         texts::unknown,
         QStringList{texts::shortApproved, texts::shortUneconomical, texts::shortInsufficient,
                     texts::shortOverstressed, texts::shortUnknown}},
        // The checks not met first, then by what they say.
        {texts::checkHeader,
         false,
         false,
         0.16,
         0.13,
         true,
         false,
         true,
         [](const Section& section) { return section.check; },
         noValue,
         [](const Section& a, const Section& b, const QCollator& collator) {
             // The flags are negated because false sorts before true: a failing row gives false
             // and a met one true, so that the failing row gets -1. The texts decide only between
             // two rows that both fail or both pass.
             const int failing = compared(!a.checkFails, !b.checkFails);
             return failing != 0 ? failing : collator.compare(a.check, b.check);
         },
         texts::unknown,
         {}},
        {texts::sectionHeader,
         false,
         true,
         0.0,
         0.09,
         true,
         true,
         false,
         [](const Section& section) { return section.place.section; },
         noValue,
         [](const Section& a, const Section& b, const QCollator& collator) {
             return collator.compare(a.place.section, b.place.section);
         },
         texts::noSection,
         {}},
        {texts::lengthHeader,
         false,
         true,
         0.0,
         0.04,
         false,
         true,
         false,
         [](const Section& section) {
             // The text is made here with two decimals, 5.4 as "5.40", and is empty when the
             // length is missing or not finite, just when the number below is missing too.
             const std::optional<double> length = finite(section.place.length);
             return length ? QString::number(*length, 'f', 2) : QString();
         },
         [](const Section& section) { return finite(section.place.length); },
         [](const Section& a, const Section& b, const QCollator& /*collator*/) {
             // A missing length counts as -1 and goes before the others in an ascending sort.
             return byNumber(a.place.length, b.place.length);
         },
         texts::unknown,
         {}},
    }};
    return columns;
}

bool anyImported(const std::vector<Section>& sections)
{
    // One imported section is enough, and an empty list gives false.
    return std::any_of(sections.begin(), sections.end(),
                       [](const Section& section) { return section.place.imported(); });
}

std::vector<int> columnsFor(bool imported)
{
    std::vector<int> shown;
    for (int column = 0; column < SectionTable::ColumnCount; ++column) {
        // Imported tables get every column. For others the flagged ones are passed over while the
        // rest keep their numbers in ascending order, so that the list may have gaps and a place
        // in it is not a column's number.
        if (imported || !sectionColumns().at(column).imported) {
            shown.push_back(column);
        }
    }
    return shown;
}

int lastTableColumn()
{
    // The loop runs to the end, so that the highest column with inTable set remains; 0 is also the
    // answer if none were set.
    int last = 0;
    for (int column = 0; column < SectionTable::ColumnCount; ++column) {
        if (sectionColumns().at(column).inTable) {
            last = column;
        }
    }
    return last;
}

} // namespace ui
