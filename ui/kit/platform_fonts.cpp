#include "ui/kit/platform_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace {

bool HasCyrillic(const QString& family)
{
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive)
        && QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic);
}

QString ChooseFace()
{
    // Liberation Sans shares Arial's widths, close to the narrow design face;
    // DejaVu Sans is wider but nearly always present.
    static const char* const preferred[] = {"Liberation Sans", "Arial", "DejaVu Sans", "Noto Sans", "FreeSans"};
    for (const char* family : preferred) {
        if (HasCyrillic(QString::fromLatin1(family))) {
            return QString::fromLatin1(family);
        }
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

} // namespace

QString MapPlatformFonts()
{
    const QString face = ChooseFace();
    QFont::removeSubstitutions(QString::fromLatin1(kDesignFontFamily));
    QFont::insertSubstitution(QString::fromLatin1(kDesignFontFamily), face);
    return face;
}
