#pragma once
// A top-level window of fixed client size: centred on the screen at its first
// showing (never at a negative position), then left where the user puts it.

#include <QWidget>

class TForm : public QWidget {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool shownOnce_ = false;
};
