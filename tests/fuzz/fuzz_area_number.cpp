// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes, read as UTF-8 and as UTF-16, as a typed required area under each
// locale: a number comes back finite, and written out it reads back the same.
#include "design/area_number.h"
#include "fuzz_locales.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

void check(const QString& text)
{
    for (const QLocale& locale : fuzzLocales()) {
        const std::optional<double> value = ui::parseArea(text, locale);
        if (!value) {
            continue;
        }
        require(std::isfinite(*value));
        require(ui::parseArea(ui::formatArea(*value, locale), locale) == value);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto length = static_cast<qsizetype>(size);
    check(QString::fromUtf8(reinterpret_cast<const char*>(data), length));

    std::vector<char16_t> units(size / 2);
    if (!units.empty()) {
        std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    }
    check(QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size())));
    return 0;
}
