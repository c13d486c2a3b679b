#pragma once
// The frequency characteristic: XL(f) and XC(f) on log-log axes, the entered F and
// the resonance frequency f0 marked.

#include "ui/diagrams/diagram_view.h"
#include "ui/diagrams/frequency_model.h"

class FrequencyView : public DiagramView {
    Q_OBJECT
public:
    explicit FrequencyView(QWidget* parent = nullptr);

    void SetCharacteristic(FrequencyCharacteristic characteristic);
    const FrequencyCharacteristic& Characteristic() const { return model_; }

    bool IsEmpty() const override { return model_.empty; }
    QString FileStem() const override;

    // The axes' box when drawn into this area, and where a point of it lands.
    QRectF PlotIn(const QRectF& area) const;
    QPointF PointIn(const QRectF& plot, double f, double x) const;

protected:
    void Draw(QPainter& painter, const QRectF& area) const override;
    std::string EmptyReason() const override { return model_.emptyReason; }

private:
    FrequencyCharacteristic model_;
};
