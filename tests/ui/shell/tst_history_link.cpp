// The history beside the main window: a row for each successful calculation
// (none for a failed one), kept before its window is first opened; the rows
// copied as tab-separated text and saved as CSV with either list separator, and
// the window's place in the main window's menu and keys.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/support/failure_box_watcher.h"
#include "tests/support/main_window_driver.h"
#include "tests/support/test_main.h"
#include "ui/app/regional_settings.h"
#include "ui/diagrams/diagrams_window.h"
#include "ui/history/history_window.h"
#include "ui/main/main_window.h"
#include "ui/main/report_failure.h"
#include "ui/shell/diagrams_link.h"
#include "ui/shell/history_link.h"
#include "ui/widgets/result_field.h"

namespace {

// Steps are joined by '|': "edit=text" types into that edit and a bare name presses that button.
const QString kConv1 =
    QStringLiteral("frequencyEdit=50|inductanceEdit=100|capacitanceEdit=10|calculateConversion1Button");
// Expected row, time left out, in the form rowsWithoutTime builds. With F = 50 Hz: ω = 2π·50 =
// 314,16 → 314,2. XL = 314,16·0,1 H = 31,42. XC = 1/(314,16·10 µF) = 318,3.
const QString kConv1Row = QStringLiteral("Перетворення 1|F, L, C → ω, XL, XC|F = 50 Гц; L = 100 мГн; C = 10 мкФ|"
                                         "ω = 314,2 1/с; XL = 31,42 Ом; XC = 318,3 Ом");
// Z1 = 3 + 4j and Z2 = 1 + 2j. kZ1Z2 follows from them: |Z1| = 5 at 53,1°, and |Z2| = √5 = 2,236
// at 63,4°.
const QString kZ = QStringLiteral("a1Edit=3|b1Edit=4|a2Edit=1|b2Edit=2");
const QString kZInputs = QStringLiteral("a1 = 3; b1 = 4; a2 = 1; b2 = 2");
// The angle fields' arctangent of b/a beside the full argument φ.
const QString kZ1Z2 = QStringLiteral("M1 = 5; Кут Z1 = 53,1°; φ1 = 53,1°; M2 = 2,236; Кут Z2 = 63,4°; φ2 = 63,4°; ");

// A column per quantity, its unit in brackets.
const QString kSheetHeader =
    QStringLiteral("Час,Інструмент,Дія,F (Гц),L (мГн),C (мкФ),ω (1/с),XL (Ом),XC (Ом),a1,b1,a2,b2,"
                   "M1,Кут Z1 (°),φ1 (°),M2,Кут Z2 (°),φ2 (°),a,b,M,Кут Z (°),φ (°),"
                   // The RLC circuit's texts carry their own units.
                   "R,L,C,f,U,X_L,X_C,Re Z,Im Z,|Z|,φ,cos φ,I,P,Q,S,U_R,U_L,U_C,G,B_L,B_C,Re Y,Im "
                   "Y,|Y|,I_R,I_L,I_C,f_0,ρ,Q_д,Δf,f_1,f_2");
// The RLC circuit's columns of a row of another tool.
const QString kNoRlc = QString(34, u',');

// The rows without their time, which is checked apart.
QStringList rowsWithoutTime(const HistoryModel& model)
{
    // The time must be exactly hh:mm:ss. A mismatch is added to the list as "bad time …" instead
    // of stopping, so the final comparison shows the offending value.
    static const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"));
    QStringList rows;
    for (const QStringList& row : model.rows()) {
        if (!time.match(row.value(0)).hasMatch())
            rows << QStringLiteral("bad time ") + row.value(0);
        // mid(1) drops the time; the rest is joined with '|', the same shape as kConv1Row.
        rows << row.mid(1).join(u'|');
    }
    return rows;
}

// Scripted answers to the save dialog: the path it returns and every failure message it is given.
struct Answers {
    QString path;
    QStringList failures;
};

// Both callbacks capture a by reference. The Answers must therefore outlive the window's use of
// them, and changing a.path later changes the next answer.
SaveAsking answering(Answers& a)
{
    return {[&a](QWidget*, const SaveRequest&, const QString&) { return a.path; },
            [&a](QWidget*, const QString&, const QString& message) { a.failures << message; }};
}

} // namespace

class TestHistoryLink : public QObject {
    Q_OBJECT
public:
    // Sets reportFailure as the application's failure report, so failing calculations report as
    // they do in the program.
    static void prepareApplication(Application& app) { app.setFailureReport(reportFailure); }

private slots:
    void init();
    void cleanup();
    void rowPerSuccessfulCalculation_data();
    void rowPerSuccessfulCalculation();
    void selectedRowsCopiedAsColumns();
    void csvForEitherSeparator_data();
    void csvForEitherSeparator();
    void csvReplacesAndSaysWhereOrWhyNot();
    void openedFromMenuAndKey();

private:
    // The history's window, made and shown.
    HistoryWindow& opened();

    // These three are made fresh by init for every test and deleted by cleanup.
    MainWindow* main_ = nullptr;
    DiagramsLink* diagrams_ = nullptr;
    HistoryLink* history_ = nullptr;
};

// open() makes the window on its first call. Until then window() is null, which
// selectedRowsCopiedAsColumns checks.
HistoryWindow& TestHistoryLink::opened()
{
    history_->open();
    return *history_->window();
}

void TestHistoryLink::init()
{
    // The expected texts use a decimal comma. It is set before anything parses numbers.
    RegionalSettings::current().setDecimalSeparator(',');
    main_ = new MainWindow;
    // No test here uses DiagramsLink directly, but the menu test expects its entry among the main
    // window's last menu items.
    diagrams_ = new DiagramsLink(*main_);
    history_ = new HistoryLink(*main_);
    main_->show();
    main_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main_));
}

void TestHistoryLink::cleanup()
{
    // The links are deleted first, then the main window they were built on.
    delete history_;
    delete diagrams_;
    delete main_;
    // Set back to a comma because csvForEitherSeparator switches to a point.
    RegionalSettings::current().setDecimalSeparator(',');
}

// clang-format would break these rows at every string; one row, one line.
// clang-format off
void TestHistoryLink::rowPerSuccessfulCalculation_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("conversion 1") << kConv1 << QStringList{kConv1Row};
    // Each of these calculations fails, with empty inputs or a zero divisor, so the history stays
    // empty.
    QTest::newRow("failures add none: conversions at start, quotient of zeros") << "calculateConversion1Button|calculateConversion2Button|divideButton" << QStringList{};
    // "5x" is refused and adds nothing. Only the retry after correcting the frequency adds a row.
    QTest::newRow("bad text adds none, then the fixed one adds") << "frequencyEdit=5x|inductanceEdit=100|capacitanceEdit=10|calculateConversion1Button|frequencyEdit=50|calculateConversion1Button"
                                                                << QStringList{kConv1Row};
    // Inputs are kept as typed. The space before 50 gives two spaces after "=", and the space
    // after 318,3 stays before the unit. L = XL/ω = 31,42/314,16 = 0,10001 H → 100,01 мГн.
    QTest::newRow("inputs as typed, blanks kept")
        << "frequency2Edit= 50|inductiveReactanceEdit=31,42|capacitiveReactanceEdit=318,3 |calculateConversion2Button"
        << QStringList{"Перетворення 2|F, XL, XC → ω, L, C|F =  50 Гц; XL = 31,42 Ом; XC = 318,3  Ом|"
                       "ω = 314,2 1/с; L = 100,01 мГн; C = 10 мкФ"};
    // The sum is 4 + 6j: M = √52 = 7,211 at 56,3°. The quotient with Z2 = 0 fails and adds
    // nothing. The product (3 + 4j)(1 + 2j) = −5 + 10j: M = √125 = 11,18. Its arctangent angle is
    // −63,4°, while φ, in the second quadrant, is 117°.
    QTest::newRow("sum, failed quotient, product")
        << kZ + "|addButton|b2Edit=0|a2Edit=0|divideButton|a2Edit=1|b2Edit=2|multiplyButton"
        << QStringList{"Дії над комплексними числами|Z = Z1 + Z2|" + kZInputs + "|" + kZ1Z2 +
                           "a = 4; b = 6; M = 7,211; Кут Z = 56,3°; φ = 56,3°",
                       "Дії над комплексними числами|Z = Z1 * Z2|" + kZInputs + "|" + kZ1Z2 +
                           "a = -5; b = 10; M = 11,18; Кут Z = -63,4°; φ = 117°"};
    // Only the first calculation adds a row; resets and a plain edit add none.
    QTest::newRow("resets and edits add none") << kConv1 + "|resetConversion1Button|inductanceEdit=5|resetConversion2Button|resetComplexButton" << QStringList{kConv1Row};
    // Identical calculations are not merged.
    QTest::newRow("the same calculation twice: two rows") << kConv1 + "|calculateConversion1Button" << QStringList{kConv1Row, kConv1Row};
}
// clang-format on

void TestHistoryLink::rowPerSuccessfulCalculation()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, rows);
    // The watcher is active for the whole run of steps, since several rows make calculations fail.
    FailureBoxWatcher boxes;
    runSteps(*main_, steps);
    QCOMPARE(rowsWithoutTime(history_->model()), rows);
    // A row holds exactly what the result fields show.
    if (steps == kConv1) {
        // Column 4 holds the results (column 0 is the time). It is compared with the fields' own
        // text, so the history and the screen cannot round differently.
        QCOMPARE(history_->model().rows().at(0).at(4),
                 "ω = " + named<ResultField>(*main_, "omegaResult")->text()
                     + " 1/с; XL = " + named<ResultField>(*main_, "inductiveReactanceResult")->text()
                     + " Ом; XC = " + named<ResultField>(*main_, "capacitiveReactanceResult")->text() + " Ом");
    }
}

void TestHistoryLink::selectedRowsCopiedAsColumns()
{
    // This gives three rows: conversion 1, the product, and conversion 1 again.
    runSteps(*main_, kConv1 + "|" + kZ + "|multiplyButton|calculateConversion1Button");
    // The rows were recorded before the history window existed.
    QVERIFY(!history_->window());
    HistoryWindow& window = opened();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* table = named<QTableView>(window, "table");
    QCOMPARE(table->model()->rowCount(), 3);
    // Rows 2 and 0 are selected in that order. The copy must still list them top to bottom, after
    // the header.
    table->selectionModel()->select(table->model()->index(2, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    table->selectionModel()->select(table->model()->index(0, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    // The header, two rows, and the empty part after the final CRLF make four parts.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0), QString(kSheetHeader).replace(u',', u'\t'));
    QCOMPARE(lines.at(3), QString());
    for (int i : {0, 1}) {
        const QStringList columns = lines.at(i + 1).split(u'\t');
        // There are 58 columns: 24 for time, tool, action, conversions and complex numbers, plus
        // 34 for the RLC circuit, as in kSheetHeader.
        QCOMPARE(columns.size(), 58);
        QCOMPARE(columns.at(0), history_->model().rows().at(i * 2).at(0));
        // Columns 1 to 8 are the tool, the action, and F, L, C, ω, XL, XC as bare numbers; the
        // units are in the header.
        QCOMPARE(columns.mid(1, 8).join(u'|'),
                 QStringLiteral("Перетворення 1|F, L, C → ω, XL, XC|50|100|10|314,2|31,42|318,3"));
    }
    // Nothing selected: every row, under the header.
    table->clearSelection();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    // The header and three rows each end in CRLF, which makes four line breaks.
    QCOMPARE(QGuiApplication::clipboard()->text().count(QStringLiteral("\r\n")), 4);
}

// clang-format would break these rows at every string; one row, one line.
// clang-format off
void TestHistoryLink::csvForEitherSeparator_data()
{
    QTest::addColumn<char>("decimal");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("lines");

    // With a decimal comma the list separator is ';', so numbers like 314,2 need no quotes. The 15
    // separators after 318,3 are the empty a1 to φ columns.
    QTest::newRow("decimal comma: semicolons")
        << ',' << kConv1 + "|frequency2Edit=50|inductiveReactanceEdit=31,42|capacitiveReactanceEdit=318,3|calculateConversion2Button"
        << QStringList{QString(kSheetHeader).replace(u',', u';'),
                       "Перетворення 1;F, L, C → ω, XL, XC;50;100;10;314,2;31,42;318,3;;;;;;;;;;;;;;;" + QString(kNoRlc).replace(u',', u';'),
                       "Перетворення 2;F, XL, XC → ω, L, C;50;100,01;10;314,2;31,42;318,3;;;;;;;;;;;;;;;" + QString(kNoRlc).replace(u',', u';')};
    // With a decimal point the separator is ',', so a text holding commas, such as the action of
    // conversion 2, is quoted.
    QTest::newRow("decimal point: commas")
        << '.' << "frequency2Edit=50|inductiveReactanceEdit=31.42|capacitiveReactanceEdit=318.3|calculateConversion2Button|a1Edit=1.5|addButton"
        << QStringList{kSheetHeader,
                       "Перетворення 2,\"F, XL, XC → ω, L, C\",50,100.01,10,314.2,31.42,318.3,,,,,,,,,,,,,,," + kNoRlc,
                       "Дії над комплексними числами,Z = Z1 + Z2,,,,,,,1.5,0,0,0,1.5,0,0,0,90,,1.5,0,1.5,0,0" + kNoRlc};
}
// clang-format on

void TestHistoryLink::csvForEitherSeparator()
{
    QFETCH(char, decimal);
    QFETCH(QString, steps);
    QFETCH(QStringList, lines);
    // The separator is set before the steps, so the typed inputs are parsed with it.
    RegionalSettings::current().setDecimalSeparator(decimal);
    runSteps(*main_, steps);

    QTemporaryDir dir;
    Answers answers;
    // A Cyrillic file name checks that non-ASCII paths are written.
    answers.path = dir.filePath(QStringLiteral("журнал.csv"));
    HistoryWindow& window = opened();
    window.setSaveAsking(answering(answers));
    QCOMPARE(window.saveCsv(), answers.path);

    QFile file(answers.path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file starts with the UTF-8 byte order mark, which the decoding below skips.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QStringList written = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    // The file ends in CRLF, so the split leaves an empty last part.
    QCOMPARE(written.takeLast(), QString());
    const QChar separator = decimal == ',' ? u';' : u',';
    static const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d"));
    for (int i = 1; i < written.size(); ++i) {
        QVERIFY2(time.match(written[i]).hasMatch(), qPrintable(written[i]));
        QCOMPARE(written[i].at(8), separator);
        written[i] = written[i].mid(9);
    }
    QCOMPARE(written, lines);
}

// The replace question is the file dialog's own (tests/ui/app/tst_save_file.cpp).
void TestHistoryLink::csvReplacesAndSaysWhereOrWhyNot()
{
    runSteps(*main_, kConv1);
    QTemporaryDir dir;
    Answers answers;
    answers.path = dir.filePath(QStringLiteral("old.csv"));
    HistoryWindow& window = opened();
    window.setSaveAsking(answering(answers));
    {
        QFile old(answers.path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("keep");
    }
    auto* saved = named<QLabel>(window, "savedLabel");
    // The label stays hidden until a save succeeds.
    QVERIFY(saved->isHidden());
    QCOMPARE(window.saveCsv(), answers.path);
    QFile old(answers.path);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QVERIFY(old.readAll().contains("Перетворення 1"));
    QCOMPARE(saved->text(), QStringLiteral("Збережено у файл «%1».").arg(QDir::toNativeSeparators(answers.path)));
    QVERIFY(!saved->isHidden());

    // This folder does not exist, so the write fails. saveCsv returns empty and reports once, with
    // the native path in quotes followed by the reason.
    answers.path = dir.filePath(QStringLiteral("no such folder/history.csv"));
    QCOMPARE(window.saveCsv(), QString());
    QCOMPARE(answers.failures.size(), 1);
    QVERIFY2(answers.failures[0].startsWith(QStringLiteral("Не вдалося зберегти журнал у файл «")
                                            + QDir::toNativeSeparators(answers.path) + QStringLiteral("»: ")),
             qPrintable(answers.failures[0]));
}

void TestHistoryLink::openedFromMenuAndKey()
{
    // Shift+F10 on an edit opens the popup menu whose last entries are checked.
    QTest::keyClick(named<QLineEdit>(*main_, "frequencyEdit"), Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList tail;
    // mid(size − 5) keeps the last five actions. A separator is written as "-", any other action
    // as text|shortcut.
    for (const QAction* action : menu->actions().mid(menu->actions().size() - 5))
        tail << (action->isSeparator() ? QStringLiteral("-") : action->text() + u'|' + action->shortcut().toString());
    QCOMPARE(tail, QStringList({"Довідка|F1", "Діаграми|F2", "Журнал обчислень|F9", "-", "Вихід|Alt+F4"}));
    menu->close();
    // QTRY waits because the popup may close only after the event loop runs.
    QTRY_VERIFY(!QApplication::activePopupWidget());

    QVERIFY(!history_->window());
    // F9 pressed in another edit makes the window on the spot.
    QTest::keyClick(named<QLineEdit>(*main_, "capacitanceEdit"), Qt::Key_F9);
    HistoryWindow* window = history_->window();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(window->windowTitle(), QStringLiteral("Журнал обчислень"));
    // Escape on the table hides only the history window; the main window stays.
    QTest::keyClick(named<QTableView>(*window, "table"), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    QVERIFY(main_->isVisible());
}

VELTRA_TEST_MAIN(TestHistoryLink)
#include "tst_history_link.moc"
