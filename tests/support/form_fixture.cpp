#include "tests/support/form_fixture.h"

#include "ui/kit/regional_settings.h"
#include "ui/main/report_failure.h"

void FormFixture::PrepareApplication(TApplication& app)
{
    app.SetFailureReport(ReportFailure);
    RegionalSettings::Current().SetDecimalSeparator(',');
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
