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
#include "tests/support/form_driver.h"
#include "tests/support/form_fixture.h"
#include "ui/main/main_window.h"

namespace {

// Inputs as steps: kConv1 gives the same good conversion 1 as the failure rows, and kZ sets Z1 = 3
// + 4i and Z2 = 1 + 2i.
const QString kConv1 = QStringLiteral("Edit1=50|Edit2=100|Edit3=10");
const QString kConv2 = QStringLiteral("Edit4=50|Edit5=31,42|Edit6=318,3");
const QString kZ = QStringLiteral("Edit7=3|Edit10=4|Edit8=1|Edit9=2");

// The state of one window after one way of running an action; a default Outcome, with empty
// inputs, marks a window that never became active.
struct Outcome {
    QString inputs;
    QString indicators;
    QString results;
    QString label3;
    QString boxes;
    bool open = true;
};

// The texts of Edit1 to Edit10 in number order, joined by blanks.
QString InputTexts(const MainWindow& window)
{
    QStringList texts;
    for (int n = 1; n <= 10; ++n)
        texts << Named<QLineEdit>(window, qPrintable(QStringLiteral("Edit%1").arg(n)))->text();
    return texts.join(u' ');
}

// Takes, and so empties, the watcher's list, joining the box texts with "|".
QString BoxTexts(FailureBoxWatcher& watcher)
{
    QStringList texts;
    for (const SeenFailureBox& box : watcher.TakeSeen())
        texts << box.text;
    return texts.join(u'|');
}

// The key goes where the user's keys go: to the widget with the focus.
QWidget* Focus(MainWindow& window)
{
    QWidget* focus = QApplication::focusWidget();
    // With no widget focused the key goes to the window itself.
    return focus ? focus : &window;
}

QMenu* OpenedMenu()
{
    // The menu may open after the key has been handled, so this waits up to 1000 ms and gives null
    // on timeout.
    if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 1000))
        return nullptr;
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// "text|keys" per entry, "-" per separator.
QStringList Entries(const QMenu& menu)
{
    QStringList entries;
    for (const QAction* action : menu.actions())
        entries << (action->isSeparator() ? QStringLiteral("-")
                                          : action->text() + u'|' + action->shortcut().toString());
    return entries;
}

void ChooseFromMenu(QMenu* menu, const QString& actionName)
{
    // A failed QVERIFY here fails the test but returns only from this helper.
    QVERIFY(menu);
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions())
        if (action->objectName() == actionName)
            chosen = action;
    QVERIFY2(chosen, qPrintable(actionName));
    // The entry is clicked at its centre, as a user would choose it.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
}

} // namespace

class TestForm1Commands : public FormFixture {
    Q_OBJECT
public:
    TestForm1Commands() : FormFixture(Shown::Active) {}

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
    enum class Way { Click, Key, Menu };
    // Runs the same action on a fresh window by click, by key or by menu, and records the outcome.
    Outcome Run(const QString& steps, Way way, const QString& action, const QString& keys, const QString& button);
};

// Typing, Tab and the action keys alone, as a user without a mouse.
void TestForm1Commands::keyboardOnlyWalk()
{
    // Each helper sends to whatever widget has the focus at that moment, so Tab alone decides
    // where the typing goes.
    const auto type = [this](const QString& text) { TypeCharacters(Focus(*window_), text); };
    const auto key = [this](const char* keys) { QTest::keySequence(Focus(*window_), QKeySequence(QString::fromLatin1(keys))); };
    const auto tab = [this] { QTest::keyClick(Focus(*window_), Qt::Key_Tab); };

    type("50"); tab(); type("100"); tab(); type("10");
    key("F3");
    // F3 computes conversion 1 from the three typed values.
    QCOMPARE(ResultTexts(*window_), QStringLiteral("StaticText1=314,2 StaticText2=31,42 StaticText3=318,3"));
    tab(); type("50"); tab(); type("31,42"); tab(); type("318,3");
    key("F4");
    QCOMPARE(ResultTexts(*window_), QStringLiteral("StaticText1=314,2 StaticText2=31,42 StaticText3=318,3 "
                                                 "StaticText4=314,2 StaticText5=100,01 StaticText6=10"));
    // Alt+1 clears only the first conversion's results; the second's stay.
    key("Alt+1");
    QCOMPARE(ResultTexts(*window_), QStringLiteral("StaticText4=314,2 StaticText5=100,01 StaticText6=10"));
    key("Alt+2");
    QCOMPARE(ResultTexts(*window_), QString());
    // With both conversions cleared no indicator is shown.
    QCOMPARE(VisibleIndicators(*window_), QString());

    tab(); type("3"); tab(); type("4"); tab(); type("1"); tab(); type("2");
    // Four Tabs and four values after conversion 2 end in Edit9, the field kZ fills last.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Edit9"));
    // The Z1 and Z2 results all four operations share: Z1 = 3 + 4i has modulus 5, Z2 = 1 + 2i has
    // modulus 2,236.
    const QString z1z2 = QStringLiteral("StaticText7=5 StaticText8=53,1 StaticText9=2,236 StaticText10=63,4 ");
    struct Step {
        const char* keys;
        QString label3;
        QString resultRow;
    };
    // Sum 4 + 6i gives modulus 7,211, difference 2 + 2i gives 2,828 and 45, and product (3 + 4i)(1
    // + 2i) = -5 + 10i gives 11,18.
    const Step operations[] = {
        {"F5", "Z  = Z1 +  Z2 =", "StaticText11=7,211 StaticText12=56,3 StaticText13=4 StaticText14=6"},
        {"F6", "Z  = Z1 -  Z2 =", "StaticText11=2,828 StaticText12=45 StaticText13=2 StaticText14=2"},
        {"F7", "Z  = Z1 *  Z2 =", "StaticText11=11,18 StaticText12=-63,4 StaticText13=-5 StaticText14=10"},
        {"F8", "Z  = Z1 :  Z2 =", "StaticText11=2,236 StaticText12=-10,3 StaticText13=2,2 StaticText14=-0,4"},
    };
    // Each key replaces only the Z row and the operation label; Z1 and Z2 results stay.
    for (const Step& step : operations) {
        key(step.keys);
        QCOMPARE(Named<AutoSizeLabel>(*window_, "Label3")->text(), step.label3);
        QCOMPARE(ResultTexts(*window_), z1z2 + step.resultRow);
        QCOMPARE(VisibleIndicators(*window_), QStringLiteral("Image7 Image8 Image9"));
    }
    // Alt+3 clears the complex results and puts the label back to the sum.
    key("Alt+3");
    QCOMPARE(ResultTexts(*window_), QString());
    QCOMPARE(Named<AutoSizeLabel>(*window_, "Label3")->text(), QStringLiteral("Z  = Z1 +  Z2 ="));
    // After the three clearing keys all ten fields read "0".
    QCOMPARE(InputTexts(*window_), QStringLiteral("0 0 0 0 0 0 0 0 0 0"));
    // The keys never typed into the field that had the focus, nor moved it.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Edit9"));
}

Outcome TestForm1Commands::Run(const QString& steps, Way way, const QString& action, const QString& keys,
                               const QString& button)
{
    // A fresh window per run, so the three ways start from the same state regardless of window_.
    MainWindow window;
    window.show();
    window.activateWindow();
    // A window that never becomes active yields a default Outcome, which the caller detects by its
    // empty inputs.
    if (!QTest::qWaitForWindowActive(&window))
        return {};
    FailureBoxWatcher boxes;
    RunSteps(window, steps);
    // Boxes opened by the preparing steps are discarded, so only the action's boxes are compared.
    boxes.TakeSeen();
    switch (way) {
    case Way::Click:
        RunSteps(window, button);
        break;
    case Way::Key:
        QTest::keySequence(Focus(window), QKeySequence(keys));
        break;
    case Way::Menu:
        // Shift+F10 opens the window's action menu from the keyboard.
        QTest::keySequence(Focus(window), QKeySequence(QStringLiteral("Shift+F10")));
        ChooseFromMenu(OpenedMenu(), action);
        break;
    }
    // Gives the window 20 ms to process pending events before its state is read.
    QTest::qWait(20);
    // The fields follow Outcome's order: inputs, indicators, results, the operation label, box
    // texts and visibility.
    return {InputTexts(window), VisibleIndicators(window), ResultTexts(window), Named<AutoSizeLabel>(window, "Label3")->text(),
            BoxTexts(boxes), window.isVisible()};
}

void TestForm1Commands::menuAndKeysRunTheButtons_data()
{
    QTest::addColumn<QString>("steps");
    // The action's object name in the menu, its key sequence and the button it must match.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("button");

    QTest::newRow("conversion 1") << kConv1 << "CalculateConversion1Action" << "F3" << "SB5";
    // The starting "0" in every field makes conversion 1 divide by zero.
    QTest::newRow("conversion 1 at start: division by zero") << "" << "CalculateConversion1Action" << "F3" << "SB5";
    QTest::newRow("conversion 1, bad text") << "Edit2=1.5" << "CalculateConversion1Action" << "F3" << "SB5";
    // Steps compute conversion 1 first, so the clearing has results to remove.
    QTest::newRow("conversion 1 cleared") << kConv1 + "|SB5" << "ClearConversion1Action" << "Alt+1" << "SB7";
    QTest::newRow("conversion 2") << kConv2 << "CalculateConversion2Action" << "F4" << "SB6";
    QTest::newRow("conversion 2 at start: invalid operation") << "" << "CalculateConversion2Action" << "F4" << "SB6";
    QTest::newRow("conversion 2 cleared") << kConv2 + "|SB6" << "ClearConversion2Action" << "Alt+2" << "SB8";
    QTest::newRow("sum") << kZ << "SumAction" << "F5" << "SB3";
    QTest::newRow("difference") << kZ << "DifferenceAction" << "F6" << "SB2";
    QTest::newRow("product") << kZ << "ProductAction" << "F7" << "SB4";
    QTest::newRow("quotient") << kZ << "QuotientAction" << "F8" << "SB1";
    QTest::newRow("quotient of zeros: invalid operation") << "" << "QuotientAction" << "F8" << "SB1";
    // Only Z1 is set before the sum, so the quotient with Z2 = 0 fails and the sum's results must
    // stay.
    QTest::newRow("failed quotient keeps the sum on screen")
        << "Edit7=3|Edit10=4|SB3" << "QuotientAction" << "F8" << "SB1";
    QTest::newRow("complex cleared after a product") << kZ + "|SB4" << "ClearComplexAction" << "Alt+3" << "SB10";
}

void TestForm1Commands::menuAndKeysRunTheButtons()
{
    QFETCH(QString, steps);
    QFETCH(QString, action);
    QFETCH(QString, keys);
    QFETCH(QString, button);

    // Each run builds its own window, so one run cannot leave state for the next.
    const Outcome byClick = Run(steps, Way::Click, action, keys, button);
    const Outcome byKey = Run(steps, Way::Key, action, keys, button);
    const Outcome byMenu = Run(steps, Way::Menu, action, keys, button);
    // Empty inputs would mean the click run never got an active window, and every comparison below
    // would then be between empty values.
    QVERIFY(!byClick.inputs.isEmpty());
    // Visibility is not compared; everything else must match the click's outcome.
    for (const Outcome& other : {byKey, byMenu}) {
        QCOMPARE(other.inputs, byClick.inputs);
        QCOMPARE(other.indicators, byClick.indicators);
        QCOMPARE(other.results, byClick.results);
        QCOMPARE(other.label3, byClick.label3);
        QCOMPARE(other.boxes, byClick.boxes);
    }
}

void TestForm1Commands::helpAndExit_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("keys") << false;
    QTest::newRow("menu") << true;
}

void TestForm1Commands::helpAndExit()
{
    QFETCH(bool, byMenu);
    QWidget help;
    // The window is given the widget to show for help, so the test can check that help opened.
    window_->SetHelpWindow(&help);
    const auto run = [&](const char* action, const char* keys) {
        if (byMenu) {
            // Menu rows open the menu with the Menu key, the other rows send the action's own
            // keys.
            QTest::keyClick(Focus(*window_), Qt::Key_Menu);
            ChooseFromMenu(OpenedMenu(), QString::fromLatin1(action));
        } else {
            QTest::keySequence(Focus(*window_), QKeySequence(QString::fromLatin1(keys)));
        }
    };
    run("HelpAction", "F1");
    QVERIFY(help.isVisible());
    // Showing help may move activation away, so the window is activated again before the exit key.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_));
    run("ExitAction", "Alt+F4");
    // QTRY_VERIFY waits, as the window may hide only once its events have been processed.
    QTRY_VERIFY(!window_->isVisible());
}

void TestForm1Commands::menuListsEveryActionWithItsKey()
{
    // Every entry with its key, in menu order, with "-" where a separator stands.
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
    // Both the Menu key and Shift+F10 must open the same menu with the same list.
    for (const char* keys : {"Menu", "Shift+F10"}) {
        QTest::keySequence(Focus(*window_), QKeySequence(QString::fromLatin1(keys)));
        QMenu* menu = OpenedMenu();
        QVERIFY2(menu && menu->objectName() == QStringLiteral("ActionsMenu"), keys);
        QCOMPARE(Entries(*menu), expected);
        menu->close();
        // Wait until the popup has gone, so the second key opens a new menu.
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }
    // The window's accessible description tells screen-reader users about the context menu,
    // Shift+F10, F1 and F2.
    QVERIFY(window_->accessibleDescription().contains(QStringLiteral("контекстному меню")));
    QVERIFY(window_->accessibleDescription().contains(QStringLiteral("Shift+F10")));
    QVERIFY(window_->accessibleDescription().contains(QStringLiteral("F1 — довідка")));
    QVERIFY(window_->accessibleDescription().contains(QStringLiteral("F2 — діаграми")));
}

void TestForm1Commands::menuOpensOutsideTheInputsOnly()
{
    const auto rightClick = [](QWidget* widget) {
        // A mouse-reason event at (5, 5), as from a right click, sent directly to the widget.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(widget, &event);
        return OpenedMenu();
    };
    // Labels, group boxes, panels, buttons and images all open the window's action menu.
    for (const char* outside : {"Label1", "GroupBox2", "Panel13", "SpeedButton4", "Image1"}) {
        QMenu* menu = rightClick(Named<QWidget>(*window_, outside));
        QVERIFY2(menu && menu->objectName() == QStringLiteral("ActionsMenu"), outside);
        menu->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }
    // The input fields keep their own menu (copy, paste …).
    QMenu* own = rightClick(Named<QLineEdit>(*window_, "Edit5"));
    QVERIFY(own && own->objectName() != QStringLiteral("ActionsMenu"));
    own->close();
}

void TestForm1Commands::copyWholeTool_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("copied");

    QTest::newRow("conversion 1 computed") << kConv1 + "|SB5" << "Ctrl+1"
                                           << "F = 50 Гц; L = 100 мГн; C = 10 мкФ; ω = 314,2 1/с; XL = 31,42 Ом; XC = 318,3 Ом";
    // The expected "1007" shows the step appends 7 to "100"; editing L removes its XL result, so
    // the copy leaves XL out.
    QTest::newRow("conversion 1, L edited: its result gone") << kConv1 + "|SB5|Edit2+7" << "Ctrl+1"
                                           << "F = 50 Гц; L = 1007 мГн; C = 10 мкФ; ω = 314,2 1/с; XC = 318,3 Ом";
    // Without a calculation only the inputs are copied.
    QTest::newRow("conversion 2 not computed") << kConv2 << "Ctrl+2" << "F = 50 Гц; XL = 31,42 Ом; XC = 318,3 Ом";
    // The field's text is copied as typed, its quotes, semicolon and trailing blank included,
    // hence two blanks before the unit.
    QTest::newRow("text as typed: quotes, semicolons") << "Edit4=\"1;2\" " << "Ctrl+2"
                                                      << "F = \"1;2\"  Гц; XL = 0 Ом; XC = 0 Ом";
    QTest::newRow("product") << kZ + "|SB4" << "Ctrl+3"
                             << "Z = Z1 * Z2; a1 = 3; b1 = 4; a2 = 1; b2 = 2; M1 = 5; φ1 = 53,1°; M2 = 2,236; "
                                "φ2 = 63,4°; a = -5; b = 10; M = 11,18; φ = -63,4°";
    // After the reset only the four inputs, each "0", are copied.
    QTest::newRow("complex after a reset") << kZ + "|SB4|SB10" << "Ctrl+3" << "a1 = 0; b1 = 0; a2 = 0; b2 = 0";
}

void TestForm1Commands::copyWholeTool()
{
    QFETCH(QString, steps);
    QFETCH(QString, keys);
    QFETCH(QString, copied);
    RunSteps(*window_, steps);
    const QString before = InputTexts(*window_);
    // Cleared first so that old clipboard text cannot pass the comparison.
    QGuiApplication::clipboard()->clear();
    QTest::keySequence(Focus(*window_), QKeySequence(keys));
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    // Copying must leave every input unchanged.
    QCOMPARE(InputTexts(*window_), before);
}

VELTRA_TEST_MAIN(TestForm1Commands)
#include "tst_form1_commands.moc"
