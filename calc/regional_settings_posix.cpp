#include <clocale>
#include <langinfo.h>
#include <locale.h>

#include "calc/number_text.h"
#include "calc/regional_separator.h"

namespace calc {

// Reads LC_NUMERIC of the user's environment into a locale object of its own, so the
// process-wide C locale is left as it is.
void LoadRegionalNumberSettings() {
    const locale_t user = newlocale(LC_NUMERIC_MASK, "", locale_t{});
    if (user == locale_t{}) {
        NumberDecimalSeparator = '.';
        return;
    }
    NumberDecimalSeparator = detail::UsableSeparator(nl_langinfo_l(RADIXCHAR, user));
    freelocale(user);
}

} // namespace calc
