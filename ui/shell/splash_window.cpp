/*
 * A single-shot timer starts at construction, and its timeout emits timeUp. The timer restarts
 * once at the first paint so the whole interval is spent visible. The title bar is kept blank, and
 * close requests only hide the window.
 */
#include "ui/shell/splash_window.h"

#include <QCloseEvent>
#include <QWindow>

SplashWindow::SplashWindow(QWidget* parent, int interval)
    : TopLevelWindow(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setupUi(this);
    timer_.setSingleShot(true);
    timer_.setInterval(interval);
    connect(&timer_, &QTimer::timeout, this, &SplashWindow::timeUp);
    timer_.start();
}

int SplashWindow::interval() const
{
    return timer_.interval();
}

bool SplashWindow::isTimeUp() const
{
    return !timer_.isActive();
}

bool SplashWindow::event(QEvent* event)
{
    const bool handled = TopLevelWindow::event(event);
    if (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::Show)
        keepTitleBarBlank();
    if (event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        // Restarted only while still running, so a late first paint after the time is up cannot
        // emit timeUp again.
        if (timer_.isActive())
            timer_.start();
    }
    return handled;
}

// Qt puts the program's name into an empty title bar; a blank keeps it empty.
void SplashWindow::keepTitleBarBlank()
{
    // windowHandle() is null until the native window exists, so the blank is set on a later Show
    // or title change.
    if (windowTitle().isEmpty() && windowHandle())
        windowHandle()->setTitle(QStringLiteral(" "));
}

void SplashWindow::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the widget from closing; it is only hidden.
    event->ignore();
    hide();
}
