/*
 * Loads Qt's base translations from the first folder that has them for the locale.
 */
#include "ui/app/qt_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

bool loadQtTranslations(QCoreApplication& app, const QLocale& locale)
{
    // Qt's own folder on Linux; compiled into the program on Windows.
    const QStringList folders = {QLibraryInfo::path(QLibraryInfo::TranslationsPath), QStringLiteral(":/translations")};
    // The translator is parented to app so that, once installed, it outlives this call; when no
    // folder has a file, it is deleted and false is returned.
    auto* translator = new QTranslator(&app);
    for (const QString& folder : folders) {
        if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
    }
    delete translator;
    return false;
}
