#include "ui/widgets/top_level_window.h"

#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "ui/widgets/beside_position.h"

namespace {

// How long a window manager may take to frame a new window, and how often to look.
constexpr int kFramingTime = 2000;
constexpr int kFramingPoll = 20;

} // namespace

TopLevelWindow::TopLevelWindow(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags | Qt::Window)
{
}

void TopLevelWindow::setFixedClientSize(const QSize& size)
{
    setFixedSize(size);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

void TopLevelWindow::setAnchor(QWidget* anchor)
{
    anchor_ = anchor;
}

QPoint TopLevelWindow::centredPosition(const QSize& screen, const QSize& frame)
{
    return {std::max(0, (screen.width() - frame.width()) / 2), std::max(0, (screen.height() - frame.height()) / 2)};
}

void TopLevelWindow::open()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TopLevelWindow::placeFirst()
{
    const bool besideAnchor = anchor_ && anchor_->isVisible();
    const QScreen* where = besideAnchor ? anchor_->screen() : screen();
    if (!where) {
        return;
    }
    const QRect area = where->availableGeometry();
    QWindow* window = windowHandle();
    const QMargins frame = window ? window->frameMargins() : QMargins();
    const int frameWidth = frame.left() + frame.right();
    resize(size().boundedTo(area.size().shrunkBy(frame)).expandedTo(minimumSize()));
    std::optional<QRect> beside;
    if (besideAnchor) {
        const int usable = std::max(minimumWidth(), minimumSizeHint().width()) + frameWidth;
        beside = besidePlacement(area, anchor_->frameGeometry(), size().grownBy(frame), usable);
    }
    if (beside) {
        resize(beside->width() - frameWidth, height());
    }
    const QPoint at = beside ? beside->topLeft() : area.topLeft() + centredPosition(area.size(), size().grownBy(frame));
    // Placing the frame, not the client area, also tells the window manager to
    // keep the title bar where it is put.
    if (window) {
        window->setFramePosition(at);
    } else {
        move(at);
    }
}

bool TopLevelWindow::frameKnown() const
{
    return windowHandle() && !windowHandle()->frameMargins().isNull();
}

void TopLevelWindow::showEvent(QShowEvent* event)
{
    if (!shownOnce_ && !event->spontaneous()) {
        shownOnce_ = true;
        placeFirst();
        // A window manager frames a new window only after it is mapped: place
        // it again once its frame is known.
        if (!frameKnown()) {
            auto* framing = new QTimer(this);
            framing->setInterval(kFramingPoll);
            connect(framing, &QTimer::timeout, this, [this, framing, polls = 0]() mutable {
                if (frameKnown()) {
                    placeFirst();
                }
                if (frameKnown() || ++polls * kFramingPoll >= kFramingTime) {
                    framing->deleteLater();
                    framing->stop();
                }
            });
            framing->start();
        }
    }
    QWidget::showEvent(event);
}
