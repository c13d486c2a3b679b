/*
 * Shows the given form maximised, minimised or normally, as the start-up show command asks.
 */
#include "ui/shell/show_main_form.h"

#include <QWidget>

#include "ui/shell/show_command.h"

void ShowMainForm(QWidget* form)
{
    switch (StartupShowCommand()) {
    case StartupShow::Maximized:
        form->showMaximized();
        break;
    case StartupShow::Minimized:
        form->showMinimized();
        break;
    case StartupShow::Normal:
        form->show();
        break;
    }
}
