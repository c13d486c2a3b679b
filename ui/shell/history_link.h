#pragma once
// The history beside the main window: from the start each calculation that succeeds
// there adds a row to the history's model (a failed one adds none); the main window's
// action "Журнал обчислень" (F9) opens the window on it, made at the first opening.

#include <QObject>
#include <memory>

#include "ui/history/history_model.h"

class MainWindow;
class HistoryWindow;

class HistoryLink : public QObject {
    Q_OBJECT
public:
    explicit HistoryLink(MainWindow& mainWindow);
    ~HistoryLink() override;

    const HistoryModel& model() const { return model_; }
    // Null until the first opening.
    HistoryWindow* window() const { return window_.get(); }
    void open();
    // A calculation of another window, timed now.
    void add(const ToolRecord& record);

private:
    MainWindow& mainWindow_;
    HistoryModel model_;
    std::unique_ptr<HistoryWindow> window_;
};
