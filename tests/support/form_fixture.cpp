/*
 * Gives the application the failure report and calc's decimal comma, opens a new MainWindow before
 * each test and waits until it is exposed or active, and deletes it in cleanup.
 */
#include "tests/support/form_fixture.h"

#include "calc/number_text.h"
#include "ui/main/report_failure.h"

void FormFixture::PrepareApplication(Application& app)
{
    app.SetFailureReport(ReportFailure);
    calc::NumberDecimalSeparator = ',';
}

void FormFixture::OpenForm()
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

void FormFixture::init()
{
    OpenForm();
}

void FormFixture::cleanup()
{
    delete window_;
    window_ = nullptr;
}
