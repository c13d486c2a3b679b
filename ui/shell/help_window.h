#pragma once
// The help window: three usage notes in a read-only text box and a door button
// that closes it. Closing only hides it, so it comes back unchanged where it
// was left. The mouse neither places the caret nor selects in the text: a left
// press shows the no-drop pointer until it is released; the keyboard can move,
// select and copy.

#include "ui/shell/ui_help_window.h"
#include "ui/widgets/top_level_window.h"

class HelpWindow : public TopLevelWindow, private Ui::HelpWindow {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    ~HelpWindow() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void beginRefusedDrag();
    void endRefusedDrag();

    bool dragging_ = false;
};
