#pragma once
// Reads delimited text back into rows of fields, as a spreadsheet reads RFC 4180: a
// quoted field may hold the separator, doubled quotation marks and line breaks; rows
// end in CR LF or LF. Independent of the program's writer, so that a test can hold
// the written text against what the windows showed.

#include <QList>
#include <QStringList>

QList<QStringList> readDelimited(const QString& text, QChar separator);
