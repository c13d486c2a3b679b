/*
 * Renders a view into SVG on the given save file, with the view's accessible name and description
 * as the SVG's title and description; the returned text is empty when painting succeeded.
 */
#include "ui/diagrams/diagram_svg.h"

#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "ui/diagrams/diagram_view.h"

const bool kSvgAvailable = true;

QString writeSvg(const DiagramView& view, QSaveFile& file, const QSize& size)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(view.accessibleName());
    svg.setDescription(view.accessibleDescription());
    QPainter painter;
    if (!painter.begin(&svg))
        return file.errorString();
    painter.setRenderHint(QPainter::Antialiasing);
    view.render(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return {};
}
