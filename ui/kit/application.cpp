#include "ui/kit/application.h"

#include <QCloseEvent>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <cstdio>
#include <stdexcept>

#include "resources/init_resources.h"
#include "ui/kit/bundled_fonts.h"
#include "ui/kit/qt_translations.h"
#include "ui/kit/regional_settings.h"
#include "ui/kit/settings_notice.h"

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setQuitOnLastWindowClosed(false);
    // The classic look the windows were laid out for: sunken fields, raised
    // buttons, group-box captions on the etched frame.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        setStyle(classic);
    }
    InitVeltraResources();
    RegisterBundledFonts();
    LoadQtTranslations(*this);
    regionalSettings_ = new RegionalSettings(this);
    InstallSettingsNotice(*this);
}

Application::~Application() = default;

Application* Application::Instance()
{
    return qobject_cast<Application*>(QCoreApplication::instance());
}

void Application::SetFailureReport(FailureReport report)
{
    report_ = std::move(report);
}

void Application::HandleFailure(const std::exception& failure) noexcept
{
    try {
        // A copy, so that replacing the report while a box is open is harmless.
        const FailureReport report = report_;
        if (report) {
            report(failure);
            return;
        }
    } catch (...) {
        // The report itself failed; the message still goes somewhere.
    }
    std::fprintf(stderr, "%s\n", failure.what());
    std::fflush(stderr);
}

void Application::HandleFailure(std::exception_ptr failure) noexcept
{
    if (!failure) {
        return;
    }
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        HandleFailure(e);
    } catch (...) {
        HandleFailure(std::runtime_error("Exception of unknown kind"));
    }
}

void Application::SetMainWindow(QWidget* window)
{
    if (!mainWindow_ && window) {
        mainWindow_ = window;
    }
}

QWidget* Application::MainWindow() const
{
    return mainWindow_;
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        const bool handled = QApplication::notify(receiver, event);
        if (event->type() == QEvent::Close && receiver == mainWindow_ && mainWindow_ && event->isAccepted()) {
            MainWindowClosed();
        }
        return handled;
    } catch (...) {
        HandleFailure(std::current_exception());
        return false;
    }
}

void Application::MainWindowClosed()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != mainWindow_ && window->isVisible()) {
            window->hide();
        }
    }
    QCoreApplication::quit();
}

bool Application::event(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange) {
        regionalSettings_->Reread();
    }
    return QApplication::event(event);
}
