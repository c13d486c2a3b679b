/*
 * Turns an exception that escapes the start-up steps into text and shows it in a modal critical
 * box. Without a widget application, the text goes to standard error instead. runStartupSteps
 * wraps the steps and turns any failure into exit code 1.
 */
#include "ui/shell/startup_failure.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <cstdio>
#include <stdexcept>

#include "calc/failures.h"

namespace {

QString classNameOf(const std::exception& failure)
{
    // Only calc exceptions report their own class name; any other std::exception is named
    // Exception.
    if (const auto* known = dynamic_cast<const calc::Exception*>(&failure))
        return QString::fromLatin1(known->ClassName());
    return QStringLiteral("Exception");
}

QString programFileName()
{
    // Without an application instance the module name is empty.
    if (QCoreApplication::instance())
        return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return QString();
}

} // namespace

QString startupFailureText(const std::exception& failure, const QString& moduleName, const void* address)
{
    const QString message = QString::fromUtf8(failure.what());
    // "Bad value" gains a full stop and becomes "Bad value."; "Bad value." is left as it is.
    const QString stop = message.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".");
    // The address is zero-padded to two hex digits per pointer byte and upper-cased, so a null
    // address on a 64-bit build reads 0000000000000000.
    return QStringLiteral("Exception %1 in module %2 at %3.\n%4%5")
        .arg(classNameOf(failure), moduleName,
             QStringLiteral("%1").arg(quintptr(address), int(sizeof(void*) * 2), 16, QLatin1Char('0')).toUpper(),
             message, stop);
}

void showStartupFailure(const std::exception& failure)
{
    const QString text = startupFailureText(failure, programFileName(), nullptr);
    // The cast fails for a plain QCoreApplication or no instance at all, and a message box needs a
    // widget application.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return;
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"), text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

int runStartupSteps(const std::function<int()>& steps) noexcept
{
    try {
        // The outer try catches a throw from showStartupFailure itself, so nothing escapes the
        // noexcept function.
        try {
            return steps();
        } catch (const std::exception& failure) {
            showStartupFailure(failure);
        } catch (...) {
            // A throw that is not a std::exception is reported with a fixed message.
            showStartupFailure(std::runtime_error("Exception of unknown kind"));
        }
    } catch (...) {
        // The box itself failed; the exit code still tells.
    }
    return 1;
}
