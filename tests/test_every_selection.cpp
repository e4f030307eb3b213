// SPDX-License-Identifier: GPL-3.0-or-later
// Every selection the six lists allow, checked against a slow model that
// rounds and judges with integers only.
#include "core/design_check.h"
#include "core/rebar_selection.h"

#include <QTest>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using Int = std::uint64_t;

// The nearest whole number of thousandths to the exact value of x, ties to
// even, from x's binary mantissa and exponent. Every total here lies in
// [0.28, 242) or is 0, so mantissa * 1000 and 2^shift fit in 64 bits.
std::int64_t exactThousandths(double x)
{
    int exponent = 0;
    const double fraction = std::frexp(x, &exponent);
    const auto mantissa = static_cast<Int>(std::ldexp(fraction, 53));
    const int shift = 53 - exponent; // x = mantissa / 2^shift
    Q_ASSERT(x == 0.0 || (shift > 0 && shift < 62));
    const Int scaled = mantissa * 1000;
    const Int unit = Int{1} << shift;
    Int whole = scaled / unit;
    const Int twiceRest = (scaled % unit) * 2;
    if (twiceRest > unit || (twiceRest == unit && whole % 2 != 0)) {
        ++whole;
    }
    return static_cast<std::int64_t>(whole);
}

// Verdict for a total of k thousandths against r thousandths, on the decimals.
core::Verdict modelVerdict(std::int64_t k, std::int64_t r)
{
    if (k < r) {
        return core::Verdict::Insufficient;
    }
    // 100 (k - r) / (k + 1) > 7
    if (93 * k - 7 > 100 * r) {
        return core::Verdict::Uneconomical;
    }
    return core::Verdict::Approved;
}

struct Choice {
    core::RebarGroup group;
    double modelArea;
};

// The 14 x 11 distinct ways to set one group's two lists; an untouched list
// decodes like its full-stop item at index 0.
std::vector<Choice> everyGroupChoice()
{
    std::vector<Choice> choices;
    for (int d = 0; d < static_cast<int>(core::diameterItems.size()); ++d) {
        for (int n = 0; n < static_cast<int>(core::countItems.size()); ++n) {
            const float diameter = core::decodeDiameter(d);
            const float count = core::decodeCount(n);
            const double mm = diameter < 0 ? 0.0 : diameter;
            const double pieces = count < 0 ? 0.0 : count;
            choices.push_back(
                {core::rebarGroup(diameter, count), ((mm * mm) * 3.14 / 400) * pieces});
        }
    }
    return choices;
}

} // namespace

class EverySelectionTest : public QObject {
    Q_OBJECT

private slots:
    void matchesModel();
};

void EverySelectionTest::matchesModel()
{
    const std::vector<Choice> choices = everyGroupChoice();
    const std::array<std::int64_t, 8> fixedRequired{-1000, 0, 1, 1000, 4500, 10000, 50500, 241152};

    for (const Choice& a : choices) {
        for (const Choice& b : choices) {
            for (const Choice& c : choices) {
                const core::ProvidedArea provided = core::provideArea({a.group, b.group, c.group});
                const std::int64_t k = exactThousandths((a.modelArea + b.modelArea) + c.modelArea);
                std::vector<std::int64_t> required(fixedRequired.begin(), fixedRequired.end());
                required.push_back(k);
                if ((93 * k - 7) % 100 == 0) {
                    required.push_back((93 * k - 7) / 100);     // exactly 7 %
                    required.push_back((93 * k - 7) / 100 - 1); // just over
                }
                if (provided.total != static_cast<double>(k) / 1000) {
                    QFAIL(qPrintable(QStringLiteral("total %1, model %2 thousandths")
                                         .arg(provided.total, 0, 'g', 17)
                                         .arg(k)));
                }
                for (const std::int64_t r : required) {
                    const auto outcome =
                        core::assessDesign(provided, static_cast<double>(r) / 1000);
                    if (!outcome || outcome->verdict != modelVerdict(k, r)) {
                        QFAIL(qPrintable(
                            QStringLiteral("verdict for %1 against %2 thousandths").arg(k).arg(r)));
                    }
                }
            }
        }
    }
}

QTEST_APPLESS_MAIN(EverySelectionTest)
#include "test_every_selection.moc"
