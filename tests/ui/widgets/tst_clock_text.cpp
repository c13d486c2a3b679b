/*
 * Checks formatClockText row by row. It writes the date through the short date picture, then the
 * time, and leaves the time out when hours, minutes and seconds are all zero, whatever the
 * milliseconds. The rows cover 24-hour and 12-hour clocks, the leading zero, the marker before or
 * after the time, the time separator, and date tokens in either case. They also cover English or
 * given month names, quoted text and other characters copied as they are.
 */
#include <QTest>

#include "tests/ui/widgets/clock_forms_fixture.h"
#include "ui/widgets/clock_text.h"

// Lets ClockForms be a column type in the data table.
Q_DECLARE_METATYPE(ClockForms)

namespace {

// Keeps the default m/d/yy picture but uses capital AM and PM, where the defaults print "am".
ClockForms us12(bool leadingZero = false, bool markerBefore = false)
{
    ClockForms forms;
    forms.amDesignator = QStringLiteral("AM");
    forms.pmDesignator = QStringLiteral("PM");
    forms.leadingZeroHour = leadingZero;
    forms.markerBeforeTime = markerBefore;
    return forms;
}

ClockForms withPicture(ClockForms forms, const QString& picture)
{
    forms.shortDatePicture = picture;
    return forms;
}

} // namespace

class ClockTextTest : public QObject {
    Q_OBJECT
private slots:
    void formatClockText_data();
    void formatClockText();
};

void ClockTextTest::formatClockText_data()
{
    QTest::addColumn<ClockForms>("forms");
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("expected");

    const ClockForms dotted = dotted24();
    ClockForms dottedZero = dotted;
    dottedZero.leadingZeroHour = true;
    ClockForms dottedTime = dotted;
    dottedTime.timeSeparator = QStringLiteral(".");

    // Without a leading zero, hour 9 prints as "9".
    QTest::newRow("24-hour, seven seconds after 9:05") << dotted << At(2001, 12, 14, 9, 5, 7) << "14.12.2001 9:05:07";
    QTest::newRow("24-hour, midnight: date alone") << dotted << At(2001, 12, 15, 0, 0, 0) << "15.12.2001";
    // 999 ms past midnight still prints the date alone.
    QTest::newRow("midnight with milliseconds: date alone") << dotted << At(2001, 12, 15, 0, 0, 0, 999) << "15.12.2001";
    QTest::newRow("one second after midnight") << dotted << At(2001, 12, 15, 0, 0, 1) << "15.12.2001 0:00:01";
    QTest::newRow("24-hour, last second of the day") << dotted << At(2001, 12, 15, 23, 59, 59) << "15.12.2001 23:59:59";
    QTest::newRow("24-hour, leading zero") << dottedZero << At(2001, 12, 14, 9, 5, 7) << "14.12.2001 09:05:07";
    QTest::newRow("time separator dot") << dottedTime << At(2001, 12, 14, 9, 5, 7) << "14.12.2001 9.05.07";

    QTest::newRow("defaults: m/d/yy, am after") << ClockForms{} << At(2001, 12, 14, 9, 5, 7) << "12/14/01 9:05:07 am";
    QTest::newRow("defaults at midnight") << ClockForms{} << At(2001, 2, 3, 0, 0, 0) << "2/3/01";
    // In 12-hour form, hour 0 prints as 12 AM and hour 12 as 12 PM, so 11:59:59 is the last AM
    // second and 13 prints as 1 PM.
    QTest::newRow("12-hour, hour 0 is 12 AM") << us12() << At(2001, 12, 14, 0, 30, 0) << "12/14/01 12:30:00 AM";
    QTest::newRow("12-hour, noon is 12 PM") << us12() << At(2001, 12, 14, 12, 0, 0) << "12/14/01 12:00:00 PM";
    QTest::newRow("12-hour, 11:59:59 is AM") << us12() << At(2001, 12, 14, 11, 59, 59) << "12/14/01 11:59:59 AM";
    QTest::newRow("12-hour, 13 is 1 PM") << us12() << At(2001, 12, 14, 13, 5, 7) << "12/14/01 1:05:07 PM";
    QTest::newRow("12-hour, 23 is 11 PM") << us12() << At(2001, 12, 14, 23, 0, 0) << "12/14/01 11:00:00 PM";
    QTest::newRow("12-hour, leading zero") << us12(true) << At(2001, 12, 14, 9, 5, 7) << "12/14/01 09:05:07 AM";
    QTest::newRow("12-hour, marker before") << us12(false, true) << At(2001, 12, 14, 21, 5, 7) << "12/14/01 PM 9:05:07";

    // With no names set in the forms, dddd and mmmm give English weekday and month names.
    QTest::newRow("English names") << withPicture(dotted, "dddd, d mmmm yyyy") << At(2001, 12, 14, 0, 0, 0)
                                   << "Friday, 14 December 2001";
    QTest::newRow("short English names") << withPicture(dotted, "ddd d mmm yy") << At(2001, 1, 7, 0, 0, 0)
                                         << "Sun 7 Jan 01";
    ClockForms named = dotted;
    // The list has one entry per month, index 0 to 11, so index 11 is used for December.
    named.longMonthNames = QStringList(12, QStringLiteral("x"));
    named.longMonthNames[11] = QStringLiteral("grudnya");
    QTest::newRow("given names") << withPicture(named, "d mmmm yyyy") << At(2001, 12, 14, 0, 0, 0) << "14 grudnya 2001";
    // Upper-case tokens are read like lower-case ones, and each "/" in the picture prints as the
    // forms' "." separator.
    QTest::newRow("upper-case tokens") << withPicture(dotted, "DD/MM/YYYY") << At(2001, 2, 3, 0, 0, 0) << "03.02.2001";
    // For 2009, "y" gives two digits, "09", as "yy" does, and "yyy" gives four, "2009".
    QTest::newRow("y and yyy") << withPicture(dotted, "y-yyy") << At(2009, 2, 3, 0, 0, 0) << "09-2009";
    // The quotes are dropped and their text is copied, so the "/" inside them stays a slash.
    QTest::newRow("quoted text copied") << withPicture(dotted, "dd/mm/yyyy' d/m'") << At(2001, 12, 14, 0, 0, 0)
                                        << "14.12.2001 d/m";
    QTest::newRow("other characters copied")
        << withPicture(dotted, "yyyy-mm-dd") << At(2001, 2, 3, 0, 0, 0) << "2001-02-03";
}

void ClockTextTest::formatClockText()
{
    QFETCH(ClockForms, forms);
    QFETCH(QDateTime, moment);
    QFETCH(QString, expected);
    // The scope operator picks the free function, not the slot of the same name.
    QCOMPARE(::formatClockText(moment, forms), expected);
}

QTEST_APPLESS_MAIN(ClockTextTest)
#include "tst_clock_text.moc"
