#include "ui/shell/startup.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <memory>

#include "ui/diagrams/diagrams_form.h"
#include "ui/history/history_form.h"
#include "ui/kit/application.h"
#include "ui/main/form1.h"
#include "ui/main/report_failure.h"
#include "ui/shell/diagrams_link.h"
#include "ui/shell/history_link.h"
#include "ui/shell/form3.h"
#include "ui/shell/forms.h"
#include "ui/shell/show_main_form.h"
#include "ui/shell/startup_failure.h"

namespace {

std::unique_ptr<TForm2> ShowSplash(int splashInterval)
{
    auto splash = std::make_unique<TForm2>(nullptr, splashInterval);
    Form2 = splash.get();
    splash->setWindowTitle(QString());
    splash->show();
    // Let the window system expose it, then paint all of it before the wait.
    QCoreApplication::processEvents();
    splash->repaint();
    return splash;
}

void DestroySplash(std::unique_ptr<TForm2>& splash)
{
    splash->hide();
    splash.reset();
    Form2 = nullptr;
}

int Run(Application& app, int splashInterval)
{
    app.SetFailureReport(ReportFailure);

    std::unique_ptr<TForm2> splash = ShowSplash(splashInterval);
    WaitForSplashTimer(*splash);

    auto mainForm = std::make_unique<TForm1>();
    Form1 = mainForm.get();
    app.SetMainWindow(Form1);

    auto helpForm = std::make_unique<TForm3>();
    Form3 = helpForm.get();
    Form1->SetHelpForm(Form3);

    auto diagramsForm = std::make_unique<TDiagramsForm>();
    DiagramsForm = diagramsForm.get();
    LinkDiagrams(*Form1, *DiagramsForm);

    auto historyForm = std::make_unique<THistoryForm>();
    HistoryForm = historyForm.get();
    LinkHistory(*Form1, *HistoryForm);

    DestroySplash(splash);

    ShowMainForm(Form1);
    app.exec();

    // Every window disappears at once, then each is destroyed.
    historyForm->hide();
    diagramsForm->hide();
    helpForm->hide();
    mainForm->hide();
    historyForm.reset();
    HistoryForm = nullptr;
    diagramsForm.reset();
    DiagramsForm = nullptr;
    helpForm.reset();
    Form3 = nullptr;
    mainForm.reset();
    Form1 = nullptr;
    return 0;
}

} // namespace

void WaitForSplashTimer(const TForm2& splash)
{
    while (splash.Timer1->isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

int RunStartup(Application& app, int splashInterval)
{
    return RunStartupSteps([&] { return Run(app, splashInterval); });
}
