#include "ui/shell/rlc_link.h"

#include <QAction>

#include "ui/main/main_window.h"
#include "ui/rlc/rlc_window.h"
#include "ui/shell/history_link.h"

void linkRlc(MainWindow& mainWindow, RlcWindow& rlc, HistoryLink& history)
{
    QObject::connect(&rlc.model(), &RlcModel::recorded, &history, &HistoryLink::add);
    rlc.setAnchor(&mainWindow);
    QAction* open =
        mainWindow.addWindowAction(QStringLiteral("Коло RLC"), QKeySequence(Qt::Key_F12), QStringLiteral("rlcAction"));
    QObject::connect(open, &QAction::triggered, &rlc, &RlcWindow::open);
}
