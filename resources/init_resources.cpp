#include "resources/init_resources.h"

#include <QtGlobal>

void InitVeltraResources()
{
    Q_INIT_RESOURCE(veltra3);
#ifdef VELTRA_QT_TRANSLATIONS_RESOURCE
    Q_INIT_RESOURCE(qt_translations);
#endif
}
