#pragma once
// The splash window: a textured banner with the product name and three lines of
// text, up for a fixed time that the start-up sequence waits out. It answers no
// click and no key; a close request only hides it.

#include <QTimer>

#include "ui/shell/ui_splash_window.h"
#include "ui/widgets/top_level_window.h"

class SplashWindow : public TopLevelWindow, private Ui::SplashWindow {
    Q_OBJECT
public:
    static constexpr int kSplashInterval = 5000;

    // The time starts counting here, and again at the first painting, so that all of
    // it is spent on the screen however long the window system takes to show it.
    explicit SplashWindow(QWidget* parent = nullptr, int interval = kSplashInterval);

    int interval() const;
    bool isTimeUp() const;

signals:
    // Once, when the interval has passed.
    void timeUp();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void keepTitleBarBlank();

    QTimer timer_;
    bool painted_ = false;
};
