// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rebar_selection.h"

#include <QTest>

// Checks that an index picked in the diameter list or the count list decodes to the right number,
// and that the list holds the expected text at that index. Each _data method fills the rows, and
// QTest runs the method of the same name once per row, fetching columns by the names given there.
// A null item marks an index outside the list, which has no text to compare.
class RebarSelectionTest : public QObject {
    Q_OBJECT

private slots:
    void decodesDiameter_data();
    void decodesDiameter();
    void decodesCount_data();
    void decodesCount();
};

void RebarSelectionTest::decodesDiameter_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("item");
    QTest::addColumn<float>("diameter");

    QTest::newRow("nothing selected") << -1 << QString() << -1.0F;
    QTest::newRow("full stop") << 0 << "    ." << -1.0F;
    // The values stand in list order. Index 0 is the full stop, so 6 sits at index 1 and 32 at
    // index 13, which makes 14 the first index past the end.
    const std::array<float, 13> series{6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 30, 32};
    int index = 1;
    for (const float diameter : series) {
        const QString item = QStringLiteral("   T   ") + QString::number(diameter);
        QTest::addRow("T%d", static_cast<int>(diameter)) << index++ << item << diameter;
    }
    QTest::newRow("past the end") << 14 << QString() << -1.0F;
}

void RebarSelectionTest::decodesDiameter()
{
    QFETCH(int, index);
    QFETCH(QString, item);
    QFETCH(float, diameter);

    QCOMPARE(core::decodeDiameter(index), diameter);
    // The lookup must be skipped for -1: the cast would turn it into a huge std::size_t, outside
    // the list.
    if (!item.isNull()) {
        QCOMPARE(QString::fromUtf8(core::diameterItems.at(static_cast<std::size_t>(index))), item);
    }
}

void RebarSelectionTest::decodesCount_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("item");
    QTest::addColumn<float>("count");

    QTest::newRow("nothing selected") << -1 << QString() << -1.0F;
    QTest::newRow("full stop") << 0 << "  ." << -1.0F;
    QTest::newRow("1, one trailing blank") << 1 << "  1 " << 1.0F;
    QTest::newRow("2") << 2 << "  2" << 2.0F;
    QTest::newRow("3") << 3 << "  3" << 3.0F;
    QTest::newRow("4, two trailing blanks") << 4 << "  4  " << 4.0F;
    QTest::newRow("5") << 5 << "  5" << 5.0F;
    QTest::newRow("6, one trailing blank") << 6 << "  6 " << 6.0F;
    QTest::newRow("7") << 7 << "  7" << 7.0F;
    QTest::newRow("8") << 8 << "  8" << 8.0F;
    QTest::newRow("9, two trailing blanks") << 9 << "  9  " << 9.0F;
    QTest::newRow("10, one leading blank") << 10 << " 10" << 10.0F;
    QTest::newRow("past the end") << 11 << QString() << -1.0F;
}

void RebarSelectionTest::decodesCount()
{
    QFETCH(int, index);
    QFETCH(QString, item);
    QFETCH(float, count);

    QCOMPARE(core::decodeCount(index), count);
    if (!item.isNull()) {
        QCOMPARE(QString::fromUtf8(core::countItems.at(static_cast<std::size_t>(index))), item);
    }
}

QTEST_APPLESS_MAIN(RebarSelectionTest)
#include "test_rebar_selection.moc"
