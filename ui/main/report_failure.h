#pragma once
// The default report of a failure that escaped a handler: a modal error box.

#include <QString>
#include <exception>

// The box text: the message, with "." appended when it is not empty and its
// last character's code is greater than that of ".".
QString failureBoxText(const QString& message);

// Shows the failure's message in an application-modal box with the error icon,
// one OK button and applicationTitle() as caption; returns once it is closed.
void reportFailure(const std::exception& failure);
