#include "ui/shell/splash_window.h"

#include <QCloseEvent>
#include <QWindow>

#include "ui/kit/guard.h"

SplashWindow::SplashWindow(QWidget* parent, int timerInterval)
    : TopLevelWindow(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setupUi(this);
    timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("timer"));
    timer->setInterval(timerInterval);
    connect(timer, &QTimer::timeout, this, Guarded([this] { stopTimer(); }));
    timer->start();
}

void SplashWindow::stopTimer()
{
    timer->stop();
}

bool SplashWindow::event(QEvent* event)
{
    const bool handled = TopLevelWindow::event(event);
    if (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::Show)
        KeepTitleBarBlank();
    return handled;
}

// Qt puts the program's name into an empty title bar; a blank keeps it empty.
void SplashWindow::KeepTitleBarBlank()
{
    if (windowTitle().isEmpty() && windowHandle())
        windowHandle()->setTitle(QStringLiteral(" "));
}

void SplashWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
}
