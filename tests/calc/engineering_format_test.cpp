#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "calc/engineering_format.h"
#include "tests/calc/test_support.h"

namespace calc::test {
namespace {

enum class Form { Engineering, Short, Plain };

struct Row {
    Form form;
    const char* value; // decimal, or "inf", "-inf", "nan"
    const char* unit;
    const char* text; // with a comma separator
};

const Row kRows[] = {
    {Form::Engineering, "0.72416", "А", "724,2 мА"},
    {Form::Engineering, "159.15494", "Гц", "159,2 Гц"},
    {Form::Engineering, "999.96", "Ом", "1,000 кОм"},
    {Form::Engineering, "999.94", "Ом", "999,9 Ом"},
    {Form::Engineering, "31.4159", "Ом", "31,42 Ом"},
    {Form::Engineering, "1", "В", "1,000 В"},
    {Form::Engineering, "-0.001", "В", "-1,000 мВ"},
    {Form::Engineering, "0", "А", "0 А"},
    {Form::Engineering, "4.7e-6", "Ф", "4,700 мкФ"},
    {Form::Engineering, "1e-12", "Ф", "1,000 пФ"},
    {Form::Engineering, "9.9996e-13", "Ф", "1,000 пФ"},
    {Form::Engineering, "9.9994e-13", "Ф", "9,999E-13 Ф"},
    {Form::Engineering, "999.94e9", "Гц", "999,9 ГГц"},
    {Form::Engineering, "999.96e9", "Гц", "1,000E12 Гц"},
    {Form::Engineering, "1.5e12", "Ом", "1,500E12 Ом"},
    {Form::Engineering, "150.4", "вар", "150,4 вар"},
    {Form::Engineering, "1593.5", "В·А", "1,594 кВ·А"},
    {Form::Engineering, "1.7976931348623157e308", "Ом", "1,798E308 Ом"},
    {Form::Engineering, "5e-324", "А", "4,941E-324 А"},
    {Form::Engineering, "inf", "Ом", "∞"},
    {Form::Engineering, "-inf", "Ом", "-∞"},
    {Form::Engineering, "nan", "Ом", "—"},
    {Form::Short, "50", "Гц", "50 Гц"},
    {Form::Short, "0.1", "Гн", "100 мГн"},
    {Form::Short, "4.7e-6", "Ф", "4,7 мкФ"},
    {Form::Short, "1234.5678", "Гц", "1,235 кГц"},
    {Form::Short, "1e-15", "Ф", "1E-15 Ф"},
    {Form::Plain, "0.8", "", "0,8000"},
    {Form::Plain, "1", "", "1,000"},
    {Form::Plain, "31.6227", "", "31,62"},
    {Form::Plain, "1234.4", "", "1234"},
    {Form::Plain, "9999.6", "", "1,000E4"},
    {Form::Plain, "0.00123456", "", "0,001235"},
    {Form::Plain, "0.0001", "", "1,000E-4"},
    {Form::Plain, "-70.7834", "°", "-70,78°"},
    {Form::Plain, "0", "°", "0°"},
    {Form::Plain, "inf", "", "∞"},
};

double Value(const std::string& text)
{
    if (text == "inf")
        return std::numeric_limits<double>::infinity();
    if (text == "-inf")
        return -std::numeric_limits<double>::infinity();
    if (text == "nan")
        return std::numeric_limits<double>::quiet_NaN();
    return Dbl(text);
}

TEST(EngineeringFormat, FourDigitsPrefixAndUnit)
{
    for (const char separator : {',', '.'}) {
        for (const Row& row : kRows) {
            SCOPED_TRACE(std::string(row.value) + " " + row.unit);
            const double value = Value(row.value);
            const std::string text = row.form == Form::Engineering ? FormatEngineering(value, row.unit, separator)
                : row.form == Form::Short                          ? FormatEngineeringShort(value, row.unit, separator)
                                                                   : FormatPlain(value, row.unit, separator);
            EXPECT_EQ(text, WithSeparator(row.text, separator));
        }
    }
}

} // namespace
} // namespace calc::test
