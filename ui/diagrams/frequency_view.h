#pragma once
// The frequency characteristic: XL(f) and XC(f) on log-log axes, the entered F and
// the resonance frequency f0 marked.

#include "ui/diagrams/diagram_view.h"
#include "ui/diagrams/frequency_model.h"

class FrequencyView : public DiagramView {
    Q_OBJECT
public:
    explicit FrequencyView(QWidget* parent = nullptr);

    void setCharacteristic(FrequencyCharacteristic characteristic);
    const FrequencyCharacteristic& characteristic() const { return model_; }

    bool isEmpty() const override { return model_.empty; }
    QString fileStem() const override;

    // The axes' box when drawn into this area, and where a point of it lands.
    QRectF plotIn(const QRectF& area) const;
    QPointF pointIn(const QRectF& plot, double f, double x) const;

protected:
    void draw(QPainter& painter, const QRectF& area) const override;
    std::string emptyReason() const override { return model_.emptyReason; }

private:
    FrequencyCharacteristic model_;
};
