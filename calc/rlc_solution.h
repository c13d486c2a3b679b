#pragma once
// The working of an RLC result in the notation of Ukrainian textbooks: each step is the formula,
// the formula with the values put in, and the result, all in the result fields' number form.

#include <string>
#include <vector>

#include "calc/rlc_circuit.h"

namespace calc {

struct RlcStep {
    RlcQuantity quantity; // ZRe and YRe stand for the complex Z and Y
    std::string symbol; // "X_L", "|Z|", "φ"; '_' starts a subscript
    std::string formula; // "2πfL"
    std::string substituted; // "2π · 50 Гц · 100 мГн"
    std::string result; // "31,42 Ом", "∞", "—"
    std::string note; // why a result is "—", in Ukrainian; otherwise empty
};

// Only the steps whose result applies to the circuit, in the order of the results.
std::vector<RlcStep> RlcSolution(const RlcResult& result, char separator);

// One line a step: "X_L = 2πfL = 2π · 50 Гц · 100 мГн = 31,42 Ом", a note in brackets after it.
std::string RlcSolutionText(const std::vector<RlcStep>& steps);

} // namespace calc
