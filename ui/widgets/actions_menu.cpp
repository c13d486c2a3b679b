/*
 * Gives a window a context menu of its own actions. An event filter on the window, and on every
 * child present at installation, answers mouse requests on the window. Two window shortcuts open
 * the same menu at the focus. Each menu is created fresh.
 */
#include "ui/widgets/actions_menu.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QShortcut>

namespace {

QMenu* popupAt(QWidget& window, const QPoint& globalPos)
{
    auto* menu = new QMenu(&window);
    menu->setObjectName(QStringLiteral("actionsMenu"));
    // Deleted on close, so the pointer a caller receives is stale once the menu closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions(window.actions());
    menu->popup(globalPos);
    return menu;
}

// Mouse requests that reach the window, and the platform's own keyboard
// requests anywhere in it, which the shortcuts below already answer.
class ContextMenuFilter : public QObject {
public:
    explicit ContextMenuFilter(QWidget& window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ContextMenu)
            return false;
        const auto* request = static_cast<QContextMenuEvent*>(event);
        // Keyboard requests are swallowed on every watched widget, so only the Menu key and
        // Shift+F10 shortcuts answer them.
        if (request->reason() != QContextMenuEvent::Mouse)
            return true;
        // A mouse request on a child goes on to that child; if the child does not take it, Qt
        // passes it to the parent, and it comes back here with the window as watched.
        if (watched != &window_)
            return false;
        popupAt(window_, request->globalPos());
        return true;
    }

private:
    QWidget& window_;
};

} // namespace

QMenu* popupActionsMenu(QWidget& window)
{
    const QWidget* focus = window.focusWidget();
    // Just below the focused widget's bottom-left corner.
    const QPoint at = focus && focus->isVisible() ? focus->mapToGlobal(QPoint(0, focus->height()))
                                                  : window.mapToGlobal(window.rect().center());
    return popupAt(window, at);
}

void installActionsMenu(QWidget& window)
{
    auto* filter = new ContextMenuFilter(window);
    window.installEventFilter(filter);
    // Only children that exist now get the filter; widgets added later do not.
    for (QWidget* child : window.findChildren<QWidget*>())
        child->installEventFilter(filter);
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto* shortcut = new QShortcut(keys, &window);
        QObject::connect(shortcut, &QShortcut::activated, &window, [&window] { popupActionsMenu(window); });
    }
}
