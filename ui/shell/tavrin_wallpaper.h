#pragma once
// A banner that covers its rectangle with copies of one tile, laid from the
// top-left corner row by row. The widget paints every pixel it owns (or, with
// an empty tile, none at all), so nothing of the parent is drawn underneath.

#include <QPixmap>
#include <QWidget>

class TTavrinWallpaper : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QPixmap Image READ Image WRITE setImage)
    Q_PROPERTY(quint32 TransColor READ TransColor WRITE setTransColor)
    Q_PROPERTY(TAlign Align READ Align WRITE setAlign)
public:
    // How the widget follows its parent's client area.
    enum TAlign { alNone, alTop, alClient };
    Q_ENUM(TAlign)

    explicit TTavrinWallpaper(QWidget* parent = nullptr);

    QPixmap Image() const;
    // Takes the picture's transparent colour as TransColor (without a repaint
    // for it), copies the picture into the tile and repaints. A null picture
    // empties the tile and leaves TransColor alone.
    void setImage(const QPixmap& picture);

    // A colour value: red in the lowest byte, then green, then blue; the top
    // byte is a kind mark (2 = an RGB colour). Kept for the picture's owner,
    // never used in painting.
    quint32 TransColor() const;
    void setTransColor(quint32 color);

    TAlign Align() const;
    void setAlign(TAlign align);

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
    quint32 transColor_ = 0;
    TAlign align_ = alClient;
    QWidget* watchedParent_ = nullptr;
};
