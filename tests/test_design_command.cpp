#include "exact.h"
#include "fake_form.h"
#include "ui/design_command.h"
#include "ui/design_texts.h"

#include <QTest>

using ui::FieldId;
using Indexes = std::array<int, 6>; // List1..List6
using Writes = QList<FieldId>;

Q_DECLARE_METATYPE(Indexes)

namespace {

const QString persianTail = QStringLiteral("                       سطح مقطع کل ");

QString blanks(int count)
{
    return {count, u' '};
}

QString areaLine(const QString& number)
{
    return QStringLiteral("    As =") + number + QStringLiteral("  cm2") + persianTail;
}

// Index columns by list: List1 diameter 1, List2 diameter 2, List3 count 1,
// List4 count 2, List5 count 3, List6 diameter 3.
Indexes group1(int diameter, int count)
{
    return {diameter, -1, count, -1, -1, -1};
}

const Writes displayWrites{FieldId::Text3, FieldId::Text7, FieldId::Text4,
                           FieldId::Text8, FieldId::Text5, FieldId::Text9};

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
    const Writes judged =
        displayWrites + Writes{FieldId::Text1, FieldId::Text2, FieldId::Text12, FieldId::Text11};
    const Writes warned = judged + Writes{FieldId::Text12};

    QTest::newRow("four T12 for 4.5: approved")
        << group1(4, 4) << "4.5"
        << "C" << areaLine(QStringLiteral("4.522")) << fourT12 << ui::texts::approved << QString()
        << judged;
    QTest::newRow("four T12 for 4: uneconomical")
        << group1(4, 4) << "4"
        << "C" << areaLine(QStringLiteral("4.522")) << fourT12 << ui::texts::uneconomical
        << QString() << judged;
    QTest::newRow("four T12 for 5: insufficient")
        << group1(4, 4) << "5"
        << "C" << areaLine(QStringLiteral("4.522")) << fourT12 << QString()
        << ui::texts::chooseLarger << warned;
    QTest::newRow("four T12 for the shown total")
        << group1(4, 4) << "4.522"
        << "C" << areaLine(QStringLiteral("4.522")) << fourT12 << ui::texts::approved << QString()
        << judged;
    QTest::newRow("nothing selected, start-up value")
        << Indexes{-1, -1, -1, -1, -1, -1} << "1"
        << "C" << areaLine(QStringLiteral("0")) << blanks(26) << QString()
        << ui::texts::chooseLarger << warned;
    QTest::newRow("two T25 round to even") << group1(10, 2) << "9"
                                           << "C" << areaLine(QStringLiteral("9.812"))
                                           << blanks(3) + QStringLiteral("2   T   25") + blanks(25)
                                           << ui::texts::uneconomical << QString() << judged;
    QTest::newRow("de_DE comma both ways") << group1(4, 4) << "4,5"
                                           << "de_DE" << areaLine(QStringLiteral("4,522"))
                                           << fourT12 << ui::texts::approved << QString() << judged;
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
    form.setText(FieldId::Text10, required);
    form.forgetWrites();

    ui::runDesignCommand(form, QLocale(locale));

    QCOMPARE(form.text(FieldId::Text1), area);
    QCOMPARE(form.text(FieldId::Text2), summary);
    QCOMPARE(form.text(FieldId::Text12), verdict);
    QCOMPARE(form.text(FieldId::Text11), warning);
    QCOMPARE(form.text(FieldId::Text10), required);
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
    QTest::newRow("both untouched") << -1 << -1 << QString() << QString();
    QTest::newRow("diameter untouched, count full stop") << -1 << 0 << QString() << QString();
    QTest::newRow("diameter untouched, count chosen") << -1 << 4 << QString() << QString();
    QTest::newRow("diameter full stop, count untouched") << 0 << -1 << QString() << QString();
    QTest::newRow("both full stop") << 0 << 0 << QString() << QString();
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
    form.setText(FieldId::Text10, QStringLiteral("1"));
    ui::runDesignCommand(form, QLocale::c());

    QCOMPARE(form.text(FieldId::Text3), countDisplay);
    QCOMPARE(form.text(FieldId::Text7), diameterDisplay);
    QCOMPARE(form.text(FieldId::Text2), blanks(1) + countDisplay + diameterDisplay + blanks(25));
}

void DesignCommandTest::buildsSummaryFromAllGroups()
{
    FakeForm form;
    // T16 x 3, T8 x 10, T32 x 1
    form.select({6, 2, 3, 10, 1, 13});
    form.setText(FieldId::Text10, QStringLiteral("20"));
    const auto outcome = ui::runDesignCommand(form, QLocale::c());

    QCOMPARE(form.text(FieldId::Text2), QStringLiteral(" ") + QStringLiteral("  3   T   16") +
                                            blanks(13) + QStringLiteral(" 10   T   8") +
                                            blanks(11) + QStringLiteral("  1    T   32 "));
    QVERIFY(outcome);
    // 6.0288 + 5.024 + 8.0384
    QCOMPARE(exact(outcome->provided.total), exact(19.091));
    QCOMPARE(form.text(FieldId::Text1), areaLine(QStringLiteral("19.091")));
}

void DesignCommandTest::replacesEarlierResults()
{
    FakeForm form;
    form.select(group1(4, 4));
    form.setText(FieldId::Text10, QStringLiteral("5"));
    ui::runDesignCommand(form, QLocale::c());
    QCOMPARE(form.text(FieldId::Text11), ui::texts::chooseLarger);

    form.select(group1(5, 4)); // four T14: 6.154
    ui::runDesignCommand(form, QLocale::c());
    QCOMPARE(form.text(FieldId::Text11), QString());
    QCOMPARE(form.text(FieldId::Text12), ui::texts::uneconomical);
    QCOMPARE(form.text(FieldId::Text1), areaLine(QStringLiteral("6.154")));

    form.select({});
    form.select(Indexes{-1, -1, -1, -1, -1, -1});
    ui::runDesignCommand(form, QLocale::c());
    QCOMPARE(form.text(FieldId::Text3), QString());
    QCOMPARE(form.text(FieldId::Text7), QString());
    QCOMPARE(form.text(FieldId::Text11), ui::texts::chooseLarger);
    QCOMPARE(form.text(FieldId::Text12), QString());
}

void DesignCommandTest::asksForNumber_data()
{
    QTest::addColumn<QString>("required");

    QTest::newRow("empty") << QString();
    QTest::newRow("blank") << QStringLiteral("   ");
    QTest::newRow("letters") << QStringLiteral("abc");
    QTest::newRow("two marks") << QStringLiteral("1.2.3");
    QTest::newRow("inf") << QStringLiteral("inf");
    QTest::newRow("percentage overflows") << QStringLiteral("1") + QString(306, u'0');
    QTest::newRow("very long paste") << QString(100000, u'7') + QStringLiteral("x");
}

void DesignCommandTest::asksForNumber()
{
    QFETCH(QString, required);

    FakeForm form;
    form.select(group1(4, 4));
    form.setText(FieldId::Text10, QStringLiteral("4"));
    ui::runDesignCommand(form, QLocale::c());
    QCOMPARE(form.text(FieldId::Text12), ui::texts::uneconomical);

    form.select(group1(-1, -1));
    form.setText(FieldId::Text10, required);
    form.forgetWrites();
    QVERIFY(!ui::runDesignCommand(form, QLocale::c()));

    QCOMPARE(form.text(FieldId::Text1), areaLine(QStringLiteral("0")));
    QCOMPARE(form.text(FieldId::Text2), blanks(26));
    QCOMPARE(form.text(FieldId::Text11), ui::texts::enterNumber);
    QCOMPARE(form.text(FieldId::Text12), QString());
    const Writes asked =
        displayWrites + Writes{FieldId::Text1, FieldId::Text2, FieldId::Text11, FieldId::Text12};
    QCOMPARE(form.writes(), asked);
}

QTEST_APPLESS_MAIN(DesignCommandTest)
#include "test_design_command.moc"
