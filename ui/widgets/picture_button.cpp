/*
 * Shows a glyph on a tool button after maskBottomLeftColour has masked it. The unmasked glyph is
 * stored, so the glyph property reads back exactly what was set.
 */
#include "ui/widgets/picture_button.h"

#include <QIcon>

#include "ui/widgets/transparent_colour.h"

PictureButton::PictureButton(QWidget* parent) : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setAutoRaise(false);
    setCheckable(false);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

QPixmap PictureButton::glyph() const
{
    return glyph_;
}

void PictureButton::setGlyph(const QPixmap& glyph)
{
    glyph_ = glyph;
    const QPixmap shown = maskBottomLeftColour(glyph);
    setIcon(shown.isNull() ? QIcon() : QIcon(shown));
    // The icon size follows the masked picture, so the glyph is shown at its own size.
    setIconSize(shown.size());
}
