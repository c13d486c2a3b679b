#pragma once
// Bit-exact comparison of doubles and the failure kind checks shared by the core's tests.

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <typeinfo>

#include <gtest/gtest.h>

#include "calc/failures.h"

namespace calc::test {

// The double nearest to a decimal text, independent of the C locale.
inline double Dbl(std::string_view text)
{
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(result.ec == std::errc{} && result.ptr == text.data() + text.size()) << "bad test value " << text;
    return value;
}

inline std::string Hex(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

inline testing::AssertionResult SameBits(double actual, double expected)
{
    if (std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << Hex(actual) << ", expected " << Hex(expected);
}

// Runs `call` and checks that it fails with exactly the kind `expected` and the message.
template <typename Call>
testing::AssertionResult FailsWith(Call call, const std::type_info& expected, std::string_view message)
{
    try {
        call();
    } catch (const Exception& failure) {
        if (typeid(failure) != expected)
            return testing::AssertionFailure() << "failed with " << failure.ClassName() << ": " << failure.what();
        if (failure.Message() != message)
            return testing::AssertionFailure() << "message \"" << failure.Message() << "\"";
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "did not fail";
}

inline std::string WithSeparator(std::string text, char separator)
{
    for (char& c : text)
        if (c == ',')
            c = separator;
    return text;
}

} // namespace calc::test
