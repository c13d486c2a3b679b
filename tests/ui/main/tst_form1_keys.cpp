// Return, keypad Enter and F1 run the buttons' own handlers; the keypad's
// decimal key and pasting in the window's input fields.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>

#include "tests/support/failure_box_watcher.h"
#include "tests/support/form_driver.h"
#include "tests/support/form_fixture.h"
#include "ui/kit/input_field.h"
#include "ui/main/main_window.h"

namespace {

// This is the same Z1 = 3 + 4i and Z2 = 1 + 2i input as in the handler tests.
const QString kZ = QStringLiteral("Edit7=3|Edit10=4|Edit8=1|Edit9=2");

// This holds what Run reads after the last action, in the text formats of the handler tests. All
// four fields are empty when the window never became active.
struct Outcome {
    QString indicators;
    QString results;
    QString label3;
    QString boxes;
};

QString BoxTexts(FailureBoxWatcher& watcher)
{
    QStringList texts;
    // TakeSeen empties the watcher, so each call returns only the boxes seen since the previous
    // one.
    for (const SeenFailureBox& box : watcher.TakeSeen()) {
        texts << box.text;
    }
    return texts.join(u'|');
}

} // namespace

// The class is not a FormFixture: each Run builds its own MainWindow, so the same steps can be
// driven in two windows and the results compared.
class TestForm1Keys : public QObject {
    Q_OBJECT
public:
    // Each case opens a window of its own; the application is prepared as for the others.
    static void PrepareApplication(Application& app) { FormFixture::PrepareApplication(app); }

private slots:
    void returnRunsTheToolsButton_data();
    void returnRunsTheToolsButton();
    void f1ShowsHelp_data();
    void f1ShowsHelp();
    void keypadDecimalKeyInEveryInput_data();
    void keypadDecimalKeyInEveryInput();
    void pastedTabStillReachesTheParser();

private:
    // Runs the steps in a fresh window, then `last` (a key in a field or a
    // click, as RunSteps knows it), and reads what the window shows.
    Outcome Run(const QString& steps, const std::function<void(MainWindow&)>& last);
};

Outcome TestForm1Keys::Run(const QString& steps, const std::function<void(MainWindow&)>& last)
{
    // The window lives only for this call, so the key run and the click run start from the same
    // fresh state.
    MainWindow window;
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        // If the window never became active, an empty Outcome is returned; the indicator check in
        // the caller then fails the case.
        return {};
    }
    FailureBoxWatcher boxes;
    RunSteps(window, steps);
    // Boxes raised by the setup steps are dropped, so the Outcome reports only those of `last`.
    boxes.TakeSeen();
    last(window);
    return {VisibleIndicators(window), ResultTexts(window), Named<AutoSizeLabel>(window, "Label3")->text(), BoxTexts(boxes)};
}

void TestForm1Keys::returnRunsTheToolsButton_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");

    const QString conv1 = QStringLiteral("Edit1=50|Edit2=100|Edit3=10");
    const QString conv2 = QStringLiteral("Edit4=50|Edit5=31,42|Edit6=318,3");
    // The key is kept as an int in the data and turned back with Qt::Key when it is sent.
    const int ret = Qt::Key_Return;
    const int enter = Qt::Key_Enter;
    QTest::newRow("Return in F of conversion 1") << conv1 << "Edit1" << ret << "SB5";
    QTest::newRow("Return in L of conversion 1") << conv1 << "Edit2" << ret << "SB5";
    QTest::newRow("keypad Enter in C of conversion 1") << conv1 << "Edit3" << enter << "SB5";
    // With the inputs at "0", the key must raise the same failure box as the click.
    QTest::newRow("Return at start: the same failure box") << "" << "Edit2" << ret << "SB5";
    QTest::newRow("Return on a bad text: the same failure box") << "Edit1=5x" << "Edit1" << ret << "SB5";
    QTest::newRow("Return in F of conversion 2") << conv2 << "Edit4" << ret << "SB6";
    QTest::newRow("keypad Enter in XC of conversion 2") << conv2 << "Edit6" << enter << "SB6";
    QTest::newRow("keypad Enter at start of conversion 2") << "" << "Edit5" << enter << "SB6";
    QTest::newRow("complex at start: the sum") << kZ << "Edit7" << ret << "SB3";
    QTest::newRow("zeros at start: the sum") << "" << "Edit9" << enter << "SB3";
    // After an operation, the key repeats the last one chosen, even when an input was edited
    // since.
    QTest::newRow("after a difference") << kZ + "|SB2|Edit9+1" << "Edit8" << ret << "SB2";
    QTest::newRow("after a product") << kZ + "|SB4|Edit7+1" << "Edit10" << enter << "SB4";
    QTest::newRow("after a quotient") << kZ + "|SB1|Edit10+1" << "Edit9" << ret << "SB1";
    // The failed quotient left Label3 at the sum, so Return runs the sum.
    QTest::newRow("a quotient that failed left the sum")
        << "Edit7=3|Edit10=4|SB3|SB1|Edit8=2" << "Edit7" << ret << "SB3";
    // A reset sends the key back to the sum.
    QTest::newRow("after a reset: the sum") << kZ + "|SB4|SB10|Edit7=2" << "Edit7" << ret << "SB3";
}

void TestForm1Keys::returnRunsTheToolsButton()
{
    QFETCH(QString, steps);
    QFETCH(QString, edit);
    QFETCH(int, key);
    QFETCH(QString, button);

    QString focusAfter;
    const Outcome byKey = Run(steps, [&](MainWindow& window) {
        auto* field = window.findChild<QLineEdit*>(edit);
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field, Qt::Key(key));
        // After a failure box the window is active again a moment later.
        const bool refocused = QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; });
        focusAfter = refocused ? QApplication::focusWidget()->objectName() : QString();
    });
    const Outcome byClick = Run(steps, [&](MainWindow& window) { RunSteps(window, button); });

    // Every tool's click shows indicators, even when it fails, so an empty set here means the
    // window never came up.
    QVERIFY(!byClick.indicators.isEmpty());
    QCOMPARE(byKey.indicators, byClick.indicators);
    QCOMPARE(byKey.results, byClick.results);
    QCOMPARE(byKey.label3, byClick.label3);
    QCOMPARE(byKey.boxes, byClick.boxes);
    // The key neither types into the field nor moves on.
    QCOMPARE(focusAfter, edit);
}

void TestForm1Keys::f1ShowsHelp_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("from F") << "Edit1";
    QTest::newRow("from jb2") << "Edit9";
}

void TestForm1Keys::f1ShowsHelp()
{
    QFETCH(QString, focus);
    MainWindow window;
    QWidget help;
    window.SetHelpWindow(&help);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* field = window.findChild<QLineEdit*>(focus);
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_F1);
    QVERIFY(help.isVisible());
    // F1 must leave the field's text as "0".
    QCOMPARE(field->text(), QStringLiteral("0"));
    help.hide();
    // After help is hidden, a second F1 must show it again.
    QTest::keyClick(field, Qt::Key_F1);
    QVERIFY(help.isVisible());
}

void TestForm1Keys::keypadDecimalKeyInEveryInput_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("sent");
    for (int n = 1; n <= 10; ++n) {
        const QString name = QStringLiteral("Edit%1").arg(n);
        // Keyboard layouts send either a full stop or a comma for the keypad decimal key, and each
        // of the ten fields is tried with both.
        QTest::addRow("%s, layout sends a full stop", qPrintable(name)) << name << ".";
        QTest::addRow("%s, layout sends a comma", qPrintable(name)) << name << ",";
    }
}

void TestForm1Keys::keypadDecimalKeyInEveryInput()
{
    QFETCH(QString, edit);
    QFETCH(QString, sent);
    MainWindow window;
    window.show();
    auto* field = window.findChild<InputField*>(edit);
    QVERIFY(field);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_1, Qt::KeypadModifier);
    // sendKeyEvent lets the text differ from the key code, which keyClick would derive from the
    // key itself.
    QTest::sendKeyEvent(QTest::Click, field, sent == "." ? Qt::Key_Period : Qt::Key_Comma, sent, Qt::KeypadModifier);
    QTest::keyClick(field, Qt::Key_5, Qt::KeypadModifier);
    // Both cases must yield "1,5", so the field turns either separator into a comma.
    QCOMPARE(field->text(), QStringLiteral("1,5"));
}

void TestForm1Keys::pastedTabStillReachesTheParser()
{
    // The clipboard holds a tab and CRLF line breaks; the field keeps only the first line, tab
    // included.
    QGuiApplication::clipboard()->setText(QStringLiteral("1\t2\r\n3\r\n"));
    const Outcome pasted = Run(QString(), [](MainWindow& window) {
        Named<QLineEdit>(window, "Edit1")->selectAll();
        QTest::keyClick(Named<QLineEdit>(window, "Edit1"), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Named<QLineEdit>(window, "Edit1")->text(), QStringLiteral("1\t2"));
        QTest::keyClick(Named<QLineEdit>(window, "Edit1"), Qt::Key_Return);
    });
    // The tab reaches the conversion unchanged, and the failure box names the text with it.
    QCOMPARE(pasted.boxes, QStringLiteral("'1\t2' is not a valid floating point value."));
}

VELTRA_TEST_MAIN(TestForm1Keys)
#include "tst_form1_keys.moc"
