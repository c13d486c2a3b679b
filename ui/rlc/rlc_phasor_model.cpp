#include "ui/rlc/rlc_phasor_model.h"

#include <algorithm>
#include <cmath>

#include "calc/engineering_format.h"

namespace {

using calc::RlcQuantity;
using calc::RlcValue;
using Role = RlcArrow::Role;

struct Part {
    Role role;
    RlcQuantity quantity; // its value, or (relative) the per-unit value
    const char* name;
};

// What each arrow is, with and without U.
constexpr Part kSeries[] = {{Role::Active, RlcQuantity::UR, "U_R"},
                            {Role::Inductive, RlcQuantity::UL, "U_L"},
                            {Role::Capacitive, RlcQuantity::UC, "U_C"}};
constexpr Part kSeriesRelative[] = {{Role::Active, RlcQuantity::ZRe, "U_R/I"},
                                    {Role::Inductive, RlcQuantity::XL, "U_L/I"},
                                    {Role::Capacitive, RlcQuantity::XC, "U_C/I"}};
constexpr Part kParallel[] = {{Role::Active, RlcQuantity::IR, "I_R"},
                              {Role::Inductive, RlcQuantity::IL, "I_L"},
                              {Role::Capacitive, RlcQuantity::IC, "I_C"}};
constexpr Part kParallelRelative[] = {{Role::Active, RlcQuantity::G, "I_R/U"},
                                      {Role::Inductive, RlcQuantity::BL, "I_L/U"},
                                      {Role::Capacitive, RlcQuantity::BC, "I_C/U"}};

std::string valueText(const RlcValue& value, RlcQuantity quantity, char separator)
{
    return calc::RlcValueText(value, quantity, separator);
}

// The direction of each part: along the reference, or a quarter turn up or down.
void direction(Role role, bool series, double length, double& dx, double& dy)
{
    dx = role == Role::Active ? length : 0;
    const bool up = series ? role == Role::Inductive : role == Role::Capacitive;
    dy = role == Role::Active ? 0 : (up ? length : -length);
}

} // namespace

RlcPhasorDiagram emptyRlcPhasorDiagram(const std::string& reason)
{
    RlcPhasorDiagram d;
    d.emptyReason = reason;
    d.description = "Векторна діаграма порожня: " + reason;
    return d;
}

RlcPhasorDiagram makeRlcPhasorDiagram(const calc::RlcResult& result, char separator)
{
    const bool series = result.inputs.connection == calc::RlcConnection::Series;
    const bool relative = !result.inputs.u;
    const Part* parts = series ? (relative ? kSeriesRelative : kSeries) : (relative ? kParallelRelative : kParallel);
    const RlcQuantity total = series ? RlcQuantity::ZAbs : (relative ? RlcQuantity::YAbs : RlcQuantity::I);

    RlcPhasorDiagram d;
    d.relative = relative;
    d.title = series ? "Векторна діаграма напруг послідовного кола" : "Векторна діаграма струмів паралельного кола";
    for (int i = 0; i < 3; ++i) {
        const RlcValue& value = result[parts[i].quantity];
        if (value.kind == RlcValue::Kind::Absent || value.kind == RlcValue::Kind::Finite)
            continue;
        return emptyRlcPhasorDiagram(std::string(parts[i].name) + " = " + valueText(value, parts[i].quantity, separator)
                                     + (value.reason.empty() ? "" : " (" + value.reason + ")")
                                     + ": такий вектор не намалювати");
    }

    double x = 0, y = 0;
    for (int i = 0; i < 3; ++i) {
        const RlcValue& value = result[parts[i].quantity];
        // An element that is not there, or takes nothing, has no arrow.
        if (value.kind == RlcValue::Kind::Absent || value.number == 0)
            continue;
        double dx = 0, dy = 0;
        direction(parts[i].role, series, value.number, dx, dy);
        d.arrows.push_back({parts[i].role, x, y, x + dx, y + dy,
                            std::string(parts[i].name) + " = " + valueText(value, parts[i].quantity, separator)});
        x += dx;
        y += dy;
    }
    const std::string totalName = series ? (relative ? "U/I" : "U") : (relative ? "I/U" : "I");
    std::string totalText;
    if (series && !relative)
        totalText = calc::FormatEngineering(static_cast<double>(*result.inputs.u), "В", separator);
    else
        totalText = valueText(result[total], total, separator);
    d.arrows.push_back({Role::Total, 0, 0, x, y, totalName + " = " + totalText});

    const std::string referenceName = series ? "I" : "U";
    std::string referenceText = "1";
    if (!relative) {
        referenceText = series ? valueText(result[RlcQuantity::I], RlcQuantity::I, separator)
                               : calc::FormatEngineering(static_cast<double>(*result.inputs.u), "В", separator);
    }
    for (const RlcArrow& arrow : d.arrows)
        d.extent = std::max({d.extent, std::abs(arrow.x0), std::abs(arrow.y0), std::abs(arrow.x1), std::abs(arrow.y1)});
    d.reference = {Role::Reference,
                   0,
                   0,
                   d.extent > 0 ? d.extent : 1,
                   0,
                   referenceName + (relative ? " — опорний вектор одиничної довжини" : " = " + referenceText)};
    if (relative)
        d.notes.push_back(series
                              ? "U не задано: вектори відносні, напруги на 1 А струму (R, X_L, X_C і |Z| в омах)"
                              : "U не задано: вектори відносні, струми на 1 В напруги (G, B_L, B_C і |Y| у сименсах)");
    if (d.extent == 0)
        d.notes.push_back(totalName + " = 0: векторів, крім опорного, немає");

    d.empty = false;
    d.description = d.title + ". Опорний вектор " + d.reference.label + ".";
    for (const RlcArrow& arrow : d.arrows)
        d.description += " " + arrow.label + ";";
    for (const std::string& note : d.notes)
        d.description += " " + note + ".";
    return d;
}
