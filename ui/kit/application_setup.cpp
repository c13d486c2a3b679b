#include "ui/kit/application_setup.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include "resources/init_resources.h"
#include "ui/kit/bundled_fonts.h"
#include "ui/kit/qt_translations.h"
#include "ui/kit/regional_settings.h"
#include "ui/kit/settings_notice.h"

void SetUpApplication(QApplication& app)
{
    // Sunken fields, raised buttons, group-box captions on the etched frame.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        QApplication::setStyle(classic);
    }
    InitVeltraResources();
    RegisterBundledFonts();
    LoadQtTranslations(app);
    new RegionalSettings(&app);
    InstallSettingsNotice(app);
}
