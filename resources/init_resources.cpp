#include "resources/init_resources.h"

#include <QtGlobal>

void InitVeltraResources() { Q_INIT_RESOURCE(veltra3); }
