// The diagrams window beside the main window: made at the first F2, which opens
// it; Escape closes it, it comes back where it was left, and each view is empty
// exactly when the main window's matching result fields are, showing their texts
// when it is not, whether it was opened before the calculations or after them.

#include <QScreen>
#include <QtTest>

#include "tests/support/main_window_driver.h"
#include "tests/support/test_main.h"
#include "ui/diagrams/diagrams_window.h"
#include "ui/main/main_window.h"
#include "ui/shell/diagrams_link.h"
#include "ui/tools/shown_number.h"
#include "ui/widgets/result_field.h"

namespace {

// Text of the named ResultField; the name must exist in the window.
QString Field(const MainWindow& window, const QString& name)
{
    return window.findChild<ResultField*>(name)->text();
}

// True only when every named field shows some text; an empty list gives true.
bool allShown(const MainWindow& window, const QStringList& names)
{
    return std::all_of(names.begin(), names.end(), [&](const QString& name) { return !Field(window, name).isEmpty(); });
}

// Only the two placeholder descriptions, for no result yet and for a cleared result, count as
// waiting. Any other description, such as the one explaining a negative L, counts as showing a
// result.
bool waiting(const std::string& description)
{
    return description == emptyPhasorDiagram(EmptyCause::NoResultYet).description
        || description == emptyPhasorDiagram(EmptyCause::ResultCleared).description
        || description == emptyFrequencyCharacteristic(EmptyCause::NoResultYet).description
        || description == emptyFrequencyCharacteristic(EmptyCause::ResultCleared).description;
}

} // namespace

class TestDiagramsLink : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void f2OpensEscapeClosesPlaceKept();
    void viewsFollowTheResultFields_data();
    void viewsFollowTheResultFields();

private:
    MainWindow* main_ = nullptr;
    DiagramsLink* link_ = nullptr;
};

// Qt Test runs init before each test, so every test and data row gets a fresh main window and
// link. The link is made after the window and is deleted before it in cleanup.
void TestDiagramsLink::init()
{
    main_ = new MainWindow;
    link_ = new DiagramsLink(*main_);
    main_->show();
    main_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main_));
}

void TestDiagramsLink::cleanup()
{
    delete link_;
    delete main_;
}

void TestDiagramsLink::f2OpensEscapeClosesPlaceKept()
{
    // No diagrams window exists until the first F2.
    QVERIFY(!link_->window());
    // F2 is sent to a line edit, so it works while focus is inside an input.
    QTest::keyClick(named<QLineEdit>(*main_, "frequencyEdit"), Qt::Key_F2);
    DiagramsWindow* diagrams_ = link_->window();
    QVERIFY(diagrams_);
    QVERIFY(QTest::qWaitForWindowActive(diagrams_));
    QCOMPARE(diagrams_->windowTitle(), QStringLiteral("Діаграми"));
    const QRect screen = diagrams_->screen()->geometry();
    // The window first appears centred horizontally on its screen, allowing one pixel for
    // rounding.
    QVERIFY(qAbs(diagrams_->frameGeometry().center().x() - screen.center().x()) <= 1);

    // The position is read back after the move, so the later comparison uses where the window
    // actually landed.
    diagrams_->move(31, 47);
    const QPoint movedTo = diagrams_->pos();
    // Escape on the tabs hides the diagrams window only; the main window stays.
    QTest::keyClick(named<QTabWidget>(*diagrams_, "tabs"), Qt::Key_Escape);
    QVERIFY(!diagrams_->isVisible());
    QVERIFY(main_->isVisible());

    main_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main_));
    // The second F2 shows the same DiagramsWindow object again at the position it was left at.
    QTest::keyClick(main_, Qt::Key_F2);
    QVERIFY(QTest::qWaitForWindowActive(diagrams_));
    QCOMPARE(diagrams_->pos(), movedTo);

    // Again while it is open: the same window comes to the front.
    main_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main_));
    QTest::keyClick(named<QLineEdit>(*main_, "a1Edit"), Qt::Key_F2);
    QVERIFY(QTest::qWaitForWindowActive(diagrams_));
    // Counting the visible top-level DiagramsWindow widgets shows that F2 made no second window.
    int open = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        open += window->isVisible() && window->inherits("DiagramsWindow") ? 1 : 0;
    QCOMPARE(open, 1);
}

// clang-format would break these rows at every string; one row, one line.
// clang-format off
void TestDiagramsLink::viewsFollowTheResultFields_data()
{
    // steps is a script for runSteps: items separated by "|", each an edit name followed by "=" or
    // "+" and a value, or a button name.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("phasors");
    QTest::addColumn<bool>("frequency");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("openedFirst");
    // Every row is added twice, with the window opened before the steps and after them, so both
    // orders must give the same views.
    const auto row = [](const char* name, const QString& steps, bool phasors, bool frequency, const QString& title) {
        for (const bool openedFirst : {true, false})
            QTest::addRow("%s, window opened %s", name, openedFirst ? "first" : "after") << steps << phasors << frequency << title << openedFirst;
    };

    const QString conversion = QStringLiteral("frequencyEdit=50|inductanceEdit=100|capacitanceEdit=10|calculateConversion1Button");
    const QString sum = QStringLiteral("a1Edit=3|b1Edit=4|a2Edit=1|b2Edit=2|addButton");
    row("nothing yet", "", false, false, "");
    row("conversion 1", conversion, false, true, "");
    row("F edited", conversion + "|frequencyEdit+0", false, false, "");
    row("L edited, ω and XC still shown", conversion + "|inductanceEdit+1", false, false, "");
    row("C edited", conversion + "|capacitanceEdit=", false, false, "");
    row("conversion 1 reset", conversion + "|resetConversion1Button", false, false, "");
    row("failed click after an edit", conversion + "|capacitanceEdit=0|calculateConversion1Button", false, false, "");
    row("computed again after an edit", conversion + "|inductanceEdit=200|calculateConversion1Button", false, true, "");
    row("negative L: fields shown, characteristic explains", "frequencyEdit=50|inductanceEdit=-100|capacitanceEdit=10|calculateConversion1Button", false, true, "");
    // Conversion 2 and a sum leave the characteristic from conversion 1 in place, so both views
    // are shown.
    row("conversion 2 and a sum leave it", conversion + "|frequency2Edit=7|calculateConversion2Button|" + sum, true, true, "Z = Z1 + Z2");
    row("sum", sum, true, false, "Z = Z1 + Z2");
    row("then the product", sum + "|multiplyButton", true, false, "Z = Z1 * Z2");
    row("a1 edited", sum + "|a1Edit+1", false, false, "");
    row("b1 edited", sum + "|b1Edit+1", false, false, "");
    row("a2 edited", sum + "|a2Edit+1", false, false, "");
    row("b2 edited", sum + "|b2Edit+1", false, false, "");
    row("complex reset", sum + "|resetComplexButton", false, false, "");
    // A reset still empties the views when every input is already 0.
    row("complex reset with every input already 0", "a1Edit=0|b1Edit=0|a2Edit=0|b2Edit=0|multiplyButton|resetComplexButton", false, false, "");
    row("quotient by zero fails after the edits", sum + "|a2Edit=0|b2Edit=0|divideButton", false, false, "");
    row("conversion 1 reset leaves the phasors", sum + "|" + conversion + "|resetConversion1Button", true, false, "Z = Z1 + Z2");
}
// clang-format on

void TestDiagramsLink::viewsFollowTheResultFields()
{
    QFETCH(QString, steps);
    QFETCH(bool, phasors);
    QFETCH(bool, frequency);
    QFETCH(QString, title);
    QFETCH(bool, openedFirst);
    if (openedFirst)
        link_->open();
    runSteps(*main_, steps);
    if (!openedFirst)
        link_->open();

    const DiagramsWindow& diagrams = *link_->window();
    const PhasorDiagram& p = named<PhasorView>(diagrams, "phasorView")->diagram();
    const FrequencyCharacteristic& f = named<FrequencyView>(diagrams, "frequencyView")->characteristic();
    // The phasor view is checked through p.empty. The characteristic is checked through waiting(),
    // because it can be empty and still carry an explanation, as in the negative L row.
    QCOMPARE(!p.empty, phasors);
    QCOMPARE(!waiting(f.description), frequency);
    // The screen's promise, kept by the views too.
    QCOMPARE(!p.empty, allShown(*main_, kResultNames.mid(6)));
    QCOMPARE(!waiting(f.description), allShown(*main_, kResultNames.mid(0, 3)));

    if (phasors) {
        QCOMPARE(QString::fromStdString(p.title), title);
        // Phasors 0, 1 and 2 match Z1, Z2 and the result, so the third one's value text is the
        // complexText of aResult and bResult.
        QCOMPARE(QString::fromStdString(p.phasors[2].valueText),
                 QString::fromStdString(
                     complexText(Field(*main_, "aResult").toStdString(), Field(*main_, "bResult").toStdString())));
        const char* const moduli[] = {"modulus1Result", "modulus2Result", "modulusResult"};
        const char* const angles[] = {"angle1Result", "angle2Result", "angleResult"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(QString::fromStdString(p.phasors[i].modulusText), Field(*main_, moduli[i]));
            QCOMPARE(QString::fromStdString(p.phasors[i].fieldAngleText), Field(*main_, angles[i]));
        }
    }
    // A characteristic that is empty but explains itself has no reactance text, so the check of
    // its words is skipped.
    if (frequency && !f.empty) {
        const QString words = QString::fromStdString(f.description);
        QVERIFY(words.contains("XL = " + Field(*main_, "inductiveReactanceResult")
                               + " Ом, XC = " + Field(*main_, "capacitiveReactanceResult") + " Ом"));
        QVERIFY(words.contains("L = " + named<QLineEdit>(*main_, "inductanceEdit")->text() + " мГн"));
    }
}

VELTRA_TEST_MAIN(TestDiagramsLink)
#include "tst_diagrams_link.moc"
