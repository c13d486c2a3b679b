/*
 * Builds the step-by-step working for an RlcResult. Each step holds a quantity's symbol, its
 * general formula, the formula with values put in, and the result as shown. Working holds the
 * result and separator, formats values as the result fields do, and collects steps in Add, which
 * drops any quantity that is Absent. RlcSolution calls Add in result order for the chosen
 * connection, so only applicable steps remain. RlcSolutionText joins the steps into one line each.
 */
#include "calc/rlc_solution.h"

#include "calc/engineering_format.h"
#include "calc/x87_scope.h"

namespace calc {

namespace {

using Q = RlcQuantity;

// Holds a reference to the result, so it must not outlive the RlcResult it was built from.
class Working {
public:
    Working(const RlcResult& result, char separator) : result_(result), separator_(separator) {}

    // A result as a value put into a later formula; a negative one in brackets.
    std::string operator()(Q q) const { return Bracketed(RlcValueText(result_[q], q, separator_)); }

    // Always brackets the value, because the square applies to the whole value with its unit, as
    // in "(724,2 мА)²".
    std::string Squared(Q q) const { return std::string("(").append(RlcValueText(result_[q], q, separator_)) + ")²"; }

    // Inputs are rounded to double and shown in the short engineering form.
    std::string Input(Extended value, const char* unit) const
    {
        return FormatEngineeringShort(static_cast<double>(value), unit, separator_);
    }

    std::string Complex(Q re) const { return RlcComplexText(result_, re, separator_); }

    // For ZRe and YRe the step shows the whole complex number and takes its note from the
    // imaginary part. That part can be Undefined while the real part is finite, as with Y = 0.
    void Add(Q q, const char* symbol, std::string formula, std::string substituted)
    {
        const RlcValue& value = result_[q];
        if (value.kind == RlcValue::Kind::Absent)
            return;
        const bool complex = q == Q::ZRe || q == Q::YRe;
        steps_.push_back({q, symbol, std::move(formula), std::move(substituted),
                          complex ? Complex(q) : RlcValueText(value, q, separator_),
                          complex ? result_[static_cast<Q>(static_cast<int>(q) + 1)].reason : value.reason});
    }

    // Callable only on an rvalue, as std::move(w).Steps(), so the steps are moved out once at the
    // end.
    std::vector<RlcStep> Steps() && { return std::move(steps_); }

private:
    // Negative values are bracketed, so a product reads "· (-5 Ом)" rather than "· -5 Ом".
    static std::string Bracketed(std::string text)
    {
        return text.starts_with("-") ? std::string("(").append(text) + ")" : text;
    }

    const RlcResult& result_;
    char separator_;
    std::vector<RlcStep> steps_;
};

// The symbols and values of X_L - X_C (or B_C - B_L) with only the elements that are there.
struct Difference {
    std::string symbols;
    bool bracket; // written in brackets after j or inside a power
};

// With both L and C the difference is bracketed; with neither it is "0"; with only one it is that
// symbol, negated when it is the minus side. A series circuit with only C gives "−X_C", and a
// parallel circuit with only L gives "−B_L".
Difference Reactance(const RlcInputs& in, const char* plus, const char* minus, bool plusIsL)
{
    if (in.l && in.c)
        return {std::string(plus) + " − " + minus, true};
    if (!in.l && !in.c)
        return {"0", false};
    return {in.l.has_value() == plusIsL ? plus : std::string("−") + minus, false};
}

// The same difference with the values put in; `plus` belongs to L in series and to C in parallel.
std::string Values(const RlcInputs& in, const std::string& plus, const std::string& minus, bool plusIsL)
{
    // The same three cases as Reactance. A lone negated value is bracketed so that it can follow
    // "j".
    if (in.l && in.c)
        return "(" + plus + " − " + minus + ")";
    if (!in.l && !in.c)
        return "0";
    return in.l.has_value() == plusIsL ? plus : "(−" + minus + ")";
}

} // namespace

// Missing inputs get empty strings. Each step that would use one is for a quantity that is then
// Absent, so Add drops it.
std::vector<RlcStep> RlcSolution(const RlcResult& result, char separator)
{
    const detail::X87Scope x87;
    const RlcInputs& in = result.inputs;
    Working w(result, separator);
    const std::string f = w.Input(in.f, "Гц");
    const std::string l = in.l ? w.Input(*in.l, "Гн") : "";
    const std::string c = in.c ? w.Input(*in.c, "Ф") : "";
    const std::string r = in.r ? w.Input(*in.r, "Ом") : "";
    const std::string u = in.u ? w.Input(*in.u, "В") : "";

    w.Add(Q::XL, "X_L", "2πfL", "2π · " + f + " · " + l);
    w.Add(Q::XC, "X_C", "1 / (2πfC)", "1 / (2π · " + f + " · " + c + ")");
    if (in.connection == RlcConnection::Series) {
        const Difference x = Reactance(in, "X_L", "X_C", true);
        const std::string xb = x.bracket ? "(" + x.symbols + ")" : x.symbols;
        const std::string re = in.r ? "R" : "0";
        // Series Z is R + jX, with a missing R written as 0; the result is the complex text of ZRe
        // and ZIm.
        w.Add(Q::ZRe, "Z", re + " + j" + xb, (in.r ? r : "0") + " + j" + Values(in, w(Q::XL), w(Q::XC), true));
        w.Add(Q::ZAbs, "|Z|", "√(" + re + "² + " + xb + "²)",
              "√(" + w.Squared(Q::ZRe) + " + " + w.Squared(Q::ZIm) + ")");
        w.Add(Q::Phi, "φ", "arctg(" + xb + " / " + re + ")", "arctg(" + w(Q::ZIm) + " / " + w(Q::ZRe) + ")");
        w.Add(Q::CosPhi, "cos φ", re + " / |Z|", w(Q::ZRe) + " / " + w(Q::ZAbs));
        w.Add(Q::I, "I", "U / |Z|", u + " / " + w(Q::ZAbs));
        w.Add(Q::P, "P", "I² · " + re, w.Squared(Q::I) + " · " + w(Q::ZRe));
        w.Add(Q::Q, "Q", "I² · " + xb, w.Squared(Q::I) + " · " + w(Q::ZIm));
        w.Add(Q::S, "S", "U · I", u + " · " + w(Q::I));
        w.Add(Q::UR, "U_R", "I · R", w(Q::I) + " · " + r);
        w.Add(Q::UL, "U_L", "I · X_L", w(Q::I) + " · " + w(Q::XL));
        w.Add(Q::UC, "U_C", "I · X_C", w(Q::I) + " · " + w(Q::XC));
    } else {
        const Difference b = Reactance(in, "B_C", "B_L", false);
        const std::string bb = b.bracket ? "(" + b.symbols + ")" : b.symbols;
        const std::string g = in.r ? "G" : "0";
        w.Add(Q::G, "G", "1 / R", "1 / " + r);
        w.Add(Q::BL, "B_L", "1 / (2πfL)", "1 / (2π · " + f + " · " + l + ")");
        w.Add(Q::BC, "B_C", "2πfC", "2π · " + f + " · " + c);
        w.Add(Q::YRe, "Y", g + " + j" + bb, (in.r ? w(Q::G) : "0") + " + j" + Values(in, w(Q::BC), w(Q::BL), false));
        w.Add(Q::YAbs, "|Y|", "√(" + g + "² + " + bb + "²)",
              "√(" + w.Squared(Q::YRe) + " + " + w.Squared(Q::YIm) + ")");
        // Parallel Z is shown as 1 / Y, with Y's complex text put in.
        w.Add(Q::ZRe, "Z", "1 / Y", "1 / (" + w.Complex(Q::YRe) + ")");
        w.Add(Q::ZAbs, "|Z|", "1 / |Y|", "1 / " + w(Q::YAbs));
        w.Add(Q::Phi, "φ", "arctg(−" + bb + " / " + g + ")", "arctg(" + w(Q::ZIm) + " / " + w(Q::ZRe) + ")");
        w.Add(Q::CosPhi, "cos φ", g + " / |Y|", w(Q::YRe) + " / " + w(Q::YAbs));
        w.Add(Q::I, "I", "U · |Y|", u + " · " + w(Q::YAbs));
        w.Add(Q::P, "P", "U² · " + g, "(" + u + ")² · " + w(Q::YRe));
        w.Add(Q::Q, "Q", "−U² · " + bb, "−(" + u + ")² · " + w(Q::YIm));
        w.Add(Q::S, "S", "U · I", u + " · " + w(Q::I));
        w.Add(Q::IR, "I_R", "U · G", u + " · " + w(Q::G));
        w.Add(Q::IL, "I_L", "U · B_L", u + " · " + w(Q::BL));
        w.Add(Q::IC, "I_C", "U · B_C", u + " · " + w(Q::BC));
    }
    w.Add(Q::F0, "f_0", "1 / (2π√(LC))", "1 / (2π√(" + l + " · " + c + "))");
    w.Add(Q::Rho, "ρ", "√(L / C)", "√(" + l + " / " + c + ")");
    // The series quality factor is ρ / R and the parallel one is R / ρ. A missing R is written as
    // 0 or ∞ respectively, which matches the infinite result.
    if (in.connection == RlcConnection::Series)
        w.Add(Q::QFactor, "Q_д", in.r ? "ρ / R" : "ρ / 0", w(Q::Rho) + " / " + (in.r ? r : "0"));
    else
        w.Add(Q::QFactor, "Q_д", in.r ? "R / ρ" : "∞ / ρ", (in.r ? r : "∞") + " / " + w(Q::Rho));
    // Shown as f_0 / Q_д in both connections. This equals what Resonance computes as R / (2πL) in
    // series and as 1 / (2πRC) in parallel.
    w.Add(Q::Bandwidth, "Δf", "f_0 / Q_д", w(Q::F0) + " / " + w(Q::QFactor));
    // 1 / (2Q_д) is Resonance's h, so this root is the factor s that divides f_0 for f_1 and
    // multiplies it for f_2.
    const std::string root = "√(1 + 1 / (4Q_д²)) + 1 / (2Q_д)";
    const std::string rootValues = "√(1 + 1 / (4 · " + w.Squared(Q::QFactor) + ")) + 1 / (2 · " + w(Q::QFactor) + ")";
    w.Add(Q::F1, "f_1", "f_0 / (" + root + ")", w(Q::F0) + " / (" + rootValues + ")");
    w.Add(Q::F2, "f_2", "f_0 · (" + root + ")", w(Q::F0) + " · (" + rootValues + ")");
    return std::move(w).Steps();
}

// A note follows in brackets only when the step has one.
std::string RlcSolutionText(const std::vector<RlcStep>& steps)
{
    std::string text;
    for (const RlcStep& step : steps) {
        text += step.symbol + " = " + step.formula + " = " + step.substituted + " = " + step.result;
        if (!step.note.empty())
            text += " (" + step.note + ")";
        text += "\n";
    }
    return text;
}

} // namespace calc
