#include "ui/main/main_window_fonts.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include "ui/kit/auto_size_label.h"
#include "ui/kit/bundled_fonts.h"
#include "ui/kit/captioned_panel.h"
#include "ui/kit/clock_label.h"
#include "ui/kit/result_field.h"

namespace {

QFont DesignFont(int pixels, bool bold = false)
{
    QFont font(QString::fromLatin1(kFontFamily));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

void UseMainWindowFonts(QWidget& window)
{
    window.setFont(DesignFont(11));
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (auto* clock = qobject_cast<ClockLabel*>(control)) {
            clock->setFont(DesignFont(24));
            QPalette colours = clock->palette();
            colours.setColor(QPalette::WindowText, QColor(0, 255, 255));
            colours.setColor(QPalette::Window, colours.color(QPalette::Button));
            clock->setPalette(colours);
            clock->setAutoFillBackground(true);
        } else if (qobject_cast<AutoSizeLabel*>(control)) {
            control->setFont(DesignFont(16));
        } else if (qobject_cast<QLabel*>(control) || qobject_cast<ResultField*>(control)
                   || qobject_cast<QLineEdit*>(control)) {
            control->setFont(DesignFont(16, true));
        } else if (qobject_cast<QGroupBox*>(control) || qobject_cast<CaptionedPanel*>(control)) {
            // "   Xc (Ом)" is one pixel smaller: at 13 pixels its ")" would run under its field.
            control->setFont(
                DesignFont(control->objectName() == QLatin1String("capacitiveReactanceResultPanel") ? 12 : 13));
        }
    }
}
