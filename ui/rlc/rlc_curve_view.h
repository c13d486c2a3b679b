#pragma once
// The RLC circuit's resonance curve: |Z| on the left axis and I on the right one against f on a
// logarithmic axis, with f, f0, f1 and f2 marked.

#include "ui/diagrams/diagram_view.h"
#include "ui/rlc/rlc_curve_model.h"

class RlcCurveView : public DiagramView {
    Q_OBJECT
public:
    explicit RlcCurveView(QWidget* parent = nullptr);

    void setCurve(RlcResonanceCurve curve);
    const RlcResonanceCurve& curve() const { return model_; }

    bool isEmpty() const override { return model_.empty; }
    QString fileStem() const override;

protected:
    void draw(QPainter& painter, const QRectF& area) const override;
    std::string emptyReason() const override { return model_.emptyReason; }

private:
    RlcResonanceCurve model_;
};
