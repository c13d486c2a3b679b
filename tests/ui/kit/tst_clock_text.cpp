/*
 * Checks the clock text. FormatClockText writes a moment through a ClockForms; ReadDateForms and
 * ReadTimeForms fill a ClockForms from Qt date and time patterns; ClockFormsFromLocale builds one
 * from a QLocale. The data rows pin each rule with a fixed moment, mostly 14 December 2001 at
 * 9:05:07, while the last test sweeps every locale Qt knows.
 */
#include <QTest>

#include "tests/ui/kit/clock_forms_fixture.h"
#include "ui/kit/clock_text.h"

// Lets ClockForms be a test data column.
Q_DECLARE_METATYPE(ClockForms)

namespace {

// Sets the designators and flags only; the picture and twelve-hour setting stay as ClockForms{}
// has them, which row 771 shows are "m/d/yy" and twelve-hour.
ClockForms Us12(bool leadingZero = false, bool markerBefore = false)
{
    ClockForms forms;
    forms.amDesignator = QStringLiteral("AM");
    forms.pmDesignator = QStringLiteral("PM");
    forms.leadingZeroHour = leadingZero;
    forms.markerBeforeTime = markerBefore;
    return forms;
}

ClockForms WithPicture(ClockForms forms, const QString& picture)
{
    forms.shortDatePicture = picture;
    return forms;
}

QDateTime At(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms));
}

} // namespace

class ClockTextTest : public QObject {
    Q_OBJECT
private slots:
    void formatClockText_data();
    void formatClockText();
    void formsFromPictures_data();
    void formsFromPictures();
    void ukrainianSmoke();
    void localeDateReadsAsPicture();
};

void ClockTextTest::formatClockText_data()
{
    QTest::addColumn<ClockForms>("forms");
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("expected");

    const ClockForms dotted = Dotted24();
    ClockForms dottedZero = dotted;
    dottedZero.leadingZeroHour = true;
    ClockForms dottedTime = dotted;
    dottedTime.timeSeparator = QStringLiteral(".");

    QTest::newRow("24-hour, seven seconds after 9:05") << dotted << At(2001, 12, 14, 9, 5, 7) << "14.12.2001 9:05:07";
    // Exact midnight shows the date alone.
    QTest::newRow("24-hour, midnight: date alone") << dotted << At(2001, 12, 15, 0, 0, 0) << "15.12.2001";
    // The milliseconds are not counted: 999 ms past midnight still shows the date alone.
    QTest::newRow("midnight with milliseconds: date alone") << dotted << At(2001, 12, 15, 0, 0, 0, 999) << "15.12.2001";
    QTest::newRow("one second after midnight") << dotted << At(2001, 12, 15, 0, 0, 1) << "15.12.2001 0:00:01";
    QTest::newRow("24-hour, last second of the day") << dotted << At(2001, 12, 15, 23, 59, 59) << "15.12.2001 23:59:59";
    QTest::newRow("24-hour, leading zero") << dottedZero << At(2001, 12, 14, 9, 5, 7) << "14.12.2001 09:05:07";
    QTest::newRow("time separator dot") << dottedTime << At(2001, 12, 14, 9, 5, 7) << "14.12.2001 9.05.07";

    // Default forms: "m/d/yy" gives 12/14/01, followed by "am".
    QTest::newRow("defaults: m/d/yy, am after") << ClockForms{} << At(2001, 12, 14, 9, 5, 7) << "12/14/01 9:05:07 am";
    QTest::newRow("defaults at midnight") << ClockForms{} << At(2001, 2, 3, 0, 0, 0) << "2/3/01";
    // Hour 0 is written as 12 AM and hour 12 as 12 PM; 11:59:59 is still AM.
    QTest::newRow("12-hour, hour 0 is 12 AM") << Us12() << At(2001, 12, 14, 0, 30, 0) << "12/14/01 12:30:00 AM";
    QTest::newRow("12-hour, noon is 12 PM") << Us12() << At(2001, 12, 14, 12, 0, 0) << "12/14/01 12:00:00 PM";
    QTest::newRow("12-hour, 11:59:59 is AM") << Us12() << At(2001, 12, 14, 11, 59, 59) << "12/14/01 11:59:59 AM";
    QTest::newRow("12-hour, 13 is 1 PM") << Us12() << At(2001, 12, 14, 13, 5, 7) << "12/14/01 1:05:07 PM";
    QTest::newRow("12-hour, 23 is 11 PM") << Us12() << At(2001, 12, 14, 23, 0, 0) << "12/14/01 11:00:00 PM";
    QTest::newRow("12-hour, leading zero") << Us12(true) << At(2001, 12, 14, 9, 5, 7) << "12/14/01 09:05:07 AM";
    QTest::newRow("12-hour, marker before") << Us12(false, true) << At(2001, 12, 14, 21, 5, 7) << "12/14/01 PM 9:05:07";

    // With no names given, English names are used.
    QTest::newRow("English names") << WithPicture(dotted, "dddd, d mmmm yyyy") << At(2001, 12, 14, 0, 0, 0)
                                   << "Friday, 14 December 2001";
    QTest::newRow("short English names") << WithPicture(dotted, "ddd d mmm yy") << At(2001, 1, 7, 0, 0, 0)
                                         << "Sun 7 Jan 01";
    ClockForms named = dotted;
    // Month names are indexed from 0, so December is index 11.
    named.longMonthNames = QStringList(12, QStringLiteral("x"));
    named.longMonthNames[11] = QStringLiteral("grudnya");
    QTest::newRow("given names") << WithPicture(named, "d mmmm yyyy") << At(2001, 12, 14, 0, 0, 0)
                                 << "14 grudnya 2001";
    // Upper-case tokens act as the lower-case ones, and each '/' in the picture is written as the
    // date separator ".".
    QTest::newRow("upper-case tokens") << WithPicture(dotted, "DD/MM/YYYY") << At(2001, 2, 3, 0, 0, 0) << "03.02.2001";
    // "y" gives the two-digit year "09" and "yyy" the full "2009".
    QTest::newRow("y and yyy") << WithPicture(dotted, "y-yyy") << At(2009, 2, 3, 0, 0, 0) << "09-2009";
    // Quoted text is copied without its quotes, and its '/' is not turned into the separator.
    QTest::newRow("quoted text copied") << WithPicture(dotted, "dd/mm/yyyy' d/m'") << At(2001, 12, 14, 0, 0, 0)
                                        << "14.12.2001 d/m";
    QTest::newRow("other characters copied") << WithPicture(dotted, "yyyy-mm-dd") << At(2001, 2, 3, 0, 0, 0)
                                             << "2001-02-03";
}

void ClockTextTest::formatClockText()
{
    QFETCH(ClockForms, forms);
    QFETCH(QDateTime, moment);
    QFETCH(QString, expected);
    QCOMPARE(FormatClockText(moment, forms), expected);
}

void ClockTextTest::formsFromPictures_data()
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

    // Qt's "MM" becomes "mm", the first separator "." is read out and written as "/" in the
    // picture, and "HH" sets the leading zero.
    QTest::newRow("dots, two-digit hour") << "dd.MM.yy" << "HH:mm:ss" << "" << "" << "dd/mm/yy" << "." << ":"
                                          << false << true << false << "14.12.01 09:05:07";
    QTest::newRow("slashes, 12-hour") << "M/d/yy" << "h:mm:ss AP" << "AM" << "PM" << "m/d/yy" << "/" << ":"
                                      << true << false << false << "12/14/01 9:05:07 AM";
    // A 12-hour "h" without "AP" reads as 24-hour.
    QTest::newRow("12-hour picture without a marker is 24-hour")
        << "d.M.yyyy" << "h:mm:ss" << "AM" << "PM" << "d/m/yyyy" << "." << ":" << false << false << false
        << "14.12.2001 9:05:07";
    // Only "." becomes the separator; the blanks after it stay in the picture.
    QTest::newRow("separator with blanks") << "yyyy. MM. dd." << "H:mm:ss" << "" << "" << "yyyy/ mm/ dd/" << "."
                                           << ":" << false << false << false << "2001. 12. 14. 9:05:07";
    // "AP" ahead of the time puts the designator before it, using the given "x".
    QTest::newRow("marker before the time") << "yy. M. d." << "AP h:mm:ss" << "x" << "y" << "yy/ m/ d/" << "." << ":"
                                            << true << false << true << "01. 12. 14. x 9:05:07";
    QTest::newRow("dotted time, quoted text") << "d 'de' MMMM 'de' yyyy" << "H.mm.ss" << "" << "" << "d 'de' mmmm 'de' yyyy"
                                              << "/" << "." << false << false << false
                                              << "14 de December de 2001 9.05.07";
    // Qt's doubled quote becomes a double-quoted quote, and the literal slash is single-quoted so
    // that it is not written as the separator.
    QTest::newRow("quoted quote and slash") << "dd-MM-yy''/" << "HH'h'mm:ss" << "" << "" << "dd/mm/yy\"'\"'/'"
                                            << "-" << ":" << false << true << false << "14-12-01'/ 09:05:07";
    // One unknown field such as "G" leaves the whole date at its defaults.
    QTest::newRow("unknown date field keeps the default picture")
        << "dd.MM.yy G" << "H:mm:ss" << "" << "" << "m/d/yy" << "/" << ":" << false << false << false
        << "12/14/01 9:05:07";
    // A time pattern without an hour keeps the time defaults (twelve-hour, "am" after), while the
    // date is still read.
    QTest::newRow("time without an hour keeps the defaults")
        << "dd.MM.yyyy" << "mm:ss" << "" << "" << "dd/mm/yyyy" << "." << ":" << true << false << false
        << "14.12.2001 9:05:07 am";
}

void ClockTextTest::formsFromPictures()
{
    QFETCH(QString, qtDate);
    QFETCH(QString, qtTime);
    QFETCH(QString, am);
    QFETCH(QString, pm);
    ClockForms forms;
    // The date pattern and then the time pattern fill the same forms.
    ReadDateForms(qtDate, forms);
    ReadTimeForms(qtTime, am, pm, forms);
    QTEST(forms.shortDatePicture, "picture");
    QTEST(forms.dateSeparator, "dateSeparator");
    QTEST(forms.timeSeparator, "timeSeparator");
    QTEST(forms.twelveHour, "twelveHour");
    QTEST(forms.leadingZeroHour, "leadingZero");
    QTEST(forms.markerBeforeTime, "markerBefore");
    QTEST(FormatClockText(At(2001, 12, 14, 9, 5, 7), forms), "example");
}

// The one row that depends on Qt's own locale data: the program's home locale.
void ClockTextTest::ukrainianSmoke()
{
    const ClockForms forms = ClockFormsFromLocale(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    // For this locale the forms take the locale's own short date, and the date is written as it
    // gives.
    QVERIFY(forms.dateLocale);
    QCOMPARE(FormatClockText(At(2001, 12, 14, 9, 5, 7), forms), QStringLiteral("14.12.01 09:05:07"));
}

// Where the clock writes a locale's own short date, the translated picture
// would have written the same on any day; elsewhere the picture is used.
void ClockTextTest::localeDateReadsAsPicture()
{
    // Counts the locales whose forms write the locale's own short date.
    int own = 0;
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale& locale : locales) {
        const ClockForms forms = ClockFormsFromLocale(locale);
        if (!forms.dateLocale) {
            continue;
        }
        ++own;
        ClockForms picture = forms;
        // Without the locale the same forms fall back to the translated picture.
        picture.dateLocale.reset();
        // Every third day from 25 December 2023 to just before 3 February 2024 crosses the year
        // and two month ends.
        for (QDate day(2023, 12, 25); day < QDate(2024, 2, 3); day = day.addDays(3)) {
            const QDateTime midnight(day, QTime(0, 0));
            QCOMPARE(FormatClockText(midnight, forms), FormatClockText(midnight, picture));
            QCOMPARE(FormatClockText(midnight, forms), locale.toString(day, QLocale::ShortFormat));
        }
    }
    qInfo("%d of %lld locales write their own short date", own, static_cast<long long>(locales.size()));
    // At least one locale must take the own-date path, or the loop would check nothing.
    QVERIFY(own > 0);
}

// FormatClockText and the form readers need no application object.
QTEST_APPLESS_MAIN(ClockTextTest)
#include "tst_clock_text.moc"
