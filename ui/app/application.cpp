/*
 * Wires the application object to its helpers: failures escaping an event go to the
 * FailureDispatch member, the main-window quit rule lives in a MainWindowQuit child object, and a
 * locale change makes the regional settings re-read. Main-window calls are passed straight to
 * MainWindowQuit.
 */
#include "ui/app/application.h"

#include "ui/app/application_setup.h"
#include "ui/app/main_window_quit.h"
#include "ui/app/regional_settings.h"

Application::Application(int& argc, char** argv) : QApplication(argc, argv), quit_(new MainWindowQuit(this))
{
    // Qt would otherwise quit when the last visible window closes; here only MainWindowQuit ends
    // the loop.
    setQuitOnLastWindowClosed(false);
    setUpApplication(*this);
}

Application::~Application() = default;

Application* Application::instance()
{
    return qobject_cast<Application*>(QCoreApplication::instance());
}

void Application::setFailureReport(FailureReport report)
{
    failures_.setReport(std::move(report));
}

void Application::handleFailure(const std::exception& failure) noexcept
{
    failures_.dispatch(failure);
}

void Application::handleFailure(std::exception_ptr failure) noexcept
{
    failures_.dispatch(std::move(failure));
}

void Application::setMainWindow(QWidget* window)
{
    quit_->setMainWindow(window);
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
        // Returning false tells Qt that the event was not handled.
        failures_.dispatch(std::current_exception());
        return false;
    }
}

bool Application::event(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange) {
        RegionalSettings::current().reread();
    }
    return QApplication::event(event);
}
