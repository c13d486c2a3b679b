#include <clocale>
#include <langinfo.h>
#include <locale.h>

#include "calc/decimal_separator.h"
#include "calc/usable_separator.h"

namespace calc {

// Reads LC_NUMERIC of the user's environment into a locale object of its own.
char ReadRegionalDecimalSeparator()
{
    const locale_t user = newlocale(LC_NUMERIC_MASK, "", locale_t{});
    if (user == locale_t{})
        return '.';
    const char separator = detail::UsableSeparator(nl_langinfo_l(RADIXCHAR, user));
    freelocale(user);
    return separator;
}

} // namespace calc
