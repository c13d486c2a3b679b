#include "ui/shell/rlc_link.h"

#include <QAction>
#include <QTime>

#include "ui/history/history_window.h"
#include "ui/main/main_window.h"
#include "ui/rlc/rlc_window.h"

void linkRlc(MainWindow& mainWindow, RlcWindow& rlc, HistoryWindow& history)
{
    QObject::connect(&rlc.model(), &RlcModel::recorded, &history, [&history](const ToolRecord& record) {
        history.addRecord(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), record);
    });
    rlc.setAnchor(&mainWindow);
    QAction* open =
        mainWindow.addWindowAction(QStringLiteral("Коло RLC"), QKeySequence(Qt::Key_F12), QStringLiteral("rlcAction"));
    QObject::connect(open, &QAction::triggered, &rlc, &RlcWindow::open);
}
