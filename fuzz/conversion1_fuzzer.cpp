// CalcConversion1 on any three texts: F, L, C -> omega, XL, XC.

#include <cstdint>

#include "calc/conversions.h"
#include "fuzz/calculation_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // There are three texts, read as F, L and C; missing lines become empty texts.
    const fuzz::Input input = fuzz::SplitInput(data, size, 3);
    const auto& t = input.texts;
    const fuzz::ExpectedInputs readable = fuzz::ReadInputs(t, input.separator);
    const auto failure = fuzz::RunCalculation(
        input, [&] { return calc::CalcConversion1(t[0], t[1], t[2], input.separator); },
        [&](const calc::Conversion1Result& r, const std::vector<double>& in, const std::string& details) {
            fuzz::RequireResult(r.Omega, r.OmegaText, 4, input.separator, "omega", details);
            fuzz::RequireResult(r.XL, r.XLText, 4, input.separator, "XL", details);
            fuzz::RequireResult(r.XC, r.XCText, 4, input.separator, "XC", details);
            // A record proves that both F and C were non-zero, so either one being zero must end
            // in a failure.
            fuzz::Require(in.size() == 3 && in[0] != 0 && in[2] != 0, "a record only when neither F nor C is zero",
                          details);
        });
    if (failure && !readable.failure) {
        const auto& in = readable.values;
        // only XC divides, and its dividend is 1
        fuzz::Require(failure->rfind("EInvalidOp", 0) != 0, "conversion 1 has no invalid operation",
                      fuzz::Describe(input));
        // EConvertError is ruled out once every input reads, and EInvalidOp is ruled out above,
        // which leaves EZeroDivide or EOverflow; EZeroDivide needs a zero F or a zero C.
        if (failure->rfind("EZeroDivide", 0) == 0)
            fuzz::Require(in[0] == 0 || in[2] == 0, "a division by zero only for F = 0 or C = 0",
                          fuzz::Describe(input));
        // F = 0 is pinned to EZeroDivide, while C = 0 with a non-zero F only has to fail in some
        // way.
        if (in[0] == 0)
            fuzz::Require(failure->rfind("EZeroDivide", 0) == 0, "F = 0 divides by zero", fuzz::Describe(input));
    }
    return 0;
}
