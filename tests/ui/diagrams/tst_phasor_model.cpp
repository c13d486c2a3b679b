// What the vector diagram draws for given inputs: end points on one scale, dots for
// arrows too short to draw, the texts of the result fields, the angle note.

#include <QPointF>
#include <QtTest>
#include <cmath>

#include "calculated.h"
#include "tests/support/test_main.h"

// Lets the operation travel through the data tables and QFETCH.
Q_DECLARE_METATYPE(calc::ComplexOp)

namespace {

bool near(double a, double b)
{
    // An absolute 1e-6 fits the six decimals the expected tips are written with.
    return std::fabs(a - b) <= 1e-6;
}

// Collects one string member, picked by pointer to member, from each phasor in diagram order (Z1,
// Z2, Z), to compare with a row's list.
QStringList Field(const PhasorDiagram& d, std::string Phasor::*field)
{
    QStringList texts;
    for (const Phasor& p : d.phasors)
        texts << QString::fromStdString(p.*field);
    return texts;
}

// %1 lists each phasor whose field angle and full argument differ, giving both angles, separated
// by "; ".
const QString kNote = QStringLiteral("Кут у полі — арктангенс b/a; тут — повний аргумент (%1)");

} // namespace

class TestPhasorModel : public QObject {
    Q_OBJECT
private slots:
    // Texts as under Ukrainian regional settings.
    void endPointsScaleAndTexts_data();
    void endPointsScaleAndTexts();
    void titleNamesTheOperation_data();
    void titleNamesTheOperation();
    void descriptionSaysWhatIsDrawn();
    void emptyDiagramSaysWhy();
};

// clang-format would break these rows at every string; one row, one line.
// clang-format off
void TestPhasorModel::endPointsScaleAndTexts_data()
{
    QTest::addColumn<calc::ComplexOp>("op");
    QTest::addColumn<QString>("inputs");  // a1;b1;a2;b2 as typed
    QTest::addColumn<QList<QPointF>>("tips");
    QTest::addColumn<QString>("dots");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("note");

    // Tips are divided by the longest modulus: Z = 4 + j6 has |Z| = √52 ≈ 7.211, so Z1 = 3 + j4
    // ends at (3/7.211, 4/7.211) ≈ (0.416, 0.555).
    QTest::newRow("sum, first quadrant") << calc::ComplexOp::Sum << "3;4;1;2"
        << QList<QPointF>{{0.416025, 0.554700}, {0.138675, 0.277350}, {0.554700, 0.832050}} << ""
        << QStringList{"3 + j4", "1 + j2", "4 + j6"} << "7,211" << QStringList{"53,1", "63,4", "56,3"} << "";
    // (3 + j4)/(1 + j2) = (11 - j2)/5 = 2.2 - j0.4; now |Z1| = 5 is the longest, so every tip is
    // its value divided by 5.
    QTest::newRow("quotient into the fourth quadrant") << calc::ComplexOp::Quotient << "3;4;1;2"
        << QList<QPointF>{{0.6, 0.8}, {0.2, 0.4}, {0.44, -0.08}} << ""
        << QStringList{"3 + j4", "1 + j2", "2,2 - j0,4"} << "5" << QStringList{"53,1", "63,4", "-10,3"} << "";
    // A zero Z2 is a dot with no direction; Z1 in the second quadrant has field angle arctan(4/-3)
    // ≈ -53.1° against a full argument of 127°, which the note records.
    QTest::newRow("second quadrant, zero Z2") << calc::ComplexOp::Sum << "-3;4;0;0"
        << QList<QPointF>{{-0.6, 0.8}, {0, 0}, {-0.6, 0.8}} << "Z2"
        << QStringList{"-3 + j4", "0 + j0", "-3 + j4"} << "5" << QStringList{"127", "", "127"}
        << kNote.arg("Z1: -53,1° у полі, 127° тут; Z: -53,1° у полі, 127° тут");
    // The negative zero imaginary part must not turn the direction 180° into -180°.
    QTest::newRow("negative real part, negative zero imaginary part") << calc::ComplexOp::Sum << "-3;-0;0;0"
        << QList<QPointF>{{-1, 0}, {0, 0}, {-1, 0}} << "Z2"
        << QStringList{"-3 + j0", "0 + j0", "-3 + j0"} << "3" << QStringList{"180", "", "180"}
        << kNote.arg("Z1: 0° у полі, 180° тут; Z: 0° у полі, 180° тут");
    QTest::newRow("straight down") << calc::ComplexOp::Difference << "0;-5;0;0"
        << QList<QPointF>{{0, -1}, {0, 0}, {0, -1}} << "Z2"
        << QStringList{"0 - j5", "0 + j0", "0 - j5"} << "5" << QStringList{"-90", "", "-90"}
        << kNote.arg("Z1: 90° у полі, -90° тут; Z: 90° у полі, -90° тут");
    // A negative zero real part still points straight up at 90°, and no note is expected.
    QTest::newRow("negative zero real part points up") << calc::ComplexOp::Sum << "-0;5;-0;-0"
        << QList<QPointF>{{0, 1}, {0, 0}, {0, 1}} << "Z2"
        << QStringList{"0 + j5", "0 + j0", "0 + j5"} << "5" << QStringList{"90", "", "90"} << "";
    // With every modulus 0 there is nothing to scale by: all tips stay at the origin as dots and
    // the scale reads 0.
    QTest::newRow("all zero") << calc::ComplexOp::Product << "0;0;0;0"
        << QList<QPointF>{{0, 0}, {0, 0}, {0, 0}} << "Z1 Z2 Z"
        << QStringList{"0 + j0", "0 + j0", "0 + j0"} << "0" << QStringList{"", "", ""} << "";
    // The dot threshold lies between this row and the next: Z2 = 3 spans 3/103 ≈ 0.029 of the
    // radius and is a dot, while Z2 = 5 spans 5/105 ≈ 0.048 and is an arrow.
    QTest::newRow("just too short for an arrow") << calc::ComplexOp::Sum << "100;0;3;0"
        << QList<QPointF>{{0.970874, 0}, {0.029126, 0}, {1, 0}} << "Z2"
        << QStringList{"100 + j0", "3 + j0", "103 + j0"} << "103" << QStringList{"0", "0", "0"} << "";
    QTest::newRow("just long enough for an arrow") << calc::ComplexOp::Sum << "100;0;5;0"
        << QList<QPointF>{{0.952381, 0}, {0.047619, 0}, {1, 0}} << ""
        << QStringList{"100 + j0", "5 + j0", "105 + j0"} << "105" << QStringList{"0", "0", "0"} << "";
    // Z2 = 1 + j1 on a scale of 1E308 rounds to the origin and becomes a dot; Z's argument is
    // atan(1/1E308) ≈ 1E-308 rad ≈ 5.73E-307°.
    QTest::newRow("1E308 beside 1") << calc::ComplexOp::Sum << "1E308;0;1;1"
        << QList<QPointF>{{1, 0}, {0, 0}, {1, 0}} << "Z2"
        << QStringList{"1E308 + j0", "1 + j1", "1E308 + j1"} << "1E308" << QStringList{"0", "45", "5,73E-307"} << "";
    // |Z1| = √2 · 1E308 ≈ 1.414E308 is still below the largest double, and its tips come out at
    // 1/√2 ≈ 0.707.
    QTest::newRow("moduli near the double range") << calc::ComplexOp::Sum << "1E308;1E308;-1E308;0"
        << QList<QPointF>{{0.707107, 0.707107}, {-0.707107, 0}, {0, 0.707107}} << ""
        << QStringList{"1E308 + j1E308", "-1E308 + j0", "0 + j1E308"} << "1,414E308"
        << QStringList{"45", "180", "90"} << kNote.arg("Z2: 0° у полі, 180° тут");
    // 4.94E-324 is shown with four digits as 4,941E-324; Z still reaches the circle, with Z1 and
    // Z2 at 1/√2 of it.
    QTest::newRow("smallest subnormal") << calc::ComplexOp::Sum << "4,94E-324;0;0;4,94E-324"
        << QList<QPointF>{{0.707107, 0}, {0, 0.707107}, {0.707107, 0.707107}} << ""
        << QStringList{"4,941E-324 + j0", "0 + j4,941E-324", "4,941E-324 + j4,941E-324"} << "4,941E-324"
        << QStringList{"0", "90", "45"} << "";
}
// clang-format on

void TestPhasorModel::endPointsScaleAndTexts()
{
    QFETCH(calc::ComplexOp, op);
    QFETCH(QString, inputs);
    QFETCH(QList<QPointF>, tips);
    QFETCH(QString, dots);
    QFETCH(QStringList, values);
    QFETCH(QString, scale);
    QFETCH(QStringList, arguments);
    QFETCH(QString, note);

    const PhasorDiagram d = phasorsFor(op, inputs);
    QVERIFY(!d.empty);
    QStringList dotted;
    double longest = 0;
    for (int i = 0; i < 3; ++i) {
        const Phasor& p = d.phasors[i];
        // Every tip must be finite, which the rows near 1E308 put to the test.
        QVERIFY2(std::isfinite(p.x) && std::isfinite(p.y), p.name.c_str());
        QVERIFY2(near(p.x, tips[i].x()) && near(p.y, tips[i].y()),
                 qPrintable(QStringLiteral("%1 at %2, %3").arg(p.name.c_str()).arg(p.x).arg(p.y)));
        longest = std::max(longest, std::hypot(p.x, p.y));
        if (p.dot)
            dotted << QString::fromStdString(p.name);
    }
    // One scale: the longest arrow reaches the circle, none goes beyond it.
    QVERIFY(longest == 0 || near(longest, 1));
    QVERIFY(longest <= 1 + 1e-12);
    // Dotted names are joined by single spaces in diagram order, so "Z1 Z2 Z" means all three.
    QCOMPARE(dotted.join(u' '), dots);
    QCOMPARE(Field(d, &Phasor::valueText), values);
    QCOMPARE(QString::fromStdString(d.scaleText), scale);
    QCOMPARE(Field(d, &Phasor::argumentText), arguments);
    QCOMPARE(QString::fromStdString(d.angleNote), note);

    // The moduli and the field angles are the result fields' own texts.
    const calc::ComplexResult r = complexResultFor(op, inputs);
    QCOMPARE(Field(d, &Phasor::modulusText), (QStringList{r.M1Text.c_str(), r.M2Text.c_str(), r.MText.c_str()}));
    QCOMPARE(Field(d, &Phasor::fieldAngleText),
             (QStringList{r.Angle1Text.c_str(), r.Angle2Text.c_str(), r.AngleText.c_str()}));
}

void TestPhasorModel::titleNamesTheOperation_data()
{
    QTest::addColumn<calc::ComplexOp>("op");
    QTest::addColumn<QString>("title");
    QTest::newRow("sum") << calc::ComplexOp::Sum << "Z = Z1 + Z2";
    QTest::newRow("difference") << calc::ComplexOp::Difference << "Z = Z1 - Z2";
    QTest::newRow("product") << calc::ComplexOp::Product << "Z = Z1 * Z2";
    // The quotient is written with ":" rather than "/".
    QTest::newRow("quotient") << calc::ComplexOp::Quotient << "Z = Z1 : Z2";
}

void TestPhasorModel::titleNamesTheOperation()
{
    QFETCH(calc::ComplexOp, op);
    QFETCH(QString, title);
    QCOMPARE(QString::fromStdString(phasorsFor(op, "3;4;1;2").title), title);
}

void TestPhasorModel::descriptionSaysWhatIsDrawn()
{
    // 1E-9 beside a modulus of 5 falls far below the dot threshold, so the description must say it
    // is shown as a dot.
    const QString text = QString::fromStdString(phasorsFor(calc::ComplexOp::Sum, "-3;4;1E-9;0").description);
    for (const char* part : {"Z = Z1 + Z2", "Z1 = -3 + j4, модуль 5, напрям 127°",
                             "Z2 = 1E-9 + j0, модуль 1E-9, напрям 0°, "
                             "надто коротка для стрілки, показана точкою",
                             "Z = -3 + j4", "Кут у полі — арктангенс b/a"})
        QVERIFY2(text.contains(QString::fromUtf8(part)), part);
    // A zero Z1 is described as a point at the origin, with no direction.
    QVERIFY(QString::fromStdString(phasorsFor(calc::ComplexOp::Product, "0;0;1;1").description)
                .contains(QStringLiteral("Z1 = 0 + j0, модуль 0, точка в початку координат")));
}

void TestPhasorModel::emptyDiagramSaysWhy()
{
    const PhasorDiagram never = emptyPhasorDiagram(EmptyCause::NoResultYet);
    const PhasorDiagram cleared = emptyPhasorDiagram(EmptyCause::ResultCleared);
    QVERIFY(never.empty && cleared.empty);
    QVERIFY(QString::fromStdString(never.emptyReason).startsWith(QStringLiteral("Ще немає результату")));
    QVERIFY(QString::fromStdString(cleared.emptyReason).contains(QStringLiteral("очищено")));
    // An empty diagram's description is its reason, so a screen reader hears why nothing is drawn.
    QCOMPARE(never.description, never.emptyReason);
    QCOMPARE(cleared.description, cleared.emptyReason);
}

VELTRA_TEST_MAIN(TestPhasorModel)
#include "tst_phasor_model.moc"
