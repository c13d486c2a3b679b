#pragma once
// An R, L and C in series or in parallel on a sinusoidal voltage: reactances, impedance and
// admittance, the angle, currents, voltages, powers and the resonance.
//
// Each quantity is an RlcValue: Absent when it does not apply to the circuit given (no U, no such
// element, not both L and C); Finite; Infinite, where the ideal circuit makes it so; Undefined where
// the ideal circuit gives it no value, with the reason in Ukrainian; OutOfRange when it exists but
// lies beyond the normal double range, with the reason too.
//
// What the ideal circuit makes infinite or undefined:
// - Series: a missing R or L, and L = 0, is a wire; C = 0 is a gap: XC = ∞, Im Z = -∞, |Z| = ∞,
//   φ = -90°, cos φ = 0, I = P = Q = S = U_R = U_L = 0, U_C = U.
//   Z = 0 (no resistance and no net reactance): φ and cos φ undefined; with U > 0, I = S = ∞,
//   U_L and U_C = ∞ where their reactance is not zero, P, Q and U_R (∞ · 0) undefined; with U = 0
//   everything that needs U is undefined (0 / 0).
// - Parallel: a missing branch carries nothing, and so does C = 0; R = 0 or L = 0 is a short:
//   G or B_L = ∞, |Y| = ∞, Z = 0 with φ and cos φ undefined; with U > 0 the currents and powers
//   through the short are ∞ (with U = 0 they are 0 · ∞, undefined).
//   Y = 0 (no R, net susceptance zero): |Z| = ∞, Re Z = 0, cos φ = 0, Im Z and φ undefined (the
//   sign of an infinite reactance), I = 0.
// - Resonance (L and C both given): L = 0 or C = 0 leaves every resonance value undefined. The
//   quality factor is ∞ without resistance (series R missing or 0, parallel R missing): Δf = 0 and
//   f1 = f2 = f0. Parallel R = 0 gives a quality factor of 0: Δf = ∞, f1 = 0, f2 = ∞.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/extended.h"
#include "calc/quantity_text.h"

namespace calc {

enum class RlcConnection { Series, Parallel };

enum class RlcField { R, L, C, F, U };

// Inputs in ohms, henries, farads, hertz and volts (RMS), as read; a missing R, L, C or U is nullopt.
struct RlcInputs {
    RlcConnection connection = RlcConnection::Series;
    std::optional<Extended> r, l, c;
    Extended f = 0;
    std::optional<Extended> u;
};

// Why a field was refused. NoElement (R, L and C all empty) is reported against R.
enum class RlcRefusalKind { NotANumber, WrongUnit, OutOfRange, Negative, NotPositive, Missing, NoElement };

struct RlcRefusal {
    RlcField field;
    RlcRefusalKind kind;
    std::string message; // Ukrainian, for the field's own message, without the field's name
};

// The typed texts; an empty R, L, C or U means that element or voltage is not there.
struct RlcTexts {
    std::string_view r, l, c, f, u;
};

struct RlcReading {
    std::optional<RlcInputs> inputs; // set when no field was refused
    std::vector<RlcRefusal> refusals; // each refused field once, in the order R, L, C, f, U
};

// Reads the five texts with `separator` (see ReadQuantityText). Never fails.
RlcReading ReadRlcInputs(RlcConnection connection, const RlcTexts& texts, char separator);

enum class RlcQuantity {
    XL,
    XC,
    ZRe,
    ZIm,
    ZAbs,
    Phi,
    CosPhi,
    I,
    P,
    Q,
    S,
    UR,
    UL,
    UC,
    G,
    BL,
    BC,
    YRe,
    YIm,
    YAbs,
    IR,
    IL,
    IC,
    F0,
    Rho,
    QFactor,
    Bandwidth,
    F1,
    F2
};
inline constexpr std::size_t kRlcQuantityCount = 29;

struct RlcQuantityInfo {
    const char* key; // the command line's tab-separated key: "XL", "Z_re", "phi_deg", "Q_factor", …
    const char* symbol; // in the working: "X_L", "Re Z", "φ", "Q_д", …
    const char* unit; // SI unit in Ukrainian: "Ом", "В·А", "°"; "" for cos φ and the quality factor
    const char* caption; // "Індуктивний опір", …
};

const RlcQuantityInfo& RlcInfo(RlcQuantity quantity);

struct RlcValue {
    enum class Kind { Absent, Finite, Infinite, Undefined, OutOfRange };
    Kind kind = Kind::Absent;
    double number = 0; // Finite: the value; Infinite: +∞ or -∞; otherwise 0
    std::string reason; // Undefined and OutOfRange: why, in Ukrainian
};

struct RlcResult {
    RlcInputs inputs;
    std::array<RlcValue, kRlcQuantityCount> values;

    const RlcValue& operator[](RlcQuantity q) const { return values[static_cast<std::size_t>(q)]; }
    RlcValue& operator[](RlcQuantity q) { return values[static_cast<std::size_t>(q)]; }
};

// Computes in extended precision in the core's x87 state, each value rounded to double once.
// Needs f > 0, R, L, C and U not negative and at least one of R, L, C (as ReadRlcInputs
// ensures); otherwise throws EInvalidOp.
RlcResult CalcRlc(const RlcInputs& inputs);

// The value as a result field shows it: "724,2 мА", "0,8000", "-36,87°", "∞", "—"; "" when Absent.
std::string RlcValueText(const RlcValue& value, RlcQuantity quantity, char separator);

// "10,00 Ом + j31,42 Ом", "0 Ом − j∞": the real and imaginary parts of Z or Y (ZRe or YRe).
std::string RlcComplexText(const RlcResult& result, RlcQuantity re, char separator);

} // namespace calc
