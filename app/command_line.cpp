/*
 * Decides, from argv alone, whether the program ends before Qt starts. A first argument of rlc
 * hands the rest to runRlcCommand. Otherwise the arguments are scanned in order: --version or
 * --help prints and ends with status 0, and any dash-led word found in none of the Qt option
 * tables ends with status 2. A Qt option that takes a value makes the scan skip the next word, so
 * that value is never judged as an option. Reaching the end, or --, returns nothing and leaves
 * argv to Qt.
 */
#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/rlc_command.h"
#include "calc/decimal_separator.h"

namespace {

// Options QGuiApplication, QApplication and the platform plugins take, written
// with one dash (Qt also accepts two). The first group takes the next argument.
constexpr std::array<std::string_view, 16> kQtOptionsWithValue = {"-platform",        "-platformpluginpath",
                                                                  "-platformtheme",   "-plugin",
                                                                  "-qwindowgeometry", "-geometry",
                                                                  "-qwindowtitle",    "-title",
                                                                  "-qwindowicon",     "-icon",
                                                                  "-display",         "-name",
                                                                  "-session",         "-style",
                                                                  "-stylesheet",      "-visual"};
// Options that stand alone: takesValue does not match them, so the word after one is judged on its
// own.
constexpr std::array<std::string_view, 6> kQtFlags = {"-reverse", "-widgetcount", "-nograb",
                                                      "-dograb",  "-sync",        "-testability"};
// Taken as -name=value.
constexpr std::array<std::string_view, 3> kQtOptionsWithEquals = {"-style=", "-stylesheet=", "-qmljsdebugger="};

// Exact match only, so a name with an attached value such as -style=x matches nothing here.
template <std::size_t N> bool isOneOf(std::string_view option, const std::array<std::string_view, N>& names)
{
    return std::find(names.begin(), names.end(), option) != names.end();
}

bool isQtOption(std::string_view option)
{
    // A double dash loses one dash, so --platform is looked up as -platform; a single-dash option
    // is left as it is.
    if (option.starts_with("--")) {
        option.remove_prefix(1);
    }
    if (isOneOf(option, kQtOptionsWithValue) || isOneOf(option, kQtFlags)) {
        return true;
    }
    // Options whose value follows = are matched by prefix. -style=fusion is accepted, and because
    // takesValue finds it in no table, the next word is not skipped.
    return std::any_of(kQtOptionsWithEquals.begin(), kQtOptionsWithEquals.end(),
                       [option](std::string_view prefix) { return option.starts_with(prefix); });
}

// Only the first table counts: for -platform xcb it returns true, so the caller steps over xcb.
bool takesValue(std::string_view option)
{
    if (option.starts_with("--")) {
        option.remove_prefix(1);
    }
    return isOneOf(option, kQtOptionsWithValue);
}

void printUsage(std::FILE* out)
{
    std::fputs("Usage: veltra3 [--help] [--version] [Qt options such as -platform NAME or -style NAME]\n"
               "       veltra3 rlc series|parallel [R=…] [L=…] [C=…] f=… [U=…] [--solution | --tsv]\n"
               "VELTRA-3: a calculator for alternating-current circuits (reactances, complex numbers).\n"
               "Numbers are read and shown with the decimal separator of the user's locale.\n"
               "  --help     show this help and exit\n"
               "  --version  show the program's name and version and exit\n"
               "  rlc        an R, L and C in series or in parallel, without a display: R in ohms, L in henries,\n"
               "             C in farads, f in hertz, U in volts (RMS); an empty or missing R, L or C is not in\n"
               "             the circuit, at least one must be; f above zero; U may be left out. Values as in\n"
               "             the window: 4,7 or 1,5E-3, a prefix п/p н/n мк/µ/u м/m к/k М/M Г/G, the unit\n"
               "             (Ом/Ω/Ohm, Гн/H, Ф/F, Гц/Hz, В/V), or the marking form 4к7, 4n7, 2u2.\n"
               "             Prints one result a line (\"I = 724,2 мА\"); --solution prints the working;\n"
               "             --tsv prints key<TAB>value in SI units with a full stop (inf for infinite, an\n"
               "             undefined value as \"# key: reason\"). A refused value: exit status 2.\n",
               out);
}

} // namespace

std::optional<int> handleCommandLine(int argc, const char* const* argv, std::FILE* out, std::FILE* err)
{
    if (argc >= 2 && std::string_view(argv[1]) == "rlc") {
        // The rlc subcommand must be the first argument. Its own arguments start after it, and the
        // locale's separator is read once here.
        return runRlcCommand(argc - 2, argv + 2, calc::ReadRegionalDecimalSeparator(), out, err);
    }
    // Starts at 1 to pass over the program name.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Everything after -- is left unexamined, even --help.
        if (arg == "--") {
            break;
        }
        // Checked before the Qt tables, so --version and --help win wherever they stand before --.
        if (arg == "--version") {
            std::fputs("VELTRA-3 " VELTRA_VERSION "\n", out);
            return 0;
        }
        if (arg == "--help" || arg == "-h") {
            printUsage(out);
            return 0;
        }
        // A lone dash and words without a leading dash, such as values, are passed over.
        if (arg.size() < 2 || arg[0] != '-') {
            continue;
        }
        if (!isQtOption(arg)) {
            std::fprintf(err, "veltra3: unknown option '%s' (see veltra3 --help)\n", argv[i]);
            return 2;
        }
        if (takesValue(arg)) {
            // Steps over the option's value; when the option is the last word, the loop simply
            // ends.
            ++i;
        }
    }
    // Nothing to do here, so the caller goes on to create the application with argv unchanged.
    return std::nullopt;
}
