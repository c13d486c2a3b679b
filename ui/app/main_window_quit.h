#pragma once
// The program ends with its main window: once the main window's close has been
// accepted, every other top-level window is hidden and the event loop quits.
// Until there is a main window, closing windows ends nothing.

#include <QObject>
#include <QPointer>

class QWidget;

class MainWindowQuit : public QObject {
    Q_OBJECT
public:
    explicit MainWindowQuit(QObject* parent = nullptr);

    // The first window given becomes the main window; later calls change nothing.
    void setMainWindow(QWidget* window);
    QWidget* MainWindow() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void quit();

    QPointer<QWidget> mainWindow_;
    bool closing_ = false;
};
