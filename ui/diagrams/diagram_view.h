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

    // paper, then the drawing or, when empty, the view's name and why it is empty.
    void render(QPainter& painter, const QRectF& area) const;
    virtual bool isEmpty() const = 0;
    // A file name without suffix to offer when saving.
    virtual QString fileStem() const = 0;

signals:
    void changed();

protected:
    virtual void draw(QPainter& painter, const QRectF& area) const = 0;
    virtual std::string emptyReason() const = 0;
    void paintEvent(QPaintEvent* event) override;
    // After the model changed: new words for screen readers, a repaint, changed.
    void refresh(const std::string& description);

private:
    QString name_;
};
