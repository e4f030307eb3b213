// The design command on a stand-in window: six list indexes the lists can
// give, a locale, and any text as the required area. The outputs always end
// in one of the four states, and agree with the calculation.
#include "core/design_check.h"
#include "core/rebar_selection.h"
#include "fake_form.h"
#include "fuzz_locales.h"
#include "ui/area_number.h"
#include "ui/design_command.h"
#include "ui/design_texts.h"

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
    const std::size_t diameters = core::diameterItems.size();
    const std::size_t counts = core::countItems.size();
    // List1, List2, List6 hold diameters; List3, List4, List5 counts.
    const std::array<int, 6> indexes{listIndex(data[0], diameters), listIndex(data[1], diameters),
                                     listIndex(data[2], counts),    listIndex(data[3], counts),
                                     listIndex(data[4], counts),    listIndex(data[5], diameters)};
    const QLocale& locale = fuzzLocales().at(data[6] % fuzzLocales().size());
    const QString required = QString::fromUtf8(reinterpret_cast<const char*>(data + header),
                                               static_cast<qsizetype>(size - header));

    FakeForm form;
    form.select(indexes);
    form.setText(ui::FieldId::Text10, required);
    const std::optional<core::DesignOutcome> outcome = ui::runDesignCommand(form, locale);

    const QString warning = form.text(ui::FieldId::Text11);
    const QString verdict = form.text(ui::FieldId::Text12);
    require(form.text(ui::FieldId::Text1).startsWith(ui::texts::areaPrefix));
    require(form.text(ui::FieldId::Text10) == required);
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
