#include "ui/shell/startup.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <memory>

#include "ui/app/application.h"
#include "ui/diagrams/diagrams_window.h"
#include "ui/history/history_window.h"
#include "ui/main/main_window.h"
#include "ui/main/report_failure.h"
#include "ui/rlc/rlc_window.h"
#include "ui/shell/diagrams_link.h"
#include "ui/shell/help_window.h"
#include "ui/shell/history_link.h"
#include "ui/shell/rlc_link.h"
#include "ui/shell/show_main_window.h"
#include "ui/shell/startup_failure.h"

namespace {

std::unique_ptr<SplashWindow> showSplash(int splashInterval)
{
    auto splash = std::make_unique<SplashWindow>(nullptr, splashInterval);
    splash->setWindowTitle(QString());
    splash->show();
    // Let the window system expose it, then paint all of it before the wait.
    QCoreApplication::processEvents();
    splash->repaint();
    return splash;
}

void destroySplash(std::unique_ptr<SplashWindow>& splash)
{
    splash->hide();
    splash.reset();
}

int run(Application& app, int splashInterval)
{
    app.setFailureReport(reportFailure);

    std::unique_ptr<SplashWindow> splash = showSplash(splashInterval);
    waitForSplash(*splash);

    auto mainWindow = std::make_unique<MainWindow>();
    app.setMainWindow(mainWindow.get());

    auto helpWindow = std::make_unique<HelpWindow>();
    mainWindow->setHelpWindow(helpWindow.get());

    auto diagramsWindow = std::make_unique<DiagramsWindow>();
    linkDiagrams(*mainWindow, *diagramsWindow);

    auto historyWindow = std::make_unique<HistoryWindow>();
    linkHistory(*mainWindow, *historyWindow);

    auto rlcWindow = std::make_unique<RlcWindow>();
    linkRlc(*mainWindow, *rlcWindow, *historyWindow);

    destroySplash(splash);

    showMainWindow(mainWindow.get());
    app.exec();

    // Every window disappears at once, then each is destroyed.
    rlcWindow->hide();
    historyWindow->hide();
    diagramsWindow->hide();
    helpWindow->hide();
    mainWindow->hide();
    rlcWindow.reset();
    historyWindow.reset();
    diagramsWindow.reset();
    helpWindow.reset();
    mainWindow.reset();
    return 0;
}

} // namespace

void waitForSplash(const SplashWindow& splash)
{
    if (splash.isTimeUp())
        return;
    QEventLoop wait;
    QObject::connect(&splash, &SplashWindow::timeUp, &wait, &QEventLoop::quit);
    wait.exec();
}

int runStartup(Application& app, int splashInterval)
{
    return runStartupSteps([&] { return run(app, splashInterval); });
}
