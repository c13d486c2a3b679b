/*
 * Gives the main window and each of its child controls a pixel-sized font chosen by the control's
 * class, and paints the clock's text cyan on a filled background of the button colour.
 */
#include "ui/main/main_window_fonts.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include "ui/app/bundled_fonts.h"
#include "ui/widgets/auto_size_label.h"
#include "ui/widgets/captioned_panel.h"
#include "ui/widgets/clock_label.h"
#include "ui/widgets/result_field.h"

namespace {

QFont designFont(int pixels, bool bold = false)
{
    QFont font(QString::fromLatin1(kFontFamily));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

void useMainWindowFonts(QWidget& window)
{
    window.setFont(designFont(11));
    // The branches are tested in this order, so a control matching several classes gets the first
    // one's font: clock 24, auto-size label 16, label, result field or line edit 16 bold, group
    // box or captioned panel 13 (or 12).
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (auto* clock = qobject_cast<ClockLabel*>(control)) {
            clock->setFont(designFont(24));
            QPalette colours = clock->palette();
            colours.setColor(QPalette::WindowText, QColor(0, 255, 255));
            colours.setColor(QPalette::Window, colours.color(QPalette::Button));
            clock->setPalette(colours);
            // Without filling, the Window colour set above would not be painted behind the clock's
            // text.
            clock->setAutoFillBackground(true);
        } else if (qobject_cast<AutoSizeLabel*>(control)) {
            control->setFont(designFont(16));
        } else if (qobject_cast<QLabel*>(control) || qobject_cast<ResultField*>(control)
                   || qobject_cast<QLineEdit*>(control)) {
            control->setFont(designFont(16, true));
        } else if (qobject_cast<QGroupBox*>(control) || qobject_cast<CaptionedPanel*>(control)) {
            // "   Xc (Ом)" is one pixel smaller: at 13 pixels its ")" would run under its field.
            control->setFont(
                designFont(control->objectName() == QLatin1String("capacitiveReactanceResultPanel") ? 12 : 13));
        }
    }
}
