#include "ui/diagrams/diagram_view.h"

#include <QPainter>

TDiagramView::TDiagramView(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(320, 240);
}

void TDiagramView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    Render(painter, QRectF(rect()));
}

void TDiagramView::Refresh(const std::string& description)
{
    setAccessibleDescription(QString::fromStdString(description));
    update();
    emit Changed();
}
