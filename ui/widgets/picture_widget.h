#pragma once
// A picture control: sizes itself to its picture (left and top fixed) when
// autoSize is on; when transparent is on, the colour of the picture's
// bottom-left pixel is not drawn, so what lies beneath shows through.

#include <QPixmap>
#include <QWidget>

class PictureWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QPixmap picture READ picture WRITE setPicture)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(bool transparent READ transparent WRITE setTransparent)
public:
    explicit PictureWidget(QWidget* parent = nullptr);

    QPixmap picture() const;
    void setPicture(const QPixmap& picture);
    bool autoSize() const;
    void setAutoSize(bool on);
    bool transparent() const;
    void setTransparent(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateShown();
    QPixmap picture_;
    QPixmap shown_;
    bool autoSize_ = true;
    bool transparent_ = false;
};
