#include <span>
#include <string>

#include <gtest/gtest.h>

#include "calc/reactance.h"
#include "tests/calc/test_support.h"

namespace calc::test {
namespace {

// f, then L or C, and the expected double; "0" where the value is no positive normal double.
struct ReactanceRow {
    const char* in1;
    const char* in2;
    const char* expected;
};

// 2 x 3.1415926 x f x L x 0.001, one extended expression; not the conversion's XL, which
// rounds omega to double first (31.415926000000002 at 50 Hz and 100 mH).
const ReactanceRow kInductiveRows[] = {
    {"50", "100", "31.415926"},
    {"1000", "1", "6.2831852"},
    {"1", "0.01", "6.2831852e-05"},
    {"1e-300", "1", "6.2831852e-303"},
    {"1e300", "1e300", "0"}, // beyond the double range
    {"1e308", "1.7976931348623157e308", "0"},
    {"1e-308", "4.94e-324", "0"}, // below the normal doubles
    {"5e-324", "1", "0"},
    {"0", "100", "0"},
    {"50", "0", "0"},
    {"50", "-100", "0"},
};

const ReactanceRow kCapacitiveRows[] = {
    {"50", "10", "318.30989161357206"},
    {"1000", "1", "159.15494580678603"},
    {"1", "1000", "159.15494580678603"},
    {"1e300", "1e10", "1.5915494580678601e-305"},
    {"1e-300", "1e-10", "0"}, // beyond the double range
    {"1e308", "1e308", "0"}, // below the normal doubles
    {"1e-308", "4.94e-324", "0"},
    {"0", "10", "0"}, // no division by zero
    {"50", "0", "0"},
    {"-50", "10", "0"},
};

// L, C -> 1 / (2 pi sqrt(L C)) and sqrt(L / C)
struct ResonanceRow {
    const char* l;
    const char* c;
    const char* frequency;
    const char* reactance;
};

const ResonanceRow kResonanceRows[] = {
    {"100", "10", "159.15494580678603", "100"},
    {"1", "1", "5032.921296301085", "31.622776601683793"},
    {"1e308", "1", "5.032921296301085e-151", "3.1622776601683794e+155"},
    {"1e308", "1e308", "5.032921296301085e-305", "31.622776601683793"},
    {"1e-300", "1e-300", "5.032921296301085e+303", "31.622776601683793"},
    {"4.94e-324", "10", "7.160243811599245e+164", "2.2227587494850775e-161"},
    {"4.94e-324", "4.94e-324", "0", "31.622776601683793"}, // f0 beyond the double range
    {"0", "10", "0", "0"},
    {"100", "0", "0", "0"},
    {"100", "-10", "0", "0"},
    {"-100", "-10", "0", "0"},
};

void ExpectReactances(std::span<const ReactanceRow> rows, double (*reactance)(double, double))
{
    for (const ReactanceRow& row : rows) {
        SCOPED_TRACE(std::string("f=") + row.in1 + ", " + row.in2);
        EXPECT_TRUE(SameBits(reactance(Dbl(row.in1), Dbl(row.in2)), Dbl(row.expected)));
    }
}

TEST(InductiveReactance, TwoPiFLInOhmsWherePlottable)
{
    ExpectReactances(kInductiveRows, InductiveReactance);
}

TEST(CapacitiveReactance, OneOverTwoPiFCInOhmsWherePlottable)
{
    ExpectReactances(kCapacitiveRows, CapacitiveReactance);
}

TEST(Resonance, FrequencyAndReactanceWherePlottable)
{
    for (const ResonanceRow& row : kResonanceRows) {
        SCOPED_TRACE(std::string("L=") + row.l + " C=" + row.c);
        EXPECT_TRUE(SameBits(ResonanceFrequency(Dbl(row.l), Dbl(row.c)), Dbl(row.frequency)));
        EXPECT_TRUE(SameBits(ResonanceReactance(Dbl(row.l), Dbl(row.c)), Dbl(row.reactance)));
    }
}

} // namespace
} // namespace calc::test
