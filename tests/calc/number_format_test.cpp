/*
 * Checks FormatNumberText against one table of doubles, precisions and expected texts, plus the
 * non-finite inputs. The table is run twice, once with a comma and once with a full stop. The
 * comma text of each row goes through WithSeparator together with the separator under test, so one
 * table serves both runs.
 */
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "calc/number_text.h"
#include "tests/calc/test_support.h"

namespace calc::test {
namespace {

// One case. The value becomes a double through Dbl, so the row tests the double nearest that
// decimal, not the decimal itself. Precision is the requested count of significant digits.
struct FormatRow {
    const char* value; // decimal text of the double
    int precision;
    std::string text; // with a comma separator
};

// Worked rows: 12345 at 4 digits rounds to 1235 with exponent 4, giving 1,235E4. 9999.5 rounds up
// to 10000, which no longer fits 4 digits and turns into 1E4. Trailing zeros are dropped and zero
// loses its sign. 0,0001 stays plain while 0,00005 becomes 5E-5. 2.675 gives 2,67 because its
// nearest double lies below the half-way point.
const FormatRow kFormatRows[] = {
    {"0", 4, "0"},
    {"-0", 4, "0"},
    {"1", 4, "1"},
    {"10", 4, "10"},
    {"1234", 4, "1234"},
    {"6283.1852", 4, "6283"},
    {"9999.4", 4, "9999"},
    {"9999.5", 4, "1E4"},
    {"10000", 4, "1E4"},
    {"12345", 4, "1,235E4"},
    {"100000", 4, "1E5"},
    {"628318.52", 4, "6,283E5"},
    {"314.15926", 4, "314,2"},
    {"-314.15926", 4, "-314,2"},
    {"31.415926", 4, "31,42"},
    {"318.30989", 4, "318,3"},
    {"123.45", 4, "123,5"},
    {"1.0625", 4, "1,063"},
    {"0.5", 4, "0,5"},
    {"0.15707963", 4, "0,1571"},
    {"0.001234", 4, "0,001234"},
    {"0.0001", 4, "0,0001"},
    {"0.00012345", 4, "0,0001234"},
    {"-0.00098765", 4, "-0,0009877"},
    {"0.00005", 4, "5E-5"},
    {"0.00001", 4, "1E-5"},
    {"0.000062831852", 4, "6,283E-5"},
    {"2.5e-7", 4, "2,5E-7"},
    {"1e15", 4, "1E15"},
    {"1.759291856e308", 4, "1,759E308"},
    {"5.684105207385215e-303", 4, "5,684E-303"},
    {"45", 3, "45"},
    {"90", 3, "90"},
    {"-90", 3, "-90"},
    {"180", 3, "180"},
    {"63.43494882292201", 3, "63,4"},
    {"-26.56505117707799", 3, "-26,6"},
    {"123.5", 3, "124"},
    {"999.5", 3, "1E3"},
    {"0.05", 3, "0,05"},
    {"0.0001234", 3, "0,000123"},
    {"318.309891613572", 5, "318,31"},
    {"0.15915494580678602", 5, "0,15915"},
    {"99.99999999999999", 5, "100"},
    {"100.01296794498434", 5, "100,01"},
    {"12345.6", 5, "12346"},
    {"99999.5", 5, "1E5"},
    {"123456", 5, "1,2346E5"},
    {"1.5915494580678601e302", 5, "1,5915E302"},
    // Precision below 2 counts as 2, above 18 as 18.
    {"1.25", 1, "1,3"},
    {"1.25", -7, "1,3"},
    {"0.1", 25, "0,100000000000000006"},
    {"0.30000000000000004", 18, "0,300000000000000044"},
    {"0.30000000000000004", 17, "0,30000000000000004"},
    {"123456789012345678", 18, "123456789012345680"},
    {"1234567890123456789", 18, "1,23456789012345677E18"},
    {"4.9406564584124654e-324", 4, "4,941E-324"},
    {"1.7976931348623157e308", 18, "1,79769313486231571E308"},
    // Just below a half-way point at 4 digits, but half-way once rounded to 18 digits.
    {"1.0555e-10", 4, "1,056E-10"},
    {"2.675", 3, "2,67"},
};

TEST(FormatNumberText, GeneralFormatWithBothSeparators)
{
    // Separators form the outer loop, so the whole table is checked with a comma before any row is
    // checked with a full stop.
    for (const char separator : {',', '.'}) {
        for (const FormatRow& row : kFormatRows) {
            // The trace names the value, the precision and the separator, since a failing
            // EXPECT_EQ alone would not tell which row or which run it came from.
            SCOPED_TRACE(std::string(row.value) + " with precision " + std::to_string(row.precision)
                         + " and separator '" + separator + "'");
            EXPECT_EQ(FormatNumberText(Dbl(row.value), row.precision, separator), WithSeparator(row.text, separator));
        }
    }
}

TEST(FormatNumberText, NonFiniteValues)
{
    // Precision plays no part here. Infinity keeps its sign, while NaN is shown as NAN whatever
    // its sign bit.
    EXPECT_EQ(FormatNumberText(std::numeric_limits<double>::infinity(), 4, ','), "INF");
    EXPECT_EQ(FormatNumberText(-std::numeric_limits<double>::infinity(), 4, ','), "-INF");
    EXPECT_EQ(FormatNumberText(std::numeric_limits<double>::quiet_NaN(), 4, ','), "NAN");
    EXPECT_EQ(FormatNumberText(-std::numeric_limits<double>::quiet_NaN(), 4, ','), "NAN");
}

} // namespace
} // namespace calc::test
