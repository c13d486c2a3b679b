// The views as drawn: ink where the model puts arrows, curves and marks, none of the
// drawing's colours in an empty view, and the words a screen reader gets.

#include <QAccessible>
#include <QTabBar>
#include <QtTest>

#include "calculated.h"
#include "ink.h"
#include "tests/support/test_main.h"
#include "ui/diagrams/diagram_painting.h"
#include "ui/diagrams/diagrams_window.h"

// Lets the operation travel through the data table and QFETCH.
Q_DECLARE_METATYPE(calc::ComplexOp)

namespace {

const QSize kCanvas(760, 520);
// Indexed like the diagram's phasors: the colour at i is the one expected on phasors[i].
const QColor kPhasorColours[] = {paint::kBlue, paint::kGreen, paint::kRed};

void showComplex(DiagramsWindow& window, calc::ComplexOp op, const QString& inputs)
{
    window.showComplexResult(complexResultFor(op, inputs), kSeparator);
}

void showConversion(DiagramsWindow& window, const QString& inputs)
{
    window.showConversion1Result(conversion1ResultFor(inputs), kSeparator);
}

QString accessible(QWidget* widget, QAccessible::Text text)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    // Gives an empty string when the widget has no accessible interface, so a missing one fails
    // the comparison instead of crashing.
    return face ? face->text(text) : QString();
}

} // namespace

class TestDiagramViews : public QObject {
    Q_OBJECT
private slots:
    // Texts as under Ukrainian regional settings.
    void phasorInkOnEveryArrow_data();
    void phasorInkOnEveryArrow();
    void frequencyInkOnCurvesAndMarks();
    void emptyViewsDrawOnlyTheirReason();
    void screenReaderHearsWhatIsDrawn();
};

void TestDiagramViews::phasorInkOnEveryArrow_data()
{
    QTest::addColumn<calc::ComplexOp>("op");
    QTest::addColumn<QString>("inputs");
    // Quadrants count as in mathematics, 1 top right round to 4 bottom right; in the first row 3 +
    // j4, 1 + j2 and their sum all lie in quadrant 1, so 3 is bare.
    QTest::addColumn<int>("bareQuadrant"); // no arrow and no label there
    QTest::newRow("first quadrant") << calc::ComplexOp::Sum << "3;4;1;2" << 3;
    // (-3 + j4)(1 + j2) = -11 - j2, so Z1 sits in quadrant 2, Z2 in 1 and Z in 3, leaving only 4
    // bare.
    QTest::newRow("second and third quadrant") << calc::ComplexOp::Product << "-3;4;1;2" << 4;
    QTest::newRow("a dot beside 1E308") << calc::ComplexOp::Sum << "1E308;0;1;1" << 3;
    QTest::newRow("straight down") << calc::ComplexOp::Difference << "0;-5;0;0" << 2;
}

void TestDiagramViews::phasorInkOnEveryArrow()
{
    QFETCH(calc::ComplexOp, op);
    QFETCH(QString, inputs);
    QFETCH(int, bareQuadrant);
    PhasorView view;
    view.resize(kCanvas);
    view.setDiagram(phasorsFor(op, inputs));
    const QImage image = renderOf(view, kCanvas);
    const QRectF area(QPointF(0, 0), QSizeF(kCanvas));
    // The plane comes from the same area the image was rendered into, so points computed from it
    // fall on the matching pixels.
    const PhasorView::Plane plane = view.planeIn(area);

    for (int i = 0; i < 3; ++i) {
        const Phasor& p = view.diagram().phasors[i];
        // Part way along an arrow, or on its dot.
        const QPointF where = p.dot ? view.tipIn(area, i) : plane.origin + (view.tipIn(area, i) - plane.origin) * 0.55;
        QVERIFY2(inkCount(image, around(where, 3), kPhasorColours[i]) > 0, p.name.c_str());
    }
    const double r = plane.radius;
    // Screen y grows downward, so quadrants 1 and 2 take -1 for y; the corner sits at 0.9 of the
    // radius on that quadrant's diagonal.
    const QPointF corner = plane.origin
        + QPointF(bareQuadrant == 1 || bareQuadrant == 4 ? 1 : -1, bareQuadrant == 1 || bareQuadrant == 2 ? -1 : 1) * r
            * 0.9;
    // Shrinking the box by 12 pixels on each side keeps arrows that lie along an axis, and their
    // antialiased edges, out of it.
    const QRect quadrant = QRectF(plane.origin, corner).normalized().adjusted(12, 12, -12, -12).toRect();
    for (const QColor& colour : kPhasorColours)
        QCOMPARE(inkCount(image, quadrant, colour), 0);
}

void TestDiagramViews::frequencyInkOnCurvesAndMarks()
{
    FrequencyView view;
    view.resize(kCanvas);
    // With F = 50 Hz, L = 100 mH and C = 10 µF, f0 = 1/(2π√(0.1 · 1E-5)) ≈ 159.2 Hz, where XL = XC
    // = 100 Ω.
    view.setCharacteristic(characteristicFor("50;100;10"));
    const QImage image = renderOf(view, kCanvas);
    const QRectF plot = view.plotIn(QRectF(QPointF(0, 0), QSizeF(kCanvas)));
    const FrequencyCharacteristic& d = view.characteristic();
    // Every eighth point, starting 4 in and stopping 4 before the end, samples each stretch of
    // both curves without checking every point.
    for (std::size_t i = 4; i + 4 < d.xl.size(); i += 8) {
        QVERIFY(inkCount(image, around(view.pointIn(plot, d.xl[i].f, d.xl[i].x), 2), paint::kBlue) > 0);
        QVERIFY(inkCount(image, around(view.pointIn(plot, d.xc[i].f, d.xc[i].x), 2), paint::kRed) > 0);
    }
    // The dashed marks run the plot's height: look along a stretch of each.
    const QPointF f0 = view.pointIn(plot, d.resonance.f, d.resonanceReactance);
    QVERIFY(inkCount(image, around(f0, 3), paint::kGreen) > 10);
    // A strip 3 pixels wide and 40 tall, from 60 to 20 pixels above the plot's bottom, so the gaps
    // between dashes cannot leave it empty.
    QVERIFY(inkCount(image, QRect(int(f0.x()) - 1, int(plot.bottom()) - 60, 3, 40), paint::kGreen) > 10);
    const QPointF f = view.pointIn(plot, d.entered.f, d.enteredPoints.front().x);
    QVERIFY(inkCount(image, QRect(int(f.x()) - 1, int(plot.bottom()) - 60, 3, 40), paint::kInk) > 10);
    for (const PlotPoint& p : d.enteredPoints)
        QVERIFY(inkCount(image, around(view.pointIn(plot, p.f, p.x), 2), paint::kInk) > 5);
    // Nothing is drawn on the right of the plot or below its axis labels but the notes.
    QCOMPARE(inkCount(image, QRect(int(plot.right()) + 2, int(plot.top()), 10, int(plot.height())), paint::kBlue), 0);
}

void TestDiagramViews::emptyViewsDrawOnlyTheirReason()
{
    DiagramsWindow window;
    showComplex(window, calc::ComplexOp::Sum, "3;4;1;2");
    showConversion(window, "50;100;10");
    // Showing results and then clearing them checks the cleared state, not only the state the view
    // starts in.
    window.clearComplexResult();
    window.clearConversion1Result();
    const QImage phasors = renderOf(*named<PhasorView>(window, "phasorView"), kCanvas);
    const QImage frequency = renderOf(*named<FrequencyView>(window, "frequencyView"), kCanvas);
    const QRect all(QPoint(0, 0), kCanvas);
    for (const QImage* image : {&phasors, &frequency}) {
        for (const QColor& colour : kPhasorColours)
            QCOMPARE(inkCount(*image, all, colour), 0);
        // A band 120 pixels tall across the middle holds the reason text; equal counts in it and
        // in the whole image mean there is no ink elsewhere.
        const QRect middle(0, kCanvas.height() / 2 - 60, kCanvas.width(), 120);
        QVERIFY(inkCount(*image, middle, paint::kInk) > 100);
        QCOMPARE(inkCount(*image, all, paint::kInk), inkCount(*image, middle, paint::kInk));
    }
    QVERIFY(named<PhasorView>(window, "phasorView")->isEmpty()
            && named<FrequencyView>(window, "frequencyView")->isEmpty());
}

void TestDiagramViews::screenReaderHearsWhatIsDrawn()
{
    DiagramsWindow window;
    QCOMPARE(accessible(named<PhasorView>(window, "phasorView"), QAccessible::Name),
             QStringLiteral("Векторна діаграма"));
    QCOMPARE(accessible(named<FrequencyView>(window, "frequencyView"), QAccessible::Name),
             QStringLiteral("Частотна характеристика"));
    QCOMPARE(QAccessible::queryAccessibleInterface(named<PhasorView>(window, "phasorView"))->role(),
             QAccessible::Graphic);
    // Before any result, the description is the reason why nothing is drawn.
    QVERIFY(accessible(named<PhasorView>(window, "phasorView"), QAccessible::Description)
                .startsWith(QStringLiteral("Ще немає результату")));

    showComplex(window, calc::ComplexOp::Sum, "3;4;1;2");
    showConversion(window, "50;100;10");
    const QString phasors = accessible(named<PhasorView>(window, "phasorView"), QAccessible::Description);
    // Numbers use the comma separator: 3 + j4 has modulus 5 and direction atan2(4, 3) ≈ 53.1°.
    for (const QString& part : {QStringLiteral("Z = Z1 + Z2"), QStringLiteral("Z1 = 3 + j4, модуль 5, напрям 53,1°"),
                                QStringLiteral("Z2 = 1 + j2, модуль 2,236, напрям 63,4°"),
                                QStringLiteral("Z = 4 + j6, модуль 7,211, напрям 56,3°")})
        QVERIFY2(phasors.contains(part), qPrintable(phasors));
    const QString frequency = accessible(named<FrequencyView>(window, "frequencyView"), QAccessible::Description);
    for (const QString& part : {QStringLiteral("Введена частота F = 50 Гц: XL = 31,42 Ом, XC = 318,3 Ом"),
                                QStringLiteral("Резонансна частота f0 = 159,2 Гц, де XL = XC = 100 Ом"),
                                QStringLiteral("частота від 0,1 до 1E5 Гц")})
        QVERIFY2(frequency.contains(part), qPrintable(frequency));

    // Clearing Conversion 1 alone changes only the frequency view's description; the phasor one
    // stays as it was read before.
    window.clearConversion1Result();
    QVERIFY(accessible(named<FrequencyView>(window, "frequencyView"), QAccessible::Description)
                .contains(QStringLiteral("очищено")));
    QCOMPARE(accessible(named<PhasorView>(window, "phasorView"), QAccessible::Description), phasors);

    // Tab from the tabs reaches the drawing, where a screen reader reads it.
    window.show();
    window.activateWindow();
    // The key click is sent only once the window is active, so the focus change happens inside it.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    named<QTabWidget>(window, "tabs")->tabBar()->setFocus();
    QTest::keyClick(named<QTabWidget>(window, "tabs")->tabBar(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), named<PhasorView>(window, "phasorView"));
}

VELTRA_TEST_MAIN(TestDiagramViews)
#include "tst_diagram_views.moc"
