#include "ui/shell/history_link.h"

#include <QAction>
#include <QTime>

#include "ui/history/history_window.h"
#include "ui/main/main_window.h"
#include "ui/main/main_window_actions.h"
#include "ui/main/tool_snapshot.h"

namespace {

void addRow(const MainWindow& mainWindow, HistoryWindow& history, Tool tool)
{
    const ToolSnapshot shown = snapshotOf(mainWindow, tool);
    history.addRow({QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), shown.tool, shown.operation,
                    labelledText(shown.inputs), labelledText(shown.results)});
}

} // namespace

void linkHistory(MainWindow& mainWindow, HistoryWindow& history)
{
    QObject::connect(&mainWindow, &MainWindow::conversion1ResultShown, &history,
                     [&mainWindow, &history] { addRow(mainWindow, history, Tool::Conversion1); });
    QObject::connect(&mainWindow, &MainWindow::conversion2ResultShown, &history,
                     [&mainWindow, &history] { addRow(mainWindow, history, Tool::Conversion2); });
    QObject::connect(&mainWindow, &MainWindow::complexResultShown, &history,
                     [&mainWindow, &history] { addRow(mainWindow, history, Tool::Complex); });
    history.setAnchor(&mainWindow);
    QAction* open = addMainWindowAction(mainWindow, QStringLiteral("Журнал обчислень"), QKeySequence(Qt::Key_F9),
                                        QStringLiteral("historyAction"));
    QObject::connect(open, &QAction::triggered, &history, &HistoryWindow::open);
}
