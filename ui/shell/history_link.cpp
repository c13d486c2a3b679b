#include "ui/shell/history_link.h"

#include <QAction>
#include <QTime>

#include "ui/history/history_window.h"
#include "ui/main/main_window.h"

void linkHistory(MainWindow& mainWindow, HistoryWindow& history)
{
    for (Tool tool : kTools) {
        const ToolModel& model = mainWindow.model(tool);
        QObject::connect(&model, &ToolModel::resultChanged, &history, [&model, &history] {
            history.addRecord(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), model.record());
        });
    }
    history.setAnchor(&mainWindow);
    QAction* open = mainWindow.addWindowAction(QStringLiteral("Журнал обчислень"), QKeySequence(Qt::Key_F9),
                                               QStringLiteral("historyAction"));
    QObject::connect(open, &QAction::triggered, &history, &HistoryWindow::open);
}
