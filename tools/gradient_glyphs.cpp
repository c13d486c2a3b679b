#include "tools/gradient_glyphs.h"

#include "tools/colours.h"
#include "tools/palette.h"
#include "tools/pixel_mask.h"

#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

QRect BoundingBox(const PixelMask& mask) {
  int x0 = mask.Width(), y0 = mask.Height(), x1 = -1, y1 = -1;
  for (int y = 0; y < mask.Height(); ++y)
    for (int x = 0; x < mask.Width(); ++x)
      if (mask.At(x, y)) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// Blue at the upper left to yellow at the lower right of the box, in `levels` flat steps.
QRgb DiagonalGradient(int x, int y, const QRect& box, int levels) {
  const double span = box.width() + box.height() - 2;
  const double t = span > 0 ? ((x - box.left()) + (y - box.top())) / span : 0.0;
  const int step = std::min(levels - 1, static_cast<int>(t * levels));
  return Blend(vga::kBlue, vga::kYellow, levels > 1 ? double(step) / (levels - 1) : 0.0);
}

QImage GradientGlyph(const PixelMask& shape, int shadowDx, int shadowDy, int levels) {
  QImage image(shape.Width(), shape.Height(), QImage::Format_RGB32);
  image.fill(vga::kSilver);
  const PixelMask shadow = shape.Shifted(shadowDx, shadowDy).Minus(shape);
  const PixelMask outline = shape.Border();
  const QRect box = BoundingBox(shape);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (outline.At(x, y)) {
        image.setPixel(x, y, colours::kOutlineBlue);
      } else if (shape.At(x, y)) {
        image.setPixel(x, y, DiagonalGradient(x, y, box, levels));
      } else if (shadow.At(x, y)) {
        image.setPixel(x, y, vga::kBlack);
      }
    }
  }
  return image;
}

QPainterPath Rect(double x, double y, double w, double h) {
  QPainterPath path;
  path.addRect(x, y, w, h);
  return path;
}

QPainterPath Octagon(double x, double y, double size, double corner) {
  QPolygonF poly;
  poly << QPointF(x + corner, y) << QPointF(x + size - corner, y) << QPointF(x + size, y + corner)
       << QPointF(x + size, y + size - corner) << QPointF(x + size - corner, y + size)
       << QPointF(x + corner, y + size) << QPointF(x, y + size - corner) << QPointF(x, y + corner);
  QPainterPath path;
  path.addPolygon(poly);
  path.closeSubpath();
  return path;
}

QPointF OnCircle(QPointF centre, double radius, double degrees) {
  const double a = degrees * std::numbers::pi / 180.0;
  return centre + QPointF(radius * std::cos(a), radius * std::sin(a));
}

// Angles grow clockwise on screen because y points down.
QPainterPath RingSector(QPointF centre, double inner, double outer, double from, double to) {
  QPolygonF poly;
  const int steps = 48;
  for (int i = 0; i <= steps; ++i) poly << OnCircle(centre, outer, from + (to - from) * i / steps);
  for (int i = steps; i >= 0; --i) poly << OnCircle(centre, inner, from + (to - from) * i / steps);
  QPainterPath path;
  path.addPolygon(poly);
  path.closeSubpath();
  return path;
}

}  // namespace

QImage MakePlusGlyph() {
  QPainterPath plus = Rect(3, 16, 41, 15).united(Rect(16, 3, 15, 41));
  return GradientGlyph(PixelMask::FromPath(50, 50, plus), 3, 3, 54);
}

QImage MakeMinusGlyph() {
  return GradientGlyph(PixelMask::FromPath(49, 38, Rect(3, 11, 41, 15)), 3, 3, 19);
}

QImage MakeCrossGlyph() {
  QPainterPath lines;
  lines.moveTo(7, 7);
  lines.lineTo(32, 32);
  lines.moveTo(32, 7);
  lines.lineTo(7, 32);
  QPainterPathStroker stroker;
  stroker.setWidth(11);
  stroker.setCapStyle(Qt::SquareCap);
  stroker.setJoinStyle(Qt::MiterJoin);
  QPainterPath cross = stroker.createStroke(lines).simplified();
  return GradientGlyph(PixelMask::FromPath(42, 42, cross), 3, 3, 62);
}

QImage MakeColonGlyph() {
  QPainterPath dots = Octagon(5, 6, 17, 5).united(Octagon(5, 28, 17, 5));
  return GradientGlyph(PixelMask::FromPath(30, 51, dots), 3, 3, 19);
}

QImage MakeArrowsGlyph() {
  const int w = 47, h = 45;
  const QPointF centre(23.5, 22.5);
  const double inner = 10.5, outer = 17.5, mid = (inner + outer) / 2;
  PixelMask bodies(w, h), heads(w, h);
  for (double start : {200.0, 20.0}) {
    const double headBase = start + 105.0;
    bodies = bodies.Or(PixelMask::FromPath(w, h, RingSector(centre, inner, outer, start, headBase + 2)));
    QPolygonF head;
    head << OnCircle(centre, inner - 4.5, headBase) << OnCircle(centre, outer + 4.5, headBase)
         << OnCircle(centre, mid + 1.0, headBase + 42.0);
    QPainterPath headPath;
    headPath.addPolygon(head);
    headPath.closeSubpath();
    heads = heads.Or(PixelMask::FromPath(w, h, headPath));
  }
  const PixelMask shape = bodies.Or(heads);
  const PixelMask outline = shape.Border();

  QImage image(w, h, QImage::Format_RGB32);
  image.fill(vga::kSilver);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (outline.At(x, y)) {
        image.setPixel(x, y, colours::kOutlineBlue);
      } else if (heads.At(x, y)) {
        // Each head brightens towards its point: the arrow glows where it leads.
        const bool right = x >= w / 2;
        const double start = right ? 200.0 : 20.0;
        const QPointF tip = OnCircle(centre, mid, start + 147.0);
        const QPointF base = OnCircle(centre, mid, start + 105.0);
        const QPointF axis = tip - base;
        const double t = QPointF::dotProduct(QPointF(x + 0.5, y + 0.5) - base, axis) /
                         QPointF::dotProduct(axis, axis);
        const int levels = 12;
        const int step = std::clamp(static_cast<int>(t * levels), 0, levels - 1);
        image.setPixel(x, y, Blend(vga::kBlue, vga::kYellow, double(step) / (levels - 1)));
      } else if (bodies.At(x, y)) {
        image.setPixel(x, y, colours::kMediumBlue);
      }
    }
  }
  return image;
}
