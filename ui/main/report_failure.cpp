#include "ui/main/report_failure.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "ui/main/application_title.h"
#include "ui/main/failure_box.h"

QString failureBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back().unicode() > u'.') {
        return message + u'.';
    }
    return message;
}

void reportFailure(const std::exception& failure)
{
    // A press or drag in progress ends before the box takes over.
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }

    const QPointer<QWidget> previouslyActive = QApplication::activeWindow();

    FailureBox box(applicationTitle(), failureBoxText(QString::fromUtf8(failure.what())));
    // Application-modal: every other window of the program takes no input until
    // the box is closed, while timers and painting go on in the box's own loop.
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();

    if (previouslyActive && previouslyActive->isVisible()) {
        previouslyActive->activateWindow();
    }
}
