/*
 * Checks that readDateForms and readTimeForms turn a Qt date picture, a Qt time picture and the AM
 * and PM texts into ClockForms, and that formatClockText writes 14 December 2001, 9:05:07 with
 * those forms. The date picture comes back with lower-case tokens and "/" where the date separator
 * goes, and the separator is kept apart. Each row sets the time separator, the 12-hour flag, the
 * leading zero and whether the marker comes first. A last test reads the forms from Qt's Ukrainian
 * locale data.
 */
#include <QTest>

#include "tests/ui/widgets/clock_forms_fixture.h"
#include "ui/widgets/clock_forms.h"
#include "ui/widgets/clock_text.h"

class ClockFormsTest : public QObject {
    Q_OBJECT
private slots:
    void formsFromPictures_data();
    void formsFromPictures();
    void ukrainianSmoke();
};

// clang-format would break these rows at every string; one row, one line.
// clang-format off
void ClockFormsTest::formsFromPictures_data()
{
    QTest::addColumn<QString>("qtDate");
    QTest::addColumn<QString>("qtTime");
    QTest::addColumn<QString>("am");
    QTest::addColumn<QString>("pm");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("dateSeparator");
    QTest::addColumn<QString>("timeSeparator");
    QTest::addColumn<bool>("twelveHour");
    QTest::addColumn<bool>("leadingZero");
    QTest::addColumn<bool>("markerBefore");
    QTest::addColumn<QString>("example"); // 14 December 2001, 9:05:07

    // "dd.MM.yy" becomes "dd/mm/yy" with "." as the separator, and "HH" sets the leading zero.
    QTest::newRow("dots, two-digit hour") << "dd.MM.yy" << "HH:mm:ss" << "" << "" << "dd/mm/yy" << "." << ":"
                                          << false << true << false << "14.12.01 09:05:07";
    QTest::newRow("slashes, 12-hour") << "M/d/yy" << "h:mm:ss AP" << "AM" << "PM" << "m/d/yy" << "/" << ":"
                                      << true << false << false << "12/14/01 9:05:07 AM";
    // "h" with no AP field is read as a 24-hour clock, even though AM and PM texts are given.
    QTest::newRow("12-hour picture without a marker is 24-hour")
        << "d.M.yyyy" << "h:mm:ss" << "AM" << "PM" << "d/m/yyyy" << "." << ":" << false << false << false
        << "14.12.2001 9:05:07";
    // The blank after each separator stays in the picture, after the "/".
    QTest::newRow("separator with blanks") << "yyyy. MM. dd." << "H:mm:ss" << "" << "" << "yyyy/ mm/ dd/" << "."
                                           << ":" << false << false << false << "2001. 12. 14. 9:05:07";
    // An AP field before the hour sets markerBefore, and the given AM text "x" is printed ahead of
    // the time.
    QTest::newRow("marker before the time") << "yy. M. d." << "AP h:mm:ss" << "x" << "y" << "yy/ m/ d/" << "." << ":"
                                            << true << false << true << "01. 12. 14. x 9:05:07";
    // Quoted text stays quoted in the picture. With no separator between the date fields, the date
    // separator keeps its default "/", and "H.mm.ss" gives "." as the time separator.
    QTest::newRow("dotted time, quoted text") << "d 'de' MMMM 'de' yyyy" << "H.mm.ss" << "" << "" << "d 'de' mmmm 'de' yyyy"
                                              << "/" << "." << false << false << false
                                              << "14 de December de 2001 9.05.07";
    // Qt's doubled quote becomes a double-quoted apostrophe and the literal slash is
    // single-quoted, so neither is read as a token or a separator; the output shows them as "'/".
    QTest::newRow("quoted quote and slash") << "dd-MM-yy''/" << "HH'h'mm:ss" << "" << "" << "dd/mm/yy\"'\"'/'"
                                            << "-" << ":" << false << true << false << "14-12-01'/ 09:05:07";
    // An era field the reader does not handle leaves the whole date at its defaults, as the output
    // "12/14/01" shows.
    QTest::newRow("unknown date field keeps the default picture")
        << "dd.MM.yy G" << "H:mm:ss" << "" << "" << "m/d/yy" << "/" << ":" << false << false << false
        << "12/14/01 9:05:07";
    // With no hour field, the time forms keep their defaults, so the clock stays 12-hour with the
    // default lower-case "am".
    QTest::newRow("time without an hour keeps the defaults")
        << "dd.MM.yyyy" << "mm:ss" << "" << "" << "dd/mm/yyyy" << "." << ":" << true << false << false
        << "14.12.2001 9:05:07 am";
}
// clang-format on

void ClockFormsTest::formsFromPictures()
{
    QFETCH(QString, qtDate);
    QFETCH(QString, qtTime);
    QFETCH(QString, am);
    QFETCH(QString, pm);
    // The forms start from their defaults, so whatever the readers leave alone keeps its default
    // value.
    ClockForms forms;
    readDateForms(qtDate, forms);
    readTimeForms(qtTime, am, pm, forms);
    QTEST(forms.shortDatePicture, "picture");
    QTEST(forms.dateSeparator, "dateSeparator");
    QTEST(forms.timeSeparator, "timeSeparator");
    QTEST(forms.twelveHour, "twelveHour");
    QTEST(forms.leadingZeroHour, "leadingZero");
    QTEST(forms.markerBeforeTime, "markerBefore");
    QTEST(formatClockText(At(2001, 12, 14, 9, 5, 7), forms), "example");
}

// The one row that depends on Qt's own locale data: the program's home locale.
void ClockFormsTest::ukrainianSmoke()
{
    const ClockForms forms = clockFormsFromLocale(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    QCOMPARE(formatClockText(At(2001, 12, 14, 9, 5, 7), forms), QStringLiteral("14.12.01 09:05:07"));
}

QTEST_APPLESS_MAIN(ClockFormsTest)
#include "tst_clock_forms.moc"
