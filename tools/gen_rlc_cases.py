#!/usr/bin/env python3
"""Writes tests/calc/rlc_cases.inc: random series and parallel RLC circuits typed as a user would (prefixes,
units, the component-marking form) and every result computed with mpmath at 400 bits from the exact decimal
inputs, rounded once to double, as an independent check of the core's extended-precision formulas."""

import pathlib
import random
import struct
from decimal import Decimal, getcontext

import mpmath
from mpmath import mp, mpf

mp.prec = 400
getcontext().prec = 60

KEYS = ["XL", "XC", "Z_re", "Z_im", "Z_abs", "phi_deg", "cos_phi", "I", "P", "Q", "S", "U_R", "U_L", "U_C",
        "G", "B_L", "B_C", "Y_re", "Y_im", "Y_abs", "I_R", "I_L", "I_C", "f0", "rho", "Q_factor", "bandwidth",
        "f1", "f2"]
# Values that go through X_L - X_C (series) or B_C - B_L (parallel): near resonance they inherit the
# cancellation of the inputs' extended rounding.
CANCELLING = {
    "series": {"Z_im", "Z_abs", "phi_deg", "cos_phi", "I", "P", "Q", "S", "U_R", "U_L", "U_C"},
    "parallel": {"Y_im", "Y_abs", "Z_re", "Z_im", "Z_abs", "phi_deg", "cos_phi", "I", "Q", "S"},
}
PREFIXES = [("п", -12), ("p", -12), ("н", -9), ("n", -9), ("мк", -6), ("µ", -6), ("u", -6), ("м", -3), ("m", -3),
            ("к", 3), ("k", 3), ("М", 6), ("M", 6), ("Г", 9), ("G", 9)]
UNITS = {"R": ["Ом", "Ω", "Ohm"], "L": ["Гн", "H"], "C": ["Ф", "F"], "f": ["Гц", "Hz"], "U": ["В", "V"]}
# Decimal exponents of the random values of each input.
RANGES = {"R": (-3, 7), "L": (-9, 2), "C": (-13, -1), "f": (-2, 10), "U": (-3, 5)}


def plain(d):
    text = format(d, "f")
    return text.replace(".", ",")


def random_decimal(rng, field):
    digits = rng.randint(1, 10 ** rng.randint(1, 7) - 1)
    low, high = RANGES[field]
    value = Decimal(digits).scaleb(rng.randint(low, high) - len(str(digits)) + 1)
    return value.normalize()


def typed(rng, value, field):
    """A text that reads as exactly `value` in one of the forms a user may type."""
    form = rng.randrange(7)
    unit = rng.choice(UNITS[field])
    space = rng.choice(["", " "])
    if value == 0:
        return rng.choice(["0", "0,0", "0 " + unit])
    if form == 0:
        return plain(value)
    if form == 1:
        exponent = value.adjusted()
        return plain(value.scaleb(-exponent)) + rng.choice(["E", "e"]) + str(exponent)
    if form == 2:
        return plain(value) + space + unit
    prefix, pe = rng.choice(PREFIXES)
    shown = value.scaleb(-pe).normalize()
    if form == 3:
        return plain(shown) + space + prefix
    if form == 4:
        whole, _, fraction = format(shown, "f").partition(".")
        if whole not in ("", "0") and fraction:
            return whole + prefix + fraction + rng.choice(["", " " + unit, unit])
    return plain(shown) + space + prefix + unit


def exact(text_value):
    return mpf(str(text_value))


def results(connection, r, l, c, f, u):
    """Every quantity that applies, as mpf (or +-inf), from the exact inputs."""
    out = {}
    w = 2 * mp.pi * f
    if l is not None:
        out["XL"] = w * l
    if c is not None:
        out["XC"] = 1 / (w * c)
    if connection == "series":
        rr = r if r is not None else mpf(0)
        x = out.get("XL", mpf(0)) - out.get("XC", mpf(0))
        z = mpmath.sqrt(rr ** 2 + x ** 2)
        out.update({"Z_re": rr, "Z_im": x, "Z_abs": z, "phi_deg": mpmath.degrees(mpmath.atan2(x, rr)),
                    "cos_phi": rr / z})
        if u is not None:
            i = u / z
            out.update({"I": i, "P": i ** 2 * rr, "Q": i ** 2 * x, "S": u * i})
            if r is not None:
                out["U_R"] = i * r
            if l is not None:
                out["U_L"] = i * out["XL"]
            if c is not None:
                out["U_C"] = i * out["XC"]
    else:
        g = 1 / r if r is not None else mpf(0)
        bl = 1 / out["XL"] if l is not None else mpf(0)
        bc = w * c if c is not None else mpf(0)
        b = bc - bl
        y = mpmath.sqrt(g ** 2 + b ** 2)
        if r is not None:
            out["G"] = g
        if l is not None:
            out["B_L"] = bl
        if c is not None:
            out["B_C"] = bc
        out.update({"Y_re": g, "Y_im": b, "Y_abs": y, "Z_re": g / y ** 2, "Z_im": -b / y ** 2, "Z_abs": 1 / y,
                    "phi_deg": mpmath.degrees(mpmath.atan2(-b, g)), "cos_phi": g / y})
        if u is not None:
            out.update({"I": u * y, "P": u ** 2 * g, "Q": u ** 2 * (bl - bc), "S": u ** 2 * y})
            if r is not None:
                out["I_R"] = u * g
            if l is not None:
                out["I_L"] = u * bl
            if c is not None:
                out["I_C"] = u * bc
    if l is not None and c is not None:
        f0 = 1 / (2 * mp.pi * mpmath.sqrt(l * c))
        rho = mpmath.sqrt(l / c)
        out["f0"], out["rho"] = f0, rho
        if connection == "series":
            q = rho / r if r is not None else mpmath.inf
        else:
            q = r / rho if r is not None else mpmath.inf
        out["Q_factor"] = q
        h = 1 / (2 * q)
        out["bandwidth"] = f0 / q
        out["f1"] = f0 * (mpmath.sqrt(1 + h ** 2) - h)
        out["f2"] = f0 * (mpmath.sqrt(1 + h ** 2) + h)
    return out


def double_bits(x):
    """The bits of x rounded once to double, or None outside the normal range."""
    if mpmath.isinf(x):
        value = float("inf") if x > 0 else float("-inf")
    else:
        value = mpmath.libmp.to_float(x._mpf_, rnd="n")
        if value != 0 and not (2.2250738585072014e-308 <= abs(value) <= 1.7976931348623157e308):
            return None
        value = abs(value) if value == 0 else value
    return struct.unpack("<Q", struct.pack("<d", value))[0]


def case_line(rng, connection, values):
    texts = {k: (typed(rng, v, k) if v is not None else "") for k, v in values.items()}
    ex = {k: (exact(v) if v is not None else None) for k, v in values.items()}
    out = results(connection, ex["R"], ex["L"], ex["C"], ex["f"], ex["U"])
    kinds, bits = "", []
    for key in KEYS:
        if key not in out:
            kinds += "A"
            bits.append(0)
            continue
        b = double_bits(out[key])
        if b is None or (not mpmath.isinf(out[key]) and out[key] != 0 and abs(out[key]) < mpf("1e-300")):
            return None
        kinds += "I" if mpmath.isinf(out[key]) else ("N" if key in CANCELLING[connection] else "F")
        bits.append(b)
    # 2^-58 / |ω²LC - 1| of the value: what the inputs' rounding to extended leaves of a cancelling one.
    slack = "0"
    if ex["L"] is not None and ex["C"] is not None:
        d = abs((2 * mp.pi * ex["f"]) ** 2 * ex["L"] * ex["C"] - 1)
        slack = mpmath.nstr(mpf(2) ** -58 / d, 6, strip_zeros=False) if d != 0 else None
        if slack is None:
            return None
        slack = slack.replace("e", "E")
    quoted = ", ".join(f'"{texts[k]}"' for k in ["R", "L", "C", "f", "U"])
    body = ", ".join(f"0x{b:016X}ULL" for b in bits)
    return f'    {{{"true" if connection == "parallel" else "false"}, {{{quoted}}}, {slack}, "{kinds}", {{{body}}}}},'


def random_values(rng):
    present = [k for k in "RLC" if rng.random() < 0.7] or [rng.choice("RLC")]
    values = {k: (random_decimal(rng, k) if k in present else None) for k in "RLC"}
    values["f"] = random_decimal(rng, "f")
    values["U"] = random_decimal(rng, "U") if rng.random() < 0.7 else None
    if values["U"] is not None and rng.random() < 0.05:
        values["U"] = Decimal(0)
    return values


def near_resonance(rng, k):
    """L and C with f a relative 10^-k from their resonance, f typed with all the digits that takes."""
    values = {"R": random_decimal(rng, "R") if rng.random() < 0.8 else None, "L": random_decimal(rng, "L"),
              "C": random_decimal(rng, "C"), "U": random_decimal(rng, "U")}
    f0 = 1 / (2 * mp.pi * mpmath.sqrt(exact(values["L"]) * exact(values["C"])))
    f = f0 * (1 + rng.choice([-1, 1]) * mpf(10) ** -k * rng.uniform(1, 9))
    values["f"] = Decimal(mpmath.nstr(f, k + 6, strip_zeros=False, min_fixed=-1000, max_fixed=1000)).normalize()
    return values


def main():
    rng = random.Random(20261217)
    lines = ["// Generated by tools/gen_rlc_cases.py.", "",
             "// Inputs R, L, C, f, U as typed with ','; slack: the relative error near resonance allowed on top of",
             "// 2 ulp for the kinds 'N'; kinds per quantity: A absent, F finite, N finite through the cancelling",
             "// difference, I infinite; bits: each value rounded once to double.",
             "struct RlcCase { bool parallel; const char* in[5]; double slack; const char* kinds; "
             "unsigned long long bits[29]; };",
             "const RlcCase kRlcCases[] = {"]
    made = 0
    while made < 400:
        line = case_line(rng, rng.choice(["series", "parallel"]), random_values(rng))
        if line is not None:
            lines.append(line)
            made += 1
    for k in range(1, 16):
        for connection in ["series", "parallel"]:
            for _ in range(3):
                line = case_line(rng, connection, near_resonance(rng, k))
                if line is not None:
                    lines.append(line)
    lines.append("};")
    out = pathlib.Path(__file__).resolve().parent.parent / "tests" / "calc" / "rlc_cases.inc"
    out.write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
