#pragma once
// The seam through which the preferences tell the user of a problem: the
// application shows the numbered preference alerts and plain message boxes,
// tests record what would be shown. Every call returns once the user has
// seen it.
#include <cstdint>
#include <string>

class PreferencesReporter
{
public:
    virtual ~PreferencesReporter() = default;

    // Preferences alert 1: a resource of the first version's preference file
    // could not be read.
    virtual void ShowPrefsAlert(std::int32_t number, const std::string& resourceType,
                                std::int32_t resourceNumber) = 0;
    // Preferences alert 2: the first version's preference file is of a
    // version that cannot be imported.
    virtual void ShowPrefsAlert(std::int32_t number) = 0;
    // One text in a plain message box; line ends are carriage returns.
    virtual void ShowMessage(const std::string& text) = 0;
};
