// The RLC resonance curve's model: the span of the frequency axis around f0 (or f), the marks,
// |Z| and I at resonance as the core computes them, a narrow pass band still sampled, and the
// circuits it cannot draw.

#include <QtTest>
#include <algorithm>
#include <cmath>

#include "tests/support/test_main.h"
#include "tests/ui/rlc/circuit.h"
#include "ui/rlc/rlc_curve_model.h"

Q_DECLARE_METATYPE(calc::RlcResult)

namespace {

// The smallest and the largest value of the points.
std::pair<double, double> range(const std::vector<CurvePoint>& points)
{
    const auto [low, high] = std::minmax_element(
        points.begin(), points.end(), [](const CurvePoint& a, const CurvePoint& b) { return a.value < b.value; });
    return {low->value, high->value};
}

} // namespace

class TestRlcCurveModel : public QObject {
    Q_OBJECT
private slots:
    void curve_data();
    void curve();
};

void TestRlcCurveModel::curve_data()
{
    QTest::addColumn<calc::RlcResult>("result");
    QTest::addColumn<QStringList>("marks"); // empty for an empty curve
    QTest::addColumn<double>("extremeZ"); // series: the least |Z|; parallel: the greatest
    QTest::addColumn<double>("peakI"); // 0 without U

    QTest::newRow("series") << circuit(kSeries, "100", "100 мГн", "10мк", "50", "220")
                            << QStringList{"f = 50 Гц", "f_0 = 159,2 Гц", "f_1 = 98,36 Гц", "f_2 = 257,5 Гц"} << 100.0
                            << 2.2;
    QTest::newRow("parallel, no U") << circuit(kParallel, "1к", "10м", "1мк", "1,5к", "")
                                    << QStringList{"f = 1,5 кГц", "f_0 = 1,592 кГц", "f_1 = 1,514 кГц",
                                                   "f_2 = 1,673 кГц"}
                                    << 1000.0 << 0.0;
    QTest::newRow("series, quality factor 10⁵: the narrow dip sampled")
        << circuit(kSeries, "0,01", "1", "1мк", "50", "1")
        << QStringList{"f = 50 Гц", "f_0 = 159,2 Гц", "f_1 = 159,2 Гц", "f_2 = 159,2 Гц"} << 0.01 << 100.0;
    QTest::newRow("R alone: no resonance, flat")
        << circuit(kSeries, "47", "", "", "50", "") << QStringList{"f = 50 Гц"} << 47.0 << 0.0;
    QTest::newRow("parallel R = 0: a short at every frequency")
        << circuit(kParallel, "0", "1", "1мк", "50", "1") << QStringList{} << 0.0 << 0.0;
}

void TestRlcCurveModel::curve()
{
    QFETCH(calc::RlcResult, result);
    QFETCH(QStringList, marks);
    QFETCH(double, extremeZ);
    QFETCH(double, peakI);

    const RlcResonanceCurve d = makeRlcResonanceCurve(result, ',');
    QCOMPARE(d.empty, marks.isEmpty());
    if (d.empty) {
        QVERIFY(!d.emptyReason.empty());
        return;
    }
    QStringList shown;
    for (const CurveMark& m : d.marks)
        shown << QString::fromStdString(m.label);
    QCOMPARE(shown, marks);

    // At least two decades either side of f0 (of f without resonance) and of f.
    const double f = static_cast<double>(result.inputs.f);
    const double centre = d.marks.size() > 1 ? d.marks[1].f : f;
    QVERIFY(d.frequency.decadeLow <= std::log10(std::min(f, centre)) - 2);
    QVERIFY(d.frequency.decadeHigh >= std::log10(std::max(f, centre)) + 2);
    QVERIFY(d.impedancePoints.front().f <= std::pow(10.0, d.frequency.decadeLow + 1));
    QVERIFY(std::is_sorted(d.impedancePoints.begin(), d.impedancePoints.end(),
                           [](const CurvePoint& a, const CurvePoint& b) { return a.f < b.f; }));

    const auto [low, high] = range(d.impedancePoints);
    const double extreme = result.inputs.connection == calc::RlcConnection::Series ? low : high;
    QVERIFY2(std::abs(extreme / extremeZ - 1) < 1e-3, qPrintable(QString::number(extreme)));
    QVERIFY(std::pow(10.0, d.impedance.decadeLow) <= low && high <= std::pow(10.0, d.impedance.decadeHigh));
    QCOMPARE(d.hasCurrent, peakI > 0);
    if (peakI > 0)
        QVERIFY2(std::abs(range(d.currentPoints).second / peakI - 1) < 1e-3,
                 qPrintable(QString::number(range(d.currentPoints).second)));
}

VELTRA_TEST_MAIN(TestRlcCurveModel)
#include "tst_rlc_curve_model.moc"
