#pragma once
// The vector diagram: Z1, Z2 and Z as arrows from the origin of the complex plane,
// each with its name and value, under the operation's caption.

#include "ui/diagrams/diagram_view.h"
#include "ui/diagrams/phasor_model.h"

class PhasorView : public DiagramView {
    Q_OBJECT
public:
    explicit PhasorView(QWidget* parent = nullptr);

    void setDiagram(PhasorDiagram diagram);
    const PhasorDiagram& diagram() const { return diagram_; }

    bool isEmpty() const override { return diagram_.empty; }
    QString fileStem() const override;

    // Where the origin lies and how long length 1 is, when drawn into this area.
    struct Plane {
        QPointF origin;
        double radius = 0;
    };
    Plane planeIn(const QRectF& area) const;
    QPointF tipIn(const QRectF& area, int phasor) const;

protected:
    void draw(QPainter& painter, const QRectF& area) const override;
    std::string emptyReason() const override { return diagram_.emptyReason; }

private:
    QStringList footLines() const;

    PhasorDiagram diagram_;
};
