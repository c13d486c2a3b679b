#include "calc/complex_ops.h"

#include <cmath>

#include "calc/arctangent.h"
#include "calc/constants.h"
#include "calc/fault_checks.h"
#include "calc/input_value.h"
#include "calc/number_text.h"

namespace calc {

using detail::Divide;
using detail::InputValue;
using detail::RoundToDouble;

namespace {

struct Parts {
    double a, b;
};

// Each part is one extended expression from doubles, rounded to double once; a before b.
Parts Combine(TComplexOp op, Extended a1, Extended b1, Extended a2, Extended b2) {
    Parts z{};
    switch (op) {
    case coSum:
        z.a = RoundToDouble(a1 + a2);
        z.b = RoundToDouble(b1 + b2);
        break;
    case coDifference:
        z.a = RoundToDouble(a1 - a2);
        z.b = RoundToDouble(b1 - b2);
        break;
    case coProduct:
        z.a = RoundToDouble(a1 * a2 - b1 * b2);
        z.b = RoundToDouble(a1 * b2 + a2 * b1);
        break;
    case coQuotient: {
        const Extended divisor = a2 * a2 + b2 * b2;
        z.a = RoundToDouble(Divide(a1 * a2 + b1 * b2, divisor));
        z.b = RoundToDouble(Divide(b1 * a2 - a1 * b2, divisor));
        break;
    }
    }
    return z;
}

} // namespace

double ComplexModulus(double re, double im) {
    const Extended x = re;
    const Extended y = im;
    return RoundToDouble(std::sqrt(x * x + y * y));
}

double ComplexAngle(double re, double im) {
    if (re == 0) return 90;
    return static_cast<double>(detail::ArcTangent(Extended{im} / re) * detail::kDegreesPerRadian);
}

TComplexResult CalcComplex(TComplexOp op, std::string_view a1Text, std::string_view b1Text,
                           std::string_view a2Text, std::string_view b2Text) {
    const double a1 = InputValue(a1Text);
    const double b1 = InputValue(b1Text);
    const double a2 = InputValue(a2Text);
    const double b2 = InputValue(b2Text);

    const Parts z = Combine(op, a1, b1, a2, b2);

    TComplexResult r;
    r.A = z.a;
    r.B = z.b;
    r.M1 = ComplexModulus(a1, b1);
    r.M2 = ComplexModulus(a2, b2);
    r.M = ComplexModulus(r.A, r.B);
    r.Angle1 = ComplexAngle(a1, b1);
    r.Angle2 = ComplexAngle(a2, b2);
    r.Angle = ComplexAngle(r.A, r.B);

    r.M1Text = FormatNumberText(r.M1, 4);
    r.Angle1Text = FormatNumberText(r.Angle1, 3);
    r.M2Text = FormatNumberText(r.M2, 4);
    r.Angle2Text = FormatNumberText(r.Angle2, 3);
    r.AText = FormatNumberText(r.A, 4);
    r.BText = FormatNumberText(r.B, 4);
    r.MText = FormatNumberText(r.M, 4);
    r.AngleText = FormatNumberText(r.Angle, 3);
    return r;
}

} // namespace calc
