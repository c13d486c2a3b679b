#pragma once
// What the RLC window's phasor diagram draws. Series: the current I as reference along the axis,
// U_R, U_L and U_C head to tail and their sum U. Parallel: the voltage U as reference, I_R, I_L,
// I_C head to tail and their sum I. Without U the arrows are the values per unit of the reference
// (R, X_L, X_C, |Z| per ampere; G, B_L, B_C, |Y| per volt), and the diagram says so. Plain C++,
// so that tables can check it.

#include <string>
#include <vector>

#include "calc/rlc_circuit.h"

struct RlcArrow {
    enum class Role { Reference, Active, Inductive, Capacitive, Total };
    Role role = Role::Total;
    // From and to, in the values' own unit (volts, amperes, or per unit); y grows upwards.
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::string label; // "U_R = 72,41 В"
};

struct RlcPhasorDiagram {
    bool empty = true;
    std::string emptyReason;
    std::string title;
    bool relative = false; // no U: values per unit of the reference
    RlcArrow reference; // drawn along the axis at its own length, apart from the scale of the others
    std::vector<RlcArrow> arrows; // head to tail, the total last; an element not there has none
    double extent = 0; // the largest |x| or |y| any arrow reaches
    std::vector<std::string> notes;
    std::string description;
};

RlcPhasorDiagram emptyRlcPhasorDiagram(const std::string& reason);

RlcPhasorDiagram makeRlcPhasorDiagram(const calc::RlcResult& result, char separator);
