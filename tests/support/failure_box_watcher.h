#pragma once
// Finds the application-modal failure box while its own event loop runs,
// records what it shows and closes it with a click on OK, as a user would.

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

    // How long a box stays open before the watcher closes it.
    void SetHoldMs(int ms) { holdMs_ = ms; }
    // Runs once per box, inside its event loop, just after the box is found.
    void SetOnOpen(std::function<void(QMessageBox*)> onOpen) { onOpen_ = std::move(onOpen); }

    QList<SeenFailureBox> TakeSeen();

private:
    void Poll();

    QTimer poll_;
    QElapsedTimer openFor_;
    QPointer<QMessageBox> current_;
    QList<SeenFailureBox> seen_;
    int holdMs_ = 0;
    std::function<void(QMessageBox*)> onOpen_;
};
