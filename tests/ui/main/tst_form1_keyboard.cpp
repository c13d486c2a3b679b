// The window at start and how the keyboard moves through it.

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "tests/support/form_driver.h"
#include "tests/support/form_fixture.h"
#include "ui/main/main_window.h"

// The fixture is asked for an active window, because QApplication::focusWidget, which these cases
// read, is null when no window is active.
class TestForm1Keyboard : public FormFixture {
    Q_OBJECT
public:
    TestForm1Keyboard() : FormFixture(Shown::Active) {}

private slots:
    void startState();
    void tabOrder_data();
    void tabOrder();
    void tabSelectsAllButClickDoesNot();
    void noButtonOrResultTakesFocus();
    void settingTheSameTextRaisesNoChange();

private:
};

void TestForm1Keyboard::startState()
{
    for (QLineEdit* edit : window_->findChildren<QLineEdit*>()) {
        QCOMPARE(edit->text(), QStringLiteral("0"));
    }
    QCOMPARE(ResultTexts(*window_), QString());
    QCOMPARE(VisibleIndicators(*window_), QString());
    QCOMPARE(Named<AutoSizeLabel>(*window_, "Label3")->text(), QStringLiteral("Z  = Z1 +  Z2 ="));
    // At start, Edit1 has focus with its whole "0" selected.
    QCOMPARE(QApplication::focusWidget(), Named<QLineEdit>(*window_, "Edit1"));
    QCOMPARE(Named<QLineEdit>(*window_, "Edit1")->selectedText(), QStringLiteral("0"));
    // Typing replaces the selected "0".
    TypeCharacters(QApplication::focusWidget(), QStringLiteral("50"));
    QCOMPARE(Named<QLineEdit>(*window_, "Edit1")->text(), QStringLiteral("50"));
}

void TestForm1Keyboard::tabOrder_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QString>("to");
    // Edit10 (b1) sits between Edit7 and Edit8, so the tab order is not numeric.
    const QStringList order = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5",
                               "Edit6", "Edit7", "Edit10", "Edit8", "Edit9"};
    for (int i = 0; i < order.size(); ++i) {
        // The index wraps with modulo, so Edit9 tabs to Edit1. Each pair gives a Tab row and its
        // reverse Shift+Tab row, which makes 20 rows for the 10 fields.
        const QString& next = order[(i + 1) % order.size()];
        QTest::addRow("Tab %s", qPrintable(order[i])) << order[i] << false << next;
        QTest::addRow("Shift+Tab %s", qPrintable(next)) << next << true << order[i];
    }
}

void TestForm1Keyboard::tabOrder()
{
    QFETCH(QString, from);
    QFETCH(bool, backwards);
    QFETCH(QString, to);
    auto* start = window_->findChild<QLineEdit*>(from);
    start->setFocus(Qt::MouseFocusReason);
    // QTRY_COMPARE waits until focus has really arrived before the key is sent.
    QTRY_COMPARE(QApplication::focusWidget(), start);
    // A keyboard delivers Shift+Tab as Key_Backtab with the Shift modifier, so that pair is sent
    // here.
    QTest::keyClick(start, backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), to);
}

void TestForm1Keyboard::tabSelectsAllButClickDoesNot()
{
    ReplaceText(Named<QLineEdit>(*window_, "Edit2"), QStringLiteral("123,5"));
    QTest::keyClick(Named<QLineEdit>(*window_, "Edit1"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Named<QLineEdit>(*window_, "Edit2"));
    QCOMPARE(Named<QLineEdit>(*window_, "Edit2")->selectedText(), QStringLiteral("123,5"));

    ReplaceText(Named<QLineEdit>(*window_, "Edit9"), QStringLiteral("-7"));
    Named<QLineEdit>(*window_, "Edit9")->deselect();
    // The click point lies inside Edit9, near its right end; the click gives focus but must not
    // select the text.
    QTest::mouseClick(Named<QLineEdit>(*window_, "Edit9"), Qt::LeftButton, {}, QPoint(Named<QLineEdit>(*window_, "Edit9")->width() - 8, 14));
    QCOMPARE(QApplication::focusWidget(), Named<QLineEdit>(*window_, "Edit9"));
    QVERIFY(!Named<QLineEdit>(*window_, "Edit9")->hasSelectedText());
}

void TestForm1Keyboard::noButtonOrResultTakesFocus()
{
    QSet<QString> reached;
    // 25 presses go round the 10 inputs more than twice. Exactly 10 distinct names, all inputs,
    // shows that no button or result field is a tab stop.
    for (int i = 0; i < 25; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(reached.size(), 10);
    for (const QString& name : reached) {
        QVERIFY2(name.startsWith(QStringLiteral("Edit")), qPrintable(name));
    }
    QTest::mouseClick(Named<PictureButton>(*window_, "SpeedButton3"), Qt::LeftButton);
    // Clicking a button must leave focus on an input.
    QVERIFY(QApplication::focusWidget()->objectName().startsWith(QStringLiteral("Edit")));
}

// The change handlers rely on this: only a real change of the text is announced.
void TestForm1Keyboard::settingTheSameTextRaisesNoChange()
{
    // Edit5 already reads "0", so setting "0" emits nothing and setting "7" emits once.
    QSignalSpy changes(Named<QLineEdit>(*window_, "Edit5"), &QLineEdit::textChanged);
    Named<QLineEdit>(*window_, "Edit5")->setText(QStringLiteral("0"));
    QCOMPARE(changes.count(), 0);
    Named<QLineEdit>(*window_, "Edit5")->setText(QStringLiteral("7"));
    QCOMPARE(changes.count(), 1);
}

VELTRA_TEST_MAIN(TestForm1Keyboard)
#include "tst_form1_keyboard.moc"
