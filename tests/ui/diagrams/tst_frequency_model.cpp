// What the frequency characteristic draws for given Conversion 1 inputs: the range of
// frequencies, f0, the marks, the points that fit into doubles and the reasons when
// nothing can be drawn.

#include <QtTest>
#include <cfloat>
#include <cmath>

#include "calculated.h"
#include "tests/support/test_main.h"
#include "ui/tools/shown_number.h"

namespace {

bool relative(long double a, long double b, long double tolerance = 1e-12)
{
    return std::fabs(a - b) <= tolerance * std::fabs(b);
}

// Where the axis is not held by the ends of the double range, each marked frequency
// has at least two decades on either side.
void verifyTwoDecadesAround(const FrequencyCharacteristic& d, double f)
{
    const double decade = std::log10(f);
    QVERIFY(d.fDecadeLow == kLowestDecade || decade - d.fDecadeLow >= 2);
    QVERIFY(d.fDecadeHigh == kHighestDecade || d.fDecadeHigh - decade >= 2);
}

void verifyTicks(const std::vector<DecadeTick>& ticks, int low, int high)
{
    QVERIFY(!ticks.empty() && ticks.size() <= 9);
    for (const DecadeTick& tick : ticks) {
        QVERIFY(tick.decade >= low && tick.decade <= high);
        QCOMPARE(tick.text, shownNumber(std::pow(10.0, tick.decade), kSeparator));
    }
}

// Every point a normal double on the axes; XL rises as f, XC falls as 1/f, each
// through the conversion's own result at F.
void verifyCurves(const FrequencyCharacteristic& d, double f, const calc::Conversion1Result& r)
{
    const double fLow = std::pow(10.0, d.fDecadeLow), fHigh = std::pow(10.0, d.fDecadeHigh);
    const double xLow = std::pow(10.0, d.xDecadeLow), xHigh = std::pow(10.0, d.xDecadeHigh);
    for (const auto* curve : {&d.xl, &d.xc}) {
        for (const PlotPoint& p : *curve) {
            QVERIFY(p.f >= fLow * (1 - 1e-12) && p.f <= fHigh * (1 + 1e-12));
            QVERIFY(p.x >= DBL_MIN && p.x <= DBL_MAX);
            QVERIFY(p.x >= xLow && p.x <= xHigh);
        }
    }
    // A result or an F that lost digits in a subnormal double is no measure.
    if (f < DBL_MIN)
        return;
    if (r.XL >= DBL_MIN)
        for (const PlotPoint& p : d.xl)
            QVERIFY2(relative(p.x / (long double)p.f, r.XL / (long double)f, 1e-9), qPrintable(QString::number(p.f)));
    if (r.XC >= DBL_MIN)
        for (const PlotPoint& p : d.xc)
            QVERIFY2(relative(p.x * (long double)p.f, r.XC * (long double)f, 1e-9), qPrintable(QString::number(p.f)));
}

} // namespace

class TestFrequencyModel : public QObject {
    Q_OBJECT
private slots:
    // Texts as under Ukrainian regional settings.
    void rangeMarksAndClipping_data();
    void rangeMarksAndClipping();
    void ticksOfTheFirstExample();
    void emptyCharacteristicSaysWhy();
};

// clang-format would break these rows at every string; one row, one line.
// clang-format off
void TestFrequencyModel::rangeMarksAndClipping_data()
{
    QTest::addColumn<QString>("inputs");  // F;L;C as typed
    QTest::addColumn<QString>("reason");  // part of the reason when nothing is drawn
    QTest::addColumn<int>("fLow");
    QTest::addColumn<int>("fHigh");
    QTest::addColumn<QString>("f0");      // f0's text, empty when it is not marked
    QTest::addColumn<bool>("fMarked");
    QTest::addColumn<int>("pointsAtF");   // XL and XC at F that can be drawn
    QTest::addColumn<QString>("note");    // part of a note under the plot
    QTest::addColumn<QString>("clipped"); // which curve lost points: "XL", "XC" or ""

    QTest::newRow("50 Hz, 100 mH, 10 µF") << "50;100;10" << "" << -1 << 5 << "159,2" << true << 2 << "" << "";
    QTest::newRow("1000 Hz, 1 mH, 1 µF") << "1000;1;1" << "" << 1 << 6 << "5033" << true << 2 << "" << "";
    QTest::newRow("negative F") << "-50;100;10" << "" << 0 << 5 << "159,2" << false << 0 << "від'ємну частоту" << "";
    QTest::newRow("L = 1E308 mH: XL overflows at the top") << "50;1E308;1" << "" << -153 << 4 << "5,033E-151" << true
        << 2 << "" << "XL";
    QTest::newRow("L = 4,94E-324 mH: XL underflows at the bottom") << "50;4,94E-324;10" << "" << -1 << 167
        << "7,16E164" << true << 1 << "" << "XL";
    QTest::newRow("F = 2,8E307: the axis ends at 1E308") << "2,8E307;1;1" << "" << 1 << 308 << "5033" << true << 2 << ""
        << "";
    QTest::newRow("subnormal F off the axis") << "4,94E-324;1;1E308" << "" << -153 << -148 << "5,033E-151" << false
        << 0 << "поза межами осі частот" << "";
    QTest::newRow("f0 beyond the double range") << "1E300;4,94E-324;4,94E-324" << "" << 298 << 302 << "" << true << 2
        << "Резонансна частота f0 поза межами" << "";
    QTest::newRow("every reactance beyond normal doubles") << "1E10;4,94E-324;1E308" << "виходять за межі" << 0 << 0
        << "" << false << 0 << "" << "";
    QTest::newRow("negative L") << "50;-100;10" << "потребує додатних L і C; введено L = -100 мГн, C = 10 мкФ" << 0 << 0
        << "" << false << 0 << "" << "";
    QTest::newRow("zero L") << "50;0;10" << "потребує додатних L і C" << 0 << 0 << "" << false << 0 << "" << "";
    QTest::newRow("negative zero L") << "50;-0;10" << "потребує додатних L і C" << 0 << 0 << "" << false << 0 << "" << "";
    QTest::newRow("negative C") << "50;100;-10" << "потребує додатних L і C" << 0 << 0 << "" << false << 0 << "" << "";
}
// clang-format on

void TestFrequencyModel::rangeMarksAndClipping()
{
    QFETCH(QString, inputs);
    QFETCH(QString, reason);
    QFETCH(int, fLow);
    QFETCH(int, fHigh);
    QFETCH(QString, f0);
    QFETCH(bool, fMarked);
    QFETCH(int, pointsAtF);
    QFETCH(QString, note);
    QFETCH(QString, clipped);

    const FrequencyCharacteristic d = characteristicFor(inputs);
    const QString description = QString::fromStdString(d.description);
    if (!reason.isEmpty()) {
        QVERIFY(d.empty);
        QVERIFY2(QString::fromStdString(d.emptyReason).contains(reason), d.emptyReason.c_str());
        QCOMPARE(d.description, d.emptyReason);
        return;
    }
    QVERIFY(!d.empty);
    QCOMPARE(d.fDecadeLow, fLow);
    QCOMPARE(d.fDecadeHigh, fHigh);
    verifyTicks(d.fTicks, d.fDecadeLow, d.fDecadeHigh);
    verifyTicks(d.xTicks, d.xDecadeLow, d.xDecadeHigh);

    const calc::Conversion1Result r = conversion1ResultFor(inputs);
    const double f = r.F;
    verifyCurves(d, f, r);

    QCOMPARE(d.resonance.shown, !f0.isEmpty());
    if (d.resonance.shown) {
        QCOMPARE(QString::fromStdString(d.resonance.label), "f0 = " + f0 + " Гц");
        QVERIFY(relative(d.resonance.f, 1 / (6.2831852L * std::sqrt(r.L * 1e-3L * r.C * 1e-6L))));
        verifyTwoDecadesAround(d, d.resonance.f);
        QVERIFY(description.contains(QString::fromStdString(d.resonance.label)));
    }
    QCOMPARE(d.entered.shown, fMarked);
    QCOMPARE(int(d.enteredPoints.size()), pointsAtF);
    if (fMarked) {
        verifyTwoDecadesAround(d, f);
        QVERIFY(description.contains(QString::fromStdString("Введена частота " + d.entered.label + ": XL = " + r.XLText
                                                            + " Ом, XC = " + r.XCText + " Ом")));
    }
    QStringList notes;
    for (const std::string& n : d.notes)
        notes << QString::fromStdString(n);
    QCOMPARE(notes.isEmpty(), note.isEmpty());
    if (!note.isEmpty())
        QVERIFY2(notes.join(u' ').contains(note), qPrintable(notes.join(u' ')));

    const int full = (d.fDecadeHigh - d.fDecadeLow) * kPointsPerDecade + 1;
    QCOMPARE(int(d.xl.size()) < full, clipped == "XL");
    QCOMPARE(int(d.xc.size()) < full, clipped == "XC");
}

void TestFrequencyModel::ticksOfTheFirstExample()
{
    const FrequencyCharacteristic d = characteristicFor("50;100;10");
    QStringList fTicks, xTicks;
    for (const DecadeTick& tick : d.fTicks)
        fTicks << QString::fromStdString(tick.text);
    for (const DecadeTick& tick : d.xTicks)
        xTicks << QString::fromStdString(tick.text);
    QCOMPARE(fTicks, (QStringList{"0,1", "1", "10", "100", "1000", "1E4", "1E5"}));
    QCOMPARE(xTicks, (QStringList{"0,01", "0,1", "1", "10", "100", "1000", "1E4", "1E5", "1E6"}));
    QVERIFY(relative(d.resonanceReactance, 100, 1e-9));
    QCOMPARE(QString::fromStdString(d.subtitle), QStringLiteral("L = 100 мГн, C = 10 мкФ"));
}

void TestFrequencyModel::emptyCharacteristicSaysWhy()
{
    const FrequencyCharacteristic never = emptyFrequencyCharacteristic(EmptyCause::NoResultYet);
    const FrequencyCharacteristic cleared = emptyFrequencyCharacteristic(EmptyCause::ResultCleared);
    QVERIFY(never.empty && cleared.empty);
    QVERIFY(QString::fromStdString(never.emptyReason).startsWith(QStringLiteral("Ще немає результату перетворення 1")));
    QVERIFY(QString::fromStdString(cleared.emptyReason).contains(QStringLiteral("очищено")));
    QVERIFY(never.xl.empty() && never.xc.empty() && cleared.xl.empty());
}

VELTRA_TEST_MAIN(TestFrequencyModel)
#include "tst_frequency_model.moc"
