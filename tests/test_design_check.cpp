// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/design_check.h"
#include "support/exact.h"

#include <QTest>

#include <cmath>

using core::Verdict;

// Lets Qt Test store a Verdict in a data column and fetch it again in judgesAdequacy. It has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(core::Verdict)

namespace {

// Gives the braced lists in the rows a concrete array type to convert to. Each group is a diameter
// in mm and a count, and a group of zeros adds nothing to the total.
core::ProvidedArea provided(std::array<core::RebarGroup, 3> groups)
{
    return core::provideArea(groups);
}

} // namespace

// Checks the path from one group's area, through rounding and totalling, to the verdict on a
// required area. Qt Test runs the private slots and pairs each with its _data function by name, so
// the two must be renamed together. QCOMPARE accepts small relative differences between plain
// doubles, so results that must match to the last bit go through exact() first.
class DesignCheckTest : public QObject {
    Q_OBJECT

private slots:
    void areaOfOnePiece_data();
    void areaOfOnePiece();
    void missingValuesGiveNoArea_data();
    void missingValuesGiveNoArea();
    void roundsToThousandths_data();
    void roundsToThousandths();
    void totalsGroupsInOrder_data();
    void totalsGroupsInOrder();
    void judgesAdequacy_data();
    void judgesAdequacy();
    void typedTotalIsApprovedForEveryPiece();
    void rejectsUnusableRequiredArea_data();
    void rejectsUnusableRequiredArea();
};

void DesignCheckTest::areaOfOnePiece_data()
{
    QTest::addColumn<float>("diameter");
    QTest::addColumn<double>("area");

    // The areas are in cm² with π taken as 3.14: for 25 mm, 25 · 25 · 3.14 / 400 = 4.90625. A more
    // precise π would fail these rows.
    QTest::newRow("6") << 6.0F << 0.2826;
    QTest::newRow("8") << 8.0F << 0.5024;
    QTest::newRow("10") << 10.0F << 0.785;
    QTest::newRow("12") << 12.0F << 1.1304;
    QTest::newRow("14") << 14.0F << 1.5386;
    QTest::newRow("16") << 16.0F << 2.0096;
    QTest::newRow("18") << 18.0F << 2.5434;
    QTest::newRow("20") << 20.0F << 3.14;
    QTest::newRow("22") << 22.0F << 3.7994;
    QTest::newRow("25") << 25.0F << 4.90625;
    QTest::newRow("28") << 28.0F << 6.1544;
    QTest::newRow("30") << 30.0F << 7.065;
    QTest::newRow("32") << 32.0F << 8.0384;
}

void DesignCheckTest::areaOfOnePiece()
{
    QFETCH(float, diameter);
    QFETCH(double, area);

    // Up to the last bits: the arithmetic runs in a fixed order.
    const double d = diameter;
    QCOMPARE(exact(core::groupArea({diameter, 1.0F})), exact(d * d * 3.14 / 400.0));
    // The decimal literal need not be the very double the product gives, so this check allows a
    // tiny difference. It also guards against the formula above being wrong in the same way as the
    // code.
    QVERIFY(std::fabs(core::groupArea({diameter, 1.0F}) - area) < 1e-12);
}

void DesignCheckTest::missingValuesGiveNoArea_data()
{
    QTest::addColumn<float>("decodedDiameter");
    QTest::addColumn<float>("decodedCount");

    // A negative decoded value means nothing was chosen. Multiplied through, it would not give
    // zero: squaring hides the sign of a diameter of -1, and four such pieces would come to
    // 0.0314.
    QTest::newRow("no diameter") << -1.0F << 4.0F;
    QTest::newRow("no count") << 12.0F << -1.0F;
    QTest::newRow("neither") << -1.0F << -1.0F;
}

void DesignCheckTest::missingValuesGiveNoArea()
{
    QFETCH(float, decodedDiameter);
    QFETCH(float, decodedCount);

    QCOMPARE(core::groupArea(core::rebarGroup(decodedDiameter, decodedCount)), 0.0);
}

void DesignCheckTest::roundsToThousandths_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");

    // Sixteenths are exact in binary, so these are true ties: 9812.5 thousandths go to the even
    // 9812, and 187.5 go to 188.
    QTest::newRow("exact half down to even") << 9.8125 << 9.812;
    QTest::newRow("exact half down to even, small") << 0.0625 << 0.062;
    QTest::newRow("exact half up to even") << 0.1875 << 0.188;
    QTest::newRow("one 6 mm piece") << 0.2826 << 0.283;
    QTest::newRow("four 12 mm pieces") << 4.5216 << 4.522;
    // 0.0005 is stored a hair above the half; x * 1000 rounds to exactly 0.5.
    QTest::newRow("just above a half") << 0.0005 << 0.001;
    // One step of the double away from the tie decides the direction, so the value must not be
    // blurred to 9.8125 before it is rounded.
    QTest::newRow("next double above a half") << std::nextafter(9.8125, 10.0) << 9.813;
    QTest::newRow("next double below a half") << std::nextafter(9.8125, 0.0) << 9.812;
    QTest::newRow("just below 1.0005") << std::nextafter(1.0005, 0.0) << 1.0;
    QTest::newRow("largest total") << 241.152 << 241.152;
    QTest::newRow("zero") << 0.0 << 0.0;
    QTest::newRow("nine thousandths") << 0.009 << 0.009;
}

void DesignCheckTest::roundsToThousandths()
{
    QFETCH(double, value);
    QFETCH(double, rounded);

    QCOMPARE(exact(core::roundToThousandths(value)), exact(rounded));
}

void DesignCheckTest::totalsGroupsInOrder_data()
{
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("expected");

    // 3 · 2.0096 + 2 · 1.1304 = 8.2896, which the total holds already rounded as 8.29.
    QTest::newRow("three 16 mm and two 12 mm")
        << provided({{{16, 3}, {12, 2}, {0, 0}}}).total << 8.29;
    // 2 · 4.90625 = 9.8125 is an exact tie, so the total ends at the even 9.812.
    QTest::newRow("two 25 mm") << provided({{{25, 2}, {0, 0}, {0, 0}}}).total << 9.812;
    QTest::newRow("ten 32 mm in each group")
        << provided({{{32, 10}, {32, 10}, {32, 10}}}).total << 241.152;
    QTest::newRow("nothing") << provided({}).total << 0.0;
}

void DesignCheckTest::totalsGroupsInOrder()
{
    QFETCH(double, total);
    QFETCH(double, expected);

    QCOMPARE(exact(total), exact(expected));
}

void DesignCheckTest::judgesAdequacy_data()
{
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("required");
    QTest::addColumn<Verdict>("verdict");

    QTest::newRow("4.522 for 4.5") << 4.522 << 4.5 << Verdict::Approved;
    // The surplus of 0.522 over 4.523 is about 11.5 %, beyond the 7 % still approved.
    QTest::newRow("4.522 for 4") << 4.522 << 4.0 << Verdict::Uneconomical;
    QTest::newRow("4.522 for 5") << 4.522 << 5.0 << Verdict::Insufficient;
    QTest::newRow("surplus exactly 0") << 4.522 << 4.522 << Verdict::Approved;
    QTest::newRow("a thousandth short") << 4.522 << 4.523 << Verdict::Insufficient;
    // 100 (T - R) / (T + 0.001) = 7 exactly: R = (93 T - 0.007) / 100.
    QTest::newRow("exactly 7 %, 0.099 for 0.092") << 0.099 << 0.092 << Verdict::Approved;
    QTest::newRow("exactly 7 %, 9.999 for 9.299") << 9.999 << 9.299 << Verdict::Approved;
    QTest::newRow("exactly 7 %, 2.099 for 1.952") << 2.099 << 1.952 << Verdict::Approved;
    // 0.70001 / 10 is 7.0001 %, so any allowance for rounding at the limit must be finer than a
    // ten-thousandth of a percent.
    QTest::newRow("just over 7 %") << 9.999 << 9.29899 << Verdict::Uneconomical;
    QTest::newRow("just under 7 %") << 9.999 << 9.29901 << Verdict::Approved;
    // With no bars the 0.001 in the denominator prevents a division by zero: R = 1 gives -100000
    // %, and R = -1 gives +100000 %.
    QTest::newRow("nothing, R = 1") << 0.0 << 1.0 << Verdict::Insufficient;
    QTest::newRow("nothing, R = 0") << 0.0 << 0.0 << Verdict::Approved;
    QTest::newRow("nothing, R = -1") << 0.0 << -1.0 << Verdict::Uneconomical;
    QTest::newRow("nothing, R = -0") << 0.0 << -0.0 << Verdict::Approved;
}

void DesignCheckTest::judgesAdequacy()
{
    QFETCH(double, total);
    QFETCH(double, required);
    QFETCH(Verdict, verdict);

    const auto outcome = core::assessDesign({{}, total}, required);
    QVERIFY(outcome);
    QCOMPARE(outcome->verdict, verdict);
    QCOMPARE(exact(outcome->surplus), exact(total - required));
    // The division comes before the multiplication by 100, since another order could change the
    // last bits.
    QCOMPARE(exact(outcome->percent), exact((total - required) / (total + 0.001) * 100.0));
}

// Sweeps one group over 13 diameters and 1 to 10 pieces. The rounded total serves as its own
// required area, so the surplus must be exactly zero, not merely small.
void DesignCheckTest::typedTotalIsApprovedForEveryPiece()
{
    // R typed as the shown total reads back as the same double.
    for (float diameter : {6.0F, 8.0F, 10.0F, 12.0F, 14.0F, 16.0F, 18.0F, 20.0F, 22.0F, 25.0F,
                           28.0F, 30.0F, 32.0F}) {
        for (int count = 1; count <= 10; ++count) {
            const auto area = provided({{{diameter, static_cast<float>(count)}, {}, {}}});
            const auto outcome = core::assessDesign(area, area.total);
            QVERIFY(outcome);
            QCOMPARE(exact(outcome->surplus), exact(0.0));
            QCOMPARE(outcome->verdict, Verdict::Approved);
        }
    }
}

void DesignCheckTest::rejectsUnusableRequiredArea_data()
{
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("required");

    // 1e306 is itself finite, but divided by 0.001 it passes the largest double, about 1.8e308.
    // Checking only that the input is finite would let it through.
    QTest::newRow("percentage overflows") << 0.0 << 1e306;
    QTest::newRow("negative percentage overflows") << 0.0 << -1e306;
    QTest::newRow("infinity") << 4.522 << HUGE_VAL;
    // Comparisons with NaN are false, so without a rejection it could slip past the tests for too
    // little and too much.
    QTest::newRow("not a number") << 4.522 << std::nan("");
}

void DesignCheckTest::rejectsUnusableRequiredArea()
{
    QFETCH(double, total);
    QFETCH(double, required);

    // Rejection is an empty result, not a verdict, which is why callers test the outcome before
    // reading it.
    QVERIFY(!core::assessDesign({{}, total}, required));
}

QTEST_APPLESS_MAIN(DesignCheckTest)
#include "test_design_check.moc"
