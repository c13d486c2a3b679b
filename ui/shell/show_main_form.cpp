#include "ui/shell/show_main_form.h"

#include <QWidget>

void ShowMainForm(QWidget* form)
{
    form->show();
}
