#include "ui/shell/startup.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <memory>

#include "ui/app/application.h"
#include "ui/app/start_log.h"
#include "ui/diagrams/diagrams_window.h"
#include "ui/history/history_window.h"
#include "ui/main/main_window.h"
#include "ui/main/report_failure.h"
#include "ui/rlc/rlc_window.h"
#include "ui/shell/diagrams_link.h"
#include "ui/shell/gpu_probe.h"
#include "ui/shell/help_window.h"
#include "ui/shell/history_link.h"
#include "ui/shell/rlc_link.h"
#include "ui/shell/show_main_window.h"
#include "ui/shell/startup_failure.h"

namespace {

std::unique_ptr<SplashWindow> showSplash(int splashInterval)
{
    auto splash = std::make_unique<SplashWindow>(nullptr, splashInterval);
    logStartStep("splash made");
    splash->setWindowTitle(QString());
    splash->show();
    // Let the window system expose it, then paint all of it before the wait.
    QCoreApplication::processEvents();
    splash->repaint();
    logStartStep("splash shown");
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
    warmUpGpuProbe();
    waitForSplash(*splash);
    logStartStep("splash time up");

    auto mainWindow = std::make_unique<MainWindow>();
    app.setMainWindow(mainWindow.get());
    // Its native window too, while the splash is still up: under Wine making one takes 0.15-0.2 s
    // (Qt's Windows platform asks Direct3D about the adapter), which would otherwise fall between
    // the splash going and the main window coming.
    mainWindow->winId();
    logStartStep("main window made");

    auto helpWindow = std::make_unique<HelpWindow>();
    mainWindow->setHelpWindow(helpWindow.get());
    logStartStep("help window made");

    // Their windows are made when first opened.
    auto diagrams = std::make_unique<DiagramsLink>(*mainWindow);
    auto history = std::make_unique<HistoryLink>(*mainWindow);
    logStartStep("diagrams and history linked");

    auto rlc = std::make_unique<RlcLink>(*mainWindow, *history);

    destroySplash(splash);
    logStartStep("splash hidden");

    showMainWindow(mainWindow.get());
    logStartStep("main window shown");
    QTimer::singleShot(0, [] { logStartStep("event loop running"); });
    app.exec();

    // Every window disappears at once, then each is destroyed.
    for (QWidget* window : {static_cast<QWidget*>(rlc->window()), static_cast<QWidget*>(history->window()),
                            static_cast<QWidget*>(diagrams->window())})
        if (window)
            window->hide();
    helpWindow->hide();
    mainWindow->hide();
    rlc.reset();
    history.reset();
    diagrams.reset();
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
