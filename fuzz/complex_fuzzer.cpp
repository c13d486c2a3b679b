// CalcComplex on any operation and four texts.

#include <cmath>
#include <cstdint>

#include "calc/complex_ops.h"
#include "fuzz/calculation_check.h"

namespace {

// pi as the system takes it is a little below the true one, so an angle may pass 90 by a hair.
constexpr double kLargestAngle = 90.00001;

// Any true modulus sqrt(re² + im²) is at least max(|re|, |im|): for 3 and -4 it is 5, above both 3
// and 4. The check is applied to both inputs and to the result A, B.
void RequireModulus(double modulus, double re, double im, const char* name, const std::string& details)
{
    fuzz::Require(modulus >= std::fabs(re) && modulus >= std::fabs(im), "a modulus is at least each part's size",
                  details + ", " + name);
}

// The bound is kLargestAngle rather than exactly 90, so an angle a hair past 90 still passes.
void RequireAngle(double angle, double re, double im, const char* name, const std::string& details)
{
    fuzz::Require(std::fabs(angle) <= kLargestAngle, "an angle lies within -90..90 degrees", details + ", " + name);
    // re == 0 holds for either signed zero and for any im, including 0, so every number on that
    // axis must report exactly 90. When im is 0 and re is not, the sign is left free.
    if (re == 0)
        fuzz::Require(angle == 90, "a number on the imaginary axis has angle 90", details + ", " + name);
    else if (im != 0)
        fuzz::Require(std::signbit(angle) == (std::signbit(re) != std::signbit(im)), "an angle has the sign of im / re",
                      details + ", " + name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::Input input = fuzz::SplitInput(data, size, 4);
    // selector is the first byte shifted right once, so % 4 keeps bits 1-2 and picks one of four
    // operations.
    const auto op = static_cast<calc::ComplexOp>(input.selector % 4);
    const auto& t = input.texts;
    // The inputs are read again here because RunCalculation returns only the failure text, and the
    // checks after it need the input values.
    const fuzz::ExpectedInputs readable = fuzz::ReadInputs(t, input.separator);
    const auto failure = fuzz::RunCalculation(
        input, [&] { return calc::CalcComplex(op, t[0], t[1], t[2], t[3], input.separator); },
        [&](const calc::ComplexResult& r, const std::vector<double>& in, const std::string& details) {
            fuzz::RequireResult(r.M1, r.M1Text, 4, input.separator, "M1", details);
            fuzz::RequireResult(r.Angle1, r.Angle1Text, 3, input.separator, "Angle1", details);
            fuzz::RequireResult(r.M2, r.M2Text, 4, input.separator, "M2", details);
            fuzz::RequireResult(r.Angle2, r.Angle2Text, 3, input.separator, "Angle2", details);
            fuzz::RequireResult(r.A, r.AText, 4, input.separator, "A", details);
            fuzz::RequireResult(r.B, r.BText, 4, input.separator, "B", details);
            fuzz::RequireResult(r.M, r.MText, 4, input.separator, "M", details);
            fuzz::RequireResult(r.Angle, r.AngleText, 3, input.separator, "Angle", details);
            // in[0] and in[1] are the first number's parts and in[2] and in[3] the second's,
            // matching t[0..3] as passed to CalcComplex.
            RequireModulus(r.M1, in[0], in[1], "M1", details);
            RequireModulus(r.M2, in[2], in[3], "M2", details);
            RequireModulus(r.M, r.A, r.B, "M", details);
            RequireAngle(r.Angle1, in[0], in[1], "Angle1", details);
            RequireAngle(r.Angle2, in[2], in[3], "Angle2", details);
            RequireAngle(r.Angle, r.A, r.B, "Angle", details);
            // One step of slack is allowed because the core computes in extended precision and
            // then rounds to double, while in[0] + in[2] rounds only once, in double.
            if (op == calc::ComplexOp::Sum)
                fuzz::Require(fuzz::WithinOneStep(r.A, in[0] + in[2]) && fuzz::WithinOneStep(r.B, in[1] + in[3]),
                              "a sum adds the parts", details);
            if (op == calc::ComplexOp::Difference)
                fuzz::Require(fuzz::WithinOneStep(r.A, in[0] - in[2]) && fuzz::WithinOneStep(r.B, in[1] - in[3]),
                              "a difference subtracts the parts", details);
        });
    // Only failures of the calculation itself are checked here; an unreadable input was already
    // matched inside RunCalculation.
    if (failure && !readable.failure) {
        const auto& in = readable.values;
        const bool zeroDivisor = op == calc::ComplexOp::Quotient && in[2] == 0 && in[3] == 0;
        // the dividend of a quotient by zero is zero as well: an invalid operation, never x / 0
        fuzz::Require(failure->rfind("EZeroDivide", 0) != 0, "complex operations never divide a non-zero by zero",
                      fuzz::Describe(input));
        // Both sides must agree. A quotient by (0, 0) must fail as EInvalidOp, and any other
        // failure must be of another kind.
        fuzz::Require((failure->rfind("EInvalidOp", 0) == 0) == zeroDivisor,
                      "an invalid operation exactly for a quotient by zero", fuzz::Describe(input));
    } else if (!failure && op == calc::ComplexOp::Quotient) {
        // A record for a quotient means the divisor had at least one non-zero part.
        fuzz::Require(!(readable.values[2] == 0 && readable.values[3] == 0), "a quotient by zero fails",
                      fuzz::Describe(input));
    }
    return 0;
}
