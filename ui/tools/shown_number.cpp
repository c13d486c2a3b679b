/*
 * Formats numbers as the result fields do and joins real and imaginary texts into one complex
 * number.
 */
#include "ui/tools/shown_number.h"

#include "calc/number_text.h"

std::string shownNumber(double value, char separator, int precision)
{
    return calc::FormatNumberText(value, precision, separator);
}

std::string complexText(const std::string& aText, const std::string& bText)
{
    // A leading minus becomes the sign: "3" and "-2" give "3 - j2".
    if (!bText.empty() && bText.front() == '-')
        return aText + " - j" + bText.substr(1);
    return aText + " + j" + bText;
}
