#pragma once
// The window "Коло RLC" beside the main window, made when the main window's action "Коло RLC"
// (F12) first opens it; from then on each calculation it records adds a row to the history.

#include <QObject>
#include <memory>

class MainWindow;
class RlcWindow;
class HistoryLink;

class RlcLink : public QObject {
    Q_OBJECT
public:
    RlcLink(MainWindow& mainWindow, HistoryLink& history);
    ~RlcLink() override;

    // Null until the first opening.
    RlcWindow* window() const { return window_.get(); }
    void open();

private:
    MainWindow& mainWindow_;
    HistoryLink& history_;
    std::unique_ptr<RlcWindow> window_;
};
