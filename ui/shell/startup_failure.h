#pragma once
// A failure of the start-up steps themselves ends the program: it is shown in
// the "Application Error" box and the exit code is 1.

#include <QString>
#include <exception>
#include <functional>

// "Exception <class> in module <program file> at <address>.\n<message>" with a
// full stop added when the message does not end with one.
QString startupFailureText(const std::exception& failure, const QString& moduleName, const void* address);

// Shows the box (error icon, one OK button, application-modal); returns once it is closed.
void showStartupFailure(const std::exception& failure);

// Runs the steps and returns their exit code; a failure they raise is shown
// and gives exit code 1.
int runStartupSteps(const std::function<int()>& steps) noexcept;
