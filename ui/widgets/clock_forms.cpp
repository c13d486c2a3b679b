// Qt holds the locale's date and time forms as pictures ("dd.MM.yy",
// "h:mm:ss AP"). The time is built from four separate settings, so they are
// read out of the time picture; the date picture is translated token by token.

#include "ui/widgets/clock_forms.h"

#include <algorithm>
#include <functional>

namespace {

bool isPictureLetter(QChar c)
{
    // Only ASCII letters count as picture fields, so a letter of another script in a picture is
    // copied as text.
    return c.isLetter() && c.unicode() < 128;
}

// Qt's pictures tell case apart ("M" is the month, "m" the minute).
int qtFieldLength(const QString& text, int from)
{
    // The length of the run of one character starting at from: 3 for "MMM" at index 3 of "dd MMM
    // yy".
    int end = from;
    while (end < text.size() && text[end] == text[from]) {
        ++end;
    }
    return end - from;
}

// The first character outside quotes that is neither a letter nor a blank.
QChar findDateSeparator(const QString& qtFormat)
{
    // A doubled quote toggles twice and leaves the state as it was.
    bool quoted = false;
    for (QChar c : qtFormat) {
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
        } else if (!quoted && !c.isLetter() && !c.isSpace()) {
            return c;
        }
    }
    // A null QChar means no separator, and readDateForms then keeps the current one.
    return {};
}

QString quotedLiteral(const QString& text)
{
    // The literal is wrapped in the quote it does not contain, because formatDate ends a literal
    // at the next quote of the same kind.
    const QChar quote = text.contains(QLatin1Char('\'')) ? QLatin1Char('"') : QLatin1Char('\'');
    return quote + text + quote;
}

// Qt's d/M/y picture into the clock's d/m/y picture, the separator written as "/".
bool translateDatePicture(const QString& qtFormat, QChar separator, QString& picture)
{
    QString out;
    int i = 0;
    while (i < qtFormat.size()) {
        const QChar c = qtFormat[i];
        if (c == QLatin1Char('\'')) {
            // A doubled quote outside a literal stands for one apostrophe, which goes out wrapped
            // in double quotes.
            if (i + 1 < qtFormat.size() && qtFormat[i + 1] == QLatin1Char('\'')) {
                out += quotedLiteral(QStringLiteral("'"));
                i += 2;
                continue;
            }
            QString literal;
            int j = i + 1;
            while (j < qtFormat.size()) {
                if (qtFormat[j] == QLatin1Char('\'')) {
                    // Inside a literal a doubled quote is an escaped apostrophe and does not end
                    // it.
                    if (j + 1 < qtFormat.size() && qtFormat[j + 1] == QLatin1Char('\'')) {
                        literal += QLatin1Char('\'');
                        j += 2;
                        continue;
                    }
                    break;
                }
                literal += qtFormat[j++];
            }
            if (!literal.isEmpty()) {
                out += quotedLiteral(literal);
            }
            // Steps past the closing quote; for an unterminated literal this passes the end and
            // the loop stops.
            i = j + 1;
            continue;
        }
        if (c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y')) {
            const int n = qtFieldLength(qtFormat, i);
            if (c == QLatin1Char('y')) {
                // Qt's y or yy become two digits and longer runs four: with separator '.',
                // "dd.MM.yyyy" becomes "dd/mm/yyyy".
                out += n <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
            } else {
                // Day and month runs are cut to four, the longest the clock knows, and lowered,
                // since the clock reads m as the month.
                out += QString(qMin(n, 4), c.toLower());
            }
            i += n;
            continue;
        }
        if (isPictureLetter(c)) {
            return false; // a field the short date does not know
        }
        // Every occurrence of the separator becomes "/"; a literal "/" or '"' is quoted, because
        // formatDate would otherwise read it as the separator or as a quote.
        if (c == separator) {
            out += QLatin1Char('/');
        } else if (c == QLatin1Char('/') || c == QLatin1Char('"')) {
            out += quotedLiteral(c);
        } else {
            out += c;
        }
        ++i;
    }
    picture = out;
    // An empty picture counts as unreadable and leaves the forms untouched.
    return !out.isEmpty();
}

QStringList names(int count, const std::function<QString(int)>& name)
{
    QStringList names;
    for (int i = 1; i <= count; ++i) {
        names << name(i);
    }
    return names;
}

} // namespace

void readDateForms(const QString& qtFormat, ClockForms& forms)
{
    const QChar separator = findDateSeparator(qtFormat);
    QString picture;
    if (!translateDatePicture(qtFormat, separator, picture)) {
        return;
    }
    forms.shortDatePicture = picture;
    // The picture is taken even when no separator was found; the separator then keeps its previous
    // value.
    if (!separator.isNull()) {
        forms.dateSeparator = separator;
    }
}

void readTimeForms(const QString& format, const QString& amText, const QString& pmText, ClockForms& forms)
{
    // The positions of the first hour field, the first minute after it and the first am/pm marker;
    // separatorFrom is where the hour field ends.
    int hourAt = -1, hourLength = 0, markerAt = -1, separatorFrom = -1, minuteAt = -1;
    bool quoted = false;
    for (int i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            ++i;
            continue;
        }
        // Quoted text is stepped one character at a time, so the closing quote is seen.
        const int n = quoted ? 1 : qtFieldLength(format, i);
        if (!quoted) {
            // Both h and H count as the hour, but only h together with a marker makes a
            // twelve-hour clock.
            if ((c == QLatin1Char('h') || c == QLatin1Char('H')) && hourAt < 0) {
                hourAt = i;
                hourLength = n;
                separatorFrom = i + n;
            } else if (c == QLatin1Char('m') && minuteAt < 0 && hourAt >= 0) {
                minuteAt = i;
            } else if ((c == QLatin1Char('a') || c == QLatin1Char('A')) && markerAt < 0) {
                markerAt = i;
            }
        }
        i += n;
    }
    if (hourAt < 0) {
        return;
    }
    forms.leadingZeroHour = hourLength >= 2;
    forms.twelveHour = markerAt >= 0 && format[hourAt] == QLatin1Char('h');
    forms.markerBeforeTime = markerAt >= 0 && markerAt < hourAt;
    // E.g. "h:mm:ss AP": hour at 0, separatorFrom 1, minute at 2, so the separator is ":"; the
    // marker at 8 comes after the hour.
    if (minuteAt > separatorFrom) {
        const QString separator = format.mid(separatorFrom, minuteAt - separatorFrom);
        // A stretch containing letters or quotes is not taken as the separator, and the current
        // one stays.
        const bool plain = std::none_of(separator.begin(), separator.end(),
                                        [](QChar c) { return c.isLetter() || c == QLatin1Char('\''); });
        if (plain) {
            forms.timeSeparator = separator;
        }
    }
    // Empty am or pm text from the locale keeps the current designator.
    if (!amText.isEmpty()) {
        forms.amDesignator = amText;
    }
    if (!pmText.isEmpty()) {
        forms.pmDesignator = pmText;
    }
}

ClockForms clockFormsFromLocale(const QLocale& locale)
{
    ClockForms forms;
    readDateForms(locale.dateFormat(QLocale::ShortFormat), forms);
    readTimeForms(locale.timeFormat(QLocale::LongFormat), locale.amText(), locale.pmText(), forms);
    // Qt numbers months 1 to 12 and days 1 to 7 from Monday; names() puts the first of each at
    // index 0.
    forms.shortMonthNames = names(12, [&](int i) { return locale.monthName(i, QLocale::ShortFormat); });
    forms.longMonthNames = names(12, [&](int i) { return locale.monthName(i, QLocale::LongFormat); });
    forms.shortDayNames = names(7, [&](int i) { return locale.dayName(i, QLocale::ShortFormat); });
    forms.longDayNames = names(7, [&](int i) { return locale.dayName(i, QLocale::LongFormat); });
    return forms;
}

ClockForms readClockForms()
{
    return clockFormsFromLocale(QLocale::system());
}
