// The RLC phasor diagram's model: which arrows, their labels, head to tail, the sum closing the
// polygon at the length of the total, relative values without U, and what cannot be drawn.

#include <QtTest>
#include <cmath>

#include "tests/support/test_main.h"
#include "tests/ui/rlc/circuit.h"
#include "ui/rlc/rlc_phasor_model.h"

// Registered so that a whole calc::RlcResult, built by circuit() from text inputs, can be a column
// of the data table.
Q_DECLARE_METATYPE(calc::RlcResult)

class TestRlcPhasorModel : public QObject {
    Q_OBJECT
private slots:
    void arrows_data();
    void arrows();
};

// Each row gives the reference label first and then the arrow labels in order, with the sum last;
// total is the length the closed polygon must have; relative is true when no U was given.
void TestRlcPhasorModel::arrows_data()
{
    QTest::addColumn<calc::RlcResult>("result");
    QTest::addColumn<QStringList>("labels"); // the reference first; empty for an empty diagram
    QTest::addColumn<double>("total"); // the sum's length: U, I, |Z| or |Y|
    QTest::addColumn<bool>("relative");

    // Here XL = 2π·50·0.1 = 31,42 Ω and XC = 1/(2π·50·10⁻⁵) = 318,3 Ω, so |Z| = √(100² + 286,9²) =
    // 303,8 Ω and I = 220/303,8 = 724,1 mA; U_C = 0,7241·318,3 = 230,5 V.
    QTest::newRow("series, U given") << circuit(kSeries, "100", "100 мГн", "10мк", "50", "220")
                                     << QStringList{"I = 724,1 мА", "U_R = 72,41 В", "U_L = 22,75 В", "U_C = 230,5 В",
                                                    "U = 220,0 В"}
                                     << 220.0 << false;
    // Without U each voltage is divided by I, so the arrows are in ohms and the sum has the length
    // |Z| = 303,8.
    QTest::newRow("series, no U: per ampere") << circuit(kSeries, "100", "100 мГн", "10мк", "50", "")
                                              << QStringList{"I — опорний вектор одиничної довжини", "U_R/I = 100,0 Ом",
                                                             "U_L/I = 31,42 Ом", "U_C/I = 318,3 Ом", "U/I = 303,8 Ом"}
                                              << 303.8 << true;
    // In parallel the voltage is the reference: I_R = 220/100 = 2,2 A, I_L = 220/31,42 = 7,003 A,
    // I_C = 0,6912 A, so I = √(2,2² + 6,312²) = 6,684 A.
    QTest::newRow("parallel, U given") << circuit(kParallel, "100", "100 мГн", "10мк", "50", "220")
                                       << QStringList{"U = 220,0 В", "I_R = 2,200 А", "I_L = 7,003 А", "I_C = 691,2 мА",
                                                      "I = 6,684 А"}
                                       << 6.684 << false;
    // Per volt the arrows are conductances: |Y| = √(10² + 3,142²) mS = 10,48 mS, written in
    // siemens as the total.
    QTest::newRow("parallel, no U: per volt")
        << circuit(kParallel, "100", "", "10мк", "50", "")
        << QStringList{"U — опорний вектор одиничної довжини", "I_R/U = 10,00 мСм", "I_C/U = 3,142 мСм",
                       "I/U = 10,48 мСм"}
        << 0.01048 << true;
    // With L left empty there is no U_L arrow; I = 10/√(100² + 318,3²) = 29,97 mA.
    QTest::newRow("series without L: no U_L")
        << circuit(kSeries, "100", "", "10мк", "50", "10")
        << QStringList{"I = 29,97 мА", "U_R = 2,997 В", "U_C = 9,540 В", "U = 10,00 В"} << 10.0 << false;
    // With C = 0 the current is 0 and only U_C and the sum are labelled, both equal to U.
    QTest::newRow("series C = 0: all of U on the gap")
        << circuit(kSeries, "100", "1", "0", "50", "10") << QStringList{"I = 0 А", "U_C = 10,00 В", "U = 10,00 В"}
        << 10.0 << false;
    // An empty diagram, so total and relative are never compared.
    QTest::newRow("parallel R = 0 with U: infinite current, nothing drawn")
        << circuit(kParallel, "0", "1", "", "50", "10") << QStringList{} << 0.0 << false;
}

void TestRlcPhasorModel::arrows()
{
    QFETCH(calc::RlcResult, result);
    QFETCH(QStringList, labels);
    QFETCH(double, total);
    QFETCH(bool, relative);

    // The ',' is the decimal separator that shows up in labels such as "724,1".
    const RlcPhasorDiagram d = makeRlcPhasorDiagram(result, ',');
    QCOMPARE(d.empty, labels.isEmpty());
    if (d.empty) {
        QVERIFY(!d.emptyReason.empty());
        return;
    }
    QStringList shown{QString::fromStdString(d.reference.label)};
    for (const RlcArrow& a : d.arrows)
        shown << QString::fromStdString(a.label);
    QCOMPARE(shown, labels);
    QCOMPARE(d.relative, relative);
    // The notes are present exactly when the diagram is relative.
    QCOMPARE(d.notes.empty(), !relative);

    // Head to tail from the origin; the sum closes the polygon.
    double x = 0, y = 0;
    // The loop stops before the last arrow, which is the sum; each other arrow must start where
    // the one before it ended.
    for (std::size_t i = 0; i + 1 < d.arrows.size(); ++i) {
        QCOMPARE(d.arrows[i].x0, x);
        QCOMPARE(d.arrows[i].y0, y);
        x = d.arrows[i].x1;
        y = d.arrows[i].y1;
    }
    const RlcArrow& sum = d.arrows.back();
    QCOMPARE(sum.role, RlcArrow::Role::Total);
    QVERIFY(sum.x0 == 0 && sum.y0 == 0 && sum.x1 == x && sum.y1 == y);
    // The tolerance is 1e-3 because the expected totals are rounded to four digits, such as 303,8.
    QVERIFY2(std::abs(std::hypot(x, y) / total - 1) < 1e-3, qPrintable(QString::number(std::hypot(x, y))));
    // The reference lies along the axis.
    QCOMPARE(d.reference.y1, 0.0);
    QVERIFY(d.reference.x1 > 0);
}

VELTRA_TEST_MAIN(TestRlcPhasorModel)
#include "tst_rlc_phasor_model.moc"
