/*
 * Computes every RLC quantity in extended precision and turns the results into display text.
 * CalcRlc checks and fences the inputs, then fills a Terms array indexed by RlcQuantity: first XL
 * and XC, then Series or Parallel, then Resonance. Each step writes only the slots that apply, so
 * the rest stay Absent. A Term carries its kind apart from its value, so infinite and undefined
 * cases are set by kind, not produced by dividing by zero. Rounded turns each Term into an
 * RlcValue once, and RlcValueText and RlcComplexText format those values.
 */
#include "calc/rlc_circuit.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "calc/engineering_format.h"
#include "calc/failures.h"
#include "calc/x87_scope.h"

namespace calc {

namespace {

using detail::Fenced;
using Q = RlcQuantity;

// Full precision: these formulas use the true π, unlike the reactance conversions' 2 x 3.1415926.
constexpr Extended kTwoPi = 6.283185307179586476925286766559005768L;
// 180 / π, used by Degrees.
constexpr Extended kDegreesPerRadian = 57.29577951308232087679815481410517033L;

// Reasons for Undefined terms, each naming the inputs for which the ideal circuit gives no value;
// Rounded stores the text in RlcValue::reason.
constexpr const char* kZeroImpedanceAngle = "Z = 0: кут зсуву фаз не визначений";
constexpr const char* kZeroOverZero = "U = 0 і Z = 0: струм 0 / 0 не визначений";
constexpr const char* kInfiniteTimesZeroR = "I = ∞, R = 0: добуток ∞ · 0 не визначений";
constexpr const char* kInfiniteTimesZeroX = "I = ∞, X = 0: добуток ∞ · 0 не визначений";
constexpr const char* kInfiniteTimesZeroXL = "I = ∞, X_L = 0: добуток ∞ · 0 не визначений";
constexpr const char* kZeroTimesInfinite = "U = 0 на закороченій гілці: добуток 0 · ∞ не визначений";
constexpr const char* kZeroAdmittanceSign = "Y = 0: Z нескінченний, знак його уявної частини не визначений";
constexpr const char* kZeroAdmittanceAngle = "Y = 0: кут зсуву фаз не визначений (±90°)";
constexpr const char* kNoResonanceL = "L = 0: резонансу немає";
constexpr const char* kNoResonanceC = "C = 0: резонансу немає";

// A quantity while it is computed: extended, or infinite, or undefined.
struct Term {
    // A default Term is Absent, so a Terms array built with {} marks every quantity as not
    // applicable until a step writes it.
    RlcValue::Kind kind = RlcValue::Kind::Absent;
    Extended value = 0; // Finite: the value; Infinite: its sign
    // Empty except for Undefined terms.
    const char* reason = "";
};

Term Finite(Extended value)
{
    return {RlcValue::Kind::Finite, value, ""};
}

Term Infinite(int sign)
{
    return {RlcValue::Kind::Infinite, static_cast<Extended>(sign), ""};
}

Term Undefined(const char* reason)
{
    return {RlcValue::Kind::Undefined, 0, reason};
}

// u * t for u >= 0: 0 times infinity has no value.
Term Scaled(Extended u, const Term& t, const char* zeroTimesInfinite)
{
    // An Infinite t keeps its sign for u > 0, and Undefined or Absent terms pass through
    // unchanged. Callers pass only u >= 0 (a checked U or U²), so the sign never flips.
    if (t.kind == RlcValue::Kind::Infinite)
        return u == 0 ? Undefined(zeroTimesInfinite) : t;
    if (t.kind == RlcValue::Kind::Finite)
        return Finite(u * t.value);
    return t;
}

// The only rounding to double in CalcRlc. A finite magnitude that would round to infinity, or a
// nonzero one below the smallest normal double, replaces the whole value with OutOfRange and
// number 0, so subnormal results are never shown.
RlcValue Rounded(const Term& term)
{
    constexpr Extended kOverflowThreshold = 0x1.fffffffffffff8p+1023L; // rounds above DBL_MAX
    RlcValue value;
    value.kind = term.kind;
    value.reason = term.reason;
    if (term.kind == RlcValue::Kind::Infinite) {
        value.number =
            term.value < 0 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    } else if (term.kind == RlcValue::Kind::Finite) {
        const Extended magnitude = std::fabs(term.value);
        if (magnitude >= kOverflowThreshold) {
            value = {RlcValue::Kind::OutOfRange, 0, "за модулем більше за найбільше число double"};
        } else if (magnitude != 0 && magnitude < DBL_MIN) {
            value = {RlcValue::Kind::OutOfRange, 0, "за модулем менше за найменше нормальне число double"};
        } else {
            value.number = magnitude == 0 ? 0.0 : static_cast<double>(term.value); // no -0
        }
    }
    return value;
}

using Terms = std::array<Term, kRlcQuantityCount>;

// The slot of q, indexed by the enumerator's value.
Term& At(Terms& t, Q q)
{
    return t[static_cast<std::size_t>(q)];
}

// The angle of the point (x, y) in degrees; both callers pass x >= 0 (r or g), so the result stays
// within [-90, 90].
Extended Degrees(Extended y, Extended x)
{
    return std::atan2(y, x) * kDegreesPerRadian;
}

// Fills Z, φ and cos φ, and with U also the current, powers and element voltages, for a series
// circuit. A missing R or L counts as 0, while C = 0 puts Z at infinity. Open, shorted (z == 0)
// and ordinary circuits each take their own branch. Example: R = 10 Ω, L = 0.1 H, f = 50 Hz, no C
// gives xl ≈ 31.42, x = xl, z ≈ 32.97 and φ ≈ 72.3°.
void Series(const RlcInputs& in, Extended omega, Terms& t)
{
    const Extended r = in.r.value_or(0);
    const bool open = in.c && *in.c == 0; // a capacitor of no capacitance is a gap
    const Extended xl = in.l ? omega * *in.l : 0;
    const Extended xc = in.c && !open ? 1 / (omega * *in.c) : 0;

    // XL - XC = (ω²LC - 1) / (ωC): the difference is taken where it is exact, near 1.
    Extended x = xl - xc;
    // Applies only when L and C are both given, C is not a gap and L is nonzero. With L = 0, xl is
    // 0 and the plain difference -xc is already exact.
    if (in.l && in.c && !open && *in.l != 0) {
        const Extended omegaC = omega * *in.c;
        x = (xl * omegaC - 1) / omegaC;
    }
    At(t, Q::ZRe) = Finite(r);
    // The open branch fixes the infinite impedance here, and every later write that uses x or z is
    // guarded by !open.
    if (open) {
        At(t, Q::ZIm) = Infinite(-1);
        At(t, Q::ZAbs) = Infinite(1);
        At(t, Q::Phi) = Finite(-90);
        At(t, Q::CosPhi) = Finite(0);
    }
    const Extended z = std::sqrt(r * r + x * x);
    // z == 0 needs r == 0 and x == 0: no resistance and zero net reactance, for example only an L
    // with L = 0.
    const bool shorted = !open && z == 0;
    if (!open) {
        At(t, Q::ZIm) = Finite(x);
        At(t, Q::ZAbs) = Finite(z);
        At(t, Q::Phi) = shorted ? Undefined(kZeroImpedanceAngle) : Finite(Degrees(x, r));
        At(t, Q::CosPhi) = shorted ? Undefined(kZeroImpedanceAngle) : Finite(r / z);
    }
    if (!in.u)
        return;
    const Extended u = *in.u;
    // set always writes I, P, Q and S, but writes the element voltages only for elements that were
    // given, so a missing element's voltage stays Absent.
    const auto set = [&](Term current, Term p, Term q, Term s, Term ur, Term ul, Term uc) {
        At(t, Q::I) = current;
        At(t, Q::P) = p;
        At(t, Q::Q) = q;
        At(t, Q::S) = s;
        if (in.r)
            At(t, Q::UR) = ur;
        if (in.l)
            At(t, Q::UL) = ul;
        if (in.c)
            At(t, Q::UC) = uc;
    };
    if (open) {
        set(Finite(0), Finite(0), Finite(0), Finite(0), Finite(0), Finite(0), Finite(u));
    } else if (shorted && u == 0) {
        // With U = 0 across zero impedance, I = U / Z is 0 / 0, and every quantity that needs U
        // shares that reason.
        const Term none = Undefined(kZeroOverZero);
        set(none, none, none, none, none, none, none);
    } else if (shorted) {
        set(Infinite(1), Undefined(kInfiniteTimesZeroR), Undefined(kInfiniteTimesZeroX), Infinite(1),
            Undefined(kInfiniteTimesZeroR), xl > 0 ? Infinite(1) : Undefined(kInfiniteTimesZeroXL), Infinite(1));
    } else {
        // Here z > 0. With U = 230 V and z ≈ 32.97 Ω, i ≈ 6.98 A and P = i²r ≈ 487 W.
        const Extended i = u / z;
        set(Finite(i), Finite(i * i * r), Finite(i * i * x), Finite(u * i), Finite(i * r), Finite(i * xl),
            Finite(i * xc));
    }
}

// Fills the conductances, susceptances, Y and Z, and with U also the branch currents and powers,
// for a parallel circuit. A zero R or L is a short, carried as an infinite G or B_L; a missing
// branch or C = 0 adds zero admittance. Z is 1 / Y, that is g / y², -b / y² and 1 / y, with
// separate cases for a short (Z = 0) and for y == 0 (Z infinite).
void Parallel(const RlcInputs& in, Extended omega, Terms& t)
{
    const bool shortR = in.r && *in.r == 0;
    const bool shortL = in.l && *in.l == 0;
    const Extended g = in.r && !shortR ? 1 / *in.r : 0;
    const Extended omegaL = in.l ? omega * *in.l : 0;
    const Extended bl = in.l && !shortL ? 1 / omegaL : 0;
    const Extended bc = in.c ? omega * *in.c : 0;
    const Term gTerm = shortR ? Infinite(1) : Finite(g);
    const Term blTerm = shortL ? Infinite(1) : Finite(bl);
    if (in.r)
        At(t, Q::G) = gTerm;
    if (in.l)
        At(t, Q::BL) = blTerm;
    if (in.c)
        At(t, Q::BC) = Finite(bc);

    // BC - BL = (ω²LC - 1) / (ωL), for the same reason as the series reactance.
    Extended b = bc - bl;
    if (in.l && in.c && !shortL)
        b = (omegaL * bc - 1) / omegaL;
    // With a shorted L the inductive susceptance dominates, so B is -∞; the reactive power below
    // uses its negation, +∞.
    const Term bTerm = shortL ? Infinite(-1) : Finite(b);
    At(t, Q::YRe) = gTerm;
    At(t, Q::YIm) = bTerm;
    // g and bl are 0 for a shorted branch, so y is always finite here; yTerm replaces it with ∞ in
    // that case.
    const Extended y = std::sqrt(g * g + b * b);
    const Term yTerm = shortR || shortL ? Infinite(1) : Finite(y);
    At(t, Q::YAbs) = yTerm;
    if (shortR || shortL) {
        At(t, Q::ZRe) = Finite(0);
        At(t, Q::ZIm) = Finite(0);
        At(t, Q::ZAbs) = Finite(0);
        At(t, Q::Phi) = Undefined(kZeroImpedanceAngle);
        At(t, Q::CosPhi) = Undefined(kZeroImpedanceAngle);
    } else if (y == 0) {
        At(t, Q::ZRe) = Finite(0);
        At(t, Q::ZIm) = Undefined(kZeroAdmittanceSign);
        At(t, Q::ZAbs) = Infinite(1);
        At(t, Q::Phi) = Undefined(kZeroAdmittanceAngle);
        At(t, Q::CosPhi) = Finite(0);
    } else {
        const Extended y2 = g * g + b * b;
        At(t, Q::ZRe) = Finite(g / y2);
        At(t, Q::ZIm) = Finite(-b / y2);
        At(t, Q::ZAbs) = Finite(1 / y);
        At(t, Q::Phi) = Finite(Degrees(-b, g));
        At(t, Q::CosPhi) = Finite(g / y);
    }
    if (!in.u)
        return;
    const Extended u = *in.u;
    // Each current and power that can meet a short goes through Scaled, so an infinite term with U
    // = 0 becomes undefined (0 · ∞) and with U > 0 stays infinite. I_C needs no Scaled because bc
    // is always finite.
    At(t, Q::I) = Scaled(u, yTerm, kZeroTimesInfinite);
    if (in.r)
        At(t, Q::IR) = Scaled(u, gTerm, kZeroTimesInfinite);
    if (in.l)
        At(t, Q::IL) = Scaled(u, blTerm, kZeroTimesInfinite);
    if (in.c)
        At(t, Q::IC) = Finite(u * bc);
    // P = U²G and Q = -U²B. Since b = bc - bl, the reactive power is positive when the circuit is
    // inductive.
    At(t, Q::P) = Scaled(u * u, gTerm, kZeroTimesInfinite);
    At(t, Q::Q) = Scaled(u * u, shortL ? Infinite(1) : Finite(-b), kZeroTimesInfinite);
    At(t, Q::S) = Scaled(u * u, yTerm, kZeroTimesInfinite);
}

// Fills f0, ρ, the quality factor, the bandwidth and the band edges, only when both L and C are
// given. Example: series R = 10 Ω, L = 0.1 H, C = 10 µF gives f0 ≈ 159.2 Hz, ρ = 100 Ω, a quality
// factor of 10, Δf = R / (2πL) ≈ 15.92 Hz and h = 0.05.
void Resonance(const RlcInputs& in, Terms& t)
{
    if (!in.l || !in.c)
        return;
    const Extended l = *in.l;
    const Extended c = *in.c;
    if (l == 0 || c == 0) {
        for (const Q q : {Q::F0, Q::Rho, Q::QFactor, Q::Bandwidth, Q::F1, Q::F2})
            At(t, q) = Undefined(l == 0 ? kNoResonanceL : kNoResonanceC);
        return;
    }
    const Extended f0 = 1 / (kTwoPi * std::sqrt(l * c));
    const Extended rho = std::sqrt(l / c);
    At(t, Q::F0) = Finite(f0);
    At(t, Q::Rho) = Finite(rho);
    // h = 1 / (2Q) = Δf / (2 f0); f1 = f0 / (√(1 + h²) + h), f2 = f0 (√(1 + h²) + h), with no difference.
    Extended h = 0;
    if (in.connection == RlcConnection::Series) {
        const Extended r = in.r.value_or(0);
        if (r == 0) {
            At(t, Q::QFactor) = Infinite(1);
            At(t, Q::Bandwidth) = Finite(0);
        } else {
            At(t, Q::QFactor) = Finite(rho / r);
            At(t, Q::Bandwidth) = Finite(r / (kTwoPi * l));
            h = r / (2 * rho);
        }
    } else if (!in.r) {
        At(t, Q::QFactor) = Infinite(1);
        At(t, Q::Bandwidth) = Finite(0);
    } else if (*in.r == 0) {
        At(t, Q::QFactor) = Finite(0);
        At(t, Q::Bandwidth) = Infinite(1);
        At(t, Q::F1) = Finite(0);
        At(t, Q::F2) = Infinite(1);
        return;
    } else {
        const Extended r = *in.r;
        At(t, Q::QFactor) = Finite(r / rho);
        At(t, Q::Bandwidth) = Finite(1 / (kTwoPi * r * c));
        h = rho / (2 * r);
    }
    // f0 · s - f0 / s = 2h · f0 = Δf, with no cancelling subtraction. With h = 0.05, s ≈ 1.0512,
    // f1 ≈ 151.4 Hz and f2 ≈ 167.3 Hz.
    const Extended s = std::sqrt(1 + h * h) + h;
    At(t, Q::F1) = Finite(f0 / s);
    At(t, Q::F2) = Finite(f0 * s);
}

// An absent value passes; a present one must be >= 0, which also refuses NaN.
bool Valid(const std::optional<Extended>& value)
{
    return !value || *value >= 0;
}

// One entry per RlcQuantity, in enumerator order, because RlcInfo indexes the table by the
// enumerator's value.
constexpr RlcQuantityInfo kInfo[kRlcQuantityCount] = {
    {"XL", "X_L", "Ом", "Індуктивний опір"},
    {"XC", "X_C", "Ом", "Ємнісний опір"},
    {"Z_re", "Re Z", "Ом", "Активна складова опору"},
    {"Z_im", "Im Z", "Ом", "Реактивна складова опору"},
    {"Z_abs", "|Z|", "Ом", "Повний опір"},
    {"phi_deg", "φ", "°", "Кут зсуву фаз між напругою і струмом"},
    {"cos_phi", "cos φ", "", "Коефіцієнт потужності"},
    {"I", "I", "А", "Струм"},
    {"P", "P", "Вт", "Активна потужність"},
    {"Q", "Q", "вар", "Реактивна потужність"},
    {"S", "S", "В·А", "Повна потужність"},
    {"U_R", "U_R", "В", "Напруга на резисторі"},
    {"U_L", "U_L", "В", "Напруга на котушці"},
    {"U_C", "U_C", "В", "Напруга на конденсаторі"},
    {"G", "G", "См", "Активна провідність"},
    {"B_L", "B_L", "См", "Індуктивна провідність"},
    {"B_C", "B_C", "См", "Ємнісна провідність"},
    {"Y_re", "Re Y", "См", "Активна складова провідності"},
    {"Y_im", "Im Y", "См", "Реактивна складова провідності"},
    {"Y_abs", "|Y|", "См", "Повна провідність"},
    {"I_R", "I_R", "А", "Струм через резистор"},
    {"I_L", "I_L", "А", "Струм через котушку"},
    {"I_C", "I_C", "А", "Струм через конденсатор"},
    {"f0", "f_0", "Гц", "Резонансна частота"},
    {"rho", "ρ", "Ом", "Характеристичний опір"},
    {"Q_factor", "Q_д", "", "Добротність"},
    {"bandwidth", "Δf", "Гц", "Смуга пропускання"},
    {"f1", "f_1", "Гц", "Нижня гранична частота"},
    {"f2", "f_2", "Гц", "Верхня гранична частота"},
};

} // namespace

const RlcQuantityInfo& RlcInfo(RlcQuantity quantity)
{
    return kInfo[static_cast<std::size_t>(quantity)];
}

// The x87 scope covers the fencing, the formulas and the rounding. Inputs are fenced on a copy
// before they are checked, and result.inputs keeps the caller's unfenced values.
RlcResult CalcRlc(const RlcInputs& inputs)
{
    const detail::X87Scope x87;
    RlcInputs in = inputs;
    for (std::optional<Extended>* value : {&in.r, &in.l, &in.c, &in.u})
        if (*value)
            **value = Fenced(**value);
    in.f = Fenced(in.f);
    // !(f > 0) also refuses a NaN frequency.
    if (!(in.f > 0) || !Valid(in.r) || !Valid(in.l) || !Valid(in.c) || !Valid(in.u) || (!in.r && !in.l && !in.c))
        throw EInvalidOp();

    Terms terms{};
    const Extended omega = kTwoPi * in.f;
    if (in.l)
        At(terms, Q::XL) = Finite(omega * *in.l);
    if (in.c)
        At(terms, Q::XC) = *in.c == 0 ? Infinite(1) : Finite(1 / (omega * *in.c));
    if (in.connection == RlcConnection::Series)
        Series(in, omega, terms);
    else
        Parallel(in, omega, terms);
    Resonance(in, terms);

    RlcResult result;
    result.inputs = inputs;
    // Terms are converted by index, so result.values lines up with RlcQuantity.
    for (std::size_t i = 0; i < kRlcQuantityCount; ++i)
        result.values[i] = Rounded(terms[i]);
    for (RlcValue& value : result.values)
        value.number = Fenced(value.number);
    return result;
}

// Absent gives "". Undefined and OutOfRange give a dash without their reason. Unitless quantities
// and degrees use the plain format, and the rest use engineering prefixes.
std::string RlcValueText(const RlcValue& value, RlcQuantity quantity, char separator)
{
    const RlcQuantityInfo& info = RlcInfo(quantity);
    switch (value.kind) {
    case RlcValue::Kind::Absent:
        return "";
    case RlcValue::Kind::Undefined:
    case RlcValue::Kind::OutOfRange:
        return "—";
    case RlcValue::Kind::Infinite:
    case RlcValue::Kind::Finite:
        break;
    }
    const std::string_view unit = info.unit;
    if (unit.empty() || unit == "°")
        return FormatPlain(value.number, unit, separator);
    return FormatEngineering(value.number, unit, separator);
}

std::string RlcComplexText(const RlcResult& result, RlcQuantity re, char separator)
{
    // Relies on the imaginary part's enumerator following the real part's: ZRe then ZIm, YRe then
    // YIm.
    const auto im = static_cast<RlcQuantity>(static_cast<int>(re) + 1);
    const RlcValue& imaginary = result[im];
    RlcValue magnitude = imaginary;
    // The sign goes into the connector, and the imaginary part is shown as a magnitude, so -∞
    // reads " − j∞". An undefined imaginary part keeps number 0 and reads " + j—".
    const bool negative = imaginary.number < 0;
    magnitude.number = std::fabs(imaginary.number);
    return RlcValueText(result[re], re, separator) + (negative ? " − j" : " + j")
        + RlcValueText(magnitude, im, separator);
}

} // namespace calc
