#pragma once
// Turns the operating system's notice of changed settings into the locale
// change the application and its widgets already answer by re-reading the
// regional settings.

class QApplication;

// Lives as long as app.
void installSettingsNotice(QApplication& app);
