#pragma once
// The four complex operations as every window names them.

#include "calc/complex_ops.h"

struct ComplexOperationTexts {
    calc::ComplexOp op;
    const char* formula; // "Z = Z1 + Z2": the history, the copy, the diagrams' title
    const char* caption; // "Z  = Z1 +  Z2 =": the main window's label before the result row
    const char* action; // "Сума: Z = Z1 + Z2": the main window's menu
    const char* actionName; // the menu action's object name
};

const ComplexOperationTexts& textsOf(calc::ComplexOp op);

// In the order of the main window's buttons and keys.
inline constexpr calc::ComplexOp kComplexOps[] = {calc::ComplexOp::Sum, calc::ComplexOp::Difference,
                                                  calc::ComplexOp::Product, calc::ComplexOp::Quotient};
