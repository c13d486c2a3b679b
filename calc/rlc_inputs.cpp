/*
 * Turns the five typed texts of the RLC form into RlcInputs or a list of refusals. ReadRlcInputs
 * reads each field through ReadField, which maps ReadQuantityText's status to a refusal with a
 * Ukrainian message. It then checks that at least one of R, L and C was typed. Inputs are built
 * only when nothing was refused, so CalcRlc's preconditions hold for what it returns.
 */
#include <string>

#include "calc/rlc_circuit.h"
#include "calc/x87_scope.h"

namespace calc {

namespace {

// Joins the parts of an example number with the current separator, so messages show "4,7" when the
// separator is a comma.
std::string Decimal(const char* whole, const char* fraction, char separator)
{
    return std::string(whole) + separator + fraction;
}

// The unit suffix shown in a wrong-unit message; "" only for a value outside the enum.
const char* UnitName(QuantityUnit unit)
{
    switch (unit) {
    case QuantityUnit::Ohm:
        return "Ом";
    case QuantityUnit::Henry:
        return "Гн";
    case QuantityUnit::Farad:
        return "Ф";
    case QuantityUnit::Hertz:
        return "Гц";
    case QuantityUnit::Volt:
        return "В";
    }
    return "";
}

const char* NegativeMessage(RlcField field)
{
    switch (field) {
    case RlcField::R:
        return "опір не може бути від'ємним";
    case RlcField::L:
        return "індуктивність не може бути від'ємною";
    case RlcField::C:
        return "ємність не може бути від'ємною";
    case RlcField::F:
        return "частота не може бути від'ємною: очікується число більше за нуль";
    case RlcField::U:
        return "напруга не може бути від'ємною";
    }
    return "";
}

struct FieldReading {
    std::optional<Extended> value;
    std::optional<RlcRefusal> refusal;
};

// An empty field gives neither a value nor a refusal, except f, which is required. After a
// successful read the sign is checked, and f must also be nonzero; R, L, C and U may be 0.
FieldReading ReadField(RlcField field, std::string_view text, QuantityUnit unit, char separator)
{
    const QuantityText reading = ReadQuantityText(text, separator, unit);
    const auto refuse = [field](RlcRefusalKind kind, std::string message) {
        return FieldReading{std::nullopt, RlcRefusal{field, kind, std::move(message)}};
    };
    switch (reading.status) {
    case QuantityText::Status::Empty:
        if (field == RlcField::F)
            return refuse(RlcRefusalKind::Missing, "потрібна частота: очікується число більше за нуль, наприклад 50");
        return {};
    case QuantityText::Status::NotANumber:
        return refuse(RlcRefusalKind::NotANumber,
                      "очікується число, наприклад " + Decimal("4", "7", separator) + " або "
                          + Decimal("4", "7мк", separator));
    case QuantityText::Status::WrongUnit:
        return refuse(RlcRefusalKind::WrongUnit,
                      std::string("одиниця не та: очікується ") + UnitName(unit) + ", наприклад "
                          + Decimal("4", "7 мк", separator) + UnitName(unit));
    case QuantityText::Status::OutOfRange:
        // The range limits in the message are written with the current separator as well.
        return refuse(RlcRefusalKind::OutOfRange,
                      "число поза діапазоном: за модулем очікується 0 або від " + Decimal("2", "225E-308", separator)
                          + " до " + Decimal("1", "797E308", separator));
    case QuantityText::Status::Value:
        break;
    }
    if (reading.value < 0)
        return refuse(RlcRefusalKind::Negative, NegativeMessage(field));
    if (field == RlcField::F && reading.value == 0)
        return refuse(RlcRefusalKind::NotPositive, "частота має бути більшою за нуль");
    return {reading.value, std::nullopt};
}

} // namespace

RlcReading ReadRlcInputs(RlcConnection connection, const RlcTexts& texts, char separator)
{
    const detail::X87Scope x87;
    const FieldReading fields[] = {ReadField(RlcField::R, texts.r, QuantityUnit::Ohm, separator),
                                   ReadField(RlcField::L, texts.l, QuantityUnit::Henry, separator),
                                   ReadField(RlcField::C, texts.c, QuantityUnit::Farad, separator),
                                   ReadField(RlcField::F, texts.f, QuantityUnit::Hertz, separator),
                                   ReadField(RlcField::U, texts.u, QuantityUnit::Volt, separator)};
    RlcReading reading;
    // Refusals are collected in field order: R, L, C, f, U.
    for (const FieldReading& field : fields)
        if (field.refusal)
            reading.refusals.push_back(*field.refusal);
    // Tests only for the Empty status; reading with the ohm unit does not matter, because the
    // value is not used.
    const auto blank = [separator](std::string_view text) {
        return ReadQuantityText(text, separator, QuantityUnit::Ohm).status == QuantityText::Status::Empty;
    };
    // NoElement goes first, under R. All three texts are blank, so none of them has a refusal of
    // its own that should come before it.
    if (blank(texts.r) && blank(texts.l) && blank(texts.c))
        reading.refusals.insert(
            reading.refusals.begin(),
            RlcRefusal{RlcField::R, RlcRefusalKind::NoElement, "потрібен хоча б один елемент: R, L або C"});
    if (!reading.refusals.empty())
        return reading;
    // fields[3] has a value here, because an empty, negative or zero f is always refused.
    reading.inputs =
        RlcInputs{connection,     fields[0].value, fields[1].value, fields[2].value, detail::Fenced(*fields[3].value),
                  fields[4].value};
    return reading;
}

} // namespace calc
