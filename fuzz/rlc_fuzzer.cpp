// The whole RLC recalculation on any five texts (R, L, C, f, U; bit 1 of the first byte picks the
// connection): reading refuses or gives valid inputs, the calculation never fails and raises no
// floating-point fault, every value's kind matches its number and reason, and no text shows
// "inf" or "nan".

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <string>

#include "calc/rlc_circuit.h"
#include "calc/rlc_solution.h"
#include "fuzz/fuzz_check.h"

namespace {

void RequireNoRawNumberWords(const std::string& text, const std::string& details)
{
    for (const char* word : {"inf", "nan", "INF", "NAN"})
        fuzz::Require(text.find(word) == std::string::npos, "no text shows inf or nan", details + ": " + text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::Input input = fuzz::SplitInput(data, size, 5);
    const auto connection = (input.selector & 1) ? calc::RlcConnection::Parallel : calc::RlcConnection::Series;
    const std::string details = "R " + fuzz::Quoted(input.texts[0]) + ", L " + fuzz::Quoted(input.texts[1]) + ", C "
        + fuzz::Quoted(input.texts[2]) + ", f " + fuzz::Quoted(input.texts[3]) + ", U " + fuzz::Quoted(input.texts[4])
        + ", separator '" + input.separator + "'";
    std::feclearexcept(FE_ALL_EXCEPT);
    const calc::RlcReading reading = calc::ReadRlcInputs(
        connection, {input.texts[0], input.texts[1], input.texts[2], input.texts[3], input.texts[4]}, input.separator);
    fuzz::Require(reading.inputs.has_value() == reading.refusals.empty(), "inputs or refusals, never both", details);
    for (const calc::RlcRefusal& refusal : reading.refusals)
        fuzz::Require(!refusal.message.empty(), "a refusal says why", details);
    if (!reading.inputs)
        return 0;

    calc::RlcResult result;
    std::string shown;
    try {
        result = calc::CalcRlc(*reading.inputs);
        for (std::size_t i = 0; i < calc::kRlcQuantityCount; ++i)
            shown += calc::RlcValueText(result.values[i], static_cast<calc::RlcQuantity>(i), input.separator) + "\n";
        shown += calc::RlcSolutionText(calc::RlcSolution(result, input.separator));
    } catch (...) {
        fuzz::Broken("the inputs reading gives are computed without failing", details);
    }
    fuzz::Require(!std::fetestexcept(fuzz::kFaultFlags), "the calculation raises no floating-point fault", details);
    RequireNoRawNumberWords(shown, details);
    for (const calc::RlcValue& value : result.values) {
        switch (value.kind) {
        case calc::RlcValue::Kind::Finite:
            fuzz::Require(std::isfinite(value.number) && value.reason.empty(), "a finite value is a finite number",
                          details);
            break;
        case calc::RlcValue::Kind::Infinite:
            fuzz::Require(std::isinf(value.number), "an infinite value is an infinity", details);
            break;
        case calc::RlcValue::Kind::Undefined:
        case calc::RlcValue::Kind::OutOfRange:
            fuzz::Require(!value.reason.empty(), "an undefined value says why", details);
            break;
        case calc::RlcValue::Kind::Absent:
            break;
        }
    }
    return 0;
}
