#include "ui/diagrams/diagram_view.h"

#include <QPainter>

#include "ui/diagrams/diagram_painting.h"

TDiagramView::TDiagramView(const QString& name, QWidget* parent) : QWidget(parent), name_(name)
{
    setMinimumSize(320, 240);
}

void TDiagramView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    Render(painter, QRectF(rect()));
}

void TDiagramView::Render(QPainter& painter, const QRectF& area) const
{
    painter.save();
    painter.setFont(font());
    paint::Paper(painter, area);
    if (IsEmpty())
        paint::EmptyMessage(painter, area, name_, paint::Text(EmptyReason()));
    else
        Draw(painter, area);
    painter.restore();
}

void TDiagramView::Refresh(const std::string& description)
{
    setAccessibleDescription(QString::fromStdString(description));
    update();
    emit Changed();
}
