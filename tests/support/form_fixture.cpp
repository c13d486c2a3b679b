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
    form_ = new TForm1;
    form_->show();
    if (shown_ == Shown::Active) {
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_));
    } else {
        QVERIFY(QTest::qWaitForWindowExposed(form_));
    }
}

void FormFixture::init()
{
    OpenForm();
}

void FormFixture::cleanup()
{
    delete form_;
    form_ = nullptr;
}
