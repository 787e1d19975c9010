#pragma once
// Shows what the preferences report through the numbered alerts and plain
// message boxes of the interface.
#include "prefs/PreferencesReporter.h"

class PreferencesAlerts : public PreferencesReporter
{
public:
    void ShowPrefsAlert(std::int32_t number, const std::string& resourceType,
                        std::int32_t resourceNumber) override;
    void ShowPrefsAlert(std::int32_t number) override;
    void ShowMessage(const std::string& text) override;
};
