/*
 * Tables of the controls the random walk uses and of what each should do, read through index
 * accessors. Each main window input maps to its object name, its tool and its position in that
 * tool. Buttons, shortcuts and menu entries map to a Meaning made of an effect, a tool and, for
 * complex calculations, the operation; the RLC tables hold object names only. The accessors do no
 * range checks, so an index must lie below the matching count in the header.
 */
#include "tests/support/random_use/controls.h"

#include "calc/rlc_circuit.h"

#include <QString>
#include <iterator>

namespace {

using calc::ComplexOp;

// index counts from 0 within each tool: 0 to 2 for the two conversions, and 0 to 3 for the complex
// tool's a1, b1, a2 and b2.
struct Input {
    const char* name;
    Tool tool;
    int index;
};
// Sized by kInputCount, so extra initializers fail to compile and missing ones are left zeroed.
const Input kInputs[kInputCount] = {
    {"frequencyEdit", Tool::Conversion1, 0},
    {"inductanceEdit", Tool::Conversion1, 1},
    {"capacitanceEdit", Tool::Conversion1, 2},
    {"frequency2Edit", Tool::Conversion2, 0},
    {"inductiveReactanceEdit", Tool::Conversion2, 1},
    {"capacitiveReactanceEdit", Tool::Conversion2, 2},
    {"a1Edit", Tool::Complex, 0},
    {"b1Edit", Tool::Complex, 1},
    {"a2Edit", Tool::Complex, 2},
    {"b2Edit", Tool::Complex, 3},
};

// The keys that have a text insert it; the others move the cursor, delete or undo, and type
// nothing.
const EditKey kEditKeys[kEditKeyCount] = {
    {QKeyCombination(Qt::Key_Backspace), nullptr},
    {QKeyCombination(Qt::Key_Delete), nullptr},
    {QKeyCombination(Qt::Key_Home), nullptr},
    {QKeyCombination(Qt::Key_End), nullptr},
    {QKeyCombination(Qt::Key_Left), nullptr},
    {QKeyCombination(Qt::KeypadModifier, Qt::Key_Period), "."},
    {QKeyCombination(Qt::ControlModifier, Qt::Key_Z), nullptr},
    {QKeyCombination(Qt::Key_5), "5"},
    {QKeyCombination(Qt::Key_Minus), "-"},
};

struct Clicked {
    const char* name;
    Meaning meaning;
};
// The four operation buttons carry their ComplexOp; the other rows keep the default, Sum.
const Clicked kClicked[kClickedButtonCount] = {
    {"calculateConversion1Button", {Effect::Calculate, Tool::Conversion1}},
    {"calculateConversion2Button", {Effect::Calculate, Tool::Conversion2}},
    {"addButton", {Effect::Calculate, Tool::Complex, ComplexOp::Sum}},
    {"subtractButton", {Effect::Calculate, Tool::Complex, ComplexOp::Difference}},
    {"multiplyButton", {Effect::Calculate, Tool::Complex, ComplexOp::Product}},
    {"divideButton", {Effect::Calculate, Tool::Complex, ComplexOp::Quotient}},
    {"resetConversion1Button", {Effect::Clear, Tool::Conversion1}},
    {"resetConversion2Button", {Effect::Clear, Tool::Conversion2}},
    {"resetComplexButton", {Effect::Clear, Tool::Complex}},
    {"helpButton", {Effect::Help}},
};

struct Shortcut {
    QKeyCombination keys;
    Meaning meaning;
};
// F3 to F8 calculate as the buttons do, Alt with a digit clears the tool of that number and Ctrl
// with a digit copies it; Tab and Shift+Backtab mean None.
const Shortcut kShortcuts[kShortcutCount] = {
    {QKeyCombination(Qt::Key_F1), {Effect::Help}},
    {QKeyCombination(Qt::Key_F2), {Effect::Diagrams}},
    {QKeyCombination(Qt::Key_F3), {Effect::Calculate, Tool::Conversion1}},
    {QKeyCombination(Qt::Key_F4), {Effect::Calculate, Tool::Conversion2}},
    {QKeyCombination(Qt::Key_F5), {Effect::Calculate, Tool::Complex, ComplexOp::Sum}},
    {QKeyCombination(Qt::Key_F6), {Effect::Calculate, Tool::Complex, ComplexOp::Difference}},
    {QKeyCombination(Qt::Key_F7), {Effect::Calculate, Tool::Complex, ComplexOp::Product}},
    {QKeyCombination(Qt::Key_F8), {Effect::Calculate, Tool::Complex, ComplexOp::Quotient}},
    {QKeyCombination(Qt::Key_F9), {Effect::History}},
    {QKeyCombination(Qt::AltModifier, Qt::Key_1), {Effect::Clear, Tool::Conversion1}},
    {QKeyCombination(Qt::AltModifier, Qt::Key_2), {Effect::Clear, Tool::Conversion2}},
    {QKeyCombination(Qt::AltModifier, Qt::Key_3), {Effect::Clear, Tool::Complex}},
    {QKeyCombination(Qt::ControlModifier, Qt::Key_1), {Effect::Copy, Tool::Conversion1}},
    {QKeyCombination(Qt::ControlModifier, Qt::Key_2), {Effect::Copy, Tool::Conversion2}},
    {QKeyCombination(Qt::ControlModifier, Qt::Key_3), {Effect::Copy, Tool::Complex}},
    {QKeyCombination(Qt::Key_Tab), {Effect::None}},
    {QKeyCombination(Qt::ShiftModifier, Qt::Key_Backtab), {Effect::None}},
    {QKeyCombination(Qt::Key_F12), {Effect::Rlc}},
};

struct Entry {
    const char* name;
    Meaning meaning;
};
// Sized by its own initializers rather than by kMenuEntryCount.
const Entry kEntries[] = {
    {"calculateConversion1Action", {Effect::Calculate, Tool::Conversion1}},
    {"clearConversion1Action", {Effect::Clear, Tool::Conversion1}},
    {"copyConversion1Action", {Effect::Copy, Tool::Conversion1}},
    {"calculateConversion2Action", {Effect::Calculate, Tool::Conversion2}},
    {"clearConversion2Action", {Effect::Clear, Tool::Conversion2}},
    {"copyConversion2Action", {Effect::Copy, Tool::Conversion2}},
    {"sumAction", {Effect::Calculate, Tool::Complex, ComplexOp::Sum}},
    {"differenceAction", {Effect::Calculate, Tool::Complex, ComplexOp::Difference}},
    {"productAction", {Effect::Calculate, Tool::Complex, ComplexOp::Product}},
    {"quotientAction", {Effect::Calculate, Tool::Complex, ComplexOp::Quotient}},
    {"clearComplexAction", {Effect::Clear, Tool::Complex}},
    {"copyComplexAction", {Effect::Copy, Tool::Complex}},
    {"helpAction", {Effect::Help}},
    {"diagramsAction", {Effect::Diagrams}},
    {"historyAction", {Effect::History}},
    {"rlcAction", {Effect::Rlc}},
};

// Indexed the same way as kRlcMessages: message i belongs to input i.
const char* const kRlcInputs[kRlcInputCount] = {"resistanceEdit", "inductanceEdit", "capacitanceEdit", "frequencyEdit",
                                                "voltageEdit"};
const char* const kRlcMessages[kRlcInputCount] = {"resistanceMessage", "inductanceMessage", "capacitanceMessage",
                                                  "frequencyMessage", "voltageMessage"};
const char* const kRlcResults[] = {"inductiveReactanceResult",
                                   "capacitiveReactanceResult",
                                   "impedanceRealResult",
                                   "impedanceImaginaryResult",
                                   "impedanceResult",
                                   "phaseResult",
                                   "powerFactorResult",
                                   "currentResult",
                                   "activePowerResult",
                                   "reactivePowerResult",
                                   "apparentPowerResult",
                                   "resistorVoltageResult",
                                   "inductorVoltageResult",
                                   "capacitorVoltageResult",
                                   "conductanceResult",
                                   "inductiveSusceptanceResult",
                                   "capacitiveSusceptanceResult",
                                   "admittanceRealResult",
                                   "admittanceImaginaryResult",
                                   "admittanceResult",
                                   "resistorCurrentResult",
                                   "inductorCurrentResult",
                                   "capacitorCurrentResult",
                                   "resonanceFrequencyResult",
                                   "characteristicImpedanceResult",
                                   "qualityFactorResult",
                                   "bandwidthResult",
                                   "lowerCutoffResult",
                                   "upperCutoffResult"};
// One result name per core quantity: adding or removing a quantity in calc makes this fail at
// compile time until the list matches.
static_assert(std::size(kRlcResults) == calc::kRlcQuantityCount);

} // namespace

const char* inputName(int input)
{
    return kInputs[input].name;
}

Tool toolOfInput(int input)
{
    // For example, input 4 (inductiveReactanceEdit) gives Conversion2, and indexInTool gives 1 for
    // it.
    return kInputs[input].tool;
}

int indexInTool(int input)
{
    return kInputs[input].index;
}

const EditKey& editKey(int index)
{
    // Returned by reference into the static table, so the reference stays valid for the program's
    // whole run.
    return kEditKeys[index];
}

const char* clickedButtonName(int index)
{
    return kClicked[index].name;
}

Meaning clickedButtonMeaning(int index)
{
    // For example, index 4 (multiplyButton) gives Calculate on Complex with Product.
    return kClicked[index].meaning;
}

QKeyCombination shortcut(int index)
{
    // For example, index 9 is Alt+1, which means clearing Conversion1.
    return kShortcuts[index].keys;
}

Meaning shortcutMeaning(int index)
{
    return kShortcuts[index].meaning;
}

Meaning menuEntryMeaning(const QString& actionName)
{
    // A linear search over every entry by exact object name; an unknown name gives {Effect::None}
    // with the default tool and op.
    for (const Entry& entry : kEntries) {
        if (actionName == QLatin1String(entry.name))
            return entry.meaning;
    }
    return {Effect::None};
}

const char* rlcInputName(int input)
{
    return kRlcInputs[input];
}

const char* rlcMessageName(int input)
{
    return kRlcMessages[input];
}

const char* rlcResultName(int quantity)
{
    // quantity follows the core's order and must be below calc::kRlcQuantityCount.
    return kRlcResults[quantity];
}
