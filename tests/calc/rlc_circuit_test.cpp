/*
 * Checks the RLC circuit calculator end to end. ReadRlcInputs turns five texts (R, L, C, f, U in
 * that order) into inputs or a list of refusals. CalcRlc turns inputs into one value per
 * RlcQuantity, and RlcValueText shows a value with its unit. RlcSolution with RlcSolutionText
 * gives the worked steps. Calc chains reading and calculation for texts that must be accepted.
 */
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "calc/failures.h"
#include "calc/rlc_circuit.h"
#include "calc/rlc_solution.h"
#include "tests/calc/test_support.h"

namespace calc::test {
namespace {

using Q = RlcQuantity;
using Kind = RlcValue::Kind;
constexpr RlcConnection kSeries = RlcConnection::Series;
constexpr RlcConnection kParallel = RlcConnection::Parallel;

// The message is streamed only when the expectation fails, so front() is reached only when at
// least one refusal exists.
RlcResult Calc(RlcConnection connection, const RlcTexts& texts)
{
    const RlcReading reading = ReadRlcInputs(connection, texts, ',');
    EXPECT_TRUE(reading.refusals.empty()) << reading.refusals.front().message;
    return CalcRlc(*reading.inputs);
}

// The ideal circuit's limits: each row lists the shown texts of some results ("" for a result that
// does not apply); every "—" must come with a reason.
struct LimitRow {
    RlcConnection connection;
    RlcTexts texts;
    // Only the listed quantities are checked. Each pair gives the text RlcValueText must produce
    // with a comma: "" for a quantity that does not apply, "—" for one with no value, and "∞" for
    // an unbounded one.
    std::vector<std::pair<Q, const char*>> shown;
};

// clang-format off
const std::vector<LimitRow> kLimitRows = {
    // Series without resistance or net reactance: a short.
    {kSeries, {"0", "", "", "50", "1"}, {{Q::ZAbs, "0 Ом"}, {Q::Phi, "—"}, {Q::CosPhi, "—"}, {Q::I, "∞"}, {Q::S, "∞"}, {Q::P, "—"}, {Q::Q, "—"}, {Q::UR, "—"}, {Q::XL, ""}}},
    {kSeries, {"0", "", "", "50", "0"}, {{Q::I, "—"}, {Q::S, "—"}, {Q::UR, "—"}}},
    {kSeries, {"", "0", "", "50", "1"}, {{Q::XL, "0 Ом"}, {Q::I, "∞"}, {Q::UL, "—"}, {Q::UR, ""}, {Q::F0, ""}}},
    // Series C = 0 is a gap.
    {kSeries, {"5", "1", "0", "50", "2"}, {{Q::XC, "∞"}, {Q::ZRe, "5,000 Ом"}, {Q::ZIm, "-∞"}, {Q::ZAbs, "∞"}, {Q::Phi, "-90,00°"}, {Q::CosPhi, "0"}, {Q::I, "0 А"}, {Q::P, "0 Вт"}, {Q::Q, "0 вар"}, {Q::UR, "0 В"}, {Q::UL, "0 В"}, {Q::UC, "2,000 В"}, {Q::F0, "—"}, {Q::QFactor, "—"}}},
    // Series resonance values without resistance: infinitely sharp.
    {kSeries, {"", "1", "1", "50", ""}, {{Q::QFactor, "∞"}, {Q::Bandwidth, "0 Гц"}, {Q::F1, "159,2 мГц"}, {Q::F2, "159,2 мГц"}, {Q::CosPhi, "0"}, {Q::Phi, "90,00°"}, {Q::I, ""}}},
    {kSeries, {"0", "1", "1", "50", ""}, {{Q::QFactor, "∞"}, {Q::Bandwidth, "0 Гц"}}},
    {kSeries, {"", "1", "", "50", ""}, {{Q::Phi, "90,00°"}, {Q::ZRe, "0 Ом"}, {Q::F0, ""}, {Q::G, ""}}},
    {kSeries, {"", "", "1", "50", ""}, {{Q::Phi, "-90,00°"}, {Q::ZIm, "-3,183 мОм"}}},
    // Parallel R = 0 or L = 0: a short.
    {kParallel, {"0", "", "1мк", "50", "2"}, {{Q::G, "∞"}, {Q::YRe, "∞"}, {Q::YAbs, "∞"}, {Q::ZAbs, "0 Ом"}, {Q::Phi, "—"}, {Q::I, "∞"}, {Q::IR, "∞"}, {Q::IC, "628,3 мкА"}, {Q::P, "∞"}, {Q::Q, "-1,257 мвар"}, {Q::S, "∞"}}},
    {kParallel, {"0", "", "1мк", "50", "0"}, {{Q::I, "—"}, {Q::IR, "—"}, {Q::IC, "0 А"}, {Q::P, "—"}, {Q::Q, "0 вар"}}},
    {kParallel, {"10", "0", "", "50", "1"}, {{Q::BL, "∞"}, {Q::YIm, "-∞"}, {Q::IL, "∞"}, {Q::Q, "∞"}, {Q::P, "100,0 мВт"}, {Q::IR, "100,0 мА"}}},
    // Parallel R = 0 with L and C: no width left.
    {kParallel, {"0", "1", "1", "50", ""}, {{Q::QFactor, "0"}, {Q::Bandwidth, "∞"}, {Q::F1, "0 Гц"}, {Q::F2, "∞"}}},
    {kParallel, {"", "1", "1", "50", ""}, {{Q::QFactor, "∞"}, {Q::Bandwidth, "0 Гц"}, {Q::F1, "159,2 мГц"}}},
    // Parallel Y = 0: only a capacitor of no capacitance.
    {kParallel, {"", "", "0", "50", "3"}, {{Q::YAbs, "0 См"}, {Q::ZAbs, "∞"}, {Q::ZRe, "0 Ом"}, {Q::ZIm, "—"}, {Q::Phi, "—"}, {Q::CosPhi, "0"}, {Q::I, "0 А"}, {Q::S, "0 В·А"}}},
    // Results beyond the double range, and the values beside them.
    {kParallel, {"1E-300", "", "", "1", "1E300"}, {{Q::I, "—"}, {Q::P, "—"}, {Q::ZAbs, "1,000E-300 Ом"}, {Q::Q, "0 вар"}}},
    {kSeries, {"1E300", "", "", "1", "1E-300"}, {{Q::I, "—"}, {Q::P, "—"}, {Q::S, "—"}, {Q::UR, "1,000E-300 В"}}},
};
// clang-format on

TEST(CalcRlc, LimitsOfTheIdealCircuit)
{
    // The outer trace names the circuit and its texts; the inner one adds the key of the quantity
    // being checked.
    for (const LimitRow& row : kLimitRows) {
        SCOPED_TRACE(std::string(row.connection == kSeries ? "series" : "parallel") + " R=" + std::string(row.texts.r)
                     + " L=" + std::string(row.texts.l) + " C=" + std::string(row.texts.c)
                     + " U=" + std::string(row.texts.u));
        const RlcResult result = Calc(row.connection, row.texts);
        for (const auto& [q, text] : row.shown) {
            SCOPED_TRACE(RlcInfo(q).key);
            const RlcValue& value = result[q];
            EXPECT_EQ(RlcValueText(value, q, ','), text);
            // A reason is required exactly for Undefined and OutOfRange values. Any other kind,
            // "∞" included, must carry an empty reason.
            EXPECT_EQ(value.kind == Kind::Undefined || value.kind == Kind::OutOfRange, !value.reason.empty());
        }
    }
}

TEST(CalcRlc, OnlyTheQuantitiesOfTheCircuitApply)
{
    // Collects the keys of every quantity that is not Absent, in index order and separated by
    // single spaces, so a whole circuit's set of quantities is checked with one string.
    const auto applying = [](RlcConnection connection, const RlcTexts& texts) {
        std::string keys;
        const RlcResult result = Calc(connection, texts);
        for (std::size_t i = 0; i < kRlcQuantityCount; ++i)
            if (result.values[i].kind != Kind::Absent)
                keys += std::string(keys.empty() ? "" : " ") + RlcInfo(static_cast<Q>(i)).key;
        return keys;
    };
    // With R alone and no U, only impedance quantities apply. Adding L and U in the next row
    // brings in XL, the current, the powers and the element voltages. The resonance group from f0
    // to f2 appears only when both L and C are given.
    EXPECT_EQ(applying(kSeries, {"1", "", "", "50", ""}), "Z_re Z_im Z_abs phi_deg cos_phi");
    EXPECT_EQ(applying(kSeries, {"1", "1", "", "50", "1"}), "XL Z_re Z_im Z_abs phi_deg cos_phi I P Q S U_R U_L");
    EXPECT_EQ(applying(kSeries, {"", "1", "1", "50", "1"}),
              "XL XC Z_re Z_im Z_abs phi_deg cos_phi I P Q S U_L U_C f0 rho Q_factor bandwidth f1 f2");
    EXPECT_EQ(applying(kParallel, {"", "", "1", "50", "1"}),
              "XC Z_re Z_im Z_abs phi_deg cos_phi I P Q S B_C Y_re Y_im Y_abs I_C");
    EXPECT_EQ(applying(kParallel, {"1", "1", "1", "50", ""}),
              "XL XC Z_re Z_im Z_abs phi_deg cos_phi G B_L B_C Y_re Y_im Y_abs f0 rho Q_factor bandwidth f1 f2");
}

// Refused lists every refused field in the expected order, but only the first refusal's message is
// checked.
struct RefusalRow {
    RlcTexts texts;
    std::vector<std::pair<RlcField, RlcRefusalKind>> refused;
    const char* firstMessage; // # stands for the separator
};

// clang-format off
const std::vector<RefusalRow> kRefusalRows = {
    {{"x", "", "", "50", ""}, {{RlcField::R, RlcRefusalKind::NotANumber}}, "очікується число, наприклад 4#7 або 4#7мк"},
    {{"1", "10 мкФ", "", "50", ""}, {{RlcField::L, RlcRefusalKind::WrongUnit}}, "одиниця не та: очікується Гн, наприклад 4#7 мкГн"},
    {{"-1", "", "", "50", ""}, {{RlcField::R, RlcRefusalKind::Negative}}, "опір не може бути від'ємним"},
    {{"", "-1", "", "50", ""}, {{RlcField::L, RlcRefusalKind::Negative}}, "індуктивність не може бути від'ємною"},
    {{"", "", "-1", "50", ""}, {{RlcField::C, RlcRefusalKind::Negative}}, "ємність не може бути від'ємною"},
    {{"1", "", "", "50", "-1"}, {{RlcField::U, RlcRefusalKind::Negative}}, "напруга не може бути від'ємною"},
    {{"1", "", "", "0", ""}, {{RlcField::F, RlcRefusalKind::NotPositive}}, "частота має бути більшою за нуль"},
    {{"1", "", "", "-50", ""}, {{RlcField::F, RlcRefusalKind::Negative}}, "частота не може бути від'ємною: очікується число більше за нуль"},
    {{"1", "", "", "", ""}, {{RlcField::F, RlcRefusalKind::Missing}}, "потрібна частота: очікується число більше за нуль, наприклад 50"},
    {{"", "", "", "50", ""}, {{RlcField::R, RlcRefusalKind::NoElement}}, "потрібен хоча б один елемент: R, L або C"},
    {{"1E999", "", "", "50", ""}, {{RlcField::R, RlcRefusalKind::OutOfRange}}, "число поза діапазоном: за модулем очікується 0 або від 2#225E-308 до 1#797E308"},
    {{"1", "", "", "1E-400", ""}, {{RlcField::F, RlcRefusalKind::OutOfRange}}, "число поза діапазоном: за модулем очікується 0 або від 2#225E-308 до 1#797E308"},
    {{"a", "b", "-1", "0", "1 Ом"}, {{RlcField::R, RlcRefusalKind::NotANumber}, {RlcField::L, RlcRefusalKind::NotANumber}, {RlcField::C, RlcRefusalKind::Negative}, {RlcField::F, RlcRefusalKind::NotPositive}, {RlcField::U, RlcRefusalKind::WrongUnit}}, "очікується число, наприклад 4#7 або 4#7мк"},
};
// clang-format on

TEST(ReadRlcInputs, EachRefusedFieldWithItsMessage)
{
    // The row texts contain no separator, so the same rows serve both runs; only the expected
    // message changes with the separator.
    for (const char separator : {',', '.'}) {
        for (const RefusalRow& row : kRefusalRows) {
            SCOPED_TRACE(std::string(row.texts.r) + " " + std::string(row.texts.f));
            const RlcReading reading = ReadRlcInputs(kSeries, row.texts, separator);
            EXPECT_FALSE(reading.inputs.has_value());
            // ASSERT stops the row when the counts differ, so the index loop below never reads
            // past the end of reading.refusals.
            ASSERT_EQ(reading.refusals.size(), row.refused.size());
            for (std::size_t i = 0; i < row.refused.size(); ++i) {
                EXPECT_EQ(reading.refusals[i].field, row.refused[i].first);
                EXPECT_EQ(reading.refusals[i].kind, row.refused[i].second);
            }
            std::string message = row.firstMessage;
            // Each # in the expected message becomes the separator of this run, matching the
            // examples the refusal shows, such as 4#7.
            for (char& c : message)
                c = c == '#' ? separator : c;
            EXPECT_EQ(reading.refusals.front().message, message);
        }
    }
}

TEST(CalcRlc, RefusesInputsThatReadingWouldRefuse)
{
    // CalcRlc refuses bad inputs on its own with EInvalidOp, even without going through reading.
    // These cases are a zero frequency, a negative inductance, and no element at all.
    RlcInputs inputs;
    inputs.r = 1;
    inputs.f = 0;
    EXPECT_THROW(CalcRlc(inputs), EInvalidOp);
    inputs.f = 50;
    inputs.l = -1;
    EXPECT_THROW(CalcRlc(inputs), EInvalidOp);
    // Resetting to RlcInputs{} drops the r and l set above, so only f is set again for the
    // no-element case.
    inputs = RlcInputs{};
    inputs.f = 50;
    EXPECT_THROW(CalcRlc(inputs), EInvalidOp);
}

TEST(RlcSolution, TextbookLinesOfTheCircuitGiven)
{
    // The series circuit is R = 100 Ω, L = 100 mH, C = 10 µF, f = 50 Hz and U = 220 V. Each
    // expected step is searched as a whole line, ending with its newline, anywhere in the text.
    const std::string series =
        RlcSolutionText(RlcSolution(Calc(kSeries, {"100", "100 мГн", "10мк", "50", "220"}), ','));
    for (const char* line :
         {"X_L = 2πfL = 2π · 50 Гц · 100 мГн = 31,42 Ом\n", "X_C = 1 / (2πfC) = 1 / (2π · 50 Гц · 10 мкФ) = 318,3 Ом\n",
          "Z = R + j(X_L − X_C) = 100 Ом + j(31,42 Ом − 318,3 Ом) = 100,0 Ом − j286,9 Ом\n",
          "|Z| = √(R² + (X_L − X_C)²) = √((100,0 Ом)² + (-286,9 Ом)²) = 303,8 Ом\n",
          "I = U / |Z| = 220 В / 303,8 Ом = 724,1 мА\n", "Q_д = ρ / R = 100,0 Ом / 100 Ом = 1,000\n"})
        EXPECT_NE(series.find(line), std::string::npos) << line << "in\n" << series;
    // Series circuits have no conductance step, so no "G =" line may appear.
    EXPECT_EQ(series.find("G ="), std::string::npos);

    // A parallel circuit with only C = 0 gives Y = 0. The step symbols must come in exactly this
    // order, with no R, L or resonance steps.
    const std::vector<RlcStep> parallel = RlcSolution(Calc(kParallel, {"", "", "0", "50", "3"}), '.');
    std::string symbols;
    for (const RlcStep& step : parallel)
        symbols += step.symbol + " ";
    EXPECT_EQ(symbols, "X_C B_C Y |Y| Z |Z| φ cos φ I P Q S I_C ");
    const std::string text = RlcSolutionText(parallel);
    // With Y = 0 the phase step still appears, but it shows "—" and ends with its reason in
    // brackets.
    EXPECT_NE(text.find("φ = arctg(−B_C / 0) = arctg(— / 0 Ом) = — (Y = 0: кут зсуву фаз не визначений (±90°))\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("B_C = 2πfC = 2π · 50 Гц · 0 Ф = 0 См\n"), std::string::npos) << text;
}

} // namespace
} // namespace calc::test
