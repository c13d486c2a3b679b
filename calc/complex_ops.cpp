/*
 * Complex arithmetic on typed inputs and on doubles, computed in x87 extended precision.
 * CalcComplex reads four texts through InputValue and forms the result parts in Combine. It then
 * takes the moduli and plain arctangent angles of both operands and of the result, and formats
 * each with the given separator. Every public entry holds an X87Scope for the whole call; the
 * helpers in the anonymous namespace rely on the caller's scope.
 */
#include "calc/complex_ops.h"

#include <cmath>

#include "calc/arctangent.h"
#include "calc/constants.h"
#include "calc/fault_checks.h"
#include "calc/input_value.h"
#include "calc/number_text_inner.h"
#include "calc/x87_scope.h"

namespace calc {

using detail::Divide;
using detail::Fenced;
using detail::FormatNumber;
using detail::InputValue;
using detail::RoundToDouble;

namespace {

struct Parts {
    double a, b;
};

// Each part is one extended expression from doubles, rounded to double once; a before b.
Parts Combine(ComplexOp op, Extended a1, Extended b1, Extended a2, Extended b2)
{
    Parts z{};
    switch (op) {
    case ComplexOp::Sum:
        z.a = RoundToDouble(a1 + a2);
        z.b = RoundToDouble(b1 + b2);
        break;
    case ComplexOp::Difference:
        z.a = RoundToDouble(a1 - a2);
        z.b = RoundToDouble(b1 - b2);
        break;
    case ComplexOp::Product:
        z.a = RoundToDouble(a1 * a2 - b1 * b2);
        z.b = RoundToDouble(a1 * b2 + a2 * b1);
        break;
    case ComplexOp::Quotient: {
        // The divisor's squared modulus stays in extended, and 0 + j0 reaches Divide with a zero
        // divisor, which Divide handles.
        const Extended divisor = a2 * a2 + b2 * b2;
        z.a = RoundToDouble(Divide(a1 * a2 + b1 * b2, divisor));
        z.b = RoundToDouble(Divide(b1 * a2 - a1 * b2, divisor));
        break;
    }
    }
    return z;
}

double Modulus(double re, double im)
{
    const Extended x = re;
    const Extended y = im;
    // Squares of any doubles summed in extended stay within range, so only rounding the root back
    // to double can leave the double range.
    return RoundToDouble(std::sqrt(x * x + y * y));
}

double Angle(double re, double im)
{
    // Any number with a zero real part gives 90, including 0 + j0 and numbers with a negative
    // imaginary part.
    if (re == 0)
        return 90;
    // The arctangent of the ratio only, in (-90, 90), so the quadrant is lost: -1 - j1 gives about
    // 45, the same as 1 + j1.
    return static_cast<double>(detail::ArcTangent(Extended{im} / re) * detail::kDegreesPerRadian);
}

} // namespace

double ComplexModulus(double re, double im)
{
    const detail::X87Scope x87;
    return Fenced(Modulus(Fenced(re), Fenced(im)));
}

double ComplexAngle(double re, double im)
{
    const detail::X87Scope x87;
    return Fenced(Angle(Fenced(re), Fenced(im)));
}

double ComplexArgument(double re, double im)
{
    const detail::X87Scope x87;
    // +0 for im, so that -1 - j0 points at 180 and not at -180.
    if (im == 0) {
        if (re == 0)
            return 0;
        // Replaces -0 with +0, so ArcTangent2 of +0 and -1 gives pi and the result is 180 times
        // the degree factor.
        im = 0;
    }
    const Extended angle = detail::ArcTangent2(Fenced(im), Fenced(re));
    return Fenced(static_cast<double>(angle * detail::kDegreesPerRadian));
}

ComplexResult CalcComplex(ComplexOp op, std::string_view a1Text, std::string_view b1Text, std::string_view a2Text,
                          std::string_view b2Text, char separator)
{
    const detail::X87Scope x87;
    ComplexResult r;
    r.Op = op;
    r.A1 = InputValue(a1Text, separator);
    r.B1 = InputValue(b1Text, separator);
    r.A2 = InputValue(a2Text, separator);
    r.B2 = InputValue(b2Text, separator);

    const Parts z = Combine(op, r.A1, r.B1, r.A2, r.B2);
    r.A = z.a;
    r.B = z.b;
    // The inputs' moduli and angles come from the doubles as read, and the result's come from the
    // rounded parts A and B.
    r.M1 = Modulus(r.A1, r.B1);
    r.M2 = Modulus(r.A2, r.B2);
    r.M = Modulus(r.A, r.B);
    r.Angle1 = Angle(r.A1, r.B1);
    r.Angle2 = Angle(r.A2, r.B2);
    r.Angle = Angle(r.A, r.B);

    // Moduli and parts are formatted with 4 as the precision argument, angles with 3.
    r.M1Text = FormatNumber(r.M1, 4, separator);
    r.Angle1Text = FormatNumber(r.Angle1, 3, separator);
    r.M2Text = FormatNumber(r.M2, 4, separator);
    r.Angle2Text = FormatNumber(r.Angle2, 3, separator);
    r.AText = FormatNumber(r.A, 4, separator);
    r.BText = FormatNumber(r.B, 4, separator);
    r.MText = FormatNumber(r.M, 4, separator);
    r.AngleText = FormatNumber(r.Angle, 3, separator);
    return r;
}

} // namespace calc
