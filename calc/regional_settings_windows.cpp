#include <windows.h>

#include "calc/number_text.h"
#include "calc/regional_separator.h"

namespace calc {

// A two-character buffer: the call fails for a separator longer than one character.
void LoadRegionalNumberSettings() {
    SetThreadLocale(LOCALE_USER_DEFAULT);
    char buffer[2] = {};
    if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buffer, 2) == 0) {
        NumberDecimalSeparator = '.';
        return;
    }
    NumberDecimalSeparator = detail::UsableSeparator(buffer);
}

} // namespace calc
