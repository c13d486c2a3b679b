#include "tests/support/failure_box_watcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QTest>
#include <utility>

FailureBoxWatcher::FailureBoxWatcher(QObject* parent) : QObject(parent)
{
    check_.setInterval(10);
    connect(&check_, &QTimer::timeout, this, &FailureBoxWatcher::CloseIfReady);
    qApp->installEventFilter(this);
}

FailureBoxWatcher::~FailureBoxWatcher()
{
    qApp->removeEventFilter(this);
}

QList<SeenFailureBox> FailureBoxWatcher::TakeSeen()
{
    return std::exchange(seen_, {});
}

bool FailureBoxWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(watched); box && box != current_) {
            current_ = box;
            // Shown from inside exec(): act once its event loop runs.
            QMetaObject::invokeMethod(
                this, [this, box = QPointer<QMessageBox>(box)] { Opened(box); }, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

void FailureBoxWatcher::Opened(QMessageBox* box)
{
    if (!box || !box->isVisible()) {
        return;
    }
    SeenFailureBox seen;
    seen.text = box->text();
    seen.caption = box->windowTitle();
    seen.icon = box->icon();
    for (QAbstractButton* button : box->buttons()) {
        seen.buttons << box->standardButton(button);
    }
    seen.modality = box->windowModality();
    seen_ << seen;
    openFor_.start();
    if (onOpen_) {
        onOpen_(box);
    }
    CloseIfReady();
    if (current_) {
        check_.start();
    }
}

void FailureBoxWatcher::CloseIfReady()
{
    QMessageBox* box = current_;
    if (!box || (ready_ && !ready_() && openFor_.elapsed() < 5000)) {
        return;
    }
    check_.stop();
    current_ = nullptr;
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        QTest::mouseClick(ok, Qt::LeftButton);
    } else {
        box->reject();
    }
}
