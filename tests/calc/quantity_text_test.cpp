/*
 * Checks ReadQuantityText, which reads a number with an optional metric prefix and unit symbol for
 * the unit it is given. It returns a status, and a value when the status is Value. Each row runs
 * with both separators. For Value rows the expected quantity comes from ParseNumberText on a plain
 * decimal with a full stop, and it must equal the reading exactly as an Extended.
 */
#include <string>

#include <gtest/gtest.h>

#include "calc/number_text.h"
#include "calc/quantity_text.h"
#include "tests/calc/test_support.h"

namespace calc::test {
namespace {

using Status = QuantityText::Status;
using U = QuantityUnit;

// One case. The plain text is read only for Value rows, so the other rows leave it at its default.
struct Row {
    const char* text; // with a comma separator
    U unit;
    Status status;
    const char* plain = "0"; // the value as a plain decimal with a full stop, read by ParseNumberText
};

// Prefixes may be Cyrillic or Latin. A prefix may also stand in place of the separator, so "4к7"
// gives 4700. It may follow an exponent: "4,7E3к" gives 4,7E3 × 1E3 = 4,7E6. Unlike
// ParseNumberText, a lone separator or an empty exponent is NotANumber here. Range is judged after
// scaling: "1E300 Г" gives 1E309 and is refused, and so is "0,001E-305 п", which gives 1E-320.
// 2,2250738585072014E-308 still reads.
const Row kRows[] = {
    {"4,7", U::Farad, Status::Value, "4.7"},
    {"1,5E-3", U::Ohm, Status::Value, "1.5E-3"},
    {"1,5e+3", U::Ohm, Status::Value, "1.5E3"},
    {"4,7мк", U::Farad, Status::Value, "4.7E-6"},
    {"4,7 мкФ", U::Farad, Status::Value, "4.7E-6"},
    {"4,7мкF", U::Farad, Status::Value, "4.7E-6"},
    {"100 мГн", U::Henry, Status::Value, "0.1"},
    {"100mH", U::Henry, Status::Value, "0.1"},
    {"2,2кОм", U::Ohm, Status::Value, "2200"},
    {"2,2 kOhm", U::Ohm, Status::Value, "2200"},
    {"2,2 MΩ", U::Ohm, Status::Value, "2.2E6"},
    {"2,2 mΩ", U::Ohm, Status::Value, "2.2E-3"}, // the ohm sign
    {"1 Г", U::Ohm, Status::Value, "1E9"},
    {"1Гн", U::Henry, Status::Value, "1"}, // the henry, not giga and nano
    {"1,5 ГГц", U::Hertz, Status::Value, "1.5E9"},
    {"50Hz", U::Hertz, Status::Value, "50"},
    {"3 пФ", U::Farad, Status::Value, "3E-12"},
    {"3pF", U::Farad, Status::Value, "3E-12"},
    {"3 нФ", U::Farad, Status::Value, "3E-9"},
    {"5 µF", U::Farad, Status::Value, "5E-6"}, // micro sign
    {"5 μF", U::Farad, Status::Value, "5E-6"}, // Greek mu
    {"5 uF", U::Farad, Status::Value, "5E-6"},
    {"1 М", U::Ohm, Status::Value, "1E6"},
    {"1 м", U::Ohm, Status::Value, "1E-3"},
    {"220 В", U::Volt, Status::Value, "220"},
    {"220V", U::Volt, Status::Value, "220"},
    {"1,5E-3 мФ", U::Farad, Status::Value, "1.5E-6"},
    {"4,7E3к", U::Ohm, Status::Value, "4.7E6"},
    {"4к7", U::Ohm, Status::Value, "4700"},
    {"4к7 Ом", U::Ohm, Status::Value, "4700"},
    {"4к7Ом", U::Ohm, Status::Value, "4700"},
    {"4n7", U::Farad, Status::Value, "4.7E-9"},
    {"2u2", U::Farad, Status::Value, "2.2E-6"},
    {"2мк2", U::Farad, Status::Value, "2.2E-6"},
    {"1M05", U::Ohm, Status::Value, "1.05E6"},
    {"10к", U::Ohm, Status::Value, "1E4"},
    {" +4,7 мкФ \t", U::Farad, Status::Value, "4.7E-6"},
    {"4,7\xC2\xA0мкФ\xC2\xA0", U::Farad, Status::Value, "4.7E-6"}, // no-break spaces
    {"-4,7 мкФ", U::Farad, Status::Value, "-4.7E-6"},
    {"-0", U::Farad, Status::Value, "0"},
    {"0,000 мкФ", U::Farad, Status::Value, "0"},
    {",5", U::Ohm, Status::Value, "0.5"},
    {"5,", U::Ohm, Status::Value, "5"},
    {"0047", U::Ohm, Status::Value, "47"},
    {"0,1234567890123456789012345", U::Ohm, Status::Value, "0.1234567890123456789012345"},
    {"1,7976931348623157E308", U::Ohm, Status::Value, "1.7976931348623157E308"},
    {"2,2250738585072014E-308", U::Ohm, Status::Value, "2.2250738585072014E-308"},
    {"1E00000000005", U::Ohm, Status::Value, "1E5"},
    {"", U::Ohm, Status::Empty},
    {" \t\xC2\xA0", U::Ohm, Status::Empty},
    {"abc", U::Ohm, Status::NotANumber},
    {",", U::Ohm, Status::NotANumber},
    {"5E", U::Ohm, Status::NotANumber},
    {"5E+", U::Ohm, Status::NotANumber},
    {"E5", U::Ohm, Status::NotANumber},
    {"--1", U::Ohm, Status::NotANumber},
    {"4 7", U::Ohm, Status::NotANumber},
    {"1,2,3", U::Ohm, Status::NotANumber},
    {"4,7 мк Ф", U::Farad, Status::NotANumber}, // the prefix belongs to the unit
    {"4,7мкк", U::Farad, Status::NotANumber},
    {"4,7 ф", U::Farad, Status::NotANumber}, // case matters
    {"4,7 МКФ", U::Farad, Status::NotANumber},
    {"4к7к", U::Ohm, Status::NotANumber},
    {"4к7E3", U::Ohm, Status::NotANumber},
    {"4к7 кОм", U::Ohm, Status::NotANumber},
    {"к7", U::Ohm, Status::NotANumber},
    {"4,7 мкФ Ф", U::Farad, Status::NotANumber},
    {"10 мГн", U::Farad, Status::WrongUnit},
    {"5 Ом", U::Volt, Status::WrongUnit},
    {"50 Hz", U::Ohm, Status::WrongUnit},
    {"4к7 Ф", U::Ohm, Status::WrongUnit},
    {"1E309", U::Ohm, Status::OutOfRange},
    {"1,7976931348623159E308", U::Ohm, Status::OutOfRange}, // rounds above the largest double
    {"-1E400", U::Ohm, Status::OutOfRange},
    {"1E300 Г", U::Ohm, Status::OutOfRange},
    {"1E99999999999999999999", U::Ohm, Status::OutOfRange},
    {"1E-309", U::Ohm, Status::OutOfRange},
    {"0,001E-305 п", U::Ohm, Status::OutOfRange},
    {"1E-99999999999999999999", U::Ohm, Status::OutOfRange},
};

TEST(ReadQuantityText, FormsWithEitherSeparator)
{
    for (const char separator : {',', '.'}) {
        for (const Row& row : kRows) {
            // The comma text of the row is passed through WithSeparator with the separator under
            // test; the same text is then read and shown in the trace.
            const std::string text = WithSeparator(row.text, separator);
            SCOPED_TRACE("'" + text + "'");
            const QuantityText reading = ReadQuantityText(text, separator, row.unit);
            EXPECT_EQ(reading.status, row.status);
            if (row.status == Status::Value) {
                // The expected value is read with '.' whatever the loop's separator, because the
                // plain column always uses a full stop.
                const Extended expected = ParseNumberText(row.plain, '.');
                // Extended values are compared with ==, and both are printed in hexfloat on
                // failure so a one-bit difference shows.
                EXPECT_TRUE(reading.value == expected) << std::hexfloat << reading.value << " instead of " << expected;
            }
        }
    }
}

TEST(ReadQuantityText, OnlyThePassedSeparator)
{
    // A full stop under a comma separator, and a comma under a full stop, are both NotANumber, not
    // a value read the other way.
    EXPECT_EQ(ReadQuantityText("4.7", ',', U::Ohm).status, Status::NotANumber);
    EXPECT_EQ(ReadQuantityText("4,7 мкФ", '.', U::Farad).status, Status::NotANumber);
}

} // namespace
} // namespace calc::test
