// Each window drawn offscreen with the bundled faces, against its committed
// picture: a change of any pixel a user would see shows up here.

#include <QApplication>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "calc/complex_ops.h"
#include "calc/conversions.h"
#include "tests/support/main_window_driver.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/reference_image.h"
#include "tests/support/test_main.h"
#include "ui/diagrams/diagrams_window.h"
#include "ui/history/history_window.h"
#include "ui/main/main_window.h"
#include "ui/rlc/rlc_window.h"
#include "ui/shell/help_window.h"
#include "ui/shell/splash_window.h"
#include "ui/widgets/clock_label.h"

namespace {

// Whatever changes by itself stands still: the clock shows one fixed moment.
void stopClock(MainWindow& window)
{
    // Date form and 24-hour clock are set explicitly, so the label's text does not depend on the
    // machine's settings.
    ClockForms forms;
    forms.shortDatePicture = QStringLiteral("dd.mm.yyyy");
    forms.dateSeparator = QStringLiteral(".");
    forms.leadingZeroHour = true;
    forms.twelveHour = false;
    auto* clock = named<ClockLabel>(window, "clock");
    clock->setClockForms(forms);
    // refresh() shows the fixed moment at once instead of waiting for the next tick.
    clock->setTimeSource([] { return QDateTime(QDate(2001, 10, 11), QTime(9, 5, 7)); });
    clock->refresh();
}

bool showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    // False if the window is not active in time.
    return QTest::qWaitForWindowActive(&window);
}

// Typed and run from the keyboard only, so that no button is left under the pointer.
std::unique_ptr<QWidget> mainWindowWithResults()
{
    auto window = std::make_unique<MainWindow>();
    stopClock(*window);
    // The window's keys reach it only while it is active.
    if (!showActive(*window))
        return window;
    runSteps(
        *window,
        QStringLiteral("frequencyEdit=50|inductanceEdit=100|capacitanceEdit=10|a1Edit=3|b1Edit=4|a2Edit=1|b2Edit=2"));
    // Sent to the focus widget like typed keys, so the window's own shortcuts handle them.
    for (const char* keys : {"F3", "F7"})
        QTest::keySequence(QApplication::focusWidget(), QKeySequence(QString::fromLatin1(keys)));
    return window;
}

std::unique_ptr<QWidget> diagramsWithResults()
{
    auto window = std::make_unique<DiagramsWindow>();
    // ',' is passed both to the calculation and to the display as the decimal separator.
    window->showComplexResult(calc::CalcComplex(calc::ComplexOp::Product, "3", "4", "1", "2", ','), ',');
    window->showConversion1Result(calc::CalcConversion1("50", "100", "10", ','), ',');
    return window;
}

std::unique_ptr<QWidget> historyWithRows()
{
    // The model must exist before the window, which takes a reference; parenting it to the window
    // lets the unique_ptr free both.
    auto* rows = new HistoryModel;
    auto window = std::make_unique<HistoryWindow>(*rows);
    rows->setParent(window.get());
    ToolModel conversion1(Tool::Conversion1);
    for (const auto& [i, typed] : {std::pair(0, "50"), std::pair(1, "100"), std::pair(2, "10")})
        conversion1.setInput(i, QString::fromUtf8(typed));
    conversion1.setResult(calc::CalcConversion1("50", "100", "10", ','), ',');
    // Fixed times keep the rows identical on every run.
    rows->add(QStringLiteral("09:05:07"), conversion1.record());
    ToolModel complex(Tool::Complex);
    for (const auto& [i, typed] : {std::pair(0, "3"), std::pair(1, "4"), std::pair(2, "1"), std::pair(3, "2")})
        complex.setInput(i, QString::fromUtf8(typed));
    complex.setResult(calc::CalcComplex(calc::ComplexOp::Product, "3", "4", "1", "2", ','), ',');
    rows->add(QStringLiteral("09:05:09"), complex.record());
    window->open();
    return window;
}

// The RLC window with a circuit typed in, showing its working or one of its pictures.
std::unique_ptr<QWidget> rlcWithResults(bool parallel, const char* page)
{
    auto window = std::make_unique<RlcWindow>();
    named<QRadioButton>(*window, parallel ? "parallelButton" : "seriesButton")->setChecked(true);
    const std::pair<const char*, const char*> typed[] = {{"resistanceEdit", "100"},
                                                         {"inductanceEdit", "100 мГн"},
                                                         {"capacitanceEdit", "10мк"},
                                                         {"frequencyEdit", "50"},
                                                         {"voltageEdit", "220"}};
    // The texts are UTF-8 literals, so fromUtf8 keeps their non-ASCII unit letters.
    for (const auto& [edit, text] : typed)
        named<QLineEdit>(*window, edit)->setText(QString::fromUtf8(text));
    // Picks the page by the widget's object name.
    named<QTabWidget>(*window, "tabs")->setCurrentWidget(named<QWidget>(*window, page));
    return window;
}

// name is both the data row's name and the base name of the reference picture.
struct Shot {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
};

const Shot kShots[] = {
    {"main_window", mainWindowWithResults},
    {"splash_window", [] { return std::unique_ptr<QWidget>(new SplashWindow); }},
    {"help_window", [] { return std::unique_ptr<QWidget>(new HelpWindow); }},
    {"diagrams_window", diagramsWithResults},
    {"history_window", historyWithRows},
    {"rlc_window", [] { return rlcWithResults(false, "solutionTab"); }},
    {"rlc_window_parallel_phasors", [] { return rlcWithResults(true, "phasorView"); }},
    {"rlc_window_curve", [] { return rlcWithResults(false, "curveView"); }},
};

} // namespace

class TestWindowPictures : public QObject {
    Q_OBJECT
public:
    static void prepareApplication(Application& app)
    {
        MainWindowFixture::prepareApplication(app);
        // A steady caret: the picture must not depend on the moment it is taken.
        QApplication::setCursorFlashTime(0);
    }

private slots:
    void windowLooksAsItsReference_data();
    void windowLooksAsItsReference();
};

void TestWindowPictures::windowLooksAsItsReference_data()
{
    QTest::addColumn<int>("shot");
    // One data row per shot, passing its index into kShots.
    for (int i = 0; i < int(std::size(kShots)); ++i)
        QTest::newRow(kShots[i].name) << i;
}

void TestWindowPictures::windowLooksAsItsReference()
{
    QFETCH(int, shot);
    // Each row builds a fresh window, destroyed when the row ends.
    const std::unique_ptr<QWidget> window = kShots[shot].make();
    QVERIFY(showActive(*window));
    // The reference is VELTRA_REFERENCE_DIR/<name>.png; the third argument names the directory
    // given for the actual picture.
    compareWithReference(pictureOf(*window),
                         QStringLiteral(VELTRA_REFERENCE_DIR "/%1.png").arg(QString::fromLatin1(kShots[shot].name)),
                         QStringLiteral(VELTRA_ACTUAL_DIR));
}

VELTRA_TEST_MAIN(TestWindowPictures)
#include "tst_window_pictures.moc"
