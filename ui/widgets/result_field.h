#pragma once
// Not a QLabel or a read-only QLineEdit: they cut or scroll a text wider than themselves.
// A result field: a framed one-line text that is never clipped. A text wider
// than the field is drawn at the largest smaller pixel size of the same face
// that fits; a text that fits is drawn exactly as a QLabel draws it. The text
// can be selected with the mouse and copied (Ctrl+C or the context menu); a
// click gives the field the focus for that, but Tab never does.
//
// Screen readers get the caption as the name and the text as the value and
// the text, and hear of each change.

#include <QFrame>

class ResultField : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
public:
    explicit ResultField(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    void clear();
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);

    bool hasSelectedText() const;
    QString selectedText() const;
    int selectionStart() const;
    void setSelection(int start, int length);

    // The font the current text is drawn in.
    QFont drawnFont() const;
    // Where the text is placed: the contents less an indent of half an "x", as
    // a framed QLabel places its text.
    QRect textRect() const;
    // The box of the characters from..to-1 as drawn, in the field's coordinates.
    QRectF spanRect(int from, int to) const;
    // The selection, or the whole text when nothing is selected.
    void copy() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int cursorAt(int x) const;
    void select(int anchor, int cursor);

    QString text_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    int anchor_ = 0;
    int cursor_ = 0;
    bool dragging_ = false;
};
