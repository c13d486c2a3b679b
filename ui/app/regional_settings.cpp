/*
 * Keeps one current RegionalSettings in a file-level pointer. The newest one constructed wins, and
 * a destructor clears the pointer only while it still points at itself.
 */
#include "ui/app/regional_settings.h"

#include "calc/decimal_separator.h"

namespace {

RegionalSettings* currentSettings = nullptr;

} // namespace

RegionalSettings::RegionalSettings(QObject* parent)
    : QObject(parent), decimalSeparator_(calc::ReadRegionalDecimalSeparator())
{
    currentSettings = this;
}

RegionalSettings::~RegionalSettings()
{
    if (currentSettings == this)
        currentSettings = nullptr;
}

RegionalSettings& RegionalSettings::current()
{
    Q_ASSERT(currentSettings);
    return *currentSettings;
}

void RegionalSettings::reread()
{
    decimalSeparator_ = calc::ReadRegionalDecimalSeparator();
}
