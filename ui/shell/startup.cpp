#include "ui/shell/startup.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <memory>

#include "ui/diagrams/diagrams_window.h"
#include "ui/history/history_window.h"
#include "ui/kit/application.h"
#include "ui/main/main_window.h"
#include "ui/main/report_failure.h"
#include "ui/shell/diagrams_link.h"
#include "ui/shell/help_window.h"
#include "ui/shell/history_link.h"
#include "ui/shell/running_windows.h"
#include "ui/shell/show_main_window.h"
#include "ui/shell/startup_failure.h"

namespace {

std::unique_ptr<SplashWindow> ShowSplash(int splashInterval)
{
    auto splash = std::make_unique<SplashWindow>(nullptr, splashInterval);
    RunningSplashWindow = splash.get();
    splash->setWindowTitle(QString());
    splash->show();
    // Let the window system expose it, then paint all of it before the wait.
    QCoreApplication::processEvents();
    splash->repaint();
    return splash;
}

void DestroySplash(std::unique_ptr<SplashWindow>& splash)
{
    splash->hide();
    splash.reset();
    RunningSplashWindow = nullptr;
}

int Run(Application& app, int splashInterval)
{
    app.SetFailureReport(ReportFailure);

    std::unique_ptr<SplashWindow> splash = ShowSplash(splashInterval);
    WaitForSplashTimer(*splash);

    auto mainWindow = std::make_unique<MainWindow>();
    RunningMainWindow = mainWindow.get();
    app.SetMainWindow(RunningMainWindow);

    auto helpWindow = std::make_unique<HelpWindow>();
    RunningHelpWindow = helpWindow.get();
    RunningMainWindow->SetHelpWindow(RunningHelpWindow);

    auto diagramsWindow = std::make_unique<DiagramsWindow>();
    RunningDiagramsWindow = diagramsWindow.get();
    LinkDiagrams(*RunningMainWindow, *RunningDiagramsWindow);

    auto historyWindow = std::make_unique<HistoryWindow>();
    RunningHistoryWindow = historyWindow.get();
    LinkHistory(*RunningMainWindow, *RunningHistoryWindow);

    DestroySplash(splash);

    ShowMainWindow(RunningMainWindow);
    app.exec();

    // Every window disappears at once, then each is destroyed.
    historyWindow->hide();
    diagramsWindow->hide();
    helpWindow->hide();
    mainWindow->hide();
    historyWindow.reset();
    RunningHistoryWindow = nullptr;
    diagramsWindow.reset();
    RunningDiagramsWindow = nullptr;
    helpWindow.reset();
    RunningHelpWindow = nullptr;
    mainWindow.reset();
    RunningMainWindow = nullptr;
    return 0;
}

} // namespace

void WaitForSplashTimer(const SplashWindow& splash)
{
    while (splash.timer->isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

int RunStartup(Application& app, int splashInterval)
{
    return RunStartupSteps([&] { return Run(app, splashInterval); });
}
