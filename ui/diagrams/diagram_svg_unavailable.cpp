#include "ui/diagrams/diagram_svg.h"

const bool kSvgAvailable = false;

// Never called: without SVG no path with that suffix gets this far.
QString writeSvg(const DiagramView&, QSaveFile&, const QSize&)
{
    return QStringLiteral("SVG недоступний");
}
