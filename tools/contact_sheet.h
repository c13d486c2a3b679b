#pragma once

#include <QImage>
#include <QString>

#include <vector>

struct SheetEntry {
    QString label;
    QImage image;
};

// All pictures side by side at four times and at their real size, for looking them over.
QImage MakeContactSheet(const std::vector<SheetEntry>& entries);
