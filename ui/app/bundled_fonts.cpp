#include "ui/app/bundled_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>

bool registerBundledFonts()
{
    bool all = true;
    for (const char* file : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"}) {
        all = QFontDatabase::addApplicationFont(QString::fromLatin1(file)) >= 0 && all;
    }
    // Horizontal hinting, where a machine's font settings ask for it, rounds
    // every advance to whole pixels and widens the captions by up to two
    // pixels; without it the widths are the face's own everywhere. Every
    // window's fonts take this from the application font.
    QFont font = QGuiApplication::font();
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QGuiApplication::setFont(font);
    return all;
}
