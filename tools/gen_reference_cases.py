#!/usr/bin/env python3
"""Writes tests/calc/reference_cases.inc: random number texts parsed, random doubles formatted and random
calculations (all but the angles), by an exact-arithmetic model of the core's rules, as a cross-check of the C++ code."""

import math
import pathlib
import random
import struct
import sys
from fractions import Fraction

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from extended_rounding import hex_literal, round_extended  # noqa: E402
from reference_format import format_number_text  # noqa: E402

POW = {k: round_extended(10 ** k) for k in list(range(32)) + list(range(32, 512, 32)) + list(range(512, 5120, 512))}


def parse_number_text(text, sep):
    """(negative, magnitude) of the extended value of text, or None when the text is invalid."""
    i, n = 0, len(text)
    while i < n and text[i] == " ":
        i += 1
    negative = False
    if i < n and text[i] in "+-":
        negative = text[i] == "-"
        i += 1
    start = i
    digits = ""
    while i < n and text[i].isdigit():
        digits += text[i]
        i += 1
    fraction = 0
    if i < n and text[i] == sep:
        i += 1
        while i < n and text[i].isdigit():
            digits += text[i]
            fraction += 1
            i += 1
    if i == start:
        return None
    exponent = 0
    if i < n and text[i] in "Ee":
        i += 1
        exp_negative = False
        if i < n and text[i] in "+-":
            exp_negative = text[i] == "-"
            i += 1
        while i < n and text[i].isdigit() and exponent < 500:
            exponent = exponent * 10 + int(text[i])
            i += 1
        if exp_negative:
            exponent = -exponent
    while i < n and text[i] == " ":
        i += 1
    if i != n:
        return None
    m = Fraction(0)
    for d in digits:
        m = round_extended(10 * m)
        if m is None:
            return None
        m = round_extended(m + int(d))
        if m is None:
            return None
    e = exponent - fraction
    if e <= -5120:
        v = Fraction(0)
    else:
        v = m
        k = abs(e)
        for factor in (k % 32, 32 * (k // 32 % 16), 512 * (k // 512)):  # 10^0 = 1 changes nothing
            v = round_extended(v * POW[factor] if e > 0 else v / POW[factor])
            if v is None:
                return None
    return negative, v


def random_text(rng):
    kind = rng.randrange(6)
    ndigits = rng.choice([1, 2, 3, 5, 8, 12, 17, 19, 20, 21, 25, 30, 40])
    digits = "".join(rng.choice("0123456789") for _ in range(ndigits))
    cut = rng.randrange(ndigits + 1)
    mantissa = digits[:cut] + ("," + digits[cut:] if cut < ndigits or rng.random() < 0.3 else "")
    if kind == 0:
        exp = rng.randrange(-40, 41)
    elif kind == 1:
        exp = rng.randrange(-5200, 5000)
    elif kind == 2:
        exp = rng.choice([4931, 4932, 4933, -4931, -4940, -4950, -4951, -4970, -5119, -5120, 308, -308, -324])
    elif kind == 3:
        exp = rng.randrange(-350, 350)
    else:
        exp = rng.randrange(-60, 60)
    sign = rng.choice(["", "", "-", "+"])
    return f"{sign}{mantissa}E{exp}"


def literal(negative, magnitude):
    return ("-" if negative else "") + (hex_literal(magnitude) if magnitude else "0.0L")


def double_bits(x):
    return struct.unpack("<Q", struct.pack("<d", x))[0]


def random_double(rng):
    kind = rng.randrange(5)
    if kind == 0:
        return struct.unpack("<d", struct.pack("<Q", rng.getrandbits(63)))[0] * rng.choice([1, -1])
    if kind == 1:
        return rng.uniform(-1e6, 1e6)
    if kind == 2:
        # a half-way point at 18 or fewer digits: exactly representable ties
        return rng.randrange(1, 2 ** 53) / 2 ** rng.randrange(0, 8)
    if kind == 3:
        return round(rng.uniform(0, 100000), rng.randrange(0, 6)) * rng.choice([1, -1])
    return math.ldexp(rng.random(), rng.randrange(-1074, 1024))


class Fault(Exception):
    pass


def to_double(v):
    """The double nearest to the extended value v (as an exact fraction; the sign of a zero is not
    modelled); Fault('EOverflow') beyond the double range."""
    try:
        return Fraction(float(v))
    except OverflowError:
        raise Fault("EOverflow")


def divide(a, b):
    if b == 0:
        raise Fault("EInvalidOp" if a == 0 else "EZeroDivide")
    return round_extended(Fraction(a) / b)


def sqrt_extended(q):
    if q == 0:
        return Fraction(0)
    s = (q.numerator.bit_length() - q.denominator.bit_length()) // 2 - 64
    t = q / Fraction(2) ** (2 * s)
    m = math.isqrt(t.numerator // t.denominator)
    if t > (m + Fraction(1, 2)) ** 2:
        m += 1
    return round_extended(m * Fraction(2) ** s)


def input_value(text):
    parsed = parse_number_text(text, ",")
    if parsed is None:
        raise Fault("EConvertError")
    negative, magnitude = parsed
    return -to_double(magnitude) if negative else to_double(magnitude)


R = round_extended
W = R(Fraction("6.2831852"))
MILLI, MICRO = R(Fraction("0.001")), R(Fraction("0.000001"))


def conversion1(f, l, c):
    F, L, C = (input_value(t) for t in (f, l, c))
    w = to_double(R(W * F))
    xl = to_double(R(R(w * L) * MILLI))
    xc = to_double(divide(1, R(R(w * C) * MICRO)))
    return w, xl, xc


def conversion2(f, xl, xc):
    F, XL, XC = (input_value(t) for t in (f, xl, xc))
    w = to_double(R(W * F))
    l = to_double(R(divide(XL, w) * 1000))
    c = to_double(R(divide(1, R(w * XC)) * 1000000))
    return w, l, c


def modulus(re, im):
    return to_double(sqrt_extended(R(R(re * re) + R(im * im))))


def complex_op(op, texts):
    a1, b1, a2, b2 = (input_value(t) for t in texts)
    if op == "Sum":
        a, b = to_double(R(a1 + a2)), to_double(R(b1 + b2))
    elif op == "Difference":
        a, b = to_double(R(a1 - a2)), to_double(R(b1 - b2))
    elif op == "Product":
        a, b = to_double(R(R(a1 * a2) - R(b1 * b2))), to_double(R(R(a1 * b2) + R(a2 * b1)))
    else:
        d = R(R(a2 * a2) + R(b2 * b2))
        a = to_double(divide(R(R(a1 * a2) + R(b1 * b2)), d))
        b = to_double(divide(R(R(b1 * a2) - R(a1 * b2)), d))
    return a, b, modulus(a1, b1), modulus(a2, b2), modulus(a, b)


def random_operand(rng):
    kind = rng.randrange(6)
    if kind == 0:
        return rng.choice(["0", "1", "50", "1E-400", "1E400", "1,5E308", "abc", ""])
    if kind == 1:
        x = math.ldexp(rng.random(), rng.randrange(-1074, 1025))
    elif kind == 2:
        x = rng.uniform(-1000, 1000)
    else:
        x = round(rng.uniform(0, 10000), rng.randrange(0, 4))
    x *= rng.choice([1, -1])
    return f"{x:.17g}".replace(".", ",").replace("e", "E")


def outcome(call, args):
    try:
        values = call(*args)
    except Fault as fault:
        return f'"{fault}", {{}}'
    return '"", {' + ", ".join(f"0x{double_bits(float(v)):016X}ULL" for v in values) + "}"


def quoted(texts):
    return ", ".join(f'"{t}"' for t in texts)


def main():
    rng = random.Random(20240601)
    lines = ["// Generated by tools/gen_reference_cases.py.", "", "struct ParseCase { const char* text; bool valid; long double value; };",
             "const ParseCase kParseCases[] = {"]
    seen = 0
    while seen < 600:
        text = random_text(rng)
        v = parse_number_text(text, ",")
        lines.append(f'    {{"{text}", {"true" if v is not None else "false"}, {literal(*v) if v is not None else "0.0L"}}},')
        seen += 1
    lines += ["};", "", "struct FormatCase { unsigned long long bits; int precision; const char* text; };",
              "const FormatCase kFormatCases[] = {"]
    for _ in range(1500):
        x = random_double(rng)
        if math.isnan(x) or math.isinf(x):
            continue
        p = rng.choice([2, 3, 4, 4, 4, 5, 6, 8, 12, 15, 16, 17, 18])
        lines.append(f'    {{0x{double_bits(x):016X}ULL, {p}, "{format_number_text(x, p, ",")}"}},')
    lines.append("};")
    lines += ["", "struct CalcCase { const char* op; const char* in[4]; const char* fault; unsigned long long bits[5]; };",
              "const CalcCase kCalcCases[] = {"]
    for _ in range(600):
        op = rng.choice(["CalcConversion1", "CalcConversion2", "Sum", "Difference", "Product", "Quotient"])
        if op.startswith("CalcConversion"):
            texts = [random_operand(rng) for _ in range(3)]
            result = outcome(conversion1 if op.endswith("1") else conversion2, texts)
            texts.append("")
        else:
            texts = [random_operand(rng) for _ in range(4)]
            result = outcome(complex_op, (op, texts))
        lines.append(f'    {{"{op}", {{{quoted(texts)}}}, {result}}},')
    lines.append("};")
    out = pathlib.Path(__file__).resolve().parent.parent / "tests" / "calc" / "reference_cases.inc"
    out.write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
