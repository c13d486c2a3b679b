/*
 * Connects each main-window tool's resultChanged to add, so every new record lands in the history
 * model stamped with the current time. The history window is built on the first F9 trigger and
 * reused afterwards.
 */
#include "ui/shell/history_link.h"

#include <QAction>
#include <QTime>

#include "ui/history/history_window.h"
#include "ui/main/main_window.h"

HistoryLink::HistoryLink(MainWindow& mainWindow) : mainWindow_(mainWindow)
{
    for (Tool tool : kTools) {
        const ToolModel& model = mainWindow.model(tool);
        // The model is captured by reference, and record() is read at emission time, so the row
        // holds the results as the model has them then.
        connect(&model, &ToolModel::resultChanged, this, [this, &model] { add(model.record()); });
    }
    QAction* open = mainWindow.addWindowAction(QStringLiteral("Журнал обчислень"), QKeySequence(Qt::Key_F9),
                                               QStringLiteral("historyAction"));
    connect(open, &QAction::triggered, this, &HistoryLink::open);
}

HistoryLink::~HistoryLink() = default;

void HistoryLink::add(const ToolRecord& record)
{
    // The stamp is the clock time only, for example 14:05:09, with no date.
    model_.add(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), record);
}

void HistoryLink::open()
{
    if (!window_) {
        window_ = std::make_unique<HistoryWindow>(model_);
        window_->setAnchor(&mainWindow_);
    }
    window_->open();
}
