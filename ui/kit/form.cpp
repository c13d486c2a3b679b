#include "ui/kit/form.h"

#include <QScreen>
#include <QShowEvent>
#include <algorithm>

TForm::TForm(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags | Qt::Window) {}

void TForm::SetFixedClientSize(const QSize& size)
{
    setFixedSize(size);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

QPoint TForm::CentredPosition(const QSize& screen, const QSize& frame)
{
    return {std::max(0, (screen.width() - frame.width()) / 2), std::max(0, (screen.height() - frame.height()) / 2)};
}

void TForm::showEvent(QShowEvent* event)
{
    if (!shownOnce_ && !event->spontaneous()) {
        shownOnce_ = true;
        if (const QScreen* where = screen()) {
            const QRect area = where->geometry();
            move(area.topLeft() + CentredPosition(area.size(), frameGeometry().size()));
        }
    }
    QWidget::showEvent(event);
}
