#pragma once
// A banner that covers its rectangle with copies of one tile, laid from the
// top-left corner row by row. The widget paints every pixel it owns (or, with
// an empty tile, none at all), so nothing of the parent is drawn underneath.

#include <QPixmap>
#include <QWidget>

class TiledBanner : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QPixmap tile READ tile WRITE setTile)
    Q_PROPERTY(Placement placement READ placement WRITE setPlacement)
public:
    // How the widget follows its parent's client area.
    enum Placement { KeepGeometry, AlongTop, FillParent };
    Q_ENUM(Placement)

    explicit TiledBanner(QWidget* parent = nullptr);

    QPixmap tile() const;
    // Copies the picture into the tile and repaints; a null picture empties the tile.
    void setTile(const QPixmap& picture);

    Placement placement() const;
    void setPlacement(Placement placement);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void followParent();

    QPixmap tile_;
    Placement placement_ = FillParent;
    QWidget* watchedParent_ = nullptr;
};
