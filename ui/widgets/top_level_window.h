#pragma once
// A top-level window: at its first showing no larger than the screen's available
// area and centred in it by its whole frame, title bar included, or beside an
// anchor window, narrowed to its usable width if that lets it sit there; then
// left where the user puts it.

#include <QPointer>
#include <QWidget>

class TopLevelWindow : public QWidget {
    Q_OBJECT
public:
    explicit TopLevelWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // Fixes the client area at this size and offers no maximise button
    // (system menu, minimise and close stay). Call before the first show.
    void setFixedClientSize(const QSize& size);

    // Shows the window, restored if minimised, in front and active.
    void open();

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
