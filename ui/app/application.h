#pragma once
// The application object. Its own job is the guarded dispatch: every window
// message runs inside it, so that a failure escaping a handler reaches the
// failure report instead of unwinding through Qt. It also holds the program's
// set-up, the rule that the program ends with its main window, and the
// re-reading of the regional settings when Qt announces a locale change.

#include <QApplication>
#include <exception>

#include "ui/app/failure_dispatch.h"

class MainWindowQuit;

class Application : public QApplication {
    Q_OBJECT
public:
    using FailureReport = FailureDispatch::Report;

    // Sets the program up (see setUpApplication).
    Application(int& argc, char** argv);
    ~Application() override;

    // The running Application, or null (e.g. a plain QApplication in a test).
    static Application* instance();

    // See FailureDispatch.
    void setFailureReport(FailureReport report);
    void handleFailure(const std::exception& failure) noexcept;
    void handleFailure(std::exception_ptr failure) noexcept;

    // See MainWindowQuit.
    void setMainWindow(QWidget* window);
    QWidget* MainWindow() const;

    // Last line of defence: no exception may unwind through Qt's frames.
    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* event) override;

private:
    FailureDispatch failures_;
    MainWindowQuit* quit_;
};
