#include "tools/contact_sheet.h"

#include <QPainter>

#include <algorithm>

namespace {
constexpr int kZoom = 4;
constexpr int kMargin = 12;
constexpr int kLabelHeight = 16;
constexpr int kSheetWidth = 2300;
const QColor kBackground(96, 112, 128);
} // namespace

QImage MakeContactSheet(const std::vector<SheetEntry>& entries)
{
    // Lay the entries out in rows, wrapping at the sheet's width.
    struct Placed {
        const SheetEntry* entry;
        QPoint at;
    };
    std::vector<Placed> placed;
    int x = kMargin, y = kMargin, rowHeight = 0;
    for (const auto& e : entries) {
        const bool wide = e.image.width() * (kZoom + 1) + 3 * kMargin > kSheetWidth;
        const int w = e.image.width() * (wide ? kZoom : kZoom + 1) + 3 * kMargin;
        const int h = e.image.height() * (wide ? kZoom + 1 : kZoom) + kLabelHeight + 2 * kMargin;
        if (x + w > kSheetWidth && x > kMargin) {
            x = kMargin;
            y += rowHeight;
            rowHeight = 0;
        }
        placed.push_back({&e, QPoint(x, y)});
        x += w;
        rowHeight = std::max(rowHeight, h);
    }
    QImage sheet(kSheetWidth, y + rowHeight + kMargin, QImage::Format_RGB32);
    sheet.fill(kBackground);
    QPainter p(&sheet);
    p.setPen(Qt::white);
    for (const auto& pl : placed) {
        const QImage& img = pl.entry->image;
        p.drawText(pl.at + QPoint(0, 12), QString("%1  %2x%3").arg(pl.entry->label).arg(img.width()).arg(img.height()));
        const QPoint top = pl.at + QPoint(0, kLabelHeight);
        p.drawImage(QRect(top, img.size() * kZoom), img);
        const bool wide = img.width() * (kZoom + 1) + 3 * kMargin > kSheetWidth;
        p.drawImage(top + (wide ? QPoint(0, img.height() * kZoom + kMargin) : QPoint(img.width() * kZoom + kMargin, 0)),
                    img);
    }
    return sheet;
}
