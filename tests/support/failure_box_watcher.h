#pragma once
// Notices each failure box as it is shown, records what it shows once its own
// event loop runs, and closes it with a click on OK, as a user would.

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

#include "ui/main/failure_box.h"

// The box's OK button, or null.
QAbstractButton* failureBoxOk(const QWidget& box);

struct SeenFailureBox {
    QString text;
    QString caption;
    // The style's critical-message picture, as the toolkit's critical box shows.
    bool criticalIcon = false;
    QList<QDialogButtonBox::StandardButton> buttons;
    Qt::WindowModality modality = Qt::NonModal;
};

class FailureBoxWatcher : public QObject {
    Q_OBJECT
public:
    explicit FailureBoxWatcher(QObject* parent = nullptr);
    ~FailureBoxWatcher() override;

    // Keeps each box open until this holds (five seconds at most, so a test
    // that waits in vain fails instead of hanging); without it a box closes at once.
    void setCloseWhen(std::function<bool()> ready) { ready_ = std::move(ready); }
    // Runs once per box, inside its event loop, just after the box is found.
    void setOnOpen(std::function<void(FailureBox*)> onOpen) { onOpen_ = std::move(onOpen); }

    QList<SeenFailureBox> takeSeen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void opened(FailureBox* box);
    void closeIfReady();

    QTimer check_;
    QElapsedTimer openFor_;
    QPointer<FailureBox> current_;
    QList<SeenFailureBox> seen_;
    std::function<bool()> ready_;
    std::function<void(FailureBox*)> onOpen_;
};
