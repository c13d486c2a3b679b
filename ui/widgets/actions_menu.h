#pragma once
// A window's own actions as its context menu: a right click that no control
// inside takes, the Menu key and Shift+F10 show every action of the window with
// its key. The keyboard always opens this menu, also from an input field, so a
// keyboard user can reach every action.

class QMenu;
class QWidget;

void installActionsMenu(QWidget& window);

// Shows the menu of the window's actions at the keyboard focus (or the window's
// centre) and returns it; it deletes itself when closed.
QMenu* popupActionsMenu(QWidget& window);
