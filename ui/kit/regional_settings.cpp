#include "ui/kit/regional_settings.h"

#include "calc/decimal_separator.h"

namespace {

RegionalSettings* current = nullptr;

} // namespace

RegionalSettings::RegionalSettings(QObject* parent)
    : QObject(parent), decimalSeparator_(calc::ReadRegionalDecimalSeparator())
{
    current = this;
}

RegionalSettings::~RegionalSettings()
{
    if (current == this)
        current = nullptr;
}

RegionalSettings& RegionalSettings::Current()
{
    Q_ASSERT(current);
    return *current;
}

void RegionalSettings::Reread()
{
    decimalSeparator_ = calc::ReadRegionalDecimalSeparator();
}
