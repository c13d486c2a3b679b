// Number texts against the C library's conversions, and one call of each calculation.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "bench/ratio_reporter.h"
#include "calc/complex_ops.h"
#include "calc/conversions.h"
#include "calc/number_text.h"
#include "calc/number_text_inner.h"
#include "calc/rlc_circuit.h"
#include "calc/rlc_solution.h"
#include "calc/x87_scope.h"

namespace {

// What users type into the fields, with the two separators.
const char* const kCommaTexts[] = {"50", "0,5", "2200", "1E-3", "318,30989", "-12,75", "100", "0", "31,42", "1000"};
// The same values as kCommaTexts but with a full stop, so strtold in the default C locale reads
// the same numbers the comma parser reads.
const char* const kPointTexts[] = {"50", "0.5", "2200", "1E-3", "318.30989", "-12.75", "100", "0", "31.42", "1000"};

// Typical results.
const double kResults[] = {314.15926, 31.415926000000002, 318.309891613572, 0.15707963,        6283.1852,
                           628318.52, 1.4468631436980546, 6.2831852e-5,     45.00000076761726, -63.434949905005595};

// A caller that left the x87 unit at 53-bit precision, as a new Windows thread does, so that the
// guard of each call loads its control word twice.
class Caller53Bit {
public:
    // Saves the caller's control word, then loads the 53-bit one for the object's lifetime.
    Caller53Bit()
    {
        __asm__ volatile("fnstcw %0" : "=m"(saved_));
        const std::uint16_t word = 0x027F;
        __asm__ volatile("fldcw %0" : : "m"(word));
    }
    // Puts the saved word back, so later benchmarks run with the control word the process had
    // before.
    ~Caller53Bit() { __asm__ volatile("fldcw %0" : : "m"(saved_)); }

private:
    std::uint16_t saved_;
};

void ParseNumberTextMix(benchmark::State& state)
{
    // Each iteration parses all ten texts, so the reported time covers ten calls. DoNotOptimize
    // keeps each result from being discarded.
    for (auto _ : state)
        for (const char* text : kCommaTexts)
            benchmark::DoNotOptimize(calc::ParseNumberText(text, ','));
}
BENCHMARK(ParseNumberTextMix);

void ParseNumberTextMix53Bit(benchmark::State& state)
{
    // The control word is set once, outside the timed loop, so setting it is not part of the
    // measured time.
    const Caller53Bit caller;
    for (auto _ : state)
        for (const char* text : kCommaTexts)
            benchmark::DoNotOptimize(calc::ParseNumberText(text, ','));
}
BENCHMARK(ParseNumberTextMix53Bit);

// The same work without the x87 guard of the public entry: what the guard costs.
void ParseNumberMixUnguarded(benchmark::State& state)
{
    // Calls detail::ParseNumber directly, without the X87Scope of the public entry; main compares
    // it with ParseNumberTextMix.
    for (auto _ : state)
        for (const char* text : kCommaTexts)
            benchmark::DoNotOptimize(calc::detail::ParseNumber(text, ','));
}
BENCHMARK(ParseNumberMixUnguarded);

// The C library reference for the parse benchmarks; ratios against it are printed at the end.
void StrtoldMix(benchmark::State& state)
{
    for (auto _ : state)
        for (const char* text : kPointTexts)
            benchmark::DoNotOptimize(std::strtold(text, nullptr));
}
BENCHMARK(StrtoldMix);

void FormatNumberTextMix(benchmark::State& state)
{
    // Formats with precision 4, as SnprintfMix does with %.4g.
    for (auto _ : state)
        for (const double value : kResults)
            benchmark::DoNotOptimize(calc::FormatNumberText(value, 4, ','));
}
BENCHMARK(FormatNumberTextMix);

void FormatNumberTextMix53Bit(benchmark::State& state)
{
    const Caller53Bit caller;
    for (auto _ : state)
        for (const double value : kResults)
            benchmark::DoNotOptimize(calc::FormatNumberText(value, 4, ','));
}
BENCHMARK(FormatNumberTextMix53Bit);

void FormatNumberMixUnguarded(benchmark::State& state)
{
    for (auto _ : state)
        for (const double value : kResults)
            benchmark::DoNotOptimize(calc::detail::FormatNumber(value, 4, ','));
}
BENCHMARK(FormatNumberMixUnguarded);

void SnprintfMix(benchmark::State& state)
{
    char text[32];
    for (auto _ : state)
        for (const double value : kResults) {
            // ClobberMemory forces each write into text to be treated as visible, so no snprintf
            // call can be dropped.
            std::snprintf(text, sizeof text, "%.4g", value);
            benchmark::DoNotOptimize(text);
            benchmark::ClobberMemory();
        }
}
BENCHMARK(SnprintfMix);

void CalcConversion1Call(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::CalcConversion1("50", "100", "10", ','));
}
BENCHMARK(CalcConversion1Call);

void CalcConversion2Call(benchmark::State& state)
{
    // The inverse conversion, on comma texts close to the results of CalcConversion1Call.
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::CalcConversion2("50", "31,42", "318,3", ','));
}
BENCHMARK(CalcConversion2Call);

void CalcComplexCall(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::CalcComplex(calc::ComplexOp::Quotient, "3", "4", "1", "2", ','));
}
BENCHMARK(CalcComplexCall);

void CalcComplexCall53Bit(benchmark::State& state)
{
    const Caller53Bit caller;
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::CalcComplex(calc::ComplexOp::Quotient, "3", "4", "1", "2", ','));
}
BENCHMARK(CalcComplexCall53Bit);

// One whole recalculation of the RLC tool, as its window makes on each edit: five typed inputs read,
// every result computed, every field's text and the working made.
void RlcRecalculation(benchmark::State& state)
{
    // Arg(0) measures the series circuit and Arg(1) the parallel one.
    const auto connection = state.range(0) ? calc::RlcConnection::Parallel : calc::RlcConnection::Series;
    const calc::RlcTexts texts{"100 Ом", "100 мГн", "10мк", "50", "220"};
    for (auto _ : state) {
        const calc::RlcReading reading = calc::ReadRlcInputs(connection, texts, ',');
        // The fixed texts must be accepted for this dereference to hold.
        const calc::RlcResult result = calc::CalcRlc(*reading.inputs);
        std::string fields;
        for (std::size_t i = 0; i < calc::kRlcQuantityCount; ++i)
            fields += calc::RlcValueText(result.values[i], static_cast<calc::RlcQuantity>(i), ',');
        fields += calc::RlcComplexText(result, calc::RlcQuantity::ZRe, ',');
        fields += calc::RlcComplexText(result, calc::RlcQuantity::YRe, ',');
        const std::string working = calc::RlcSolutionText(calc::RlcSolution(result, ','));
        benchmark::DoNotOptimize(fields);
        benchmark::DoNotOptimize(working);
    }
}
BENCHMARK(RlcRecalculation)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Initialize takes the benchmark library's own flags out of argv; any word left over is
    // reported and ends the program with status 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Each pair prints the first benchmark's time over the second's, and pairs with a name that
    // did not run, for instance under a filter, are skipped. Colour is used only when stdout is a
    // terminal.
    RatioReporter reporter({{"ParseNumberTextMix", "StrtoldMix"},
                            {"FormatNumberTextMix", "SnprintfMix"},
                            {"ParseNumberMixUnguarded", "StrtoldMix"},
                            {"FormatNumberMixUnguarded", "SnprintfMix"},
                            {"ParseNumberTextMix", "ParseNumberMixUnguarded"},
                            {"ParseNumberTextMix53Bit", "ParseNumberMixUnguarded"},
                            {"FormatNumberTextMix", "FormatNumberMixUnguarded"},
                            {"FormatNumberTextMix53Bit", "FormatNumberMixUnguarded"},
                            {"CalcComplexCall53Bit", "CalcComplexCall"}},
                           isatty(STDOUT_FILENO) != 0);
    // This reporter replaces the default console one and adds the ratios in Finalize.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
