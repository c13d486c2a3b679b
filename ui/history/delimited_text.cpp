/*
 * Turns rows of fields into delimited text: fields are quoted one by one, joined per row, and for
 * files the CSV text is prefixed once at the start.
 */
#include "ui/history/delimited_text.h"

namespace {

QString quotedField(const QString& text, QChar separator)
{
    // Example: with separator ',' the field 1,5 is wrapped in quotation marks, and a field a"b
    // becomes a""b inside quotation marks.
    const bool quoted = text.contains(separator) || text.contains(u'"') || text.contains(u'\r') || text.contains(u'\n');
    if (!quoted)
        return text;
    QString doubled = text;
    doubled.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

} // namespace

QString delimitedText(const QList<QStringList>& rows, QChar separator)
{
    QString text;
    for (const QStringList& row : rows) {
        QStringList fields;
        for (const QString& field : row)
            fields << quotedField(field, separator);
        text += fields.join(separator) + QStringLiteral("\r\n");
    }
    return text;
}

QChar csvListSeparator(char decimalSeparator)
{
    // A decimal comma would clash with a comma between fields, so a semicolon is used then.
    return decimalSeparator == ',' ? u';' : u',';
}

QByteArray csvFileBytes(const QList<QStringList>& rows, QChar separator)
{
    return QByteArray("\xEF\xBB\xBF") + delimitedText(rows, separator).toUtf8();
}
