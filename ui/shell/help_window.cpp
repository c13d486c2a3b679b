#include "ui/shell/help_window.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QShortcut>

#include "ui/app/guard.h"

HelpWindow::HelpWindow(QWidget* parent)
    : TopLevelWindow(parent,
                     Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowCloseButtonHint)
{
    setupUi(this);
    // The text box's viewport sets its own text-beam pointer.
    helpText->viewport()->setCursor(Qt::PointingHandCursor);
    helpText->viewport()->installEventFilter(this);
    helpText->moveCursor(QTextCursor::Start);
    helpText->setFocus();
    connect(closeButton, &QAbstractButton::clicked, this, guarded([this] { close(); }));
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, guarded([this] { close(); }));
}

HelpWindow::~HelpWindow()
{
    endRefusedDrag();
}

// A left press on the text starts a drag that nothing accepts: the pointer says
// so until the button comes up, and the text box never sees the press.
bool HelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != helpText->viewport())
        return TopLevelWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            beginRefusedDrag();
            return true;
        }
        return dragging_;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            endRefusedDrag();
            return true;
        }
        return dragging_;
    case QEvent::MouseMove:
        return dragging_;
    default:
        return TopLevelWindow::eventFilter(watched, event);
    }
}

void HelpWindow::hideEvent(QHideEvent* event)
{
    endRefusedDrag();
    TopLevelWindow::hideEvent(event);
}

void HelpWindow::beginRefusedDrag()
{
    if (dragging_)
        return;
    dragging_ = true;
    QGuiApplication::setOverrideCursor(Qt::ForbiddenCursor);
}

void HelpWindow::endRefusedDrag()
{
    if (!dragging_)
        return;
    dragging_ = false;
    QGuiApplication::restoreOverrideCursor();
}
