// SPDX-License-Identifier: GPL-3.0-or-later
// One face designed whole: the first suggestion that passes its own
// checks, against a slow search of every buildable arrangement; an
// analysis program's area, which already holds the code's minimum; the
// corner bars of a face that needs no steel.
#include "core/face_design.h"
#include "core/rank_key.h"
#include "support/buildable_candidates.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using candidates::approved;
using candidates::buildableFromTable;
using candidates::Candidate;
using candidates::ranksBefore;
using candidates::totalOf;

bool passes(const Candidate& c, const core::BeamFace& face, int height, double required)
{
    const auto check = core::checkSection(core::laidBars(c.kinds, *core::layerSplit(c.kinds, face)),
                                          face, height, required);
    return check && check->minimumMet && check->ductile;
}

core::FaceInput inputOf(double required, int height)
{
    core::FaceInput input;
    input.required = required;
    input.height = height;
    return input;
}

} // namespace

class FaceDesignTest : public QObject {
    Q_OBJECT

private slots:
    void firstSuggestionPassesItsChecks_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("300 × 500") << 300 << 500;
        QTest::newRow("500 × 600") << 500 << 600;
        QTest::newRow("250 × 350") << 250 << 350;
        QTest::newRow("400 × 1000") << 400 << 1000;
    }

    // The first suggestion against every buildable arrangement searched
    // plainly: the first approved one that passes the checks; else the
    // least that meets the area and passes them; else today's rule.
    void firstSuggestionPassesItsChecks()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        core::SuggestionRules rules;
        rules.face.width = width;
        const core::Suggester suggester(rules);
        const std::vector<Candidate> all = buildableFromTable(rules.face);
        for (int step = 0; step < 120; ++step) {
            const double required = 0.3 + step * 0.41;
            const auto passing = [&](const Candidate& c) {
                return passes(c, rules.face, height, required);
            };
            core::Arrangement expected{};
            const auto first = std::find_if(all.begin(), all.end(), [&](const Candidate& c) {
                return approved(c, required) && passing(c);
            });
            if (first != all.end()) {
                expected = first->layout;
            } else {
                std::vector<Candidate> meets;
                std::copy_if(
                    all.begin(), all.end(), std::back_inserter(meets),
                    [&](const Candidate& c) { return totalOf(c) >= required && passing(c); });
                const auto least = std::min_element(
                    meets.begin(), meets.end(), [](const Candidate& a, const Candidate& b) {
                        return a.thousandths < b.thousandths ||
                               (a.thousandths == b.thousandths && ranksBefore(a, b));
                    });
                expected = least != meets.end()
                               ? least->layout
                               : suggester.suggest(required, 0, width)->arrangement;
            }
            const core::FaceDesign design = core::designFace(inputOf(required, height), suggester);
            QVERIFY2(design.arrangement == expected,
                     qPrintable(QStringLiteral("%1 cm²").arg(required)));
            if (design.checks && first == all.end() && design.checks->met()) {
                QVERIFY(design.limit == core::FaceLimit::MinimumGoverns ||
                        design.limit == core::FaceLimit::LeastBuildable);
            }
        }
    }

    void meetsTheMinimumWhereTheRankingDoesNot_data()
    {
        QTest::addColumn<double>("required");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("concrete");
        QTest::addColumn<int>("steel");
        QTest::addColumn<double>("minimum"); // As,min of the ranking's first
        // The ranking's first, 3 T20, gives 9.42 cm²: below As,min =
        // 0.25·√45/400·500·540 = 11.32 cm².
        QTest::newRow("9.27 cm² in 500 × 600, f'c 45, fy 400")
            << 9.27 << 500 << 600 << 45 << 400 << 11.32;
    }

    // A typed row's first suggestion meets the code's minimum where the
    // ranking's first, approved, would not.
    void meetsTheMinimumWhereTheRankingDoesNot()
    {
        QFETCH(double, required);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, concrete);
        QFETCH(int, steel);
        QFETCH(double, minimum);
        core::SuggestionRules rules;
        rules.face.width = width;
        rules.face.materials = {concrete, steel};
        const core::Suggester suggester(rules);
        const core::Arrangement ranked = suggester.suggest(required, 0, width)->arrangement;
        const core::FaceDesign design = core::designFace(inputOf(required, height), suggester);
        QVERIFY(design.arrangement != ranked);
        const core::CodeCheck& check = *design.checks->code;
        QVERIFY(check.minimumMet);
        QVERIFY(check.providedArea >= check.minimumArea);
        QVERIFY(design.checks->met());
        // More than the area asks: the verdict says so, and the face why.
        QCOMPARE(design.outcome->verdict, core::Verdict::Uneconomical);
        QCOMPARE(design.limit, core::FaceLimit::MinimumGoverns);
        // The ranking's first is below its minimum.
        core::FaceInput rankedInput = inputOf(required, height);
        rankedInput.given = ranked;
        const core::CodeCheck rankedCheck = *core::designFace(rankedInput, suggester).checks->code;
        QVERIFY(!rankedCheck.minimumMet);
        QCOMPARE(std::round(rankedCheck.minimumArea * 100) / 100, minimum);
    }

    // Where the minimum pushes the first suggestion past the approved ones,
    // the verdict stays the design command's and the face says why.
    void saysTheMinimumGoverns()
    {
        core::SuggestionRules rules;
        rules.face.width = 1000;
        const core::FaceDesign design =
            core::designFace(inputOf(12.5, 600), core::Suggester(rules));
        QCOMPARE(design.outcome->verdict, core::Verdict::Uneconomical);
        QCOMPARE(design.limit, core::FaceLimit::MinimumGoverns);
        QVERIFY(design.checks->met());
    }

    // An analysis program's area already holds the minimum: it is not asked again.
    void takesTheMinimumFromTheAnalysis()
    {
        core::SuggestionRules rules;
        rules.face.width = 500;
        rules.face.materials = {45, 500};
        core::FaceInput input = inputOf(9.27, 600);
        input.minimumInRequired = true;
        const core::FaceDesign design = core::designFace(input, core::Suggester(rules));
        QCOMPARE(design.outcome->verdict, core::Verdict::Approved);
        QVERIFY(design.checks->code->minimumMet);
        QCOMPARE(design.limit, core::FaceLimit::None);
        // Ductility is still checked.
        input.required = 40.0;
        input.height = 400;
        QVERIFY(!core::designFace(input, core::Suggester(rules)).checks->code->ductile);
    }

    void spacesBarsForItsOwnSteel_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("required");
        QTest::addColumn<int>("steel");
        // At fy 500 the bars lie at most 194 mm apart, not 274: 2 T12 in
        // 350 mm, 236 mm apart, no longer do.
        QTest::newRow("350 × 500, 2 cm², fy 500") << 350 << 500 << 2.0 << 500;
        QTest::newRow("350, no height, 2 cm², fy 500") << 350 << 0 << 2.0 << 500;
        QTest::newRow("300 × 500, 6 cm², fy 600") << 300 << 500 << 6.0 << 600;
    }

    // A face's own fy, from its export, sets how far apart its bars may lie
    // as the rules' fy would: it is suggested what the rules with that fy
    // suggest, which its own spacing check meets.
    void spacesBarsForItsOwnSteel()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, required);
        QFETCH(int, steel);
        core::FaceInput own = inputOf(required, height);
        if (height == 0) {
            own.height.reset();
        }
        own.width = width;
        own.steel = steel;
        const core::FaceDesign design = core::designFace(own, core::Suggester());

        core::SuggestionRules rules;
        rules.face.materials.steel = steel;
        core::FaceInput byRules = own;
        byRules.steel.reset();
        const core::FaceDesign expected = core::designFace(byRules, core::Suggester(rules));
        QCOMPARE(design.arrangement, expected.arrangement);
        QCOMPARE(design.limit, expected.limit);
        core::BeamFace face = rules.face;
        face.width = width;
        QVERIFY(core::isBuildable(core::kindsOf(design.arrangement), face));
        if (height > 0) {
            QVERIFY(design.checks->spacingMet);
        }
    }

    // A face that needs no steel still has its corner bars; every
    // arrangement's ranking, switched on, keeps nothing for nothing.
    void keepsTheCornerBars()
    {
        const core::FaceDesign design = core::designFace(inputOf(0.0, 500), core::Suggester());
        QCOMPARE(design.arrangement, (core::Arrangement{{{4, 2}, {0, 0}, {0, 0}}}));
        core::SuggestionRules every;
        every.buildableOnly = false;
        core::FaceInput unchecked = inputOf(0.0, 500);
        unchecked.height.reset();
        QCOMPARE(core::designFace(unchecked, core::Suggester(every)).arrangement,
                 core::Arrangement{});
    }

    // T30 is not on hand unless the settings say so.
    void leavesOutT30()
    {
        const core::BeamFace face;
        QVERIFY(!core::offers(face, 12));
        QVERIFY(core::offers(face, 11) && core::offers(face, 13));
    }
};

QTEST_APPLESS_MAIN(FaceDesignTest)
#include "test_face_design.moc"
