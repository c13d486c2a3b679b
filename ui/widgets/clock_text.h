#pragma once
// The clock's text in the form "c": short date, then, unless the time is exactly
// 00:00:00, one blank and the long time built from the regional settings.

#include <QDateTime>
#include <QString>

#include "ui/widgets/clock_forms.h"

// Milliseconds play no part.
QString formatClockText(const QDateTime& moment, const ClockForms& forms);
