#pragma once
// Regional clock forms and a moment maker shared by the clock tests.

#include <QDateTime>

#include "ui/widgets/clock_forms.h"

// Two-digit day and month, four-digit year, dots; 24-hour clock without a leading zero.
inline ClockForms dotted24()
{
    ClockForms forms;
    forms.shortDatePicture = QStringLiteral("dd/mm/yyyy");
    forms.dateSeparator = QStringLiteral(".");
    forms.twelveHour = false;
    return forms;
}

inline QDateTime At(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms));
}
