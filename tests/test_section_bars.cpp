// SPDX-License-Identifier: GPL-3.0-or-later
// Where a drawing lays a face's bars in the section: the order across a
// layer, the two layers' depths as the code's checks take them, and the
// side bars between the faces.
#include "core/section_bars.h"

#include <QTest>

#include <vector>

Q_DECLARE_METATYPE(std::vector<core::Bars>)
Q_DECLARE_METATYPE(std::vector<int>)

class SectionBarsTest : public QObject {
    Q_OBJECT

private slots:
    void layerOrder_data();
    void layerOrder();
    void twoLayers();
    void sideBars();
};

void SectionBarsTest::layerOrder_data()
{
    QTest::addColumn<std::vector<core::Bars>>("layer"); // each diameter once, the largest first
    QTest::addColumn<std::vector<int>>("order");

    QTest::newRow("one diameter") << std::vector<core::Bars>{{20, 3}}
                                  << std::vector<int>{20, 20, 20};
    QTest::newRow("the larger at the corners")
        << std::vector<core::Bars>{{20, 2}, {16, 3}} << std::vector<int>{20, 16, 16, 16, 20};
    QTest::newRow("an odd bar of the larger in the middle")
        << std::vector<core::Bars>{{20, 3}, {18, 2}} << std::vector<int>{20, 18, 20, 18, 20};
    QTest::newRow("a lone bar") << std::vector<core::Bars>{{25, 1}} << std::vector<int>{25};
}

void SectionBarsTest::layerOrder()
{
    QFETCH(std::vector<core::Bars>, layer);
    QFETCH(std::vector<int>, order);
    QCOMPARE(core::layerOrder(layer), order);
}

// 300 wide, cover 40, stirrup 10: the first layer's 3 T 20 at 60 mm from
// the bottom, corner to corner 60 to 240 mm; the second's 2 T 16 at 40 +
// 10 + 20 + 25 + 8 = 103 mm, under the corners. On the top, from the top.
void SectionBarsTest::twoLayers()
{
    core::BeamFace face;
    face.width = 300;
    const core::LaidBars bars{{{20, 3}}, {{16, 2}}};
    QCOMPARE(core::placeFaceBars(bars, core::FaceSide::Bottom, 500, face),
             (std::vector<core::PlacedBar>{
                 {60, 60, 20}, {150, 60, 20}, {240, 60, 20}, {60, 103, 16}, {240, 103, 16}}));
    const std::vector<core::PlacedBar> top =
        core::placeFaceBars(bars, core::FaceSide::Top, 500, face);
    QCOMPARE(top.front(), (core::PlacedBar{60, 440, 20}));
    QCOMPARE(top.back(), (core::PlacedBar{240, 397, 16}));
    QVERIFY(core::placeFaceBars({}, core::FaceSide::Top, 500, face).empty());
}

// Three T 12 on each side face of a 300 × 600 section, against the
// stirrup, between the bottom's T 20 (60 mm up) and the top's T 16 (600 -
// 58 mm): a quarter of the way apart, the left face's first.
void SectionBarsTest::sideBars()
{
    core::BeamFace face;
    face.width = 300;
    QCOMPARE(core::placeSideBars(3, 12, 600, face, 20, 16),
             (std::vector<core::PlacedBar>{{56, 180.5, 12},
                                           {56, 301, 12},
                                           {56, 421.5, 12},
                                           {244, 180.5, 12},
                                           {244, 301, 12},
                                           {244, 421.5, 12}}));
}

QTEST_APPLESS_MAIN(SectionBarsTest)
#include "test_section_bars.moc"
