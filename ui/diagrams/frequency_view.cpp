/*
 * Draws a FrequencyCharacteristic on log-log axes: a header band with title and legend, a plot
 * rectangle whose margins come from plotIn, grid, ticks, axis titles and notes, then the two
 * reactance curves and the F and f0 marks, clipped to the plot. Every plot position goes through
 * pointIn or draw's column and row helpers, which share one decade-to-pixel mapping.
 * setCharacteristic replaces the model and calls refresh, so the repaint, the screen-reader text
 * and the changed signal follow each new model.
 */
#include "ui/diagrams/frequency_view.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "ui/diagrams/diagram_painting.h"

namespace {

// Height kept at the top for the title and the legend line, whose baseline sits 44 pixels down.
constexpr double kHeaderBand = 52;
constexpr double kTickLength = 5;
// Below this many decades every decade gets a grid line, above it only the labelled ones.
constexpr int kGridEveryDecade = 40;

const QColor& kXLColour = paint::kBlue;
const QColor& kXCColour = paint::kRed;
const QColor& kFColour = paint::kInk;
const QColor& kF0Colour = paint::kGreen;

QStringList notes(const FrequencyCharacteristic& model)
{
    QStringList lines;
    for (const std::string& note : model.notes)
        lines << paint::text(note);
    return lines;
}

// Each point goes through pointIn; drawPolyline joins neighbours, so where points were dropped the
// line runs straight across.
QPolygonF polyline(const std::vector<PlotPoint>& points, const FrequencyView& view, const QRectF& plot)
{
    QPolygonF line;
    line.reserve(static_cast<qsizetype>(points.size()));
    for (const PlotPoint& p : points)
        line << view.pointIn(plot, p.f, p.x);
    return line;
}

void swatch(QPainter& painter, const QPointF& at, const QColor& colour, const QString& text)
{
    painter.setPen(QPen(colour, 2.4));
    // The sample line sits 4 pixels above the text baseline and the text starts 28 pixels in, the
    // same 28 that draw's legend width counts.
    painter.drawLine(at + QPointF(0, -4), at + QPointF(22, -4));
    painter.setPen(paint::kInk);
    painter.drawText(at + QPointF(28, 0), text);
}

// The label on the side away from the other mark, where it fits.
void mark(QPainter& painter, const QRectF& plot, double x, int row, bool leftward, const QColor& colour,
          const QString& label)
{
    painter.setPen(QPen(colour, 1.3, Qt::DashLine));
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    const QFontMetricsF metrics(painter.font());
    const double width = metrics.horizontalAdvance(label) + 6;
    const bool fitsLeft = x - 4 - width >= plot.left();
    const bool fitsRight = x + 4 + width <= plot.right();
    // Left when asked and it fits there, or whenever it does not fit on the right; otherwise
    // right.
    const double left = (leftward && fitsLeft) || !fitsRight ? x - 4 - width : x + 4;
    // row stacks the labels one line apart, so F's label in row 0 and f0's in row 1 do not overlap
    // even when their lines are close.
    const QRectF box(left, plot.top() + 4 + row * (metrics.height() + 4), width, metrics.height());
    // A mostly opaque white box keeps grid lines and curves from running through the text.
    painter.fillRect(box, QColor(255, 255, 255, 225));
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, label);
}

} // namespace

FrequencyView::FrequencyView(QWidget* parent) : DiagramView(QStringLiteral("Частотна характеристика"), parent)
{
    setCharacteristic(emptyFrequencyCharacteristic(EmptyCause::NoResultYet));
}

void FrequencyView::setCharacteristic(FrequencyCharacteristic characteristic)
{
    model_ = std::move(characteristic);
    refresh(model_.description);
}

QString FrequencyView::fileStem() const
{
    return QStringLiteral("chastotna-kharakterystyka");
}

// The left margin holds the rotated axis title, the widest reactance label and the tick; the
// bottom holds the tick, the frequency labels, the axis title and the wrapped notes, measured at
// the width draw gives paint::footLines. All are in the 13-pixel face that draw uses.
QRectF FrequencyView::plotIn(const QRectF& area) const
{
    const QFontMetricsF metrics(paint::font(font(), 13));
    double tickWidth = 0;
    for (const DecadeTick& tick : model_.xTicks)
        tickWidth = std::max(tickWidth, metrics.horizontalAdvance(paint::text(tick.text)));
    double notesHeight = 0;
    for (const QString& line : notes(model_))
        notesHeight += metrics.boundingRect(QRectF(0, 0, area.width() - 16, 1e6), Qt::TextWordWrap, line).height();
    const double left = 8 + metrics.height() + 6 + tickWidth + kTickLength + 4;
    const double bottom = kTickLength + 4 + metrics.height() + 6 + metrics.height() + 8 + notesHeight;
    return area.adjusted(left, kHeaderBand, -18, -bottom);
}

QPointF FrequencyView::pointIn(const QRectF& plot, double f, double x) const
{
    // With frequency decades -1 to 4, F = 50 gives u = (1.70 + 1) / 5 ≈ 0.54 of the width; v is
    // taken from the bottom because screen y grows downwards.
    const double u = (std::log10(f) - model_.fDecadeLow) / (model_.fDecadeHigh - model_.fDecadeLow);
    const double v = (std::log10(x) - model_.xDecadeLow) / (model_.xDecadeHigh - model_.xDecadeLow);
    return {plot.left() + u * plot.width(), plot.bottom() - v * plot.height()};
}

void FrequencyView::draw(QPainter& painter, const QRectF& area) const
{
    const QFont base = font();
    const QFont small = paint::font(base, 13);
    const QFontMetricsF metrics(small);

    paint::title(painter, area, paint::text(model_.title));
    painter.setPen(paint::kInk);
    painter.setFont(small);
    const QString subtitle = paint::text(model_.subtitle);
    const QString xlText = QStringLiteral("XL = 2πfL");
    const QString xcText = QStringLiteral("XC = 1/(2πfC)");
    // The legend is centred as a whole: two swatches, each 28 plus its text plus a 24 gap, then
    // the subtitle.
    const double legendWidth = 28 + metrics.horizontalAdvance(xlText) + 24 + 28 + metrics.horizontalAdvance(xcText) + 24
        + metrics.horizontalAdvance(subtitle);
    QPointF at(area.center().x() - legendWidth / 2, area.top() + 44);
    swatch(painter, at, kXLColour, xlText);
    at.rx() += 28 + metrics.horizontalAdvance(xlText) + 24;
    swatch(painter, at, kXCColour, xcText);
    at.rx() += 28 + metrics.horizontalAdvance(xcText) + 24;
    painter.drawText(at, subtitle);

    const QRectF plot = plotIn(area);
    const double fSpan = model_.fDecadeHigh - model_.fDecadeLow;
    const double xSpan = model_.xDecadeHigh - model_.xDecadeLow;
    // column and row are pointIn's mapping applied to decades rather than values, for grid lines,
    // ticks and marks.
    const auto column = [&](double decade) {
        return plot.left() + (decade - model_.fDecadeLow) / fSpan * plot.width();
    };
    const auto row = [&](double decade) {
        return plot.bottom() - (decade - model_.xDecadeLow) / xSpan * plot.height();
    };

    painter.setPen(QPen(paint::kGrid, 1));
    if (fSpan <= kGridEveryDecade)
        for (int k = model_.fDecadeLow; k <= model_.fDecadeHigh; ++k)
            painter.drawLine(QPointF(column(k), plot.top()), QPointF(column(k), plot.bottom()));
    else
        for (const DecadeTick& tick : model_.fTicks)
            painter.drawLine(QPointF(column(tick.decade), plot.top()), QPointF(column(tick.decade), plot.bottom()));
    if (xSpan <= kGridEveryDecade)
        for (int k = model_.xDecadeLow; k <= model_.xDecadeHigh; ++k)
            painter.drawLine(QPointF(plot.left(), row(k)), QPointF(plot.right(), row(k)));
    else
        for (const DecadeTick& tick : model_.xTicks)
            painter.drawLine(QPointF(plot.left(), row(tick.decade)), QPointF(plot.right(), row(tick.decade)));

    painter.setPen(QPen(paint::kFaint, 1));
    painter.drawRect(plot);
    // The pen alternates: faint for each tick, ink for its label, then faint again for the next
    // tick.
    for (const DecadeTick& tick : model_.fTicks) {
        const double x = column(tick.decade);
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + kTickLength));
        painter.setPen(paint::kInk);
        painter.drawText(QRectF(x - 60, plot.bottom() + kTickLength + 2, 120, metrics.height()), Qt::AlignHCenter,
                         paint::text(tick.text));
        painter.setPen(QPen(paint::kFaint, 1));
    }
    for (const DecadeTick& tick : model_.xTicks) {
        const double y = row(tick.decade);
        painter.drawLine(QPointF(plot.left() - kTickLength, y), QPointF(plot.left(), y));
        painter.setPen(paint::kInk);
        // Right-aligned in a box ending 4 pixels left of the tick, inside the widest-label margin
        // that plotIn reserves.
        painter.drawText(QRectF(plot.left() - kTickLength - 4 - 200, y - metrics.height() / 2, 200, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, paint::text(tick.text));
        painter.setPen(QPen(paint::kFaint, 1));
    }
    painter.setPen(paint::kInk);
    const double axisTitleTop = plot.bottom() + kTickLength + 4 + metrics.height() + 4;
    painter.drawText(QRectF(plot.left(), axisTitleTop, plot.width(), metrics.height()), Qt::AlignHCenter,
                     QStringLiteral("Частота f, Гц"));
    painter.save();
    // The origin moves to the axis title's band at the plot's middle height; after the -90° turn,
    // a rect centred on x = 0 runs the text upwards, centred along the plot.
    painter.translate(area.left() + 8 + metrics.ascent(), plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, -metrics.ascent(), plot.height(), metrics.height()), Qt::AlignHCenter,
                     QStringLiteral("Реактивний опір X, Ом"));
    painter.restore();
    // The same 8-pixel insets each side that plotIn used to measure the notes.
    paint::footLines(painter, area.adjusted(8, 0, -8, -6), notes(model_));

    painter.save();
    // The clip, one pixel outside the frame, keeps curves, mark lines and dots within the plot.
    painter.setClipRect(plot.adjusted(-1, -1, 1, 1));
    painter.setPen(QPen(kXLColour, 2.2));
    painter.drawPolyline(polyline(model_.xl, *this, plot));
    painter.setPen(QPen(kXCColour, 2.2));
    painter.drawPolyline(polyline(model_.xc, *this, plot));

    if (model_.entered.shown) {
        // F's label goes left when F is below f0, away from the f0 line; with f0 unmarked,
        // resonance.f is 0, so F's label goes to the right where it fits.
        mark(painter, plot, column(std::log10(model_.entered.f)), 0, model_.entered.f < model_.resonance.f, kFColour,
             paint::text(model_.entered.label));
        painter.setPen(Qt::NoPen);
        painter.setBrush(kFColour);
        for (const PlotPoint& p : model_.enteredPoints)
            painter.drawEllipse(pointIn(plot, p.f, p.x), 4.0, 4.0);
    }
    if (model_.resonance.shown) {
        // f0's label goes left only when an F mark lies to its right.
        mark(painter, plot, column(std::log10(model_.resonance.f)), 1,
             model_.entered.shown && model_.resonance.f < model_.entered.f, kF0Colour,
             paint::text(model_.resonance.label));
        // The dot needs a positive reactance, since pointIn takes its logarithm.
        if (model_.resonanceReactance > 0) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(kF0Colour);
            painter.drawEllipse(pointIn(plot, model_.resonance.f, model_.resonanceReactance), 4.5, 4.5);
        }
    }
    painter.restore();
}
