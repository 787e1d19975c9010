/*
 * Forwards what the preferences report to MAlerts: numbered alerts go straight to its functions,
 * plain text to the presenter it names at that moment.
 */
#include "app/PreferencesAlerts.h"

#include "ui/controls/MAlerts.h"

void PreferencesAlerts::ShowPrefsAlert(std::int32_t number, const std::string& resourceType,
                                       std::int32_t resourceNumber)
{
    MAlerts::ShowPrefsAlert(number, resourceType, resourceNumber);
}

void PreferencesAlerts::ShowPrefsAlert(std::int32_t number)
{
    MAlerts::ShowPrefsAlert(number);
}

void PreferencesAlerts::ShowMessage(const std::string& text)
{
    MAlerts::Presenter().ShowMessage(text);
}
