/*
 * Builds the clock's text from a moment and ClockForms: the date through the short-date picture,
 * then the time, which is left off at exactly midnight. Day and month names come from the forms'
 * lists. Where an entry is missing or empty, the C locale's English name is used.
 */
#include "ui/widgets/clock_text.h"

namespace {

QString name(const QStringList& names, int index, const QString& fallback)
{
    // The fallback covers both a list too short for the index and an empty entry.
    return index < names.size() && !names[index].isEmpty() ? names[index] : fallback;
}

QString digits(int value, int width)
{
    // Zero-padded to the width: digits(7, 2) gives "07"; a wider value keeps all its digits.
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// The clock's picture takes its tokens in any case ("dD" is one token).
int tokenLength(const QString& text, int from)
{
    // The run is matched without regard to case: "dD" counts 2 and "Mmm" counts 3.
    const QChar c = text[from].toLower();
    int end = from;
    while (end < text.size() && text[end].toLower() == c) {
        ++end;
    }
    return end - from;
}

QString formatDate(const QDate& date, const ClockForms& forms)
{
    const QLocale english = QLocale::c();
    const QString& picture = forms.shortDatePicture;
    QString out;
    int i = 0;
    while (i < picture.size()) {
        const QChar c = picture[i];
        const QChar lower = c.toLower();
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A literal runs to the same quote that opened it; with no closing quote, the rest of
            // the picture is literal.
            const int close = picture.indexOf(c, i + 1);
            const int end = close < 0 ? picture.size() : close;
            out += picture.mid(i + 1, end - i - 1);
            i = end + 1;
        } else if (c == QLatin1Char('/')) {
            out += forms.dateSeparator;
            ++i;
        } else if (lower == QLatin1Char('d')) {
            const int n = tokenLength(picture, i);
            // dayOfWeek is 1 for Monday, so index 0 is Monday, as in the name lists.
            const int day = date.dayOfWeek() - 1;
            switch (n) {
            case 1:
                out += QString::number(date.day());
                break;
            case 2:
                out += digits(date.day(), 2);
                break;
            case 3:
                out += name(forms.shortDayNames, day, english.dayName(day + 1, QLocale::ShortFormat));
                break;
            // Four or more d's give the long day name; the month below follows the same rule.
            default:
                out += name(forms.longDayNames, day, english.dayName(day + 1, QLocale::LongFormat));
                break;
            }
            i += n;
        } else if (lower == QLatin1Char('m')) {
            const int n = tokenLength(picture, i);
            const int month = date.month() - 1;
            switch (n) {
            case 1:
                out += QString::number(date.month());
                break;
            case 2:
                out += digits(date.month(), 2);
                break;
            case 3:
                out += name(forms.shortMonthNames, month, english.monthName(month + 1, QLocale::ShortFormat));
                break;
            default:
                out += name(forms.longMonthNames, month, english.monthName(month + 1, QLocale::LongFormat));
                break;
            }
            i += n;
        } else if (lower == QLatin1Char('y')) {
            const int n = tokenLength(picture, i);
            // Two or fewer y's give the last two digits, so 2005 gives "05"; longer runs give four
            // digits.
            out += n <= 2 ? digits(date.year() % 100, 2) : digits(date.year(), 4);
            i += n;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

QString formatTime(const QTime& time, const ClockForms& forms)
{
    int hour = time.hour();
    if (forms.twelveHour) {
        hour %= 12;
        // On a twelve-hour clock, hours 0 and 12 both show as 12, and 13 shows as 1.
        if (hour == 0) {
            hour = 12;
        }
    }
    QString text = forms.leadingZeroHour ? digits(hour, 2) : QString::number(hour);
    text += forms.timeSeparator + digits(time.minute(), 2) + forms.timeSeparator + digits(time.second(), 2);
    if (!forms.twelveHour) {
        return text;
    }
    // The marker is chosen from the 24-hour value, so 12:30 shows as 12:30:00 with the pm
    // designator.
    const QString& marker = time.hour() < 12 ? forms.amDesignator : forms.pmDesignator;
    // An empty marker leaves the time without a trailing blank.
    if (marker.isEmpty()) {
        return text;
    }
    return forms.markerBeforeTime ? marker + QLatin1Char(' ') + text : text + QLatin1Char(' ') + marker;
}

} // namespace

QString formatClockText(const QDateTime& moment, const ClockForms& forms)
{
    QString text = formatDate(moment.date(), forms);
    const QTime time = moment.time();
    if (time.hour() != 0 || time.minute() != 0 || time.second() != 0) {
        text += QLatin1Char(' ') + formatTime(time, forms);
    }
    return text;
}
