#pragma once
// A panel with one-pixel bevels and a caption drawn left-aligned and centred
// vertically in the panel's font; leading blanks of the caption indent it.

#include <QFrame>

class CaptionedPanel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(Bevel bevelOuter READ bevelOuter WRITE setBevelOuter)
    Q_PROPERTY(Bevel bevelInner READ bevelInner WRITE setBevelInner)
public:
    enum Bevel { NoBevel, Lowered, Raised };
    Q_ENUM(Bevel)

    explicit CaptionedPanel(QWidget* parent = nullptr);

    QString caption() const;
    void setCaption(const QString& caption);
    Bevel bevelOuter() const;
    void setBevelOuter(Bevel bevel);
    Bevel bevelInner() const;
    void setBevelInner(Bevel bevel);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    Bevel outer_ = Raised;
    Bevel inner_ = NoBevel;
};
