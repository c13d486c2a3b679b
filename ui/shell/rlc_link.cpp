/*
 * Makes the RLC window on the first F12 trigger, wires its model's recorded signal to the
 * history's add, then opens it. Later triggers reuse the same window.
 */
#include "ui/shell/rlc_link.h"

#include <QAction>

#include "ui/main/main_window.h"
#include "ui/rlc/rlc_window.h"
#include "ui/shell/history_link.h"

RlcLink::RlcLink(MainWindow& mainWindow, HistoryLink& history) : mainWindow_(mainWindow), history_(history)
{
    QAction* open =
        mainWindow.addWindowAction(QStringLiteral("Коло RLC"), QKeySequence(Qt::Key_F12), QStringLiteral("rlcAction"));
    connect(open, &QAction::triggered, this, &RlcLink::open);
}

RlcLink::~RlcLink() = default;

void RlcLink::open()
{
    if (!window_) {
        window_ = std::make_unique<RlcWindow>();
        // Connected once, at creation, so each recording reaches the history a single time.
        connect(&window_->model(), &RlcModel::recorded, &history_, &HistoryLink::add);
        window_->setAnchor(&mainWindow_);
    }
    window_->open();
}
