// SPDX-License-Identifier: GPL-3.0-or-later
// A beam in the schedule's words: its bars, side bars and stirrups, and
// what its check says, for beams that meet the code, that the continuous
// bars govern, that fail at a station, that no stirrup fits, and that the
// export lets not be detailed.
#include "beams/beam_texts.h"
#include "beams/beam_words.h"
#include "core/beam_detailer.h"

#include <QTest>

namespace {

constexpr int T16 = 6;
constexpr int T20 = 8;

core::BeamDemand beamOf(std::array<double, 3> top, double shear)
{
    core::BeamDemand beam;
    beam.width = 300;
    beam.height = 500;
    beam.length = 5000;
    for (std::size_t s = 0; s < 3; ++s) {
        beam.stations.at(s).top = top.at(s);
        beam.stations.at(s).bottom = 4;
        beam.stations.at(s).shear = shear;
    }
    return beam;
}

} // namespace

Q_DECLARE_METATYPE(core::BeamDemand)

class BeamWordsTest : public QObject {
    Q_OBJECT

private slots:
    void bars()
    {
        QCOMPARE(ui::barSetText({T20, 3}), u"3 T 20"_qs);
        QCOMPARE(ui::barSetText({}), QString());
        QCOMPARE(ui::extraText(std::nullopt), QString());
        QCOMPARE(ui::extraText(core::ExtraBars{{T16, 2}, 0, 1500}), u"2 T 16"_qs);
        QCOMPARE(ui::sideBarsText(core::SideBars{4, T16, 120, true, false}), u"4 T 16 هر طرف"_qs);
        QCOMPARE(ui::sideBarsText(core::SideBars{}), QString());
        QCOMPARE(ui::sideBarsText(std::nullopt), QString());
        QCOMPARE(ui::stirrupText({10, 2, 100}), u"T10 @ 100، 2 شاخه"_qs);
    }

    void readsTypedBars_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("reading");
        QTest::addColumn<int>("diameter");
        QTest::addColumn<int>("count");

        using Reading = ui::TypedBars::Reading;
        const auto row = [](const char* typed, Reading reading, int diameter, int count) {
            QTest::newRow(typed) << QString::fromUtf8(typed) << static_cast<int>(reading)
                                 << diameter << count;
        };
        row("3 T 20", Reading::Read, T20, 3);
        row("3T20", Reading::Read, T20, 3);
        row("3 t 20", Reading::Read, T20, 3);
        row("  30 T 16 ", Reading::Read, T16, 30);
        row("", Reading::Empty, 0, 0);
        row("   ", Reading::Empty, 0, 0);
        row("3 T 21", Reading::UnknownDiameter, 0, 0);
        row("3 T 0", Reading::UnknownDiameter, 0, 0);
        row("1 T 20", Reading::BadCount, 0, 0);
        row("31 T 20", Reading::BadCount, 0, 0);
        row("3 X 20", Reading::Unreadable, 0, 0);
        row("T 20", Reading::Unreadable, 0, 0);
        row("3 T 20 + 1 T 16", Reading::Unreadable, 0, 0);
        row("3.5 T 20", Reading::Unreadable, 0, 0);
        // Persian and Arabic-Indic digits as in the area cells.
        row("۳ T ۲۰", Reading::Read, T20, 3);
        row("٤ T ١٦", Reading::Read, T16, 4);
    }

    void readsTypedBars()
    {
        QFETCH(QString, typed);
        QFETCH(int, reading);
        QFETCH(int, diameter);
        QFETCH(int, count);

        const ui::TypedBars read = ui::readBarSet(typed);
        QCOMPARE(static_cast<int>(read.reading), reading);
        if (read.reading == ui::TypedBars::Reading::Read) {
            QCOMPARE(read.bars, (core::BarSet{diameter, count}));
            QCOMPARE(ui::barSetText(read.bars), ui::barSetText({diameter, count}));
        }
    }

    void check_data()
    {
        QTest::addColumn<core::BeamDemand>("beam");
        QTest::addColumn<std::optional<core::BarSet>>("top");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("attention");

        const std::optional<core::BarSet> best;
        QTest::newRow("meets the code")
            << beamOf({8, 4, 8}, 0.3) << best << ui::texts::beamCheckMet << false;
        // Four T16 give 8.04 cm² for 7: over 7 %, yet the best there is.
        QTest::newRow("the continuous bars govern")
            << beamOf({7, 4, 7}, 0.3) << std::optional(core::BarSet{T16, 4})
            << ui::texts::continuousBarsGovern << false;
        // Two T16 typed, 4.02 cm², are short of the middle's 6 cm², where the
        // top takes no extras; the ends take theirs.
        QTest::newRow("stations that fail")
            << beamOf({8, 6, 8}, 0.3) << std::optional(core::BarSet{T16, 2})
            << u"بالا، وسط: سطح میلگرد کافی نیست"_qs << true;
        QTest::newRow("no stirrup fits")
            << beamOf({8, 4, 8}, 20) << best << ui::texts::stirrupDoesNotFit << true;
    }

    void check()
    {
        QFETCH(core::BeamDemand, beam);
        QFETCH(std::optional<core::BarSet>, top);
        QFETCH(QString, text);
        QFETCH(bool, attention);
        const core::BeamDetail detail = core::BeamDetailer({}).detail(beam, true, {{0, top}, {}});
        const ui::BeamCheck check = ui::beamCheck({}, detail);
        QCOMPARE(check.text, text);
        QCOMPARE(check.attention, attention);
        QCOMPARE(check.attention, detail.needsAttention());
    }

    // The export's reasons stand alone: the beam was not detailed.
    void exportsReasons()
    {
        ui::ExportedBeam beam;
        beam.attention =
            QStringList{u"As بالا در ابتدا خوانده نشد: «o/s»."_qs, u"طول تیر خوانده نشد."_qs};
        const ui::BeamCheck check = ui::beamCheck(beam, std::nullopt);
        QCOMPARE(check.text, beam.attention.join(u' '));
        QVERIFY(check.attention);
    }
};

QTEST_APPLESS_MAIN(BeamWordsTest)
#include "test_beam_words.moc"
