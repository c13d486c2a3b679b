#include "tests/support/main_window_fixture.h"

#include "ui/kit/regional_settings.h"
#include "ui/main/report_failure.h"

void MainWindowFixture::PrepareApplication(Application& app)
{
    app.SetFailureReport(ReportFailure);
    RegionalSettings::Current().SetDecimalSeparator(',');
}

void MainWindowFixture::OpenWindow()
{
    window_ = new MainWindow;
    window_->show();
    if (shown_ == Shown::Active) {
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_));
    } else {
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }
}

void MainWindowFixture::init()
{
    OpenWindow();
}

void MainWindowFixture::cleanup()
{
    delete window_;
    window_ = nullptr;
}
