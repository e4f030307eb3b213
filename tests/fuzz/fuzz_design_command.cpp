// SPDX-License-Identifier: GPL-3.0-or-later
// The design command on a stand-in window: six list indexes the lists can
// give, a locale, and any text as the required area. The outputs always end
// in one of the four states, and agree with the calculation.
#include "core/design_check.h"
#include "core/rebar_selection.h"
#include "design/area_number.h"
#include "design/design_command.h"
#include "design/design_texts.h"
#include "fuzz_locales.h"
#include "support/fake_form.h"

#include <cstdint>

namespace {

constexpr std::size_t header = 7; // six indexes and a locale

// An index a list of that many items can report: -1 (nothing) up to the last item.
int listIndex(std::uint8_t byte, std::size_t items)
{
    return static_cast<int>(byte % (items + 1)) - 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < header) {
        return 0;
    }
    // Group by group: a diameter index, then a count index.
    FakeForm::Indexes indexes{};
    for (std::size_t i = 0; i < indexes.size(); i += 2) {
        indexes.at(i) = listIndex(data[i], core::diameterItems.size());
        indexes.at(i + 1) = listIndex(data[i + 1], core::countItems.size());
    }
    const QLocale& locale = fuzzLocales().at(data[6] % fuzzLocales().size());
    const QString required = QString::fromUtf8(reinterpret_cast<const char*>(data + header),
                                               static_cast<qsizetype>(size - header));

    FakeForm form;
    form.select(indexes);
    form.setText(ui::Field::RequiredArea, required);
    const std::optional<core::DesignOutcome> outcome = ui::runDesignCommand(form, locale);

    const QString warning = form.text(ui::Field::Warning);
    const QString verdict = form.text(ui::Field::Verdict);
    require(form.text(ui::Field::TotalArea).startsWith(ui::texts::areaPrefix));
    require(form.text(ui::Field::RequiredArea) == required);
    if (!outcome) {
        require(warning == ui::texts::enterNumber && verdict.isEmpty());
        return 0;
    }
    require(outcome->provided.total >= 0.0 && outcome->provided.total <= 241.152);
    require(ui::parseArea(required, locale).has_value());
    switch (outcome->verdict) {
    case core::Verdict::Insufficient:
        require(warning == ui::texts::chooseLarger && verdict.isEmpty());
        break;
    case core::Verdict::Approved:
        require(warning.isEmpty() && verdict == ui::texts::approved);
        break;
    case core::Verdict::Uneconomical:
        require(warning.isEmpty() && verdict == ui::texts::uneconomical);
        break;
    }
    return 0;
}
