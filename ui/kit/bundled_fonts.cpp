#include "ui/kit/bundled_fonts.h"

#include <QFontDatabase>
#include <QString>

bool RegisterBundledFonts()
{
    bool all = true;
    for (const char* file : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"}) {
        all = QFontDatabase::addApplicationFont(QString::fromLatin1(file)) >= 0 && all;
    }
    return all;
}
