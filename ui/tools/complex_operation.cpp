/*
 * Holds one row of display strings per complex operation and looks a row up by its operation.
 */
#include "ui/tools/complex_operation.h"

namespace {

const ComplexOperationTexts kTexts[] = {
    {calc::ComplexOp::Sum, "Z = Z1 + Z2", "Z  = Z1 +  Z2 =", "Сума: Z = Z1 + Z2", "sumAction"},
    {calc::ComplexOp::Difference, "Z = Z1 - Z2", "Z  = Z1 -  Z2 =", "Різниця: Z = Z1 - Z2", "differenceAction"},
    {calc::ComplexOp::Product, "Z = Z1 * Z2", "Z  = Z1 *  Z2 =", "Добуток: Z = Z1 * Z2", "productAction"},
    {calc::ComplexOp::Quotient, "Z = Z1 : Z2", "Z  = Z1 :  Z2 =", "Частка: Z = Z1 : Z2", "quotientAction"},
};

} // namespace

const ComplexOperationTexts& textsOf(calc::ComplexOp op)
{
    for (const ComplexOperationTexts& texts : kTexts) {
        if (texts.op == op)
            return texts;
    }
    // An operation missing from the table falls back to the Sum row.
    return kTexts[0];
}
