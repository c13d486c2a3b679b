#pragma once
// A label showing the current local date and time, refreshed on its own coarse
// timer; it sizes itself to its text with the left edge fixed and re-reads the
// regional forms when Qt announces a locale change.

#include <QBasicTimer>
#include <QLabel>

#include "ui/kit/clock_text.h"

class TabcClockLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString format READ format WRITE setFormat)
    Q_PROPERTY(int interval READ interval WRITE setInterval)
public:
    explicit TabcClockLabel(QWidget* parent = nullptr);

    QString format() const;  // only "c" is supported
    void setFormat(const QString& format);
    int interval() const;    // milliseconds, 16-bit unsigned
    void setInterval(int ms);

    // Rewrites the text from the current local time.
    void Refresh();

signals:
    void Ticked();

protected:
    void timerEvent(QTimerEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitToText();
    QString format_ = QStringLiteral("c");
    int interval_ = 1000;
    QBasicTimer timer_;
    ClockForms forms_;
};
