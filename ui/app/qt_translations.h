#pragma once
// Qt's own texts (context menus, standard buttons) in the user's language.

#include <QLocale>

class QCoreApplication;

// Installs Qt's base translations for the locale's languages; false when none
// is found (an English locale, or the translations not installed).
bool loadQtTranslations(QCoreApplication& app, const QLocale& locale = QLocale());
