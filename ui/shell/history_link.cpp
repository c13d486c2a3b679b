#include "ui/shell/history_link.h"

#include <QAction>
#include <QTime>

#include "ui/history/history_window.h"
#include "ui/main/main_window.h"
#include "ui/main/main_window_actions.h"
#include "ui/main/tool_snapshot.h"

namespace {

void AddRow(const MainWindow& mainWindow, HistoryWindow& history, Tool tool)
{
    const ToolSnapshot shown = SnapshotOf(mainWindow, tool);
    history.AddRow({QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), shown.tool, shown.operation,
                    LabelledText(shown.inputs), LabelledText(shown.results)});
}

} // namespace

void LinkHistory(MainWindow& mainWindow, HistoryWindow& history)
{
    QObject::connect(&mainWindow, &MainWindow::Conversion1ResultShown, &history,
                     [&mainWindow, &history] { AddRow(mainWindow, history, Tool::Conversion1); });
    QObject::connect(&mainWindow, &MainWindow::Conversion2ResultShown, &history,
                     [&mainWindow, &history] { AddRow(mainWindow, history, Tool::Conversion2); });
    QObject::connect(&mainWindow, &MainWindow::ComplexResultShown, &history,
                     [&mainWindow, &history] { AddRow(mainWindow, history, Tool::Complex); });
    history.SetAnchor(&mainWindow);
    QAction* open = AddMainWindowAction(mainWindow, QStringLiteral("Журнал обчислень"), QKeySequence(Qt::Key_F9),
                                        QStringLiteral("historyAction"));
    QObject::connect(open, &QAction::triggered, &history, &HistoryWindow::Open);
}
