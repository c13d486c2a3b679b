#include "ui/kit/clock_label.h"

#include <QEvent>
#include <QTimerEvent>
#include <algorithm>

#include "ui/kit/application.h"

ClockLabel::ClockLabel(QWidget* parent)
    : QLabel(parent), forms_(ReadClockForms()), now_([] { return QDateTime::currentDateTime(); })
{
    Refresh();
    restartTimer();
}

int ClockLabel::interval() const
{
    return interval_;
}

void ClockLabel::setInterval(int ms)
{
    interval_ = std::clamp(ms, 0, 65535);
    restartTimer();
}

void ClockLabel::SetTimeSource(TimeSource source)
{
    now_ = source ? std::move(source) : TimeSource([] { return QDateTime::currentDateTime(); });
    Refresh();
}

void ClockLabel::SetClockForms(const ClockForms& forms)
{
    forms_ = forms;
    Refresh();
}

void ClockLabel::Refresh()
{
    setText(FormatClockText(now_(), forms_));
    fitToText();
}

void ClockLabel::restartTimer()
{
    timer_.stop();
    if (interval_ > 0) {
        // A coarse timer lets the system batch wake-ups, so an idle clock costs
        // next to nothing; the very coarse kind would let the seconds skip.
        timer_.start(interval_, Qt::CoarseTimer, this);
    }
}

void ClockLabel::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != timer_.timerId()) {
        QLabel::timerEvent(event);
        return;
    }
    try {
        Refresh();
        emit Ticked();
    } catch (...) {
        if (auto* app = Application::Instance()) {
            app->HandleFailure(std::current_exception());
        }
    }
}

void ClockLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    switch (event->type()) {
    case QEvent::LocaleChange:
        forms_ = ReadClockForms();
        Refresh();
        break;
    case QEvent::FontChange:
    case QEvent::StyleChange:
        fitToText();
        break;
    default:
        break;
    }
}

void ClockLabel::fitToText()
{
    // resize() keeps the top-left corner where it is.
    resize(sizeHint());
}
