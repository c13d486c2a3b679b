// The core must not depend on the C locale, so the tests run under the user's one, as the
// program does once its application object exists.
//
// With VELTRA_CALLER_X87_CONTROL set (say 0x027F), every test runs as a caller that left the
// x87 unit with that control word: the results must not change, and each test must find the
// word as it left it.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "tests/calc/x87_state.h"

namespace {

class CallerControlWord : public testing::EmptyTestEventListener {
public:
    explicit CallerControlWord(std::uint16_t word) : word_(word) {}

    void OnTestStart(const testing::TestInfo&) override { calc::test::SetX87Control(word_); }

    void OnTestEnd(const testing::TestInfo& test) override
    {
        const std::uint16_t found = calc::test::X87Control();
        if (found != word_) {
            std::fprintf(stderr, "%s.%s left the x87 control word at %04X instead of %04X\n", test.test_suite_name(),
                         test.name(), found, word_);
            changed_ = true;
        }
        calc::test::SetX87Control(word_);
    }

    bool Changed() const { return changed_; }

private:
    std::uint16_t word_;
    bool changed_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "");
    testing::InitGoogleTest(&argc, argv);
    const char* word = std::getenv("VELTRA_CALLER_X87_CONTROL");
    if (word == nullptr || *word == '\0')
        return RUN_ALL_TESTS();
    const auto caller = new CallerControlWord(static_cast<std::uint16_t>(std::stoul(word, nullptr, 16)));
    testing::UnitTest::GetInstance()->listeners().Append(caller); // owned by the list
    const int failed = RUN_ALL_TESTS();
    return failed != 0 || caller->Changed() ? 1 : 0;
}
