#pragma once
// Regional clock forms shared by the clock tests.

#include "ui/kit/clock_text.h"

// Two-digit day and month, four-digit year, dots; 24-hour clock without a leading zero.
inline ClockForms Dotted24()
{
    ClockForms forms;
    forms.shortDatePicture = QStringLiteral("dd/mm/yyyy");
    forms.dateSeparator = QStringLiteral(".");
    forms.twelveHour = false;
    return forms;
}
