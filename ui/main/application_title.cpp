#include "ui/main/application_title.h"

#include <QCoreApplication>

#include <algorithm>

QString ApplicationTitleFromPath(const QString& path)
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

QString& CachedTitle()
{
    static QString title;
    return title;
}

// Fixed when the application object is created, whatever happens to the process later.
void FixTitleAtStart()
{
    CachedTitle() = ApplicationTitleFromPath(QCoreApplication::applicationFilePath());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(FixTitleAtStart)

QString ApplicationTitle()
{
    if (CachedTitle().isEmpty()) {
        FixTitleAtStart();
    }
    return CachedTitle();
}
