#include "ui/app/settings_notice.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <windows.h>

namespace {

class SettingsNotice final : public QObject, public QAbstractNativeEventFilter {
public:
    explicit SettingsNotice(QApplication& app) : QObject(&app) { app.installNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override
    {
        // WM_WININICHANGE and WM_SETTINGCHANGE are the same message, whatever setting changed.
        // It reaches every top-level window; one re-read is enough.
        if (static_cast<const MSG*>(message)->message == WM_SETTINGCHANGE && !pending_) {
            pending_ = true;
            QMetaObject::invokeMethod(
                this, [this] { announce(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void announce()
    {
        pending_ = false;
        // The application re-reads the number settings ...
        QEvent appChange(QEvent::LocaleChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &appChange);
        // ... and, since QApplication does not pass this event on to widgets on
        // Windows, each widget (the clock) gets it here.
        for (QWidget* widget : QApplication::allWidgets()) {
            QEvent change(QEvent::LocaleChange);
            QCoreApplication::sendEvent(widget, &change);
        }
    }

    bool pending_ = false;
};

} // namespace

void installSettingsNotice(QApplication& app)
{
    new SettingsNotice(app);
}
