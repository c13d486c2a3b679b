#include <windows.h>

#include "calc/decimal_separator.h"
#include "calc/usable_separator.h"

namespace calc {

// A two-character buffer: the call fails for a separator longer than one character.
char ReadRegionalDecimalSeparator()
{
    SetThreadLocale(LOCALE_USER_DEFAULT);
    char buffer[2] = {};
    if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buffer, 2) == 0)
        return '.';
    return detail::UsableSeparator(buffer);
}

} // namespace calc
