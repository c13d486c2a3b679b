#include "tools/program_icon.h"

#include "tools/palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace {

QColor C(QRgb rgb) { return QColor::fromRgb(rgb); }

void DrawPaper(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(C(vga::kWhite));
  p.drawRect(QRectF(2, 6, 25, 25));
  p.setBrush(C(vga::kSilver));
  for (int y = 10; y <= 28; y += 3) p.drawRect(QRectF(3, y, 23, 1));
  p.setBrush(C(vga::kRed));
  p.drawRect(QRectF(6, 7, 1, 23));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(C(vga::kGrey), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawRect(QRectF(1.5, 5.5, 26, 26));
}

void DrawCalculator(QPainter& p) {
  p.setPen(Qt::NoPen);
  // Shadow on the paper, then the body.
  p.setBrush(C(vga::kGrey));
  p.drawRect(QRectF(11, 3, 14, 24));
  p.setBrush(C(vga::kBlack));
  p.drawRect(QRectF(9, 1, 14, 25));
  p.setBrush(C(vga::kTeal));
  p.drawRect(QRectF(10, 2, 12, 23));
  p.setBrush(C(vga::kAqua));
  p.drawRect(QRectF(10, 2, 12, 1));
  p.drawRect(QRectF(10, 2, 1, 23));
  // Display.
  p.setBrush(C(vga::kBlack));
  p.drawRect(QRectF(12, 4, 8, 5));
  p.setBrush(C(vga::kGreen));
  p.drawRect(QRectF(13, 5, 7, 4));
  p.setBrush(C(vga::kLime));
  p.drawRect(QRectF(15, 6, 1, 2));
  p.drawRect(QRectF(17, 6, 2, 2));
  // Keys: three columns, four rows.
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 3; ++col) {
      const QRectF key(12 + col * 3, 11 + row * 3, 2, 2);
      p.setBrush(C(row == 3 && col == 2 ? vga::kRed : vga::kWhite));
      p.drawRect(key);
      p.setBrush(C(vga::kNavy));
      p.drawRect(QRectF(key.x() + 1, key.y() + 1, 1, 1));
    }
}

void DrawPencil(QPainter& p, bool smooth) {
  // Lying from the lower right corner up towards the right edge, point to the lower left.
  const QPointF tip(13.0, 30.5), end(31.0, 18.5);
  const QPointF axis = end - tip;
  const double length = std::hypot(axis.x(), axis.y());
  const QPointF u = axis / length;
  const QPointF n(-u.y(), u.x());  // towards the lower right side
  const double half = 2.3;
  auto at = [&](double along, double across) { return tip + u * along + n * across; };

  p.setPen(smooth ? QPen(C(vga::kBlack), 0.6) : QPen(C(vga::kBlack), 1));
  p.setBrush(C(vga::kYellow));
  p.drawPolygon(QPolygonF({at(5, -half), at(length - 3, -half), at(length - 3, half), at(5, half)}));
  p.setPen(Qt::NoPen);
  p.setBrush(C(vga::kOlive));
  p.drawPolygon(QPolygonF({at(5.5, half * 0.25), at(length - 3.5, half * 0.25), at(length - 3.5, half - 0.6),
                           at(5.5, half - 0.6)}));
  p.setPen(smooth ? QPen(C(vga::kBlack), 0.6) : QPen(C(vga::kBlack), 1));
  p.setBrush(C(vga::kSilver));
  p.drawPolygon(QPolygonF({at(0, 0), at(5, -half), at(5, half)}));
  p.setBrush(C(vga::kBlack));
  p.drawPolygon(QPolygonF({at(0, 0), at(1.8, -0.8), at(1.8, 0.8)}));
  p.setBrush(C(vga::kRed));
  p.drawPolygon(QPolygonF({at(length - 3, -half), at(length, -half), at(length, half), at(length - 3, half)}));
}

}  // namespace

QImage MakeProgramIcon(int size, bool smooth) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, smooth);
  p.scale(size / 32.0, size / 32.0);
  DrawPaper(p);
  DrawCalculator(p);
  DrawPencil(p, smooth);
  p.end();
  if (!smooth) {
    // Half-covered pixels are either in or out: the icon has a one-bit mask.
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        if (qAlpha(image.pixel(x, y)) < 255) image.setPixel(x, y, qRgba(0, 0, 0, 0));
  }
  return image;
}
