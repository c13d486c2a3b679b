#pragma once
// The controls the random walk reaches and what a user expects of each: which tool an
// input belongs to, and what a button, a key or a menu entry does.

#include <QKeyCombination>
#include <Qt>

#include "calc/complex_ops.h"
#include "ui/tools/tool.h"

enum class Effect {
    None,
    Calculate, // the tool's calculation (the complex tool: `op`, or the operation shown when repeating)
    Repeat, // the complex tool's operation shown before its result row
    Clear,
    Copy,
    Help,
    Diagrams,
    History,
    Rlc, // opens the RLC window
};

struct Meaning {
    Effect effect = Effect::None;
    Tool tool = Tool::Conversion1;
    calc::ComplexOp op = calc::ComplexOp::Sum;
};

inline constexpr int kInputCount = 10;
// The main window's inputs in tab order, and where each sits in its tool.
const char* inputName(int input);
Tool toolOfInput(int input);
int indexInTool(int input);

struct EditKey {
    QKeyCombination keys;
    const char* text; // what it types, or null
};
inline constexpr int kEditKeyCount = 9;
const EditKey& editKey(int index);

inline constexpr int kClickedButtonCount = 10;
const char* clickedButtonName(int index);
Meaning clickedButtonMeaning(int index);

inline constexpr int kShortcutCount = 18;
QKeyCombination shortcut(int index);
Meaning shortcutMeaning(int index);

// The entries of the main window's context menu, by object name, the exit left out.
inline constexpr int kMenuEntryCount = 17;
Meaning menuEntryMeaning(const QString& actionName);

// The RLC window's inputs in tab order (R, L, C, f, U), their refusal messages, and its result
// fields in the core's order of quantities.
inline constexpr int kRlcInputCount = 5;
const char* rlcInputName(int input);
const char* rlcMessageName(int input);
const char* rlcResultName(int quantity);
