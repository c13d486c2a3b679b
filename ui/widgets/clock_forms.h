#pragma once
// The regional forms the clock's text is built from: the short-date picture,
// the separators and the four time settings, read from the locale.

#include <QLocale>
#include <QString>
#include <QStringList>

struct ClockForms {
    // Tokens d dd ddd dddd, m mm mmm mmmm, y/yy (two digits) and yyy/yyyy (four),
    // any case; "/" is written as the date separator; text in '...' or "..." is
    // copied without its quotes; every other character is copied.
    QString shortDatePicture = QStringLiteral("m/d/yy");
    QString dateSeparator = QStringLiteral("/");
    QString timeSeparator = QStringLiteral(":");
    QString amDesignator = QStringLiteral("am");
    QString pmDesignator = QStringLiteral("pm");
    bool leadingZeroHour = false;
    bool twelveHour = true;
    bool markerBeforeTime = false;
    // Month and day names for mmm/mmmm/ddd/dddd, index 0 = January / Monday;
    // English names are used where a list is incomplete.
    QStringList shortMonthNames, longMonthNames, shortDayNames, longDayNames;
};

// The forms of the system locale; a setting that cannot be read keeps its default.
ClockForms readClockForms();
// The same for a given locale.
ClockForms clockFormsFromLocale(const QLocale& locale);

// The pieces of the above, from Qt's pictures: the short date ("dd.MM.yy") into
// the picture and its separator, the long time ("h:mm:ss AP") into the four time
// settings. A picture that cannot be read leaves the forms as they are.
void readDateForms(const QString& qtShortDate, ClockForms& forms);
void readTimeForms(const QString& qtLongTime, const QString& amText, const QString& pmText, ClockForms& forms);
