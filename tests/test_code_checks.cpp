// SPDX-License-Identifier: GPL-3.0-or-later
// The code's checks of a beam face's bars: the worked rows a checking
// engineer would work by hand, each check at its boundary, β₁ over the
// concrete grades, and the largest spacing of the first layer.
#include "core/beam_face.h"
#include "core/code_checks.h"
#include "core/rank_key.h"

#include <QTest>

#include <cmath>
#include <vector>

Q_DECLARE_METATYPE(std::vector<core::ranking::Kind>)

namespace {

using core::ranking::Kind;

// Diameter list indexes.
constexpr int t12 = 4;
constexpr int t14 = 5;
constexpr int t20 = 8;
constexpr int t28 = 11;
constexpr int t30 = 12;
constexpr int t32 = 13;

core::BeamFace faceOf(double width)
{
    core::BeamFace face;
    face.width = static_cast<int>(width);
    return face;
}

// The bars laid in the face as the beam face's rules lay them.
core::LaidBars laid(const std::vector<Kind>& kinds, int width)
{
    core::BeamFace face;
    face.width = width;
    const auto split = core::layerSplit(kinds, face);
    return split ? core::laidBars(kinds, *split) : core::LaidBars{};
}

} // namespace

class TestCodeChecks : public QObject {
    Q_OBJECT

private slots:
    void checksWorkedRows_data()
    {
        QTest::addColumn<double>("required");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<std::vector<Kind>>("kinds");
        QTest::addColumn<double>("depth");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("strain");
        QTest::addColumn<bool>("minimumMet");
        QTest::addColumn<bool>("ductile");
        QTest::addColumn<bool>("skin");

        QTest::newRow("4 T20, both met") << 12.5 << 300 << 500 << std::vector<Kind>{{t20, 4}}
                                         << 440.0 << 4.62 << 0.0112 << true << true << false;
        QTest::newRow("2 T12, the minimum through 4/3 of the required area")
            << 1.13 << 300 << 500 << std::vector<Kind>{{t12, 2}} << 444.0 << 4.66 << 0.0768 << true
            << true << false;
        QTest::newRow("4 T30 in two layers, not ductile")
            << 28.24 << 300 << 500 << std::vector<Kind>{{t30, 4}} << 407.5 << 4.28 << 0.0033 << true
            << false << false;
        QTest::newRow("10 T28, 5 + 5, not ductile")
            << 57.96 << 400 << 600 << std::vector<Kind>{{t28, 10}} << 509.5 << 7.13 << 0.0017
            << true << false << false;
        QTest::newRow("2 T14 in a deep face: below the minimum, skin bars")
            << 3.0 << 300 << 1000 << std::vector<Kind>{{t14, 2}} << 943.0 << 9.90 << 0.1215 << false
            << true << true;
    }
    void checksWorkedRows()
    {
        QFETCH(double, required);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(std::vector<Kind>, kinds);
        QFETCH(double, depth);
        QFETCH(double, minimum);
        QFETCH(double, strain);

        const auto check = core::checkSection(laid(kinds, width), faceOf(width), height, required);
        QVERIFY(check.has_value());
        QCOMPARE(std::round(check->effectiveDepth * 10) / 10, depth);
        QCOMPARE(std::round(check->minimumArea * 100) / 100, minimum);
        QCOMPARE(std::round(check->strain * 10'000) / 10'000, strain);
        QCOMPARE(check->strainLimit, 0.005);
        QTEST(check->minimumMet, "minimumMet");
        QTEST(check->ductile, "ductile");
        QTEST(check->skinNeeded, "skin");
    }

    // Each check at its boundary: a height or width that puts the face just
    // on either side of it.
    void checksBoundaries_data()
    {
        QTest::addColumn<double>("required");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("minimumMet");
        QTest::addColumn<bool>("ductile");
        QTest::addColumn<bool>("skin");

        // 4 T30 in one layer of a 600 mm face: d_t = h - 65, and ε_t = 0.005
        // at d_t = 8/3·c.
        const double neutralAxis = 2827.433 * 400 / (0.85 * 25 * 0.85 * 600);
        const double ductileHeight = 65 + 8.0 / 3.0 * neutralAxis;
        QTest::newRow("ε_t just above the limit")
            << 28.0 << 600.0 << ductileHeight + 0.5 << true << true << false;
        QTest::newRow("ε_t just below the limit")
            << 28.0 << 600.0 << ductileHeight - 0.5 << true << false << false;
        // As,min = 1.4/400·600·(h - 65) = 28.27 cm² at h = 65 + 28.27/2.1.
        const double minimumHeight = 65 + 2827.433 / 2.1;
        QTest::newRow("As just at As,min")
            << 28.0 << 600.0 << minimumHeight - 0.01 << true << true << true;
        QTest::newRow("As just below As,min")
            << 28.0 << 600.0 << minimumHeight + 0.5 << false << true << true;
        QTest::newRow("h = 900: no skin bars") << 28.0 << 600.0 << 900.0 << true << true << false;
        QTest::newRow("h = 901: skin bars") << 28.0 << 600.0 << 901.0 << true << true << true;
    }
    void checksBoundaries()
    {
        QFETCH(double, required);
        QFETCH(double, width);
        QFETCH(double, height);
        const core::LaidBars bars{{{30, 4}}, {}};

        const auto check = core::checkSection(bars, faceOf(width), height, required);
        QVERIFY(check.has_value());
        QTEST(check->minimumMet, "minimumMet");
        QTEST(check->ductile, "ductile");
        QTEST(check->skinNeeded, "skin");
    }

    void givesStressBlockFactor_data()
    {
        QTest::addColumn<double>("concrete");
        QTest::addColumn<double>("factor");
        QTest::newRow("25") << 25.0 << 0.85;
        QTest::newRow("28") << 28.0 << 0.85;
        QTest::newRow("35") << 35.0 << 0.80;
        QTest::newRow("55") << 55.0 << 0.657;
        QTest::newRow("70, never below 0.65") << 70.0 << 0.65;
    }
    void givesStressBlockFactor()
    {
        QFETCH(double, concrete);
        QFETCH(double, factor);
        QCOMPARE(std::round(core::stressBlockFactor(concrete) * 1000) / 1000, factor);
    }

    void checksNothingWithoutHeightOrBars()
    {
        const core::LaidBars bars{{{20, 4}}, {}};
        QVERIFY(!core::checkSection(bars, faceOf(300), 0, 12.5));
        QVERIFY(!core::checkSection({}, faceOf(300), 500, 12.5));
        QVERIFY(core::checkSection(bars, faceOf(300), 500, 12.5));
    }

    void usesTheRowsConcrete()
    {
        // A stronger concrete lifts the minimum (0.25·√45 > 1.4) and the
        // ductility: 4 T30 at 300 × 500 is ductile in C45.
        core::BeamFace face = faceOf(300);
        face.materials.concrete = 45;
        const auto check = core::checkSection(laid({{t30, 4}}, 300), face, 500, 28.24);
        QVERIFY(check.has_value());
        QCOMPARE(std::round(check->minimumArea * 100) / 100, 5.13);
        QVERIFY(check->ductile);
    }

    // The first layer's spacing against crack control's 274 mm (the
    // defaults): two, three and four bars of T32 in faces that just meet it
    // and just break it, and the 450 mm face given 2 T32.
    void limitsSpacing_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("pieces");
        QTest::addColumn<bool>("met");
        // b = 100 + 32 + 274·(n - 1) puts the bars exactly 274 apart.
        for (const int pieces : {2, 3, 4}) {
            const double limit = 132 + 274.0 * (pieces - 1);
            QTest::addRow("%d bars, just within", pieces) << limit - 1 << pieces << true;
            QTest::addRow("%d bars, just beyond", pieces) << limit + 1 << pieces << false;
        }
        QTest::newRow("2 T32 in 450 mm: 318 apart") << 450.0 << 2 << false;
    }
    void limitsSpacing()
    {
        QFETCH(double, width);
        QFETCH(int, pieces);
        QFETCH(bool, met);
        const core::BeamFace face = faceOf(width);
        const auto spacing = core::firstLayerSpacing({{{32, pieces}}, {}}, face);
        QVERIFY(spacing.has_value());
        QCOMPARE(core::largestSpacing(face), 274.0);
        QCOMPARE(*spacing <= core::largestSpacing(face), met);
    }

    void laysBarsAsTheFaceRulesDo()
    {
        const core::LaidBars bars = laid({{t32, 2}, {t30, 2}}, 300);
        QCOMPARE(bars.first.size(), std::size_t{1});
        QCOMPARE(bars.first.front().diameter, 32);
        QCOMPARE(bars.second.front().diameter, 30);
        QVERIFY(!core::firstLayerSpacing({{{20, 1}}, {}}, faceOf(300)));
    }
};

QTEST_APPLESS_MAIN(TestCodeChecks)
#include "test_code_checks.moc"
