#pragma once
// Not createStandardContextMenu(): Qt 6.4 names none of its actions and pastes every line.
// The input field's context menu, made as Qt 6.4 makes a QLineEdit's: the same
// actions, captions (from Qt's translations), keys, icons and enabled states.
// Qt 6.4 neither names its actions nor lets us choose what Paste does, so the
// menu is built here, with each action named as later Qt names it and Paste
// keeping only the first line. Qt's submenu of Unicode control characters
// (offered with a right-to-left keyboard layout) is left out: a number has no
// use for them.

class InputField;
class QMenu;

// A new menu, a child of the field.
QMenu* createEditMenu(InputField& field);
