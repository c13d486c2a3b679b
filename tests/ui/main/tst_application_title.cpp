// The failure box's caption rule and its full-stop rule, as plain functions.

#include <QTest>

#include "ui/main/application_title.h"
#include "ui/main/report_failure.h"

// QTEST_APPLESS_MAIN runs these slots without any application object, since both functions under
// test work on plain strings.
class TestApplicationTitle : public QObject {
    Q_OBJECT
private slots:
    void titleFromPath_data();
    void titleFromPath();
    void boxText_data();
    void boxText();
};

// clang-format would break these rows at every string; one row, one line.
// clang-format off
void TestApplicationTitle::titleFromPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    // The rows fix the title rule: the part after the last slash or backslash, cut at its first
    // dot, its first letter left as it is and the rest made lower case; "CALC.EXE" becomes "Calc",
    // "vELTRA" becomes "veltra".
    QTest::newRow("upper-case name") << "CALC.EXE" << "Calc";
    QTest::newRow("lower-case name") << "calc.exe" << "calc";
    QTest::newRow("cut at the first dot") << "Lab.Work.exe" << "Lab";
    QTest::newRow("Linux path") << "/usr/bin/veltra3" << "veltra3";
    QTest::newRow("Windows path") << "C:\\Program Files\\VELTRA\\CALC.EXE" << "Calc";
    // The dot in the folder name does not count, because the cut is made only after the last
    // separator: "PROG" becomes "Prog".
    QTest::newRow("dot in a folder") << "C:\\lab.v2\\PROG" << "Prog";
    QTest::newRow("both separators") << "D:/work\\tools/Veltra-3.Exe" << "Veltra-3";
    QTest::newRow("first keeps its case") << "/opt/vELTRA" << "veltra";
    QTest::newRow("Cyrillic name") << "/opt/РОЗРАХУНОК.EXE" << "Розрахунок";
    QTest::newRow("one character") << "/opt/X.EXE" << "X";
    // A name starting with a dot is cut at position 0, leaving an empty title.
    QTest::newRow("name starting with a dot") << "/home/u/.hidden" << "";
    QTest::newRow("empty path") << "" << "";
}
// clang-format on

void TestApplicationTitle::titleFromPath()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(applicationTitleFromPath(path), title);
}

// clang-format would break these rows at every string; one row, one line.
// clang-format off
void TestApplicationTitle::boxText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    // The rows fix when a full stop is appended: after a letter, a digit, a quote mark or a slash,
    // but not after a full stop, a bracket, an exclamation mark, a blank or a minus.
    QTest::newRow("ends in a letter") << "Floating point overflow" << "Floating point overflow.";
    QTest::newRow("ends in a quote mark") << "'abc' is not a valid floating point value"
                                          << "'abc' is not a valid floating point value.";
    QTest::newRow("already a full stop") << "Done." << "Done.";
    QTest::newRow("closing bracket") << "Failed (twice)" << "Failed (twice)";
    QTest::newRow("exclamation mark") << "Stop!" << "Stop!";
    QTest::newRow("trailing blank") << "Odd " << "Odd ";
    // These two rows pin the border between a character that gets no full stop and one that does.
    QTest::newRow("minus, code 45") << "x -" << "x -";
    QTest::newRow("slash, code 47") << "a/" << "a/.";
    QTest::newRow("digit") << "Error 7" << "Error 7.";
    QTest::newRow("Cyrillic letter") << "Помилка" << "Помилка.";
    // An empty message stays empty; no lone full stop is produced.
    QTest::newRow("empty") << "" << "";
}
// clang-format on

void TestApplicationTitle::boxText()
{
    QFETCH(QString, message);
    QFETCH(QString, text);
    QCOMPARE(failureBoxText(message), text);
}

QTEST_APPLESS_MAIN(TestApplicationTitle)
#include "tst_application_title.moc"
