/*
 * Each function holds an X87Scope, evaluates its formula in extended from the Fenced inputs, and
 * passes the result through Plottable, so anything that is not a positive normal double comes out
 * as 0.
 */
#include "calc/reactance.h"

#include <cfloat>
#include <cmath>

#include "calc/constants.h"
#include "calc/extended.h"
#include "calc/x87_scope.h"

namespace calc {

using detail::Fenced;
using detail::kAngularFrequencyFactor;
using detail::kMicro;
using detail::kMilli;

namespace {

// Checked in extended before the rounding, so that no conversion overflows.
double Plottable(Extended value)
{
    // NaN, zero, negative and subnormal values all fail the test and give 0.
    return value >= DBL_MIN && value <= DBL_MAX ? static_cast<double>(value) : 0;
}

} // namespace

double InductiveReactance(double f, double l)
{
    const detail::X87Scope x87;
    return Fenced(Plottable(kAngularFrequencyFactor * Fenced(f) * Fenced(l) * kMilli));
}

double CapacitiveReactance(double f, double c)
{
    const detail::X87Scope x87;
    const Extended divisor = kAngularFrequencyFactor * Fenced(f) * Fenced(c) * kMicro;
    // A zero divisor gives 0 at once instead of being divided by.
    return Fenced(divisor == 0 ? 0 : Plottable(1 / divisor));
}

double ResonanceFrequency(double l, double c)
{
    const detail::X87Scope x87;
    // Written as !(x > 0) so that NaN is refused too.
    if (!(l > 0) || !(c > 0))
        return 0;
    const Extended product = (Fenced(l) * kMilli) * (Fenced(c) * kMicro);
    return Fenced(Plottable(1 / (kAngularFrequencyFactor * std::sqrt(product))));
}

double ResonanceReactance(double l, double c)
{
    const detail::X87Scope x87;
    if (!(l > 0) || !(c > 0))
        return 0;
    return Fenced(Plottable(std::sqrt((Fenced(l) * kMilli) / (Fenced(c) * kMicro))));
}

} // namespace calc
