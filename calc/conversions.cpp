#include "calc/conversions.h"

#include "calc/constants.h"
#include "calc/fault_checks.h"
#include "calc/input_value.h"
#include "calc/number_text.h"

namespace calc {

using detail::Divide;
using detail::InputValue;
using detail::RoundToDouble;

// Each quantity is one extended expression from doubles, rounded to double once.

TConversion1Result CalcConversion1(std::string_view f, std::string_view l, std::string_view c) {
    const double F = InputValue(f);
    const double L = InputValue(l);
    const double C = InputValue(c);

    TConversion1Result r;
    r.Omega = RoundToDouble(detail::kAngularFrequencyFactor * F);
    r.XL = RoundToDouble(Extended{r.Omega} * L * detail::kMilli);
    r.XC = RoundToDouble(Divide(1, Extended{r.Omega} * C * detail::kMicro));

    r.OmegaText = FormatNumberText(r.Omega, 4);
    r.XLText = FormatNumberText(r.XL, 4);
    r.XCText = FormatNumberText(r.XC, 4);
    return r;
}

TConversion2Result CalcConversion2(std::string_view f, std::string_view xl, std::string_view xc) {
    const double F = InputValue(f);
    const double XL = InputValue(xl);
    const double XC = InputValue(xc);

    TConversion2Result r;
    r.Omega = RoundToDouble(detail::kAngularFrequencyFactor * F);
    r.L = RoundToDouble(Divide(XL, r.Omega) * detail::kThousand);
    r.C = RoundToDouble(Divide(1, Extended{r.Omega} * XC) * detail::kMillion);

    r.OmegaText = FormatNumberText(r.Omega, 4);
    r.LText = FormatNumberText(r.L, 5);
    r.CText = FormatNumberText(r.C, 4);
    return r;
}

} // namespace calc
