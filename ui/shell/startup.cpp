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
#include "ui/shell/show_main_window.h"
#include "ui/shell/startup_failure.h"

namespace {

std::unique_ptr<SplashWindow> ShowSplash(int splashInterval)
{
    auto splash = std::make_unique<SplashWindow>(nullptr, splashInterval);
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
}

int Run(Application& app, int splashInterval)
{
    app.SetFailureReport(ReportFailure);

    std::unique_ptr<SplashWindow> splash = ShowSplash(splashInterval);
    WaitForSplash(*splash);

    auto mainWindow = std::make_unique<MainWindow>();
    app.SetMainWindow(mainWindow.get());

    auto helpWindow = std::make_unique<HelpWindow>();
    mainWindow->SetHelpWindow(helpWindow.get());

    auto diagramsWindow = std::make_unique<DiagramsWindow>();
    LinkDiagrams(*mainWindow, *diagramsWindow);

    auto historyWindow = std::make_unique<HistoryWindow>();
    LinkHistory(*mainWindow, *historyWindow);

    DestroySplash(splash);

    ShowMainWindow(mainWindow.get());
    app.exec();

    // Every window disappears at once, then each is destroyed.
    historyWindow->hide();
    diagramsWindow->hide();
    helpWindow->hide();
    mainWindow->hide();
    historyWindow.reset();
    diagramsWindow.reset();
    helpWindow.reset();
    mainWindow.reset();
    return 0;
}

} // namespace

void WaitForSplash(const SplashWindow& splash)
{
    if (splash.IsTimeUp())
        return;
    QEventLoop wait;
    QObject::connect(&splash, &SplashWindow::TimeUp, &wait, &QEventLoop::quit);
    wait.exec();
}

int RunStartup(Application& app, int splashInterval)
{
    return RunStartupSteps([&] { return Run(app, splashInterval); });
}
