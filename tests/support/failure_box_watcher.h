#pragma once
// Notices each failure box as it is shown, records what it shows once its own
// event loop runs, and closes it with a click on OK, as a user would.

#include <QElapsedTimer>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

struct SeenFailureBox {
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    Qt::WindowModality modality = Qt::NonModal;
};

class FailureBoxWatcher : public QObject {
    Q_OBJECT
public:
    explicit FailureBoxWatcher(QObject* parent = nullptr);
    ~FailureBoxWatcher() override;

    // Keeps each box open until this holds (five seconds at most, so a test
    // that waits in vain fails instead of hanging); without it a box closes at once.
    void SetCloseWhen(std::function<bool()> ready) { ready_ = std::move(ready); }
    // Runs once per box, inside its event loop, just after the box is found.
    void SetOnOpen(std::function<void(QMessageBox*)> onOpen) { onOpen_ = std::move(onOpen); }

    QList<SeenFailureBox> TakeSeen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Opened(QMessageBox* box);
    void CloseIfReady();

    QTimer check_;
    QElapsedTimer openFor_;
    QPointer<QMessageBox> current_;
    QList<SeenFailureBox> seen_;
    std::function<bool()> ready_;
    std::function<void(QMessageBox*)> onOpen_;
};
