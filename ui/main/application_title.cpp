#include "ui/main/application_title.h"

#include <QCoreApplication>

#include <algorithm>

QString applicationTitleFromPath(const QString& path)
{
    const qsizetype lastSeparator = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    QString name = path.mid(lastSeparator + 1);
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0) {
        name.truncate(dot);
    }
    if (name.size() > 1) {
        name = name.left(1) + name.mid(1).toLower();
    }
    return name;
}

namespace {

QString& cachedTitle()
{
    static QString title;
    return title;
}

// Fixed when the application object is created, whatever happens to the process later.
void fixTitleAtStart()
{
    cachedTitle() = applicationTitleFromPath(QCoreApplication::applicationFilePath());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(fixTitleAtStart)

QString applicationTitle()
{
    if (cachedTitle().isEmpty()) {
        fixTitleAtStart();
    }
    return cachedTitle();
}
