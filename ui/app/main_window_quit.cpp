#include "ui/app/main_window_quit.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

MainWindowQuit::MainWindowQuit(QObject* parent) : QObject(parent)
{
}

void MainWindowQuit::setMainWindow(QWidget* window)
{
    if (!mainWindow_ && window) {
        mainWindow_ = window;
        window->installEventFilter(this);
    }
}

QWidget* MainWindowQuit::MainWindow() const
{
    return mainWindow_;
}

bool MainWindowQuit::eventFilter(QObject* watched, QEvent* event)
{
    // An accepted close hides the window before close() returns: a hide during
    // a close is that. A refused close is forgotten on the next pass of the loop.
    if (watched == mainWindow_ && event->type() == QEvent::Close) {
        closing_ = true;
        QMetaObject::invokeMethod(
            this, [this] { closing_ = false; }, Qt::QueuedConnection);
    } else if (watched == mainWindow_ && event->type() == QEvent::Hide && closing_) {
        closing_ = false;
        quit();
    }
    return QObject::eventFilter(watched, event);
}

void MainWindowQuit::quit()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != mainWindow_ && window->isVisible()) {
            window->hide();
        }
    }
    QCoreApplication::quit();
}
