#pragma once
// The diagrams window beside the main window, made when the main window's action
// "Діаграми" (F2) first opens it: from then on it shows what the main window's
// models hold, the last results included, and follows each change.

#include <QObject>
#include <memory>

class MainWindow;
class DiagramsWindow;

class DiagramsLink : public QObject {
    Q_OBJECT
public:
    explicit DiagramsLink(MainWindow& mainWindow);
    ~DiagramsLink() override;

    // Null until the first opening.
    DiagramsWindow* window() const { return window_.get(); }
    void open();

private:
    MainWindow& mainWindow_;
    std::unique_ptr<DiagramsWindow> window_;
};
