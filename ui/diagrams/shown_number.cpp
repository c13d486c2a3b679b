#include "ui/diagrams/shown_number.h"

#include "calc/number_text.h"
#include "ui/app/regional_settings.h"

std::string shownNumber(double value, int precision)
{
    // The separator the handlers passed to the calculation a moment ago.
    return calc::FormatNumberText(value, precision, RegionalSettings::current().decimalSeparator());
}

std::string complexText(const std::string& aText, const std::string& bText)
{
    if (!bText.empty() && bText.front() == '-')
        return aText + " - j" + bText.substr(1);
    return aText + " + j" + bText;
}
