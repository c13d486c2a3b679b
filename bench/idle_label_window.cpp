// The yardstick for the program's idle cost: the least a Qt window with a clock
// can do, one plain label set once a second.

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label;
    label.setWindowTitle(QStringLiteral("idle label window"));
    label.resize(320, 40);
    const auto tick = [&label] {
        label.setText(QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy H:mm:ss")));
    };
    tick();
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &label, tick);
    timer.start(1000);
    label.show();
    return app.exec();
}
