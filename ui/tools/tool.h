#pragma once
// The tools and what each one takes and gives, with symbols and units as their windows caption
// them: the main window's three, and the RLC circuit of its own window.

#include <vector>

enum class Tool { Conversion1, Conversion2, Complex, Rlc };

// The main window's tools.
inline constexpr Tool kTools[] = {Tool::Conversion1, Tool::Conversion2, Tool::Complex};

struct QuantityInfo {
    const char* symbol;
    const char* unit; // empty for a plain number, and where the text carries its own unit
};

// What a record of the tool holds besides the inputs: a result field's text, or the full
// argument of a complex number beside the field that holds its plain arctangent.
struct RecordedQuantity {
    QuantityInfo info;
    int field; // the result field it comes with: shown while that field is
    bool argument = false;
};

struct ToolDescription {
    Tool tool;
    const char* caption; // the group's caption, "Перетворення 1"
    const char* operation; // "F, L, C → ω, XL, XC"; null where the complex operation run names it
    std::vector<QuantityInfo> inputs;
    int resultFields;
    std::vector<unsigned> staleOnInput; // per input: the bits of the result fields its change makes stale
    std::vector<RecordedQuantity> recorded;
};

const ToolDescription& descriptionOf(Tool tool);
