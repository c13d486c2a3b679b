#include "ui/app/settings_notice.h"

// No settings notice to listen for: Qt's own locale-change events are all there is.
void installSettingsNotice(QApplication&)
{
}
