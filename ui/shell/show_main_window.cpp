/*
 * Shows the given window maximised, minimised or normally, as the start-up show command asks.
 */
#include "ui/shell/show_main_window.h"

#include <QWidget>

#include "ui/shell/show_command.h"

void showMainWindow(QWidget* window)
{
    switch (startupShowCommand()) {
    case StartupShow::Maximized:
        window->showMaximized();
        break;
    case StartupShow::Minimized:
        window->showMinimized();
        break;
    case StartupShow::Normal:
        window->show();
        break;
    }
}
