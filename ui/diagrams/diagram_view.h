#pragma once
// A drawing that paints itself the same way on the screen and into a PNG or SVG
// file, and tells a screen reader in words what it draws.

#include <QWidget>
#include <string>

class QPainter;

class DiagramView : public QWidget {
    Q_OBJECT
public:
    DiagramView(const QString& name, QWidget* parent);

    // Paper, then the drawing or, when empty, the view's name and why it is empty.
    void Render(QPainter& painter, const QRectF& area) const;
    virtual bool IsEmpty() const = 0;
    // A file name without suffix to offer when saving.
    virtual QString FileStem() const = 0;

signals:
    void Changed();

protected:
    virtual void Draw(QPainter& painter, const QRectF& area) const = 0;
    virtual std::string EmptyReason() const = 0;
    void paintEvent(QPaintEvent* event) override;
    // After the model changed: new words for screen readers, a repaint, Changed.
    void Refresh(const std::string& description);

private:
    QString name_;
};
