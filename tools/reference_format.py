"""General-format number text by exact decimal arithmetic: 18 digits ties to even, then P digits half up."""

from decimal import Decimal, ROUND_HALF_EVEN, ROUND_HALF_UP, localcontext
import math


def format_number_text(value, precision, separator="."):
    if value == 0:
        return "0"
    if math.isnan(value):
        return "NAN"
    if math.isinf(value):
        return "-INF" if value < 0 else "INF"
    p = min(max(precision, 2), 18)
    with localcontext() as ctx:
        ctx.prec = 2000
        exact = abs(Decimal(value))
        e = exact.adjusted()  # exponent of the first digit
        d18 = exact.scaleb(17 - e).quantize(Decimal(1), rounding=ROUND_HALF_EVEN)
        if d18 == 10 ** 18:
            d18, e = Decimal(10 ** 17), e + 1
        dp = (d18 / Decimal(10) ** (18 - p)).quantize(Decimal(1), rounding=ROUND_HALF_UP)
        if dp == 10 ** p:
            dp, e = Decimal(10 ** (p - 1)), e + 1
    digits = str(int(dp)).rstrip("0")
    E = e + 1
    k = len(digits)
    if -3 <= E <= p:
        if E >= 1:
            text = digits[:E].ljust(E, "0") + (separator + digits[E:] if k > E else "")
        else:
            text = "0" + separator + "0" * (-E) + digits
    else:
        text = digits[0] + (separator + digits[1:] if k > 1 else "") + "E" + str(E - 1)
    return ("-" if value < 0 else "") + text
