#pragma once
// The application object: the guarded dispatch every window message runs inside,
// the main form whose closing ends the program, and the re-reading of regional
// settings when Qt announces a locale change.

#include <QApplication>
#include <exception>
#include <functional>

class TApplication : public QApplication {
    Q_OBJECT
public:
    using FailureReport = std::function<void(const std::exception&)>;

    // Maps "MS Sans Serif" to an installed face and reads the regional settings.
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    static TApplication* Instance();

    // Who shows a failure to the user (the main window layer installs its box).
    void SetFailureReport(FailureReport report);
    // Hands a failure that escaped a handler to the report; never throws.
    void HandleFailure(const std::exception& failure) noexcept;
    void HandleFailure(std::exception_ptr failure) noexcept;

    // The first form registered here becomes the main form: closing it ends the
    // program and hides every other window. Later calls leave it unchanged.
    void SetMainForm(QWidget* form);
    QWidget* MainForm() const;

    // Last line of defence: no exception may unwind through Qt's frames.
    bool notify(QObject* receiver, QEvent* event) override;

signals:
    // Emitted after the decimal separator has been re-read on a locale change.
    void RegionalSettingsChanged();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FailureReport report_;
    QWidget* mainForm_ = nullptr;
};
