/*
 * Runs the RLC calculation without a window. It parses the arguments after rlc into a connection,
 * an output form and up to five field texts, and any error ends the command through refuse with
 * status 2. Otherwise it reads the texts with calc::ReadRlcInputs, computes with calc::CalcRlc and
 * prints in one of three forms. resultLines and the solution form use the locale separator, while
 * tabulated writes SI numbers with a full stop through shortestText. Nothing is written to out
 * until every check has passed, so a refusal leaves out empty.
 */
#include "app/rlc_command.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "calc/rlc_circuit.h"
#include "calc/rlc_solution.h"

namespace {

using calc::RlcQuantity;
using calc::RlcValue;

// Names the field in a refusal message; the empty string after the switch is reached only for a
// value outside the enum.
const char* FieldName(calc::RlcField field)
{
    switch (field) {
    case calc::RlcField::R:
        return "R";
    case calc::RlcField::L:
        return "L";
    case calc::RlcField::C:
        return "C";
    case calc::RlcField::F:
        return "f";
    case calc::RlcField::U:
        return "U";
    }
    return "";
}

// Every refusal ends the command with 2, the status the header documents.
int refuse(std::FILE* err, const std::string& message)
{
    std::fprintf(err, "veltra3 rlc: %s\n", message.c_str());
    return 2;
}

// The shortest text that reads back to the same double, with a full stop.
std::string shortestText(double value)
{
    // Infinity is spelt out as inf or -inf, the form the help text names.
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    // std::to_chars without a precision writes the shortest round-trip form, independent of the
    // locale, so the separator is always a full stop.
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::string resultLines(const calc::RlcResult& result, char separator)
{
    std::string text;
    for (std::size_t i = 0; i < calc::kRlcQuantityCount; ++i) {
        const auto q = static_cast<RlcQuantity>(i);
        const RlcValue& value = result[q];
        // Imaginary parts are skipped here because each one is printed together with its real part
        // as a single complex value.
        if (value.kind == RlcValue::Kind::Absent || q == RlcQuantity::ZIm || q == RlcQuantity::YIm)
            continue;
        if (q == RlcQuantity::ZRe || q == RlcQuantity::YRe) {
            // Takes the imaginary part as the quantity right after the real one in enum order, so
            // ZIm must follow ZRe and YIm must follow YRe.
            const RlcValue& im = result[static_cast<RlcQuantity>(i + 1)];
            text += std::string(q == RlcQuantity::ZRe ? "Z" : "Y") + " = " + calc::RlcComplexText(result, q, separator);
            // Only the imaginary part's reason is appended to the complex line.
            text += im.reason.empty() ? "\n" : " (" + im.reason + ")\n";
            continue;
        }
        text += std::string(calc::RlcInfo(q).symbol) + " = " + calc::RlcValueText(value, q, separator);
        text += value.reason.empty() ? "\n" : " (" + value.reason + ")\n";
    }
    return text;
}

std::string tabulated(const calc::RlcResult& result)
{
    std::string text;
    for (std::size_t i = 0; i < calc::kRlcQuantityCount; ++i) {
        const auto q = static_cast<RlcQuantity>(i);
        const RlcValue& value = result[q];
        const char* key = calc::RlcInfo(q).key;
        // Absent quantities print nothing. Finite and infinite ones print key, tab and number.
        // Undefined and out-of-range ones print a comment line with the reason instead of a
        // number.
        switch (value.kind) {
        case RlcValue::Kind::Absent:
            break;
        case RlcValue::Kind::Finite:
        case RlcValue::Kind::Infinite:
            text += std::string(key) + "\t" + shortestText(value.number) + "\n";
            break;
        case RlcValue::Kind::Undefined:
        case RlcValue::Kind::OutOfRange:
            text += "# " + std::string(key) + ": " + value.reason + "\n";
            break;
        }
    }
    return text;
}

} // namespace

int runRlcCommand(int count, const char* const* args, char separator, std::FILE* out, std::FILE* err)
{
    std::optional<calc::RlcConnection> connection;
    enum class Form { Results, Solution, Tabulated } form = Form::Results;
    bool formGiven = false;
    // Indexed like kKeys; an empty optional means that key was not given.
    std::optional<std::string_view> texts[5]; // R, L, C, f, U
    constexpr std::string_view kKeys[5] = {"R=", "L=", "C=", "f=", "U="};

    for (int i = 0; i < count; ++i) {
        const std::string_view arg = args[i];
        if (arg == "--solution" || arg == "--tsv") {
            // At most one form switch: a second --tsv or --solution, or both together, is refused.
            if (formGiven)
                return refuse(err, "--solution і --tsv не можна разом, і кожен лише раз");
            form = arg == "--tsv" ? Form::Tabulated : Form::Solution;
            formGiven = true;
            continue;
        }
        if (arg == "series" || arg == "parallel") {
            if (connection)
                return refuse(err, "з'єднання вказано двічі: очікується одне з series або parallel");
            connection = arg == "series" ? calc::RlcConnection::Series : calc::RlcConnection::Parallel;
            continue;
        }
        bool known = false;
        // The key prefixes differ in their first letter, so at most one matches. A repeated key is
        // refused rather than overwritten.
        for (std::size_t k = 0; k < 5; ++k) {
            if (!arg.starts_with(kKeys[k]))
                continue;
            if (texts[k])
                return refuse(err, std::string(kKeys[k].substr(0, 1)) + " вказано двічі");
            // Keeps the text after the two-character key, so R= alone gives an empty text.
            texts[k] = arg.substr(2);
            known = true;
        }
        if (!known)
            return refuse(err, "невідомий аргумент '" + std::string(arg) + "' (див. veltra3 --help)");
    }
    // Arguments may come in any order, so the connection is checked only after all of them are
    // read.
    if (!connection)
        return refuse(err, "очікується з'єднання series або parallel (див. veltra3 --help)");

    // A key that was not given becomes the empty text, so a missing R and an empty R= are read
    // alike.
    const calc::RlcTexts rlcTexts{texts[0].value_or(""), texts[1].value_or(""), texts[2].value_or(""),
                                  texts[3].value_or(""), texts[4].value_or("")};
    const calc::RlcReading reading = calc::ReadRlcInputs(*connection, rlcTexts, separator);
    if (!reading.inputs) {
        // Only the first refusal is reported. A NoElement refusal concerns all three elements
        // together, so it is labelled R, L, C rather than a single field.
        const calc::RlcRefusal& first = reading.refusals.front();
        const std::string field = first.kind == calc::RlcRefusalKind::NoElement ? "R, L, C" : FieldName(first.field);
        return refuse(err, field + ": " + first.message);
    }
    const calc::RlcResult result = calc::CalcRlc(*reading.inputs);
    std::string text;
    switch (form) {
    case Form::Results:
        text = resultLines(result, separator);
        break;
    case Form::Solution:
        text = calc::RlcSolutionText(calc::RlcSolution(result, separator));
        break;
    case Form::Tabulated:
        text = tabulated(result);
        break;
    }
    // Printed in one piece, only after the calculation has succeeded.
    std::fputs(text.c_str(), out);
    return 0;
}
