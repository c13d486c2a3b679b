/*
 * Checks the reading of decimal text. Valid texts must give an exact double bit pattern after
 * rounding, and texts read by ParseNumberText must equal exact extended values. Invalid texts must
 * raise EConvertError with a message that quotes the text. Overflow past the double range must
 * raise EOverflow with its own message. Only the separator passed in is accepted.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "calc/input_value.h"
#include "calc/number_text.h"
#include "calc/x87_scope.h"
#include "tests/calc/test_support.h"

namespace calc::test {
namespace {

// Reading and rounding as the calculations do it, inside the x87 state they hold.
double InputValue(std::string_view text, char separator)
{
    // The scope object lives until the function returns, so both the read and the rounding to
    // double happen while it exists.
    const detail::X87Scope x87;
    return detail::InputValue(text, separator);
}

// A value of "overflow" marks a row that must fail with EOverflow instead of giving a double; the
// test loop checks for that marker first.
struct ValidText {
    std::string text; // with a comma separator
    const char* value; // the double after rounding: decimal, or "-0"
};

// Spaces are allowed only around the number. A lone separator reads as 0, and an empty exponent
// such as "5E" or "5e+" is ignored. 1E-310 stays a subnormal, while 1E-400 underflows to a zero
// that keeps the sign. 1E4932 overflows only as a double; as an extended value it is still read.
const ValidText kValidTexts[] = {
    {"12,5", "12.5"},
    {" 12,5 ", "12.5"},
    {"   12,5", "12.5"},
    {"+3", "3"},
    {"-0", "-0"},
    {",5", "0.5"},
    {"5,", "5"},
    {",", "0"},
    {"-,", "-0"},
    {",E5", "0"},
    {"5E", "5"},
    {"5e+", "5"},
    {"5E-2", "0.05"},
    {"1E00000000005", "100000"},
    {"1,7976931348623158e308", "1.7976931348623157e308"},
    {"1E-310", "1e-310"},
    {"1E-400", "0"},
    {"-1E-400", "-0"},
    {"1E-4999", "0"},
    {"0,1", "0.1"},
    {"-12,75", "-12.75"},
    {"318,30989", "318.30989"},
    {"1e+3", "1000"},
    {"12345678901234567890", "12345678901234567890"},
    {"0000000000000000000000000001", "1"},
    {"1E4932", "overflow"},
    {"1E0500", "overflow"},
    {"1E600", "overflow"},
    {"1,8e308", "overflow"},
    {"-1,8e308", "overflow"},
};

TEST(ParseNumberText, ValidTextsGiveTheirValues)
{
    for (const ValidText& row : kValidTexts) {
        SCOPED_TRACE("text \"" + row.text + "\"");
        if (std::string_view(row.value) == "overflow") {
            EXPECT_TRUE(FailsWith([&] { InputValue(row.text, ','); }, typeid(EOverflow), "Floating point overflow"));
            continue;
        }
        // SameBits compares bit patterns, so a -0 row fails if the result is +0.
        EXPECT_TRUE(SameBits(InputValue(row.text, ','), Dbl(row.value)));
    }
}

// 18446744073709551615 is 2^64 - 1, which fits the 64-bit extended significand exactly, so the
// equality can hold without any rounding.
TEST(ParseNumberText, ExactTextsGiveExactExtendedValues)
{
    EXPECT_EQ(ParseNumberText("12,5", ','), 12.5L);
    EXPECT_EQ(ParseNumberText("1E4932", ','), 1e4932L);
    EXPECT_EQ(ParseNumberText("18446744073709551615", ','), 18446744073709551615.0L);
    EXPECT_EQ(ParseNumberText("0,000000000000000000000000001", ','), 1 / 1e27L);
    EXPECT_TRUE(std::signbit(ParseNumberText("-0", ',')));
    EXPECT_FALSE(std::signbit(ParseNumberText("0", ',')));
}

// The adjacent literals "\xC2\xA0" and "5" join into one entry. The NUL entry is built with an
// explicit length so the NUL is kept. 1E4933 and 1E-5000 fall outside what is read, while 1E4932
// and 1E-4999 are accepted.
const std::string kInvalidTexts[] = {
    "12.5",
    "1 000",
    "",
    " ",
    "E5",
    "+",
    "-",
    "--3",
    "+-3",
    "- 3",
    "0x10",
    "INF",
    "NAN",
    "1E4933",
    "1E5000",
    "1E-5000",
    "1,5,3",
    "\t5",
    "5\t",
    "\xC2\xA0"
    "5",
    "1E5 0",
    "5 E3",
    "e",
    "1E+-3",
    std::string("5\0", 2),
    std::string(5000, '9'),
};

TEST(ParseNumberText, InvalidTextsAreConversionErrorsNamingTheText)
{
    for (const std::string& text : kInvalidTexts) {
        SCOPED_TRACE("text \"" + text + "\"");
        // The expected message wraps the text in apostrophes and quotes it byte for byte,
        // including control bytes and the 5000-digit text.
        EXPECT_TRUE(FailsWith([&] { ParseNumberText(text, ','); }, typeid(EConvertError),
                              "'" + text + "' is not a valid floating point value"));
    }
}

TEST(ParseNumberText, FullStopSeparatorAcceptsOnlyTheFullStop)
{
    // With '.' passed, the full stop is the separator and the comma is refused, the reverse of the
    // other tests.
    EXPECT_TRUE(SameBits(InputValue("12.5", '.'), 12.5));
    EXPECT_TRUE(SameBits(InputValue(" -.5E1 ", '.'), -5));
    EXPECT_TRUE(FailsWith([] { ParseNumberText("12,5", '.'); }, typeid(EConvertError),
                          "'12,5' is not a valid floating point value"));
}

TEST(ParseNumberText, EmptyTextMessageHasTwoApostrophes)
{
    EXPECT_TRUE(
        FailsWith([] { ParseNumberText("", ','); }, typeid(EConvertError), "'' is not a valid floating point value"));
}

} // namespace
} // namespace calc::test
