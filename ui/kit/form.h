#pragma once
// A top-level window: centred on the screen at its first showing (never at a
// negative position), then left where the user puts it.

#include <QWidget>

class TForm : public QWidget {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // Fixes the client area at this size and offers no maximise button
    // (system menu, minimise and close stay). Call before the first show.
    void SetFixedClientSize(const QSize& size);

    // Where a window of this outer size goes on a screen of this size.
    static QPoint CentredPosition(const QSize& screen, const QSize& frame);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool shownOnce_ = false;
};
