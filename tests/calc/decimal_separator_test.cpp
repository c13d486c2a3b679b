#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "calc/decimal_separator.h"
#include "tests/calc/test_support.h"

namespace calc::test {
namespace {

#ifdef _WIN32

// The user locale is fixed for the process, so the runs under Wine say which separator it
// gives (LC_ALL=uk_UA.UTF-8 makes the user locale uk-UA).
TEST(ReadRegionalDecimalSeparator, ReadsTheSeparatorOfTheUserLocale)
{
    const char* expected = std::getenv("VELTRA_EXPECT_SEPARATOR");
    if (expected == nullptr)
        GTEST_SKIP() << "VELTRA_EXPECT_SEPARATOR names the user locale's separator";
    EXPECT_EQ(ReadRegionalDecimalSeparator(), expected[0]);
}

#else

// Sets one environment variable for one scope.
class EnvironmentScope {
public:
    EnvironmentScope(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            saved_ = old;
        ::setenv(name, value, 1);
    }
    ~EnvironmentScope()
    {
        if (saved_)
            ::setenv(name_, saved_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;

private:
    const char* name_;
    std::optional<std::string> saved_;
};

struct RegionRow {
    const char* locale;
    char separator;
};

TEST(ReadRegionalDecimalSeparator, ReadsTheUsersSeparatorAndLeavesTheCLocaleAlone)
{
    const std::string cLocaleBefore = std::setlocale(LC_ALL, nullptr);
    const RegionRow rows[] = {
        {"uk_UA.UTF-8", ','}, {"C", '.'}, {"POSIX", '.'}, {"xx_NOWHERE.UTF-8", '.'}, // cannot be read
    };
    for (const RegionRow& row : rows) {
        SCOPED_TRACE(row.locale);
        EnvironmentScope lcAll("LC_ALL", row.locale);
        EXPECT_EQ(ReadRegionalDecimalSeparator(), row.separator);
    }
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), cLocaleBefore);
}

#endif

// The second ctest run sets VELTRA_EXPECT_DECIMAL_COMMA, so that it really runs the core
// under a C locale with a decimal comma and cannot silently fall back to "C".
TEST(CLocale, IsTheCommaLocaleWhenThatRunIsExpected)
{
    if (std::getenv("VELTRA_EXPECT_DECIMAL_COMMA") == nullptr)
        GTEST_SKIP() << "plain run: the C locale is whatever the environment gives";
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(std::strtod("0,5", nullptr), 0.5);
}

} // namespace
} // namespace calc::test
