#pragma once
// Base of the main window's tests: a fresh MainWindow shown for every test
// function and closed after it.

#include <QObject>
#include <QString>
#include <QTest>

#include "tests/support/test_main.h"
#include "ui/app/application.h"
#include "ui/main/main_window.h"

class MainWindowFixture : public QObject {
    Q_OBJECT
public:
    // As the program runs: the main window's failure box and a decimal comma.
    static void prepareApplication(Application& app);

protected:
    enum class Shown { Exposed, Active };
    explicit MainWindowFixture(Shown shown = Shown::Exposed) : shown_(shown) {}

    // Opens window_ (called before each test function); a test that needs more
    // declares its own init() and calls this first.
    void openWindow();

    MainWindow* window_ = nullptr;

private slots:
    void init();
    void cleanup();

private:
    Shown shown_;
};
