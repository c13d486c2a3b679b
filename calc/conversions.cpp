/*
 * Converts frequency, inductance and capacitance to reactances and back. Each entry reads three
 * texts, computes in extended under one X87Scope and formats the results. Omega is rounded to
 * double first, and that rounded value feeds the reactances or L and C, so they agree with the
 * omega shown.
 */
#include "calc/conversions.h"

#include "calc/constants.h"
#include "calc/fault_checks.h"
#include "calc/input_value.h"
#include "calc/number_text_inner.h"
#include "calc/x87_scope.h"

namespace calc {

using detail::Divide;
using detail::FormatNumber;
using detail::InputValue;
using detail::RoundToDouble;

// Each quantity is one extended expression from doubles, rounded to double once.

Conversion1Result CalcConversion1(std::string_view f, std::string_view l, std::string_view c, char separator)
{
    const detail::X87Scope x87;
    Conversion1Result r;
    r.F = InputValue(f, separator);
    r.L = InputValue(l, separator);
    r.C = InputValue(c, separator);

    r.Omega = RoundToDouble(detail::kAngularFrequencyFactor * r.F);
    // L is in mH: f=50 and L=100 give omega 314.15926 and XL = 314.15926 * 100 * 0.001 =
    // 31.415926.
    r.XL = RoundToDouble(Extended{r.Omega} * r.L * detail::kMilli);
    // C is in uF: with C=10, XC = 1 / (314.15926 * 10 * 0.000001), about 318.31. A zero omega or C
    // reaches Divide with a zero divisor.
    r.XC = RoundToDouble(Divide(1, Extended{r.Omega} * r.C * detail::kMicro));

    r.OmegaText = FormatNumber(r.Omega, 4, separator);
    r.XLText = FormatNumber(r.XL, 4, separator);
    r.XCText = FormatNumber(r.XC, 4, separator);
    return r;
}

Conversion2Result CalcConversion2(std::string_view f, std::string_view xl, std::string_view xc, char separator)
{
    const detail::X87Scope x87;
    Conversion2Result r;
    r.F = InputValue(f, separator);
    r.XL = InputValue(xl, separator);
    r.XC = InputValue(xc, separator);

    r.Omega = RoundToDouble(detail::kAngularFrequencyFactor * r.F);
    // L comes out in mH: XL=31.42 at f=50 gives 31.42 / 314.15926 * 1000, about 100.01.
    r.L = RoundToDouble(Divide(r.XL, r.Omega) * detail::kThousand);
    // C comes out in uF: XC=318.3 gives 1e6 / (314.15926 * 318.3), about 10.0003.
    r.C = RoundToDouble(Divide(1, Extended{r.Omega} * r.XC) * detail::kMillion);

    r.OmegaText = FormatNumber(r.Omega, 4, separator);
    r.LText = FormatNumber(r.L, 5, separator);
    r.CText = FormatNumber(r.C, 4, separator);
    return r;
}

} // namespace calc
