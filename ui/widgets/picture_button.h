#pragma once
// A raised picture button: shows its glyph centred with no caption; every glyph
// pixel of the bottom-left pixel's colour shows the button face. Never takes the
// keyboard focus; pointing-hand cursor.

#include <QPixmap>
#include <QToolButton>

class PictureButton : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(QPixmap glyph READ glyph WRITE setGlyph)
public:
    explicit PictureButton(QWidget* parent = nullptr);

    QPixmap glyph() const;
    // Masks the bottom-left colour and shows the result as the button's picture.
    void setGlyph(const QPixmap& glyph);

private:
    QPixmap glyph_;
};
