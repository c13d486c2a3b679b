#pragma once
// The RLC circuit's phasor diagram: the reference along the axis, the parts head to tail and
// their sum, on one linear scale, each labelled with its value.

#include "ui/diagrams/diagram_view.h"
#include "ui/rlc/rlc_phasor_model.h"

class RlcPhasorView : public DiagramView {
    Q_OBJECT
public:
    explicit RlcPhasorView(QWidget* parent = nullptr);

    void setDiagram(RlcPhasorDiagram diagram);
    const RlcPhasorDiagram& diagram() const { return model_; }

    bool isEmpty() const override { return model_.empty; }
    QString fileStem() const override;

protected:
    void draw(QPainter& painter, const QRectF& area) const override;
    std::string emptyReason() const override { return model_.emptyReason; }

private:
    RlcPhasorDiagram model_;
};
