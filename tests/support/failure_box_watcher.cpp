#include "tests/support/failure_box_watcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <utility>

FailureBoxWatcher::FailureBoxWatcher(QObject* parent) : QObject(parent)
{
    poll_.setInterval(1);
    connect(&poll_, &QTimer::timeout, this, &FailureBoxWatcher::Poll);
    poll_.start();
}

QList<SeenFailureBox> FailureBoxWatcher::TakeSeen()
{
    return std::exchange(seen_, {});
}

void FailureBoxWatcher::Poll()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) {
        return;
    }
    if (current_ != box) {
        current_ = box;
        openFor_.start();
        SeenFailureBox seen;
        seen.text = box->text();
        seen.caption = box->windowTitle();
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons()) {
            seen.buttons << box->standardButton(button);
        }
        seen.modality = box->windowModality();
        seen_ << seen;
        if (onOpen_) {
            onOpen_(box);
        }
    }
    if (openFor_.elapsed() >= holdMs_) {
        current_ = nullptr;
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            QTest::mouseClick(ok, Qt::LeftButton);
        } else {
            box->reject();
        }
    }
}
