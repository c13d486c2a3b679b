/*
 * Splits delimited text into rows of fields in one pass, with a flag for whether a quoted part is
 * open. Outside quotes, the separator ends a field and LF ends a row. A CR directly before LF is
 * skipped. Inside quotes, everything is kept, and a doubled quotation mark adds a single one.
 */
#include "tests/support/random_use/delimited_reading.h"

QList<QStringList> readDelimited(const QString& text, QChar separator)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    bool any = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        any = true;
        if (quoted) {
            if (ch == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                field += u'"';
                ++i;
            } else if (ch == u'"') {
                quoted = false;
            } else {
                field += ch;
            }
        } else if (ch == u'"') {
            quoted = true;
        } else if (ch == separator) {
            row << field;
            field.clear();
        } else if (ch == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            continue;
        } else if (ch == u'\n') {
            row << field;
            rows << row;
            row.clear();
            field.clear();
            any = false;
        } else {
            field += ch;
        }
    }
    // Text that ends in a line break adds no empty last row, and empty text gives no rows. Text
    // with no final line break, such as "a,b", still gives one row ["a","b"].
    if (any) {
        row << field;
        rows << row;
    }
    return rows;
}
