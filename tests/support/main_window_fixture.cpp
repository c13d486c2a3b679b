/*
 * Gives the application the main window's failure report and a comma as decimal separator. Before
 * each test it opens a new MainWindow and waits until it is exposed, or active for Shown::Active;
 * cleanup deletes the window.
 */
#include "tests/support/main_window_fixture.h"

#include "ui/app/regional_settings.h"
#include "ui/main/report_failure.h"

void MainWindowFixture::prepareApplication(Application& app)
{
    app.setFailureReport(reportFailure);
    RegionalSettings::current().setDecimalSeparator(',');
}

void MainWindowFixture::openWindow()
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
    openWindow();
}

void MainWindowFixture::cleanup()
{
    delete window_;
    window_ = nullptr;
}
