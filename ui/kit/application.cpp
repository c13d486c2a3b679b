/*
 * Wraps QApplication. The constructor turns off quitting on the last closed window, so
 * MainWindowQuit decides when the program ends, and runs the shared setup. Failures from
 * HandleFailure and exceptions caught in notify both go to failures_, and the main window is kept
 * by quit_.
 */
#include "ui/kit/application.h"

#include "ui/kit/application_setup.h"
#include "ui/kit/main_window_quit.h"
#include "ui/kit/regional_settings.h"

Application::Application(int& argc, char** argv) : QApplication(argc, argv), quit_(new MainWindowQuit(this))
{
    setQuitOnLastWindowClosed(false);
    SetUpApplication(*this);
}

Application::~Application() = default;

Application* Application::Instance()
{
    return qobject_cast<Application*>(QCoreApplication::instance());
}

void Application::SetFailureReport(FailureReport report)
{
    failures_.SetReport(std::move(report));
}

void Application::HandleFailure(const std::exception& failure) noexcept
{
    failures_.Dispatch(failure);
}

void Application::HandleFailure(std::exception_ptr failure) noexcept
{
    failures_.Dispatch(std::move(failure));
}

void Application::SetMainWindow(QWidget* window)
{
    quit_->SetMainWindow(window);
}

QWidget* Application::MainWindow() const
{
    return quit_->MainWindow();
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        failures_.Dispatch(std::current_exception());
        // The event counts as not handled once its exception has been passed on for reporting.
        return false;
    }
}

bool Application::event(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange) {
        // Regional number settings are read again on each locale change, before QApplication's own
        // handling of the event.
        RegionalSettings::Current().Reread();
    }
    return QApplication::event(event);
}
