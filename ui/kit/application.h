#pragma once
// The application object: the guarded dispatch every window message runs inside,
// the main window whose closing ends the program, and the regional settings of the
// windows, read again when Qt announces a locale change.

#include <QApplication>
#include <QPointer>
#include <exception>
#include <functional>

class RegionalSettings;

class Application : public QApplication {
    Q_OBJECT
public:
    using FailureReport = std::function<void(const std::exception&)>;

    // Loads the pictures and Qt's own translations, registers the bundled
    // fonts and reads the regional number settings.
    // Closing a window does not end the program until a main window exists.
    Application(int& argc, char** argv);
    ~Application() override;

    // The running Application, or null (e.g. a plain QApplication in a test).
    static Application* Instance();

    // Who shows a failure to the user (the main window layer installs its box).
    void SetFailureReport(FailureReport report);
    // Hands a failure that escaped a handler to the report (stderr when none is
    // installed); never throws. Also works while an earlier report is still open.
    void HandleFailure(const std::exception& failure) noexcept;
    void HandleFailure(std::exception_ptr failure) noexcept;

    // The first window registered here becomes the main window: when its close is
    // accepted, every other top-level window is hidden and the program quits.
    // Later calls leave it unchanged.
    void SetMainWindow(QWidget* window);
    QWidget* MainWindow() const;

    // Last line of defence: no exception may unwind through Qt's frames.
    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* event) override;

private:
    void MainWindowClosed();

    RegionalSettings* regionalSettings_ = nullptr;
    FailureReport report_;
    QPointer<QWidget> mainWindow_;
};
