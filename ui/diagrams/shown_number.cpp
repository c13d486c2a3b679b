#include "ui/diagrams/shown_number.h"

#include "calc/number_text.h"
#include "ui/kit/regional_settings.h"

std::string ShownNumber(double value, int precision)
{
    // The separator the handlers passed to the calculation a moment ago.
    return calc::FormatNumberText(value, precision, RegionalSettings::Current().DecimalSeparator());
}

std::string ComplexText(const std::string& aText, const std::string& bText)
{
    if (!bText.empty() && bText.front() == '-')
        return aText + " - j" + bText.substr(1);
    return aText + " + j" + bText;
}
