// The window "Коло RLC" driven by keys: opened from the main window's menu and key, the
// connection chosen with the arrow keys, results following the typing (hidden where they do not
// apply, "—" with the reason for a screen reader), a refusal beside its field, the working copied
// as text and as HTML, and a history row on Return only.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/support/main_window_driver.h"
#include "tests/support/test_main.h"
#include "ui/app/regional_settings.h"
#include "ui/main/main_window.h"
#include "ui/main/report_failure.h"
#include "ui/rlc/rlc_curve_view.h"
#include "ui/rlc/rlc_window.h"
#include "ui/shell/history_link.h"
#include "ui/shell/rlc_link.h"
#include "ui/widgets/result_field.h"

namespace {

// The order is R, L, C, f, U. It matches the text lists given to type() and the Tab order checked
// below.
const char* const kEdits[] = {"resistanceEdit", "inductanceEdit", "capacitanceEdit", "frequencyEdit", "voltageEdit"};

// "name=text" for each given result field that is shown, "name hidden" for each hidden one.
QStringList shownResults(const RlcWindow& window, const QStringList& names)
{
    QStringList shown;
    for (const QString& name : names) {
        // isVisibleTo(&window) judges the field only relative to the window, so the result does
        // not depend on the window itself being shown.
        const auto* field = named<ResultField>(window, name.toLatin1().constData());
        shown << (field->isVisibleTo(&window) ? name + u'=' + field->text() : name + QStringLiteral(" hidden"));
    }
    return shown;
}

} // namespace

class TestRlcLink : public QObject {
    Q_OBJECT
public:
    static void prepareApplication(Application& app) { app.setFailureReport(reportFailure); }

private slots:
    void init();
    void cleanup();
    void openedFromMenuAndKey();
    void inputsInTabOrderWithNames();
    void resultsFollowTyping_data();
    void resultsFollowTyping();
    void refusalShownBesideItsField();
    void workingCopiedAsTextAndHtml();
    void returnAddsOneHistoryRow();
    void shownPictureSavedFromItsMenu_data();
    void shownPictureSavedFromItsMenu();
    void emptyPictureOffersNoSave();

private:
    // Types the five texts (an empty one is left empty) into the window, which has the focus.
    void type(const QStringList& texts);

    // Made by init for every test. rlc_ comes from link_->window() and is not deleted by cleanup.
    MainWindow* main_ = nullptr;
    HistoryLink* history_ = nullptr;
    RlcLink* link_ = nullptr;
    RlcWindow* rlc_ = nullptr;
};

// Every test starts with the RLC window opened by F12 from the main window and active. window() is
// null before the key.
void TestRlcLink::init()
{
    RegionalSettings::current().setDecimalSeparator(',');
    main_ = new MainWindow;
    history_ = new HistoryLink(*main_);
    // The link is given the history, so the rows recorded from the RLC window land in
    // history_->model().
    link_ = new RlcLink(*main_, *history_);
    main_->show();
    main_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main_));
    QCOMPARE(link_->window(), nullptr);
    QTest::keyClick(named<QLineEdit>(*main_, "frequencyEdit"), Qt::Key_F12);
    rlc_ = link_->window();
    QVERIFY(rlc_);
    QVERIFY(QTest::qWaitForWindowActive(rlc_));
}

void TestRlcLink::cleanup()
{
    // The links are deleted first, then the main window they were built on.
    delete link_;
    delete history_;
    delete main_;
}

// An empty text skips its field and keeps what it held, so a later call can change only some
// fields.
void TestRlcLink::type(const QStringList& texts)
{
    for (int i = 0; i < texts.size(); ++i) {
        if (!texts[i].isEmpty())
            replaceText(named<QLineEdit>(*rlc_, kEdits[i]), texts[i]);
    }
}

void TestRlcLink::openedFromMenuAndKey()
{
    QCOMPARE(rlc_->windowTitle(), QStringLiteral("Коло RLC"));
    QVERIFY(named<QRadioButton>(*rlc_, "seriesButton")->isChecked());
    // Escape hides the window; the main window is then activated again to reach its menu.
    QTest::keyClick(rlc_, Qt::Key_Escape);
    QVERIFY(!rlc_->isVisible());

    main_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main_));
    QTest::keyClick(named<QLineEdit>(*main_, "frequencyEdit"), Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList tail;
    // The last three actions are the RLC entry with its key, a separator, and exit.
    for (const QAction* action : menu->actions().mid(menu->actions().size() - 3))
        tail << (action->isSeparator() ? QStringLiteral("-") : action->text() + u'|' + action->shortcut().toString());
    QCOMPARE(tail, QStringList({"Коло RLC|F12", "-", "Вихід|Alt+F4"}));
    menu->close();
}

void TestRlcLink::inputsInTabOrderWithNames()
{
    // The focus starts on the series button. Each Tab then moves through the five edits in kEdits
    // order, each with its accessible name.
    QVERIFY(named<QRadioButton>(*rlc_, "seriesButton")->hasFocus());
    const QStringList names{"Опір R, Ом", "Індуктивність L, Гн", "Ємність C, Ф", "Частота f, Гц",
                            "Напруга U, діюче значення, В; можна не вводити"};
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(kEdits[i]));
        QCOMPARE(QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Name), names[i]);
    }
    // Only R = 100 and f = 50 are given, so |Z| = R, shown as "100,0 Ом".
    type({"100", "", "", "50", ""});
    QAccessibleInterface* current = QAccessible::queryAccessibleInterface(named<ResultField>(*rlc_, "impedanceResult"));
    QCOMPARE(current->text(QAccessible::Name), QStringLiteral("Повний опір |Z|"));
    QCOMPARE(current->text(QAccessible::Value), QStringLiteral("100,0 Ом"));
}

void TestRlcLink::resultsFollowTyping_data()
{
    QTest::addColumn<bool>("parallel");
    QTest::addColumn<QStringList>("texts"); // R, L, C, f, U
    QTest::addColumn<QStringList>("expected");

    // ω = 314,16, XL = 31,42 and XC = 318,3, so X = −286,9 and |Z| = √(100² + 286,9²) = 303,8.
    // Then I = 220/303,8 = 724,1 мА and U_R = 72,41 В. f0 = 1/(2π√(0,1·10⁻⁵)) = 159,2 Гц, and Q =
    // √(L/C)/R = 100/100 = 1. I_C applies only to the parallel connection.
    QTest::newRow("series with U") << false << QStringList{"100", "100 мГн", "10мк", "50", "220"}
                                   << QStringList{"currentResult=724,1 мА", "resonanceFrequencyResult=159,2 Гц",
                                                  "qualityFactorResult=1,000", "resistorVoltageResult=72,41 В",
                                                  "capacitorCurrentResult hidden"};
    // f0 = 1/(2π√(10⁻⁸)) = 1,592 кГц, and Q = R√(C/L) = 1000·0,01 = 10. I_C = U·ωC =
    // 10·2π·1500·10⁻⁶ = 94,25 мА. |Y| = √(0,001² + (9,425 − 10,61)² ·10⁻⁶) = 1,551 мСм, so I =
    // 15,51 мА.
    QTest::newRow("parallel with U, by the arrow key")
        << true << QStringList{"1к", "10м", "1мк", "1,5к", "10"}
        << QStringList{"currentResult=15,51 мА", "resonanceFrequencyResult=1,592 кГц", "qualityFactorResult=10,00",
                       "resistorVoltageResult hidden", "capacitorCurrentResult=94,25 мА"};
    // Without U there is no current or voltage to show; f0 and Q need only R, L and C.
    QTest::newRow("series without U: no current")
        << false << QStringList{"100", "100 мГн", "10мк", "50", ""}
        << QStringList{"currentResult hidden", "resonanceFrequencyResult=159,2 Гц", "qualityFactorResult=1,000",
                       "resistorVoltageResult hidden", "capacitorCurrentResult hidden"};
    // R = 0 alone gives Z = 0, so 1 V divided by zero shows "∞". The phase shows "—", and without
    // L and C there is no resonance.
    QTest::newRow("R alone at zero: Z = 0, I infinite")
        << false << QStringList{"0", "", "", "50", "1"}
        << QStringList{"currentResult=∞", "phaseResult=—", "resonanceFrequencyResult hidden"};
}

void TestRlcLink::resultsFollowTyping()
{
    QFETCH(bool, parallel);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, expected);

    auto* series = named<QRadioButton>(*rlc_, "seriesButton");
    series->setFocus();
    // The Right arrow moves the check from the series button to the parallel one in the same
    // group.
    if (parallel)
        QTest::keyClick(series, Qt::Key_Right);
    QCOMPARE(named<QRadioButton>(*rlc_, "parallelButton")->isChecked(), parallel);
    type(texts);

    QStringList names;
    for (const QString& e : expected)
        names << e.section(QRegularExpression(QStringLiteral("[= ]")), 0, 0);
    QCOMPARE(shownResults(*rlc_, names), expected);
    // A "—" tells a screen reader why; a value does not.
    for (const QString& name : names) {
        const auto* field = named<ResultField>(*rlc_, name.toLatin1().constData());
        // The description is empty exactly when the field shows a value and not "—".
        QCOMPARE(field->accessibleDescription().isEmpty(), field->text() != QStringLiteral("—"));
    }
}

void TestRlcLink::refusalShownBesideItsField()
{
    type({"100", "100 мГн", "10мк", "50", "220"});
    auto* capacitance = named<QLineEdit>(*rlc_, "capacitanceEdit");
    // "1x" is not a number. The refusal appears beside C and becomes C's accessible description.
    // The current is cleared, the typed text and the other fields are kept, and no modal box
    // opens.
    replaceText(capacitance, QStringLiteral("1x"));

    auto* message = named<QLabel>(*rlc_, "capacitanceMessage");
    QVERIFY(message->isVisibleTo(rlc_));
    QCOMPARE(message->text(), QStringLiteral("очікується число, наприклад 4,7 або 4,7мк"));
    QCOMPARE(capacitance->accessibleDescription(), message->text());
    QVERIFY(!named<QLabel>(*rlc_, "resistanceMessage")->isVisibleTo(rlc_));
    QCOMPARE(named<ResultField>(*rlc_, "currentResult")->text(), QString());
    QCOMPARE(capacitance->text(), QStringLiteral("1x"));
    QCOMPARE(named<QLineEdit>(*rlc_, "inductanceEdit")->text(), QStringLiteral("100 мГн"));
    QVERIFY(!QApplication::activeModalWidget());

    // Correcting C hides the message and restores the series result of 724,1 мА.
    replaceText(capacitance, QStringLiteral("10мк"));
    QVERIFY(!message->isVisibleTo(rlc_));
    QCOMPARE(named<ResultField>(*rlc_, "currentResult")->text(), QStringLiteral("724,1 мА"));
}

void TestRlcLink::workingCopiedAsTextAndHtml()
{
    type({"100", "100 мГн", "10мк", "50", "220"});
    QGuiApplication::clipboard()->clear();
    // F5 copies the working of the calculation.
    QTest::keyClick(named<QLineEdit>(*rlc_, "voltageEdit"), Qt::Key_F5);

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data && data->hasText() && data->hasHtml());
    const QStringList lines = data->text().split(u'\n');
    // There are 19 lines, one per formula. The last one: f_2 = 159,2·(√1,25 + 0,5) = 159,2·1,618 =
    // 257,5 Гц.
    QCOMPARE(lines.size(), 19);
    QCOMPARE(lines.first(), QStringLiteral("X_L = 2πfL = 2π · 50 Гц · 100 мГн = 31,42 Ом"));
    QCOMPARE(lines.last(),
             QStringLiteral("f_2 = f_0 · (√(1 + 1 / (4Q_д²)) + 1 / (2Q_д)) = 159,2 Гц · (√(1 + 1 / (4 · "
                            "(1,000)²)) + 1 / (2 · 1,000)) = 257,5 Гц"));
    QCOMPARE(named<QPlainTextEdit>(*rlc_, "solutionEdit")->toPlainText(), data->text());
    const QString html = data->html();
    // The HTML uses <sub> where the plain text has '_', so no underscore may remain.
    QVERIFY(html.contains(QStringLiteral("<p>X<sub>L</sub> = 2πfL = 2π · 50 Гц · 100 мГн = 31,42 Ом</p>")));
    QVERIFY(html.contains(QStringLiteral("<p>|Z| = √(R² + (X<sub>L</sub> − X<sub>C</sub>)²)")));
    QVERIFY(html.contains(QStringLiteral("(4Q<sub>д</sub>²)")));
    QCOMPARE(html.count(QStringLiteral("<p>")), 19);
    QVERIFY(!html.contains(u'_'));
}

void TestRlcLink::returnAddsOneHistoryRow()
{
    auto* voltage = named<QLineEdit>(*rlc_, "voltageEdit");
    replaceText(named<QLineEdit>(*rlc_, "frequencyEdit"), QStringLiteral("50"));
    // Only f is set, so Return records nothing.
    QTest::keyClick(voltage, Qt::Key_Return);
    QCOMPARE(history_->model().rows().size(), 0); // no element yet: nothing to record

    // Typing alone adds no row. f is skipped here and keeps the 50 typed above.
    type({"100", "100 мГн", "10мк", "", "220"});
    QCOMPARE(history_->model().rows().size(), 0);
    QTest::keyClick(voltage, Qt::Key_Return);
    QCOMPARE(history_->model().rows().size(), 1);
    // mid(1) drops the time.
    const QStringList row = history_->model().rows().constFirst().mid(1);
    QCOMPARE(
        row.mid(0, 3),
        QStringList({"Коло RLC", "послідовне з'єднання", "R = 100 Ом; L = 100 мГн; C = 10мкФ; f = 50 Гц; U = 220 В"}));
    QVERIFY2(row[3].startsWith(QStringLiteral("X_L = 31,42 Ом; X_C = 318,3 Ом; Re Z = 100,0 Ом; Im Z = -286,9 Ом;")),
             qPrintable(row[3]));
    QVERIFY(row[3].endsWith(QStringLiteral("f_2 = 257,5 Гц")));
    // The spreadsheet form: each quantity under its own column.
    const QList<QStringList> sheet = history_->model().sheet();
    // Row 0 of the sheet is the header and row 1 the recorded row. value() gives an empty string
    // for an index out of range.
    const auto cell = [&sheet](const char* column) { return sheet.at(1).value(sheet.at(0).indexOf(column)); };
    QCOMPARE(cell("R"), QStringLiteral("100 Ом"));
    QCOMPARE(cell("I"), QStringLiteral("724,1 мА"));
    QCOMPARE(cell("f_0"), QStringLiteral("159,2 Гц"));
    // I_C applies only to the parallel connection, so it is empty for a series row.
    QCOMPARE(cell("I_C"), QString());

    named<QRadioButton>(*rlc_, "parallelButton")->click();
    // The record button adds a row as Return does. Column 2 is the connection, after the time and
    // the tool.
    QTest::mouseClick(named<QPushButton>(*rlc_, "recordButton"), Qt::LeftButton);
    QCOMPARE(history_->model().rows().size(), 2);
    QCOMPARE(history_->model().rows().constLast().at(2), QStringLiteral("паралельне з'єднання"));
}

void TestRlcLink::shownPictureSavedFromItsMenu_data()
{
    QTest::addColumn<QString>("view");
    QTest::newRow("phasor diagram") << "phasorView";
    QTest::newRow("resonance curve") << "curveView";
}

void TestRlcLink::shownPictureSavedFromItsMenu()
{
    QFETCH(QString, view);
    auto* picture = named<QWidget>(*rlc_, view.toLatin1().constData());
    named<QTabWidget>(*rlc_, "tabs")->setCurrentWidget(picture);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("рисунок.png"));
    SaveAsking asking;
    asking.choosePath = [&path](QWidget*, const SaveRequest&, const QString&) { return path; };
    // Any failure report fails the test with its message.
    asking.reportFailure = [](QWidget*, const QString&, const QString& message) { QFAIL(qPrintable(message)); };
    rlc_->setSaveAsking(asking);
    auto* save = named<QAction>(*rlc_, "saveAction");
    QVERIFY(picture->actions().contains(save));
    // The save action is disabled until a result exists.
    QVERIFY(!save->isEnabled()); // nothing computed yet

    type({"100", "100 мГн", "10мк", "50", "220"});
    QVERIFY(save->isEnabled());
    const QSize shown = picture->size();
    save->trigger();
    const QImage written(path);
    // The saved image must have the size the picture had on screen.
    QCOMPARE(written.size(), shown);
    QVERIFY(named<QLabel>(*rlc_, "savedLabel")->text().contains(QDir::toNativeSeparators(path)));
}

// A short circuit has a result but no resonance curve to draw: its menu offers nothing to save.
void TestRlcLink::emptyPictureOffersNoSave()
{
    auto* tabs = named<QTabWidget>(*rlc_, "tabs");
    auto* curve = named<RlcCurveView>(*rlc_, "curveView");
    auto* save = named<QAction>(*rlc_, "saveAction");
    tabs->setCurrentWidget(curve);
    // R = 0 alone has a result but no resonance curve, so there is nothing to save.
    type({"0", "", "", "50", ""});
    QVERIFY(rlc_->model().result().has_value());
    QVERIFY(curve->isEmpty());
    QVERIFY(!save->isEnabled());

    // Adding L while keeping R = 0 and f = 50 gives a curve, which enables saving.
    type({"0", "100 мГн", "", "50", ""});
    QVERIFY(!curve->isEmpty());
    QVERIFY(save->isEnabled());
    tabs->setCurrentIndex(0); // the working: no picture in front
    QVERIFY(!save->isEnabled());
}

VELTRA_TEST_MAIN(TestRlcLink)
#include "tst_rlc_link.moc"
