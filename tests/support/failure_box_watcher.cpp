/*
 * Watches the whole application for failure boxes. The event filter sees each Show, makes a newly
 * shown FailureBox current and queues opened(), which runs only once the box's own modal loop
 * handles events. opened() records what the box shows, runs the open hook and calls
 * closeIfReady(). While the box stays open, the 10 ms timer keeps calling closeIfReady() until the
 * condition holds or five seconds pass; then OK is clicked, or the box is rejected if it has no
 * OK.
 */
#include "tests/support/failure_box_watcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <utility>

QAbstractButton* failureBoxOk(const QWidget& box)
{
    const auto* buttons = box.findChild<QDialogButtonBox*>(QStringLiteral("failureButtons"));
    // Null when the box has no button box named failureButtons, or that box holds no OK.
    return buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
}

FailureBoxWatcher::FailureBoxWatcher(QObject* parent) : QObject(parent)
{
    check_.setInterval(10);
    connect(&check_, &QTimer::timeout, this, &FailureBoxWatcher::closeIfReady);
    qApp->installEventFilter(this);
}

FailureBoxWatcher::~FailureBoxWatcher()
{
    qApp->removeEventFilter(this);
}

QList<SeenFailureBox> FailureBoxWatcher::takeSeen()
{
    return std::exchange(seen_, {});
}

bool FailureBoxWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        // A repeated Show of the box that is already current queues nothing, so each box is
        // recorded once.
        if (auto* box = qobject_cast<FailureBox*>(watched); box && box != current_) {
            current_ = box;
            // Shown from inside exec(): act once its event loop runs.
            QMetaObject::invokeMethod(
                this, [this, box = QPointer<FailureBox>(box)] { opened(box); }, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

void FailureBoxWatcher::opened(FailureBox* box)
{
    // The QPointer is null here when the box was destroyed before the queued call ran.
    if (!box || !box->isVisible()) {
        return;
    }
    SeenFailureBox seen;
    seen.text = box->text();
    seen.caption = box->windowTitle();
    if (const auto* icon = box->findChild<QLabel*>(QStringLiteral("failureIcon")); icon && icon->isVisible()) {
        const int side = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
        const QPixmap critical = box->style()
                                     ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, box)
                                     .pixmap(QSize(side, side), box->devicePixelRatio());
        // Compared as images, since the style's picture is rendered afresh at the box's icon size
        // and pixel ratio.
        seen.criticalIcon = icon->pixmap().toImage() == critical.toImage();
    }
    if (const auto* buttons = box->findChild<QDialogButtonBox*>(QStringLiteral("failureButtons"))) {
        for (QAbstractButton* button : buttons->buttons()) {
            seen.buttons << buttons->standardButton(button);
        }
    }
    seen.modality = box->windowModality();
    seen_ << seen;
    openFor_.start();
    if (onOpen_) {
        onOpen_(box);
    }
    closeIfReady();
    if (current_) {
        check_.start();
    }
}

void FailureBoxWatcher::closeIfReady()
{
    FailureBox* box = current_;
    if (!box || (ready_ && !ready_() && openFor_.elapsed() < 5000)) {
        return;
    }
    check_.stop();
    // Cleared before closing, so a later Show of the same box counts as a new one.
    current_ = nullptr;
    if (QAbstractButton* ok = failureBoxOk(*box)) {
        QTest::mouseClick(ok, Qt::LeftButton);
    } else {
        box->reject();
    }
}
