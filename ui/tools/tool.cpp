#include "ui/tools/tool.h"

#include "calc/rlc_circuit.h"

namespace {

constexpr unsigned kAllThree = 0b111;
// The complex tool's result fields: M1, angle 1, M2, angle 2, then the result row a, b, M, angle.
constexpr unsigned kZ1Rows = 0b0000'0011 | 0b1111'0000;
constexpr unsigned kZ2Rows = 0b0000'1100 | 0b1111'0000;

const ToolDescription kConversion1{Tool::Conversion1,
                                   "Перетворення 1",
                                   "F, L, C → ω, XL, XC",
                                   {{"F", "Гц"}, {"L", "мГн"}, {"C", "мкФ"}},
                                   3,
                                   {kAllThree, 0b010, 0b100},
                                   {{{"ω", "1/с"}, 0}, {{"XL", "Ом"}, 1}, {{"XC", "Ом"}, 2}}};

const ToolDescription kConversion2{Tool::Conversion2,
                                   "Перетворення 2",
                                   "F, XL, XC → ω, L, C",
                                   {{"F", "Гц"}, {"XL", "Ом"}, {"XC", "Ом"}},
                                   3,
                                   {kAllThree, 0b010, 0b100},
                                   {{{"ω", "1/с"}, 0}, {{"L", "мГн"}, 1}, {{"C", "мкФ"}, 2}}};

// The angle fields hold the arctangent of b/a, as their caption "Кут" says; the full argument φ
// stands beside each, as the diagrams draw it.
const ToolDescription kComplex{Tool::Complex,
                               "Дії над комплексними числами",
                               nullptr,
                               {{"a1", ""}, {"b1", ""}, {"a2", ""}, {"b2", ""}},
                               8,
                               {kZ1Rows, kZ1Rows, kZ2Rows, kZ2Rows},
                               {{{"M1", ""}, 0},
                                {{"Кут Z1", "°"}, 1},
                                {{"φ1", "°"}, 1, true},
                                {{"M2", ""}, 2},
                                {{"Кут Z2", "°"}, 3},
                                {{"φ2", "°"}, 3, true},
                                {{"a", ""}, 4},
                                {{"b", ""}, 5},
                                {{"M", ""}, 6},
                                {{"Кут Z", "°"}, 7},
                                {{"φ", "°"}, 7, true}}};

// The RLC texts carry their own prefixed units ("724,2 мА"), so the symbols stand alone.
ToolDescription rlcDescription()
{
    ToolDescription d{Tool::Rlc, "Коло RLC", nullptr, {{"R", ""}, {"L", ""}, {"C", ""}, {"f", ""}, {"U", ""}},
                      0,         {},         {}};
    d.resultFields = static_cast<int>(calc::kRlcQuantityCount);
    for (int i = 0; i < d.resultFields; ++i)
        d.recorded.push_back({{calc::RlcInfo(static_cast<calc::RlcQuantity>(i)).symbol, ""}, i});
    return d;
}

} // namespace

const ToolDescription& descriptionOf(Tool tool)
{
    switch (tool) {
    case Tool::Conversion1:
        return kConversion1;
    case Tool::Conversion2:
        return kConversion2;
    case Tool::Rlc: {
        static const ToolDescription rlc = rlcDescription();
        return rlc;
    }
    case Tool::Complex:
        break;
    }
    return kComplex;
}
