#pragma once
// Exact decimal arithmetic on a fixed grid of digit places, wide enough for every finite
// double (10^309 down to 10^-1074) and for any figure of up to 18 digits near it.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

class ExactDecimal {
public:
    static constexpr int kHighest = 310; // place of the first digit
    static constexpr int kLowest = -1080; // place of the last digit

    // The exact value of |x| (glibc prints every digit of a double exactly).
    static ExactDecimal OfDouble(double x)
    {
        static char text[kHighest - kLowest + 16];
        std::snprintf(text, sizeof text, "%.1074f", std::fabs(x));
        ExactDecimal d;
        std::string_view t = text;
        const std::size_t point = t.find('.');
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (i == point)
                continue;
            const int place = i < point ? static_cast<int>(point - 1 - i) : -static_cast<int>(i - point);
            d.Set(place, t[i] - '0');
        }
        return d;
    }

    // d1 d2 ... dk as 0.d1d2...dk x 10^exponent.
    static ExactDecimal OfFigure(std::string_view digits, int exponent)
    {
        ExactDecimal d;
        for (std::size_t i = 0; i < digits.size(); ++i)
            d.Set(exponent - 1 - static_cast<int>(i), digits[i] - '0');
        return d;
    }

    // digit x 10^place
    static ExactDecimal Unit(int place, int digit)
    {
        ExactDecimal d;
        d.Set(place, digit);
        return d;
    }

    // Place of the first non-zero digit, or kLowest - 1 for zero.
    int LeadingPlace() const
    {
        for (int i = 0; i < kSize; ++i)
            if (digits_[i])
                return kHighest - i;
        return kLowest - 1;
    }

    friend int Compare(const ExactDecimal& a, const ExactDecimal& b)
    {
        for (int i = 0; i < kSize; ++i)
            if (a.digits_[i] != b.digits_[i])
                return a.digits_[i] < b.digits_[i] ? -1 : 1;
        return 0;
    }

    // |a - b|
    friend ExactDecimal Distance(const ExactDecimal& a, const ExactDecimal& b)
    {
        const bool aLarger = Compare(a, b) >= 0;
        const ExactDecimal& big = aLarger ? a : b;
        const ExactDecimal& small = aLarger ? b : a;
        ExactDecimal d;
        int borrow = 0;
        for (int i = kSize - 1; i >= 0; --i) {
            int v = big.digits_[i] - small.digits_[i] - borrow;
            borrow = v < 0;
            d.digits_[i] = static_cast<std::uint8_t>(v + 10 * borrow);
        }
        return d;
    }

    friend ExactDecimal operator+(const ExactDecimal& a, const ExactDecimal& b)
    {
        ExactDecimal d;
        int carry = 0;
        for (int i = kSize - 1; i >= 0; --i) {
            int v = a.digits_[i] + b.digits_[i] + carry;
            carry = v >= 10;
            d.digits_[i] = static_cast<std::uint8_t>(v - 10 * carry);
        }
        return d;
    }

private:
    static constexpr int kSize = kHighest - kLowest + 1;
    void Set(int place, int digit)
    {
        if (place > kHighest || place < kLowest)
            std::abort(); // the grid is too small: a bug here
        digits_[kHighest - place] = static_cast<std::uint8_t>(digit);
    }
    std::array<std::uint8_t, kSize> digits_{};
};

} // namespace fuzz
