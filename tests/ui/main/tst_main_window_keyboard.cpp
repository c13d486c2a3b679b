// The window at start and how the keyboard moves through it; Return, keypad
// Enter and F1 run the buttons' own handlers; the keypad's decimal key and
// pasting in the window's input fields.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "tests/support/failure_box_watcher.h"
#include "tests/support/main_window_driver.h"
#include "tests/support/main_window_fixture.h"
#include "ui/main/main_window.h"
#include "ui/widgets/input_field.h"

namespace {

// Checks the main window's start state, its Tab order and focus rules, and the keys pressed in its
// input fields. Return and keypad Enter in a field must give what the tool's button gives, and F1
// must show help. The keypad decimal key must yield a comma whatever the layout sends, and a
// pasted tab must reach the parser. Most tests use the fixture's active window_. run() instead
// builds a fresh window, plays the setup steps, drops their failure boxes, then runs one last
// action and reads the indicators, results, operation label and box texts into an Outcome. This
// lets a key and a click be compared from identical states.
const QString kZ = QStringLiteral("a1Edit=3|b1Edit=4|a2Edit=1|b2Edit=2");

// Has the same fields as the actions test apart from the inputs. It stays all empty when the
// window never became active.
struct Outcome {
    QString indicators;
    QString results;
    QString operation;
    QString boxes;
};

// Joins the watcher's seen box texts with '|' for one comparison.
QString boxTexts(FailureBoxWatcher& watcher)
{
    QStringList texts;
    for (const SeenFailureBox& box : watcher.takeSeen()) {
        texts << box.text;
    }
    return texts.join(u'|');
}

} // namespace

class TestMainWindowKeyboard : public MainWindowFixture {
    Q_OBJECT
public:
    TestMainWindowKeyboard() : MainWindowFixture(Shown::Active) {}

private slots:
    void startState();
    void tabOrder_data();
    void tabOrder();
    void tabSelectsAllButClickDoesNot();
    void noButtonOrResultTakesFocus();
    void settingTheSameTextRaisesNoChange();
    void returnRunsTheToolsButton_data();
    void returnRunsTheToolsButton();
    void f1ShowsHelp_data();
    void f1ShowsHelp();
    void keypadDecimalKeyInEveryInput_data();
    void keypadDecimalKeyInEveryInput();
    void pastedTabStillReachesTheParser();

private:
    // Runs the steps in a fresh window of its own, then `last` (a key in a field
    // or a click, as runSteps knows it), and reads what the window shows.
    Outcome run(const QString& steps, const std::function<void(MainWindow&)>& last);
};

void TestMainWindowKeyboard::startState()
{
    // Every line edit in the window is checked, not only the kInputNames fields.
    for (QLineEdit* edit : window_->findChildren<QLineEdit*>()) {
        QCOMPARE(edit->text(), QStringLiteral("0"));
    }
    QCOMPARE(resultTexts(*window_), QString());
    QCOMPARE(visibleIndicators(*window_), QString());
    QCOMPARE(named<AutoSizeLabel>(*window_, "operationLabel")->text(), QStringLiteral("Z  = Z1 +  Z2 ="));
    // Focus starts on the first field of conversion 1, with its text selected.
    QCOMPARE(QApplication::focusWidget(), named<QLineEdit>(*window_, "frequencyEdit"));
    QCOMPARE(named<QLineEdit>(*window_, "frequencyEdit")->selectedText(), QStringLiteral("0"));
    // Typing replaces the selected "0".
    typeCharacters(QApplication::focusWidget(), QStringLiteral("50"));
    QCOMPARE(named<QLineEdit>(*window_, "frequencyEdit")->text(), QStringLiteral("50"));
}

// clang-format would break these rows at every string; one row, one line.
// clang-format off
void TestMainWindowKeyboard::tabOrder_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QString>("to");
    const QStringList order = {"frequencyEdit", "inductanceEdit", "capacitanceEdit", "frequency2Edit", "inductiveReactanceEdit",
                               "capacitiveReactanceEdit", "a1Edit", "b1Edit", "a2Edit", "b2Edit"};
    // Each field gets a Tab row to the next field and a Shift+Tab row back. The modulo wraps the
    // last field around, so for i = 9 b2Edit's Tab goes to order[0], frequencyEdit.
    for (int i = 0; i < order.size(); ++i) {
        const QString& next = order[(i + 1) % order.size()];
        QTest::addRow("Tab %s", qPrintable(order[i])) << order[i] << false << next;
        QTest::addRow("Shift+Tab %s", qPrintable(next)) << next << true << order[i];
    }
}
// clang-format on

void TestMainWindowKeyboard::tabOrder()
{
    QFETCH(QString, from);
    QFETCH(bool, backwards);
    QFETCH(QString, to);
    auto* start = window_->findChild<QLineEdit*>(from);
    start->setFocus(Qt::MouseFocusReason);
    // QTRY_COMPARE waits until the focus change has been processed before the key is sent.
    QTRY_COMPARE(QApplication::focusWidget(), start);
    // Shift+Tab is sent as Key_Backtab with Shift, the event Qt itself produces for that key.
    QTest::keyClick(start, backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), to);
}

void TestMainWindowKeyboard::tabSelectsAllButClickDoesNot()
{
    // Tab into a field must select its whole text, so typing replaces it.
    replaceText(named<QLineEdit>(*window_, "inductanceEdit"), QStringLiteral("123,5"));
    QTest::keyClick(named<QLineEdit>(*window_, "frequencyEdit"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), named<QLineEdit>(*window_, "inductanceEdit"));
    QCOMPARE(named<QLineEdit>(*window_, "inductanceEdit")->selectedText(), QStringLiteral("123,5"));

    replaceText(named<QLineEdit>(*window_, "b2Edit"), QStringLiteral("-7"));
    // Deselecting first means any selection seen after the click would have come from the click
    // itself.
    named<QLineEdit>(*window_, "b2Edit")->deselect();
    // Clicks a point inside the field near its right end, which must set the caret without
    // selecting.
    QTest::mouseClick(named<QLineEdit>(*window_, "b2Edit"), Qt::LeftButton, {},
                      QPoint(named<QLineEdit>(*window_, "b2Edit")->width() - 8, 14));
    QCOMPARE(QApplication::focusWidget(), named<QLineEdit>(*window_, "b2Edit"));
    QVERIFY(!named<QLineEdit>(*window_, "b2Edit")->hasSelectedText());
}

void TestMainWindowKeyboard::noButtonOrResultTakesFocus()
{
    QSet<QString> reached;
    // 25 Tabs go around the ten-field cycle more than twice, so any button or result in the chain
    // would be reached.
    for (int i = 0; i < 25; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    // Exactly ten distinct names are reached, and each one must be an input.
    QCOMPARE(reached.size(), 10);
    for (const QString& name : reached) {
        QVERIFY2(kInputNames.contains(name), qPrintable(name));
    }
    // After a button click the focus must still be on an input, not on the button.
    QTest::mouseClick(named<PictureButton>(*window_, "addButton"), Qt::LeftButton);
    QVERIFY(kInputNames.contains(QApplication::focusWidget()->objectName()));
}

// The change handlers rely on this: only a real change of the text is announced.
void TestMainWindowKeyboard::settingTheSameTextRaisesNoChange()
{
    QSignalSpy changes(named<QLineEdit>(*window_, "inductiveReactanceEdit"), &QLineEdit::textChanged);
    // The field already holds 0, so setting 0 again must raise no change.
    named<QLineEdit>(*window_, "inductiveReactanceEdit")->setText(QStringLiteral("0"));
    QCOMPARE(changes.count(), 0);
    named<QLineEdit>(*window_, "inductiveReactanceEdit")->setText(QStringLiteral("7"));
    QCOMPARE(changes.count(), 1);
}

Outcome TestMainWindowKeyboard::run(const QString& steps, const std::function<void(MainWindow&)>& last)
{
    MainWindow window;
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        return {};
    }
    FailureBoxWatcher boxes;
    runSteps(window, steps);
    // Drops the boxes raised by the setup steps, so boxes holds only what `last` raised.
    boxes.takeSeen();
    last(window);
    return {visibleIndicators(window), resultTexts(window), named<AutoSizeLabel>(window, "operationLabel")->text(),
            boxTexts(boxes)};
}

// clang-format would break these rows at every string; one row, one line.
// clang-format off
void TestMainWindowKeyboard::returnRunsTheToolsButton_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");

    const QString conv1 = QStringLiteral("frequencyEdit=50|inductanceEdit=100|capacitanceEdit=10");
    const QString conv2 = QStringLiteral("frequency2Edit=50|inductiveReactanceEdit=31,42|capacitiveReactanceEdit=318,3");
    // Key_Return is the main Return key, and Key_Enter is the keypad's Enter.
    const int ret = Qt::Key_Return;
    const int enter = Qt::Key_Enter;
    QTest::newRow("Return in F of conversion 1") << conv1 << "frequencyEdit" << ret << "calculateConversion1Button";
    QTest::newRow("Return in L of conversion 1") << conv1 << "inductanceEdit" << ret << "calculateConversion1Button";
    QTest::newRow("keypad Enter in C of conversion 1") << conv1 << "capacitanceEdit" << enter << "calculateConversion1Button";
    QTest::newRow("Return at start: the same failure box") << "" << "inductanceEdit" << ret << "calculateConversion1Button";
    QTest::newRow("Return on a bad text: the same failure box") << "frequencyEdit=5x" << "frequencyEdit" << ret << "calculateConversion1Button";
    QTest::newRow("Return in F of conversion 2") << conv2 << "frequency2Edit" << ret << "calculateConversion2Button";
    QTest::newRow("keypad Enter in XC of conversion 2") << conv2 << "capacitiveReactanceEdit" << enter << "calculateConversion2Button";
    QTest::newRow("keypad Enter at start of conversion 2") << "" << "inductiveReactanceEdit" << enter << "calculateConversion2Button";
    // In the complex tool, Return repeats the last operation run. It runs the sum when none has
    // run yet, after a reset, or when the last attempt, a quotient, failed.
    QTest::newRow("complex at start: the sum") << kZ << "a1Edit" << ret << "addButton";
    QTest::newRow("zeros at start: the sum") << "" << "b2Edit" << enter << "addButton";
    // b2Edit+1 appends 1 (2 becomes 21), so the repeated operation works on new input.
    QTest::newRow("after a difference") << kZ + "|subtractButton|b2Edit+1" << "a2Edit" << ret << "subtractButton";
    QTest::newRow("after a product") << kZ + "|multiplyButton|a1Edit+1" << "b1Edit" << enter << "multiplyButton";
    QTest::newRow("after a quotient") << kZ + "|divideButton|b1Edit+1" << "b2Edit" << ret << "divideButton";
    // Z2 is 0 when the quotient runs, so it fails and the sum stays the tool's last operation.
    QTest::newRow("a quotient that failed left the sum")
        << "a1Edit=3|b1Edit=4|addButton|divideButton|a2Edit=2" << "a1Edit" << ret << "addButton";
    QTest::newRow("after a reset: the sum") << kZ + "|multiplyButton|resetComplexButton|a1Edit=2" << "a1Edit" << ret << "addButton";
}
// clang-format on

void TestMainWindowKeyboard::returnRunsTheToolsButton()
{
    QFETCH(QString, steps);
    QFETCH(QString, edit);
    QFETCH(int, key);
    QFETCH(QString, button);

    QString focusAfter;
    const Outcome byKey = run(steps, [&](MainWindow& window) {
        auto* field = window.findChild<QLineEdit*>(edit);
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field, Qt::Key(key));
        // After a failure box the window is active again a moment later.
        const bool refocused = QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; });
        focusAfter = refocused ? QApplication::focusWidget()->objectName() : QString();
    });
    // The click way uses a second fresh window with the same steps.
    const Outcome byClick = run(steps, [&](MainWindow& window) { runSteps(window, button); });

    // Every row shows some indicator after the click, so an empty one means the click run gave up.
    QVERIFY(!byClick.indicators.isEmpty());
    QCOMPARE(byKey.indicators, byClick.indicators);
    QCOMPARE(byKey.results, byClick.results);
    QCOMPARE(byKey.operation, byClick.operation);
    QCOMPARE(byKey.boxes, byClick.boxes);
    // The key neither types into the field nor moves on.
    QCOMPARE(focusAfter, edit);
}

void TestMainWindowKeyboard::f1ShowsHelp_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("from F") << "frequencyEdit";
    QTest::newRow("from jb2") << "b2Edit";
}

void TestMainWindowKeyboard::f1ShowsHelp()
{
    QFETCH(QString, focus);
    MainWindow window;
    TopLevelWindow help;
    window.setHelpWindow(&help);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* field = window.findChild<QLineEdit*>(focus);
    field->setFocus(Qt::TabFocusReason);
    // F1 pressed inside a field opens help and types nothing, so the field still reads 0.
    QTest::keyClick(field, Qt::Key_F1);
    QVERIFY(help.isVisible());
    QCOMPARE(field->text(), QStringLiteral("0"));
    // Help is hidden and F1 is pressed again, and help must show once more.
    help.hide();
    QTest::keyClick(field, Qt::Key_F1);
    QVERIFY(help.isVisible());
}

void TestMainWindowKeyboard::keypadDecimalKeyInEveryInput_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("sent");
    for (const QString& name : kInputNames) {
        QTest::addRow("%s, layout sends a full stop", qPrintable(name)) << name << ".";
        QTest::addRow("%s, layout sends a comma", qPrintable(name)) << name << ",";
    }
}

void TestMainWindowKeyboard::keypadDecimalKeyInEveryInput()
{
    QFETCH(QString, edit);
    QFETCH(QString, sent);
    MainWindow window;
    // Shown but not activated; the keys are sent straight to the field.
    window.show();
    auto* field = window.findChild<InputField*>(edit);
    QVERIFY(field);
    // Selecting all makes the first key replace the starting 0.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_1, Qt::KeypadModifier);
    // Uses the keypad modifier with the layout's own text, '.' or ','. The field must turn either
    // one into a comma.
    QTest::sendKeyEvent(QTest::Click, field, sent == "." ? Qt::Key_Period : Qt::Key_Comma, sent, Qt::KeypadModifier);
    QTest::keyClick(field, Qt::Key_5, Qt::KeypadModifier);
    // The keys 1, the decimal key and 5 must read 1,5 in every row.
    QCOMPARE(field->text(), QStringLiteral("1,5"));
}

void TestMainWindowKeyboard::pastedTabStillReachesTheParser()
{
    // The clipboard holds a tab and CR LF line ends. Only the first line, tab included, ends up in
    // the field, as the comparison below shows.
    QGuiApplication::clipboard()->setText(QStringLiteral("1\t2\r\n3\r\n"));
    const Outcome pasted = run(QString(), [](MainWindow& window) {
        named<QLineEdit>(window, "frequencyEdit")->selectAll();
        QTest::keyClick(named<QLineEdit>(window, "frequencyEdit"), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(named<QLineEdit>(window, "frequencyEdit")->text(), QStringLiteral("1\t2"));
        // Return runs conversion 1 on the pasted text.
        QTest::keyClick(named<QLineEdit>(window, "frequencyEdit"), Qt::Key_Return);
    });
    // The parser receives the text unchanged, and its failure box quotes it, tab and all.
    QCOMPARE(pasted.boxes, QStringLiteral("'1\t2' is not a valid floating point value."));
}

VELTRA_TEST_MAIN(TestMainWindowKeyboard)
#include "tst_main_window_keyboard.moc"
