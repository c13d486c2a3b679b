#pragma once
// A banner that covers its rectangle with copies of one tile, laid from the
// top-left corner row by row. The widget paints every pixel it owns (or, with
// an empty tile, none at all), so nothing of the parent is drawn underneath.

#include <QPixmap>
#include <QWidget>

class TiledBanner : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QPixmap tile READ tile WRITE setTile)
    Q_PROPERTY(quint32 transparentColor READ transparentColor WRITE setTransparentColor)
    Q_PROPERTY(Placement placement READ placement WRITE setPlacement)
public:
    // How the widget follows its parent's client area.
    enum Placement { KeepGeometry, AlongTop, FillParent };
    Q_ENUM(Placement)

    explicit TiledBanner(QWidget* parent = nullptr);

    QPixmap tile() const;
    // Takes the picture's transparent colour as transparentColor (without a repaint
    // for it), copies the picture into the tile and repaints. A null picture
    // empties the tile and leaves transparentColor alone.
    void setTile(const QPixmap& picture);

    // A colour value: red in the lowest byte, then green, then blue; the top
    // byte is a kind mark (2 = an RGB colour). Kept for the picture's owner,
    // never used in painting.
    quint32 transparentColor() const;
    void setTransparentColor(quint32 color);

    Placement placement() const;
    void setPlacement(Placement placement);

    // The transparent colour a bitmap carries: white for a monochrome one,
    // else its bottom-left pixel; marked as an RGB colour.
    static quint32 BitmapTransparentColor(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Every repaint the widget asks for goes through here.
    virtual void RequestRepaint();

private:
    void followParent();

    QPixmap tile_;
    quint32 transparentColor_ = 0;
    Placement placement_ = FillParent;
    QWidget* watchedParent_ = nullptr;
};
