#pragma once
// The clock's text in the form "c": short date, then, unless the time is exactly
// 00:00:00, one blank and the long time built from the regional settings.

#include <QDateTime>
#include <QString>

struct ClockForms {
    QString shortDatePicture = QStringLiteral("m/d/yy"); // d dd ddd dddd m mm mmm mmmm yy yyyy, "/" = date separator
    QString dateSeparator = QStringLiteral("/");
    QString timeSeparator = QStringLiteral(":");
    QString amDesignator = QStringLiteral("am");
    QString pmDesignator = QStringLiteral("pm");
    bool leadingZeroHour = false;
    bool twelveHour = true;
    bool markerBeforeTime = false;
    // Month and day names for mmm/mmmm/ddd/dddd, index 0 = January / Monday.
    QStringList shortMonthNames, longMonthNames, shortDayNames, longDayNames;
};

// Reads the forms from the system locale; a setting that cannot be read keeps its default.
ClockForms ReadClockForms();

QString FormatClockText(const QDateTime& moment, const ClockForms& forms);
