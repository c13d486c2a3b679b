/*
 * Runs the start-up steps in a fixed order and logs a start step after each of the first ones. The
 * RegionalSettings object is parented to app, so it lives as long as the application.
 */
#include "ui/app/application_setup.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include "resources/init_resources.h"
#include "ui/app/bundled_fonts.h"
#include "ui/app/qt_translations.h"
#include "ui/app/regional_settings.h"
#include "ui/app/save_file.h"
#include "ui/app/settings_notice.h"
#include "ui/app/start_log.h"

void setUpApplication(QApplication& app)
{
    // Sunken fields, raised buttons, group-box captions on the etched frame.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        QApplication::setStyle(classic);
    }
    logStartStep("application made");
    // The resources must come before the fonts, which are read from them.
    InitVeltraResources();
    registerBundledFonts();
    logStartStep("fonts registered");
    loadQtTranslations(app);
    logStartStep("translations loaded");
    new RegionalSettings(&app);
    installSettingsNotice(app);
    keepDialogStateInMemory();
}
