#pragma once
// The splash window: a textured banner with the product name, three lines of
// text, and a one-shot timer that the start-up sequence waits for. It answers
// no click and no key; a close request only hides it.

#include <QTimer>

#include "ui/kit/top_level_window.h"
#include "ui/shell/ui_splash_window.h"

class SplashWindow : public TopLevelWindow, private Ui::SplashWindow {
    Q_OBJECT
public:
    static constexpr int kSplashInterval = 5000;

    // The timer starts counting here.
    explicit SplashWindow(QWidget* parent = nullptr, int timerInterval = kSplashInterval);

    QTimer* timer;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    // Stops the timer, so it runs once.
    void stopTimer();

private:
    void KeepTitleBarBlank();
};
