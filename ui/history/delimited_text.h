#pragma once
// rows of text fields as delimited text (tab-separated for the clipboard, CSV for
// files), quoted as RFC 4180 does: a field that holds the separator, a quotation
// mark or a line break goes in quotation marks, its quotation marks doubled.
// Lines end in CR LF.

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

QString delimitedText(const QList<QStringList>& rows, QChar separator);

// The list separator a spreadsheet of this decimal separator expects: ";" beside
// a decimal comma, "," otherwise.
QChar csvListSeparator(char decimalSeparator);

// UTF-8 with a byte order mark, by which spreadsheets know the encoding.
QByteArray csvFileBytes(const QList<QStringList>& rows, QChar separator);
