#include "ui/kit/application.h"

#include <QCloseEvent>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <cstdio>
#include <stdexcept>

#include "resources/init_resources.h"
#include "ui/kit/bundled_fonts.h"
#include "ui/kit/qt_translations.h"
#include "ui/kit/regional_settings.h"
#include "ui/kit/settings_notice.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setQuitOnLastWindowClosed(false);
    // The classic look the windows were laid out for: sunken fields, raised
    // buttons, group-box captions on the etched frame.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        setStyle(classic);
    }
    InitVeltraResources();
    RegisterBundledFonts();
    LoadQtTranslations(*this);
    regionalSettings_ = new RegionalSettings(this);
    InstallSettingsNotice(*this);
}

TApplication::~TApplication() = default;

TApplication* TApplication::Instance()
{
    return qobject_cast<TApplication*>(QCoreApplication::instance());
}

void TApplication::SetFailureReport(FailureReport report)
{
    report_ = std::move(report);
}

void TApplication::HandleFailure(const std::exception& failure) noexcept
{
    try {
        // A copy, so that replacing the report while a box is open is harmless.
        const FailureReport report = report_;
        if (report) {
            report(failure);
            return;
        }
    } catch (...) {
        // The report itself failed; the message still goes somewhere.
    }
    std::fprintf(stderr, "%s\n", failure.what());
    std::fflush(stderr);
}

void TApplication::HandleFailure(std::exception_ptr failure) noexcept
{
    if (!failure) {
        return;
    }
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        HandleFailure(e);
    } catch (...) {
        HandleFailure(std::runtime_error("Exception of unknown kind"));
    }
}

void TApplication::SetMainForm(QWidget* form)
{
    if (!mainForm_ && form) {
        mainForm_ = form;
    }
}

QWidget* TApplication::MainForm() const
{
    return mainForm_;
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        const bool handled = QApplication::notify(receiver, event);
        if (event->type() == QEvent::Close && receiver == mainForm_ && mainForm_ && event->isAccepted()) {
            MainFormClosed();
        }
        return handled;
    } catch (...) {
        HandleFailure(std::current_exception());
        return false;
    }
}

void TApplication::MainFormClosed()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != mainForm_ && window->isVisible()) {
            window->hide();
        }
    }
    QCoreApplication::quit();
}

bool TApplication::event(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange) {
        regionalSettings_->Reread();
    }
    return QApplication::event(event);
}
