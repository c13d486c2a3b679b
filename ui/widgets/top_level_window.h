#pragma once
// A top-level window: centred at its first showing by its whole frame, title
// bar included, within the screen's available area (top-left corner first when
// it does not fit), or beside an anchor window where the area has room for
// both; then left where the user puts it.

#include <QPointer>
#include <QWidget>

class TopLevelWindow : public QWidget {
    Q_OBJECT
public:
    explicit TopLevelWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // Fixes the client area at this size and offers no maximise button
    // (system menu, minimise and close stay). Call before the first show.
    void setFixedClientSize(const QSize& size);

    // At the first showing, beside this window (while it is visible) when there is room.
    void setAnchor(QWidget* anchor);

    // Where a window of this outer size goes in an area of this size.
    static QPoint centredPosition(const QSize& screen, const QSize& frame);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void placeFirst();
    bool frameKnown() const;

    bool shownOnce_ = false;
    QPointer<QWidget> anchor_;
};
