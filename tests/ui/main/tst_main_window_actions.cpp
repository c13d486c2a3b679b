// Every action of the main window from the keyboard and from its context menu:
// a walk through all three tools by key events alone, each menu entry and each
// key against its button (same results, same failure boxes), the menu's list,
// and copying a whole tool.

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include "tests/support/failure_box_watcher.h"
#include "tests/support/main_window_driver.h"
#include "tests/support/main_window_fixture.h"
#include "ui/main/main_window.h"

namespace {

// Drives the main window in three ways and checks that each gives the same result. run() builds a
// fresh window for each attempt and plays a step string through runSteps. It then drops the
// failure boxes those steps raised and fires one action by button click, by its shortcut key, or
// from the Shift+F10 context menu. Finally it reads the inputs, visible indicators, results,
// operation label and box texts into an Outcome. The other tests use the fixture's active window_.
// Keys are sent to whatever widget holds the focus, and an opened menu is found as the active
// popup widget.
const QString kConv1 = QStringLiteral("frequencyEdit=50|inductanceEdit=100|capacitanceEdit=10");
// These are conversion 1's own XL and XC at the same 50. Conversion 2 therefore returns about
// kConv1's L = 100 and C = 10 (keyboardOnlyWalk expects 100,01 and 10).
const QString kConv2 = QStringLiteral("frequency2Edit=50|inductiveReactanceEdit=31,42|capacitiveReactanceEdit=318,3");
// Z1 = 3 + 4i and Z2 = 1 + 2i, with moduli 5 and 2,236, so every result row can be checked by
// hand. For example, the product is (3·1 − 4·2) + (3·2 + 4·1)i = −5 + 10i.
const QString kZ = QStringLiteral("a1Edit=3|b1Edit=4|a2Edit=1|b2Edit=2");

// Holds what run() reads back from a window. A default Outcome, with every text empty, is what
// run() returns when the window never became active or a popup or box stayed open.
struct Outcome {
    QString inputs;
    QString indicators;
    QString results;
    QString operation;
    QString boxes;
    bool open = true;
};

// Reads the kInputNames fields in that list's order and joins them with spaces. At start, all ten
// read "0 0 0 0 0 0 0 0 0 0".
QString inputTexts(const MainWindow& window)
{
    QStringList texts;
    for (const QString& name : kInputNames)
        texts << named<QLineEdit>(window, qPrintable(name))->text();
    return texts.join(u' ');
}

// Joins the watcher's seen box texts with '|', so several boxes in one attempt still compare as
// one string.
QString boxTexts(FailureBoxWatcher& watcher)
{
    QStringList texts;
    for (const SeenFailureBox& box : watcher.takeSeen())
        texts << box.text;
    return texts.join(u'|');
}

// The key goes where the user's keys go: to the widget with the focus.
QWidget* focus(MainWindow& window)
{
    QWidget* focus = QApplication::focusWidget();
    // When no widget has focus, the window itself receives the key rather than a null receiver.
    return focus ? focus : &window;
}

// Waits up to one second for a popup and returns it as a QMenu. It returns null if none appeared
// or the popup is not a QMenu, and callers test for that null.
QMenu* openedMenu()
{
    if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 1000))
        return nullptr;
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// "text|keys" per entry, "-" per separator.
QStringList entries(const QMenu& menu)
{
    QStringList entries;
    for (const QAction* action : menu.actions())
        entries << (action->isSeparator() ? QStringLiteral("-")
                                          : action->text() + u'|' + action->shortcut().toString());
    return entries;
}

// Looks the entry up by object name rather than by its translated text, then clicks it as a mouse
// would.
void chooseFromMenu(QMenu* menu, const QString& actionName)
{
    QVERIFY(menu);
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions())
        if (action->objectName() == actionName)
            chosen = action;
    // A failed QVERIFY here only returns from this helper. The failure is still recorded, and the
    // caller's outcome then shows the difference.
    QVERIFY2(chosen, qPrintable(actionName));
    // Clicks the centre of the entry's rectangle, which reaches the action the way a user's click
    // does.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
}

} // namespace

// Uses the fixture's window_, shown and active, where one shared window is enough. run() makes its
// own windows.
class TestMainWindowActions : public MainWindowFixture {
    Q_OBJECT
public:
    TestMainWindowActions() : MainWindowFixture(Shown::Active) {}

private slots:
    void keyboardOnlyWalk();
    void menuAndKeysRunTheButtons_data();
    void menuAndKeysRunTheButtons();
    void helpAndExit_data();
    void helpAndExit();
    void menuListsEveryActionWithItsKey();
    void menuOpensOutsideTheInputsOnly();
    void copyWholeTool_data();
    void copyWholeTool();

private:
    // The three ways to trigger one action, which must all lead to the same Outcome.
    enum class Way { Click, Key, Menu };
    Outcome run(const QString& steps, Way way, const QString& action, const QString& keys, const QString& button);
};

// Typing, Tab and the action keys alone, as a user without a mouse.
void TestMainWindowActions::keyboardOnlyWalk()
{
    const auto type = [this](const QString& text) { typeCharacters(focus(*window_), text); };
    const auto key = [this](const char* keys) {
        QTest::keySequence(focus(*window_), QKeySequence(QString::fromLatin1(keys)));
    };
    const auto tab = [this] { QTest::keyClick(focus(*window_), Qt::Key_Tab); };

    // Focus starts on frequencyEdit with its 0 selected (see startState), so typing replaces the
    // 0.
    type("50");
    tab();
    type("100");
    tab();
    type("10");
    // F3 computes ω = 2π·50 ≈ 314,2, then XL = ω·L = 314,2·0,1 H = 31,42 Ω and XC = 1/(ω·C) =
    // 1/(314,2·10 µF) ≈ 318,3 Ω.
    key("F3");
    QCOMPARE(resultTexts(*window_),
             QStringLiteral("omegaResult=314,2 inductiveReactanceResult=31,42 capacitiveReactanceResult=318,3"));
    // Tab from capacitanceEdit goes on to frequency2Edit, the first field of conversion 2.
    tab();
    type("50");
    tab();
    type("31,42");
    tab();
    type("318,3");
    // F4 leaves conversion 1's results in place, so both rows show together.
    key("F4");
    QCOMPARE(resultTexts(*window_),
             QStringLiteral("omegaResult=314,2 inductiveReactanceResult=31,42 capacitiveReactanceResult=318,3 "
                            "omega2Result=314,2 inductanceResult=100,01 capacitanceResult=10"));
    // Alt+1 clears only conversion 1, and Alt+2 then clears conversion 2, leaving no result and no
    // indicator. The inputs also go back to 0, as the check after Alt+3 shows.
    key("Alt+1");
    QCOMPARE(resultTexts(*window_), QStringLiteral("omega2Result=314,2 inductanceResult=100,01 capacitanceResult=10"));
    key("Alt+2");
    QCOMPARE(resultTexts(*window_), QString());
    QCOMPARE(visibleIndicators(*window_), QString());

    // Tab from capacitiveReactanceEdit reaches a1Edit. Once b2Edit has the focus, it keeps it
    // through all the operation keys.
    tab();
    type("3");
    tab();
    type("4");
    tab();
    type("1");
    tab();
    type("2");
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("b2Edit"));
    const QString z1z2 = QStringLiteral("modulus1Result=5 angle1Result=53,1 modulus2Result=2,236 angle2Result=63,4 ");
    struct Step {
        const char* keys;
        QString operation;
        QString resultRow;
    };
    // Worked values: the sum 4 + 6i has modulus √52 ≈ 7,211. The quotient is (3 + 4i)(1 − 2i)/5 =
    // (11 − 2i)/5 = 2,2 − 0,4i. The Z1 and Z2 moduli and angles stay the same in every row.
    const Step operations[] = {
        {"F5", "Z  = Z1 +  Z2 =", "aResult=4 bResult=6 modulusResult=7,211 angleResult=56,3"},
        {"F6", "Z  = Z1 -  Z2 =", "aResult=2 bResult=2 modulusResult=2,828 angleResult=45"},
        {"F7", "Z  = Z1 *  Z2 =", "aResult=-5 bResult=10 modulusResult=11,18 angleResult=-63,4"},
        {"F8", "Z  = Z1 :  Z2 =", "aResult=2,2 bResult=-0,4 modulusResult=2,236 angleResult=-10,3"},
    };
    for (const Step& step : operations) {
        key(step.keys);
        QCOMPARE(named<AutoSizeLabel>(*window_, "operationLabel")->text(), step.operation);
        QCOMPARE(resultTexts(*window_), z1z2 + step.resultRow);
        QCOMPARE(visibleIndicators(*window_), QStringLiteral("z1Indicator z2Indicator zIndicator"));
    }
    // Alt+3 clears the complex tool and sets the label back to the sum, as it is at start.
    key("Alt+3");
    QCOMPARE(resultTexts(*window_), QString());
    QCOMPARE(named<AutoSizeLabel>(*window_, "operationLabel")->text(), QStringLiteral("Z  = Z1 +  Z2 ="));
    QCOMPARE(inputTexts(*window_), QStringLiteral("0 0 0 0 0 0 0 0 0 0"));
    // The keys never typed into the field that had the focus, nor moved it.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("b2Edit"));
}

// Each call works on a fresh window, so the three ways start from identical states. If the window
// never becomes active, the default Outcome comes back.
Outcome TestMainWindowActions::run(const QString& steps, Way way, const QString& action, const QString& keys,
                                   const QString& button)
{
    MainWindow window;
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return {};
    FailureBoxWatcher boxes;
    runSteps(window, steps);
    // Drops the boxes raised by the setup steps, so boxes holds only what the chosen action itself
    // raised.
    boxes.takeSeen();
    switch (way) {
    case Way::Click:
        // The button is clicked through runSteps, in the same way a step string names a button.
        runSteps(window, button);
        break;
    case Way::Key:
        QTest::keySequence(focus(window), QKeySequence(keys));
        break;
    case Way::Menu:
        // Shift+F10 opens the window's actions menu at the focus, and the entry is then picked by
        // its object name.
        QTest::keySequence(focus(window), QKeySequence(QStringLiteral("Shift+F10")));
        chooseFromMenu(openedMenu(), action);
        break;
    }
    // The chosen entry's menu and any failure box are gone before the outcome is read.
    if (!QTest::qWaitFor([] { return !QApplication::activePopupWidget() && !QApplication::activeModalWidget(); }, 1000))
        return {};
    // The state is read only after the wait, so the handlers have finished and any box text has
    // reached the watcher.
    return {inputTexts(window),  visibleIndicators(window),
            resultTexts(window), named<AutoSizeLabel>(window, "operationLabel")->text(),
            boxTexts(boxes),     window.isVisible()};
}

// clang-format would break these rows at every string; one row, one line.
// clang-format off
void TestMainWindowActions::menuAndKeysRunTheButtons_data()
{
    // Each row pairs one action's object name with its shortcut and its button. Rows whose step
    // string is empty start from all zeros, where conversion 1 divides by zero and conversion 2
    // and the quotient fail. The box texts must then match as well.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("button");

    QTest::newRow("conversion 1") << kConv1 << "calculateConversion1Action" << "F3" << "calculateConversion1Button";
    QTest::newRow("conversion 1 at start: division by zero") << "" << "calculateConversion1Action" << "F3" << "calculateConversion1Button";
    // 1.5 uses a full stop, while these fields show decimals with a comma, so the calculation
    // fails on this text.
    QTest::newRow("conversion 1, bad text") << "inductanceEdit=1.5" << "calculateConversion1Action" << "F3" << "calculateConversion1Button";
    QTest::newRow("conversion 1 cleared") << kConv1 + "|calculateConversion1Button" << "clearConversion1Action" << "Alt+1" << "resetConversion1Button";
    QTest::newRow("conversion 2") << kConv2 << "calculateConversion2Action" << "F4" << "calculateConversion2Button";
    QTest::newRow("conversion 2 at start: invalid operation") << "" << "calculateConversion2Action" << "F4" << "calculateConversion2Button";
    QTest::newRow("conversion 2 cleared") << kConv2 + "|calculateConversion2Button" << "clearConversion2Action" << "Alt+2" << "resetConversion2Button";
    QTest::newRow("sum") << kZ << "sumAction" << "F5" << "addButton";
    QTest::newRow("difference") << kZ << "differenceAction" << "F6" << "subtractButton";
    QTest::newRow("product") << kZ << "productAction" << "F7" << "multiplyButton";
    QTest::newRow("quotient") << kZ << "quotientAction" << "F8" << "divideButton";
    QTest::newRow("quotient of zeros: invalid operation") << "" << "quotientAction" << "F8" << "divideButton";
    // Here Z2 stays 0. The sum succeeds, the quotient by zero fails, and each way must still show
    // the sum's results.
    QTest::newRow("failed quotient keeps the sum on screen")
        << "a1Edit=3|b1Edit=4|addButton" << "quotientAction" << "F8" << "divideButton";
    QTest::newRow("complex cleared after a product") << kZ + "|multiplyButton" << "clearComplexAction" << "Alt+3" << "resetComplexButton";
}
// clang-format on

void TestMainWindowActions::menuAndKeysRunTheButtons()
{
    QFETCH(QString, steps);
    QFETCH(QString, action);
    QFETCH(QString, keys);
    QFETCH(QString, button);

    // Three separate windows, one for each way, with the click as the reference.
    const Outcome byClick = run(steps, Way::Click, action, keys, button);
    const Outcome byKey = run(steps, Way::Key, action, keys, button);
    const Outcome byMenu = run(steps, Way::Menu, action, keys, button);
    // Empty reference inputs mean that run() gave up, because the window was not active or a popup
    // or box stayed open.
    QVERIFY(!byClick.inputs.isEmpty());
    for (const Outcome& other : {byKey, byMenu}) {
        QCOMPARE(other.inputs, byClick.inputs);
        QCOMPARE(other.indicators, byClick.indicators);
        QCOMPARE(other.results, byClick.results);
        QCOMPARE(other.operation, byClick.operation);
        QCOMPARE(other.boxes, byClick.boxes);
    }
}

void TestMainWindowActions::helpAndExit_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("keys") << false;
    QTest::newRow("menu") << true;
}

void TestMainWindowActions::helpAndExit()
{
    QFETCH(bool, byMenu);
    // Handing a help window to the main window gives F1 and the menu entry a window to show, and
    // lets the test watch it.
    TopLevelWindow help;
    window_->setHelpWindow(&help);
    const auto run = [&](const char* action, const char* keys) {
        if (byMenu) {
            // Key_Menu is the keyboard's menu key, a second way to open the same actions menu.
            QTest::keyClick(focus(*window_), Qt::Key_Menu);
            chooseFromMenu(openedMenu(), QString::fromLatin1(action));
        } else {
            QTest::keySequence(focus(*window_), QKeySequence(QString::fromLatin1(keys)));
        }
    };
    run("helpAction", "F1");
    QVERIFY(help.isVisible());
    // Showing help can take activation away, and the exit key has to reach the main window.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_));
    run("exitAction", "Alt+F4");
    // QTRY_VERIFY keeps retrying, so a close that is handled later in the event loop still passes.
    QTRY_VERIFY(!window_->isVisible());
}

void TestMainWindowActions::menuListsEveryActionWithItsKey()
{
    // Entries are grouped as conversion 1, conversion 2, the complex tool, help and exit, with a
    // separator between groups. Each entry's key is the one the Key way presses above.
    const QStringList expected{
        "Перетворення 1: обчислити ω, XL, XC|F3",
        "Перетворення 1: очистити|Alt+1",
        "Перетворення 1: копіювати дані й результати|Ctrl+1",
        "-",
        "Перетворення 2: обчислити ω, L, C|F4",
        "Перетворення 2: очистити|Alt+2",
        "Перетворення 2: копіювати дані й результати|Ctrl+2",
        "-",
        "Сума: Z = Z1 + Z2|F5",
        "Різниця: Z = Z1 - Z2|F6",
        "Добуток: Z = Z1 * Z2|F7",
        "Частка: Z = Z1 : Z2|F8",
        "Комплексні числа: очистити|Alt+3",
        "Комплексні числа: копіювати дані й результати|Ctrl+3",
        "-",
        "Довідка|F1",
        "-",
        "Вихід|Alt+F4",
    };
    // Both the menu key and Shift+F10 must open the same named menu.
    for (const char* keys : {"Menu", "Shift+F10"}) {
        QTest::keySequence(focus(*window_), QKeySequence(QString::fromLatin1(keys)));
        QMenu* menu = openedMenu();
        QVERIFY2(menu && menu->objectName() == QStringLiteral("actionsMenu"), keys);
        QCOMPARE(entries(*menu), expected);
        // The menu is closed and its popup waited out, so the next key does not land in it.
        menu->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }
    // The window's accessible description names the context menu and the keys, so they can be
    // found without seeing the menu.
    QVERIFY(window_->accessibleDescription().contains(QStringLiteral("контекстному меню")));
    QVERIFY(window_->accessibleDescription().contains(QStringLiteral("Shift+F10")));
    QVERIFY(window_->accessibleDescription().contains(QStringLiteral("F1 — довідка")));
    QVERIFY(window_->accessibleDescription().contains(QStringLiteral("F2 — діаграми")));
    QVERIFY(window_->accessibleDescription().contains(QStringLiteral("F12 — коло RLC")));
}

void TestMainWindowActions::menuOpensOutsideTheInputsOnly()
{
    // Sends a mouse-reason context menu event at (5, 5) straight to the widget, as a right click
    // would deliver it, without moving the real cursor.
    const auto rightClick = [](QWidget* widget) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(widget, &event);
        return openedMenu();
    };
    // A label, a group, a field's panel, a button and an indicator must all open the window's
    // actions menu.
    for (const char* outside : {"z1Label", "conversion2Group", "a1EditPanel", "multiplyButton", "omegaIndicator"}) {
        QMenu* menu = rightClick(named<QWidget>(*window_, outside));
        QVERIFY2(menu && menu->objectName() == QStringLiteral("actionsMenu"), outside);
        menu->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }
    // The input fields keep their own menu (copy, paste …).
    QMenu* own = rightClick(named<QLineEdit>(*window_, "inductiveReactanceEdit"));
    // Any other menu passes; the check only rules out the window's own menu.
    QVERIFY(own && own->objectName() != QStringLiteral("actionsMenu"));
    own->close();
}

// clang-format would break these rows at every string; one row, one line.
// clang-format off
void TestMainWindowActions::copyWholeTool_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("copied");

    // Each copy lists label, field text and unit per value, joined by "; ". Results that are not
    // computed are left out.
    QTest::newRow("conversion 1 computed") << kConv1 + "|calculateConversion1Button" << "Ctrl+1"
                                           << "F = 50 Гц; L = 100 мГн; C = 10 мкФ; ω = 314,2 1/с; XL = 31,42 Ом; XC = 318,3 Ом";
    // inductanceEdit+7 appends 7 to 100, making 1007. The changed L drops XL, while ω and XC,
    // which do not depend on L, remain.
    QTest::newRow("conversion 1, L edited: its result gone") << kConv1 + "|calculateConversion1Button|inductanceEdit+7" << "Ctrl+1"
                                           << "F = 50 Гц; L = 1007 мГн; C = 10 мкФ; ω = 314,2 1/с; XC = 318,3 Ом";
    QTest::newRow("conversion 2 not computed") << kConv2 << "Ctrl+2" << "F = 50 Гц; XL = 31,42 Ом; XC = 318,3 Ом";
    // The text goes out exactly as typed, with quotes, semicolon and trailing space kept; hence
    // the two spaces before the unit.
    QTest::newRow("text as typed: quotes, semicolons") << "frequency2Edit=\"1;2\" " << "Ctrl+2"
                                                      << "F = \"1;2\"  Гц; XL = 0 Ом; XC = 0 Ом";
    QTest::newRow("product") << kZ + "|multiplyButton" << "Ctrl+3"
                             << "Z = Z1 * Z2; a1 = 3; b1 = 4; a2 = 1; b2 = 2; M1 = 5; Кут Z1 = 53,1°; φ1 = 53,1°; M2 = 2,236; "
                                "Кут Z2 = 63,4°; φ2 = 63,4°; a = -5; b = 10; M = 11,18; Кут Z = -63,4°; φ = 117°";
    // After a reset only the zeroed inputs are copied, with no operation line and no results.
    QTest::newRow("complex after a reset") << kZ + "|multiplyButton|resetComplexButton" << "Ctrl+3" << "a1 = 0; b1 = 0; a2 = 0; b2 = 0";
}
// clang-format on

void TestMainWindowActions::copyWholeTool()
{
    QFETCH(QString, steps);
    QFETCH(QString, keys);
    QFETCH(QString, copied);
    runSteps(*window_, steps);
    const QString before = inputTexts(*window_);
    // Clearing first means a copy that writes nothing cannot pass on an old clipboard text.
    QGuiApplication::clipboard()->clear();
    QTest::keySequence(focus(*window_), QKeySequence(keys));
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    // Copying must leave every input as it was.
    QCOMPARE(inputTexts(*window_), before);
}

VELTRA_TEST_MAIN(TestMainWindowActions)
#include "tst_main_window_actions.moc"
