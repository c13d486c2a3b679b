/*
 * A label that shows formatClockText for the time source's moment, using the held forms, and
 * resizes to fit it. The timer drives refresh; setting the interval restarts the timer. A locale
 * change re-reads the forms and refreshes; a font or style change only resizes.
 */
#include "ui/widgets/clock_label.h"

#include <QEvent>
#include <QTimerEvent>
#include <algorithm>

#include "ui/app/application.h"

ClockLabel::ClockLabel(QWidget* parent)
    : QLabel(parent), forms_(readClockForms()), now_([] { return QDateTime::currentDateTime(); })
{
    refresh();
    restartTimer();
}

int ClockLabel::interval() const
{
    return interval_;
}

void ClockLabel::setInterval(int ms)
{
    // Clamped, so a negative value stops the clock and anything above 65535 ticks every 65535 ms.
    interval_ = std::clamp(ms, 0, 65535);
    restartTimer();
}

void ClockLabel::setTimeSource(TimeSource source)
{
    // An empty function brings back the system clock, so refresh always has a time source to call.
    now_ = source ? std::move(source) : TimeSource([] { return QDateTime::currentDateTime(); });
    refresh();
}

void ClockLabel::setClockForms(const ClockForms& forms)
{
    forms_ = forms;
    refresh();
}

void ClockLabel::refresh()
{
    setText(formatClockText(now_(), forms_));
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
    // Timers not started by this class go to the base class.
    if (event->timerId() != timer_.timerId()) {
        QLabel::timerEvent(event);
        return;
    }
    try {
        refresh();
        emit ticked();
    } catch (...) {
        if (auto* app = Application::instance()) {
            app->handleFailure(std::current_exception());
        }
    }
}

void ClockLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    switch (event->type()) {
    case QEvent::LocaleChange:
        forms_ = readClockForms();
        refresh();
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
