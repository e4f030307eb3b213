// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/design_command.h"
#include "support/exact.h"
#include "support/fake_form.h"

#include <QTest>

using ui::Field;
using Indexes = FakeForm::Indexes;
using Writes = QStringList;

// Runs the design command on a FakeForm and compares what it leaves there: display strings, total,
// summary, verdict, warning and the order of the writes. The tests select list indexes, set the
// required area as text and call ui::runDesignCommand with an explicit locale; a slot ending in
// _data feeds its rows to the slot it is named after. Expected texts are built blank for blank,
// because QCOMPARE accepts no difference. Two tests run the command more than once on one form, to
// show that no earlier result stays behind.
Q_DECLARE_METATYPE(Indexes)

namespace {

const QString persianTail = QStringLiteral("                       سطح مقطع کل ");

QString blanks(int count)
{
    return {count, u' '};
}

// The number arrives already formatted, so a row for another locale passes its own decimal mark,
// as the de_DE row does with 4,522.
QString areaLine(const QString& number)
{
    return QStringLiteral("    As =") + number + QStringLiteral("  cm2") + persianTail;
}

// Indexes go diameter first, then count, the reverse of the display order below. -1 is an
// untouched list; index 0 is the full-stop item, which can display differently.
Indexes group1(int diameter, int count)
{
    return {diameter, count, -1, -1, -1, -1};
}

// The messages as the user reads them, blanks included.
const QString approved = QStringLiteral(" ميلگرد انتخابي مورد تاييد است ");
// This message has no closing blank, unlike its neighbours. The messages are spelled with the
// Arabic yeh (ي), so retyping one with the Persian ی would make the comparison fail.
const QString uneconomical = QStringLiteral(" ميلگرد انتخابي غير اقتصادي است");
const QString chooseLarger =
    QStringLiteral(" لطفا قطر و يا تعداد يکي از ميلگردها را بزرگتر انتخاب کنيد ");
const QString enterNumber = QStringLiteral(" لطفا سطح مقطع آرماتور را به صورت عدد وارد کنيد ");

// Each group's display strings, count first.
const Writes displayWrites{"count 1",    "diameter 1", "count 2",
                           "diameter 2", "count 3",    "diameter 3"};

} // namespace

class DesignCommandTest : public QObject {
    Q_OBJECT

private slots:
    void writesResults_data();
    void writesResults();
    void showsDisplayStringsByPair_data();
    void showsDisplayStringsByPair();
    void buildsSummaryFromAllGroups();
    void replacesEarlierResults();
    void asksForNumber_data();
    void asksForNumber();
};

void DesignCommandTest::writesResults_data()
{
    // Needs the metatype declared for Indexes above; QStringList is already known to Qt, so Writes
    // needs no declaration.
    QTest::addColumn<Indexes>("indexes");
    QTest::addColumn<QString>("required");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<Writes>("order");

    const QString fourT12 = blanks(3) + QStringLiteral("4") + blanks(5) + QStringLiteral("T") +
                            blanks(3) + QStringLiteral("12") + blanks(25);
    const Writes judged = displayWrites + Writes{"TotalArea", "Summary", "Verdict", "Warning"};
    // When the area is insufficient, Verdict is written again after Warning, and the rows using
    // this order expect it to end up empty.
    const Writes warned = judged + Writes{"Verdict"};

    // Index 4 is 12 mm, so 4 x 12² x 3.14 / 400 = 4.5216, shown as 4.522. Over 4.5 the excess is
    // 100 x 0.022 / 4.523 = 0.49 %, within the 7 % limit; over 4, in the next row, it is 11.5 %.
    QTest::newRow("four T12 for 4.5: approved")
        << group1(4, 4) << "4.5"
        << "C" << areaLine(QStringLiteral("4.522")) << fourT12 << approved << QString() << judged;
    QTest::newRow("four T12 for 4: uneconomical") << group1(4, 4) << "4"
                                                  << "C" << areaLine(QStringLiteral("4.522"))
                                                  << fourT12 << uneconomical << QString() << judged;
    QTest::newRow("four T12 for 5: insufficient") << group1(4, 4) << "5"
                                                  << "C" << areaLine(QStringLiteral("4.522"))
                                                  << fourT12 << QString() << chooseLarger << warned;
    // The rounded total is what gets judged: the unrounded 4.5216 would fall short of 4.522 and
    // turn this row into a warning.
    QTest::newRow("four T12 for the shown total")
        << group1(4, 4) << "4.522"
        << "C" << areaLine(QStringLiteral("4.522")) << fourT12 << approved << QString() << judged;
    // The total of 0 is below 1, hence the warning. With no display strings the summary is just
    // its fixed blanks, 1 in front and 25 behind.
    QTest::newRow("nothing selected, start-up value")
        << Indexes{-1, -1, -1, -1, -1, -1} << "1"
        << "C" << areaLine(QStringLiteral("0")) << blanks(26) << QString() << chooseLarger
        << warned;
    // 2 x 25² x 3.14 / 400 = 9.8125 lies exactly between two thousandths; the even one, 9.812, is
    // expected, where rounding half up would give 9.813.
    QTest::newRow("two T25 round to even") << group1(10, 2) << "9"
                                           << "C" << areaLine(QStringLiteral("9.812"))
                                           << blanks(3) + QStringLiteral("2   T   25") + blanks(25)
                                           << uneconomical << QString() << judged;
    QTest::newRow("de_DE comma both ways") << group1(4, 4) << "4,5"
                                           << "de_DE" << areaLine(QStringLiteral("4,522"))
                                           << fourT12 << approved << QString() << judged;
}

void DesignCommandTest::writesResults()
{
    QFETCH(Indexes, indexes);
    QFETCH(QString, required);
    QFETCH(QString, locale);
    QFETCH(QString, area);
    QFETCH(QString, summary);
    QFETCH(QString, verdict);
    QFETCH(QString, warning);
    QFETCH(Writes, order);

    FakeForm form;
    form.select(indexes);
    form.setText(Field::RequiredArea, required);
    // Drops the writes made while setting up, so that the order compared below holds the command's
    // own writes alone.
    form.forgetWrites();

    ui::runDesignCommand(form, QLocale(locale));

    QCOMPARE(form.text(Field::TotalArea), area);
    QCOMPARE(form.text(Field::Summary), summary);
    QCOMPARE(form.text(Field::Verdict), verdict);
    QCOMPARE(form.text(Field::Warning), warning);
    // The user's text must stay as typed, decimal comma included; the command only reads it.
    QCOMPARE(form.text(Field::RequiredArea), required);
    QCOMPARE(form.writes(), order);
}

void DesignCommandTest::showsDisplayStringsByPair_data()
{
    QTest::addColumn<int>("diameter");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("countDisplay");
    QTest::addColumn<QString>("diameterDisplay");

    const QString four = QStringLiteral("  4  ");
    const QString t12 = QStringLiteral("   T   12");
    // If either list is untouched, both strings stay empty, even when the other list has a real
    // choice.
    QTest::newRow("both untouched") << -1 << -1 << QString() << QString();
    QTest::newRow("diameter untouched, count full stop") << -1 << 0 << QString() << QString();
    QTest::newRow("diameter untouched, count chosen") << -1 << 4 << QString() << QString();
    QTest::newRow("diameter full stop, count untouched") << 0 << -1 << QString() << QString();
    QTest::newRow("both full stop") << 0 << 0 << QString() << QString();
    // With both lists set and one at its full stop, the full stop shows on its own side and the
    // real choice is left out. It takes a real choice opposite it to appear: two full stops show
    // nothing.
    QTest::newRow("diameter full stop, count chosen")
        << 0 << 4 << QString() << QStringLiteral("    .");
    QTest::newRow("diameter chosen, count untouched") << 4 << -1 << QString() << QString();
    QTest::newRow("diameter chosen, count full stop")
        << 4 << 0 << QStringLiteral("  .") << QString();
    QTest::newRow("both chosen") << 4 << 4 << four << t12;
}

void DesignCommandTest::showsDisplayStringsByPair()
{
    QFETCH(int, diameter);
    QFETCH(int, count);
    QFETCH(QString, countDisplay);
    QFETCH(QString, diameterDisplay);

    FakeForm form;
    form.select(group1(diameter, count));
    // Any readable number would do, since neither the verdict nor the warning is checked here.
    form.setText(Field::RequiredArea, QStringLiteral("1"));
    ui::runDesignCommand(form, QLocale::c());

    QCOMPARE(form.displayString({0, ui::ListKind::Count}), countDisplay);
    QCOMPARE(form.displayString({0, ui::ListKind::Diameter}), diameterDisplay);
    QCOMPARE(form.text(Field::Summary), blanks(1) + countDisplay + diameterDisplay + blanks(25));
}

void DesignCommandTest::buildsSummaryFromAllGroups()
{
    FakeForm form;
    // T16 x 3, T8 x 10, T32 x 1
    form.select({6, 3, 2, 10, 13, 1});
    form.setText(Field::RequiredArea, QStringLiteral("20"));
    // The total of 19.091 is insufficient for 20, yet the outcome holds a value. It is empty only
    // when the command has to ask for a number, as in asksForNumber().
    const auto outcome = ui::runDesignCommand(form, QLocale::c());

    // Padding belongs to the items and is uneven: 4 carries two closing blanks elsewhere, 3
    // carries none here. The gaps of 13 and 11 and the final blank add up to the 25 blanks seen
    // when only group 1 is set.
    QCOMPARE(form.text(Field::Summary), QStringLiteral(" ") + QStringLiteral("  3   T   16") +
                                            blanks(13) + QStringLiteral(" 10   T   8") +
                                            blanks(11) + QStringLiteral("  1    T   32 "));
    QVERIFY(outcome);
    // 6.0288 + 5.024 + 8.0384
    QCOMPARE(exact(outcome->provided.total), exact(19.091));
    QCOMPARE(form.text(Field::TotalArea), areaLine(QStringLiteral("19.091")));
}

void DesignCommandTest::replacesEarlierResults()
{
    FakeForm form;
    form.select(group1(4, 4));
    form.setText(Field::RequiredArea, QStringLiteral("5"));
    ui::runDesignCommand(form, QLocale::c());
    QCOMPARE(form.text(Field::Warning), chooseLarger);

    // The required area is still 5, so the excess is 100 x 1.154 / 6.155 = 18.7 %; the old warning
    // has to be cleared as the verdict appears.
    form.select(group1(5, 4)); // four T14: 6.154
    ui::runDesignCommand(form, QLocale::c());
    QCOMPARE(form.text(Field::Warning), QString());
    QCOMPARE(form.text(Field::Verdict), uneconomical);
    QCOMPARE(form.text(Field::TotalArea), areaLine(QStringLiteral("6.154")));

    form.select(Indexes{-1, -1, -1, -1, -1, -1});
    ui::runDesignCommand(form, QLocale::c());
    QCOMPARE(form.displayString({0, ui::ListKind::Count}), QString());
    QCOMPARE(form.displayString({0, ui::ListKind::Diameter}), QString());
    QCOMPARE(form.text(Field::Warning), chooseLarger);
    QCOMPARE(form.text(Field::Verdict), QString());
}

void DesignCommandTest::asksForNumber_data()
{
    QTest::addColumn<QString>("required");

    QTest::newRow("empty") << QString();
    QTest::newRow("blank") << QStringLiteral("   ");
    QTest::newRow("letters") << QStringLiteral("abc");
    QTest::newRow("two marks") << QStringLiteral("1.2.3");
    QTest::newRow("inf") << QStringLiteral("inf");
    // 1e306 is itself a finite double, but with a total of 0 the percentage divides by 0.001 and
    // multiplies by 100, giving about 1e311, past the largest double of about 1.8e308. The command
    // must ask for a number instead of judging.
    QTest::newRow("percentage overflows") << QStringLiteral("1") + QString(306, u'0');
    QTest::newRow("very long paste") << QString(100000, u'7') + QStringLiteral("x");
}

void DesignCommandTest::asksForNumber()
{
    QFETCH(QString, required);

    FakeForm form;
    form.select(group1(4, 4));
    form.setText(Field::RequiredArea, QStringLiteral("4"));
    ui::runDesignCommand(form, QLocale::c());
    QCOMPARE(form.text(Field::Verdict), uneconomical);

    // The selection changes together with the bad number, so the checks below show that area and
    // summary follow the new selection even though no verdict can be given.
    form.select(group1(-1, -1));
    form.setText(Field::RequiredArea, required);
    form.forgetWrites();
    QVERIFY(!ui::runDesignCommand(form, QLocale::c()));

    QCOMPARE(form.text(Field::TotalArea), areaLine(QStringLiteral("0")));
    QCOMPARE(form.text(Field::Summary), blanks(26));
    QCOMPARE(form.text(Field::Warning), enterNumber);
    QCOMPARE(form.text(Field::Verdict), QString());
    // Here Verdict comes once and last, after Warning, unlike in both orders of
    // writesResults_data().
    const Writes asked = displayWrites + Writes{"TotalArea", "Summary", "Warning", "Verdict"};
    QCOMPARE(form.writes(), asked);
}

// No application object is created, so the command has to work without widgets or an event loop.
QTEST_APPLESS_MAIN(DesignCommandTest)
#include "test_design_command.moc"
