// CalcConversion2 on any three texts: F, XL, XC -> omega, L, C.

#include <cstdint>

#include "calc/conversions.h"
#include "fuzz/calculation_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // There are three texts, read as F, XL and XC.
    const fuzz::Input input = fuzz::SplitInput(data, size, 3);
    const auto& t = input.texts;
    const fuzz::ExpectedInputs readable = fuzz::ReadInputs(t, input.separator);
    const auto failure = fuzz::RunCalculation(
        input, [&] { return calc::CalcConversion2(t[0], t[1], t[2], input.separator); },
        [&](const calc::Conversion2Result& r, const std::vector<double>& in, const std::string& details) {
            fuzz::RequireResult(r.Omega, r.OmegaText, 4, input.separator, "omega", details);
            // L is formatted to five significant digits, omega and C to four.
            fuzz::RequireResult(r.L, r.LText, 5, input.separator, "L", details);
            fuzz::RequireResult(r.C, r.CText, 4, input.separator, "C", details);
            // A record proves that F and XC were non-zero; XL may be zero.
            fuzz::Require(in.size() == 3 && in[0] != 0 && in[2] != 0, "a record only when neither F nor XC is zero",
                          details);
        });
    if (failure && !readable.failure) {
        const auto& in = readable.values;
        // L = XL / omega is the first division: 0 / 0 is invalid, x / 0 a division by zero.
        if (in[0] == 0) {
            // With F = 0 the kind depends on XL alone. F = 0 and XL = 0 give 0 / 0, which is
            // EInvalidOp; F = 0 and XL = 3 give 3 / 0, which is EZeroDivide.
            const char* kind = in[1] == 0 ? "EInvalidOp" : "EZeroDivide";
            fuzz::Require(failure->rfind(kind, 0) == 0, "F = 0 divides XL by zero first", fuzz::Describe(input));
        }
        // The converse also holds: EInvalidOp is reserved for that single case, so XC = 0 with a
        // non-zero F must fail with another kind.
        if (failure->rfind("EInvalidOp", 0) == 0)
            fuzz::Require(in[0] == 0 && in[1] == 0, "an invalid operation only for F = XL = 0", fuzz::Describe(input));
    }
    return 0;
}
