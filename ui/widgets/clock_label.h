#pragma once
// A label showing the current local date and time, refreshed on its own coarse
// timer; it sizes itself to its text with the left edge fixed and re-reads the
// regional forms when Qt announces a locale change.

#include <QBasicTimer>
#include <QDateTime>
#include <QLabel>
#include <functional>

#include "ui/widgets/clock_text.h"

class ClockLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(int interval READ interval WRITE setInterval)
public:
    using TimeSource = std::function<QDateTime()>;

    // Sets the text at once and starts the timer.
    explicit ClockLabel(QWidget* parent = nullptr);

    int interval() const; // milliseconds, 0..65535; 0 stops the clock
    void setInterval(int ms);

    // For tests: where the current time comes from, and fixed regional forms
    // (until the next locale change).
    void setTimeSource(TimeSource source);
    void setClockForms(const ClockForms& forms);

    // Rewrites the text from the current local time.
    void refresh();

signals:
    // After each refresh by the timer.
    void ticked();

protected:
    void timerEvent(QTimerEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitToText();
    void restartTimer();
    int interval_ = 1000;
    QBasicTimer timer_;
    ClockForms forms_;
    TimeSource now_;
};
