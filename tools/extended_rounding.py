"""Exact rounding of rationals to the x87 80-bit extended format (64-bit significand)."""

from fractions import Fraction

SIGNIFICAND_BITS = 64
MIN_EXPONENT = -16382          # exponent of the smallest normal value, 2**-16382
MAX_EXPONENT = 16383           # exponent of the largest binade
OVERFLOW = Fraction(2) ** (MAX_EXPONENT + 1)


def round_extended(q):
    """Nearest extended value to q, ties to even; None when it overflows. Subnormals kept."""
    q = Fraction(q)
    if q == 0:
        return Fraction(0)
    sign = -1 if q < 0 else 1
    a = abs(q)
    e = a.numerator.bit_length() - a.denominator.bit_length()
    if Fraction(2) ** e > a:
        e -= 1
    quantum_exp = max(e, MIN_EXPONENT) - (SIGNIFICAND_BITS - 1)
    scaled = a / Fraction(2) ** quantum_exp
    n, rem = divmod(scaled.numerator, scaled.denominator)
    twice = 2 * rem
    if twice > scaled.denominator or (twice == scaled.denominator and n % 2 == 1):
        n += 1
    r = Fraction(n) * Fraction(2) ** quantum_exp
    if r >= OVERFLOW:
        return None
    return sign * r


def hex_literal(r):
    """A C++ long double literal of the extended value r (r > 0): 0x<64-bit significand>p<exp>L."""
    e = r.numerator.bit_length() - r.denominator.bit_length()
    if Fraction(2) ** e > r:
        e -= 1
    shift = e - (SIGNIFICAND_BITS - 1)
    m = r / Fraction(2) ** shift
    assert m.denominator == 1
    return f"0x{m.numerator:016X}p{shift:+d}L"
