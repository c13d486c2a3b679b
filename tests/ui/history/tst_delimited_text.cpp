// Clipboard (tab-separated) and CSV text of history rows, quoted as RFC 4180
// does, for both list separators.

#include <QTest>

#include "tests/support/test_main.h"
#include "ui/history/delimited_text.h"

// Checks delimitedText for each list separator, csvListSeparator's choice of separator from the
// decimal separator, and the bytes csvFileBytes writes. A field is quoted only when it holds the
// separator in use, a quote or a line break.
class TestDelimitedText : public QObject {
    Q_OBJECT
private slots:
    // Each row gives one record's fields, a separator string of which only the first character is
    // used, and the single line expected, ending in CR LF.
    void rows_data();
    void rows();
    void listSeparatorFollowsTheDecimalSeparator();
    void csvFileIsUtf8WithItsMark();
};

// clang-format would break these rows at every string; one row, one line.
// clang-format off
void TestDelimitedText::rows_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");

    // "314,2" needs quotes only under the comma separator; the semicolon and the tab leave it
    // bare.
    const QStringList plain{"10:15:02", "Перетворення 1", "314,2"};
    QTest::newRow("tab, plain") << plain << "\t" << "10:15:02\tПеретворення 1\t314,2\r\n";
    QTest::newRow("semicolon, decimal comma left alone") << plain << ";" << "10:15:02;Перетворення 1;314,2\r\n";
    QTest::newRow("comma, decimal comma quoted") << plain << "," << "10:15:02,Перетворення 1,\"314,2\"\r\n";

    // The semicolon inside the first field matters only when the semicolon is the separator.
    const QStringList listed{"F = 50 Гц; L = 100 мГн", "ω = 314.2 1/с"};
    QTest::newRow("semicolon inside, semicolon list") << listed << ";" << "\"F = 50 Гц; L = 100 мГн\";ω = 314.2 1/с\r\n";
    QTest::newRow("semicolon inside, comma list") << listed << "," << "F = 50 Гц; L = 100 мГн,ω = 314.2 1/с\r\n";
    QTest::newRow("semicolon inside, tab") << listed << "\t" << "F = 50 Гц; L = 100 мГн\tω = 314.2 1/с\r\n";

    // A quote forces quoting under every separator, with each inner quote doubled, so a lone quote
    // becomes four quotes. The empty last field stays bare, so the line ends in a separator and
    // then CR LF.
    const QStringList quoted{"F = 5\"0", "\"", ""};
    QTest::newRow("quotes, tab") << quoted << "\t" << "\"F = 5\"\"0\"\t\"\"\"\"\t\r\n";
    QTest::newRow("quotes, semicolon") << quoted << ";" << "\"F = 5\"\"0\";\"\"\"\";\r\n";

    // A tab inside a field is quoted only under the tab separator.
    const QStringList tabbed{"F = 1\t2", "L = 3"};
    QTest::newRow("tab inside, tab") << tabbed << "\t" << "\"F = 1\t2\"\tL = 3\r\n";
    QTest::newRow("tab inside, semicolon") << tabbed << ";" << "F = 1\t2;L = 3\r\n";
    QTest::newRow("tab inside, comma") << tabbed << "," << "F = 1\t2,L = 3\r\n";

    // Both CR LF and a bare LF force quoting under every separator and are kept as they are inside
    // the quotes.
    const QStringList broken{"a\r\nb", "c\nd"};
    QTest::newRow("line breaks, semicolon") << broken << ";" << "\"a\r\nb\";\"c\nd\"\r\n";
    QTest::newRow("line breaks, tab") << broken << "\t" << "\"a\r\nb\"\t\"c\nd\"\r\n";
}
// clang-format on

void TestDelimitedText::rows()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, separator);
    QFETCH(QString, expected);
    QCOMPARE(delimitedText({fields}, separator.at(0)), expected);
    // Each row on its own line, in order.
    QCOMPARE(delimitedText({fields, {"x"}, fields}, separator.at(0)), expected + "x\r\n" + expected);
}

// A decimal comma gives the semicolon as the list separator, and a decimal point gives the comma.
void TestDelimitedText::listSeparatorFollowsTheDecimalSeparator()
{
    QCOMPARE(csvListSeparator(','), QChar(u';'));
    QCOMPARE(csvListSeparator('.'), QChar(u','));
}

void TestDelimitedText::csvFileIsUtf8WithItsMark()
{
    // The file starts with the UTF-8 byte order mark EF BB BF, followed by the rows encoded as
    // UTF-8.
    const QByteArray bytes = csvFileBytes({{"Час", "ω = 314,2 1/с"}}, u';');
    QCOMPARE(bytes, QByteArray("\xEF\xBB\xBF") + QStringLiteral("Час;ω = 314,2 1/с\r\n").toUtf8());
}

VELTRA_TEST_MAIN(TestDelimitedText)
#include "tst_delimited_text.moc"
