#pragma once
// Gives every settings global back the value it had when the guard was made.
// Each test program that reaches the settings installs one around every test
// (SettingsRestorer.cpp), so no test leaks a setting into the next; a test
// may still make its own to scope a change.
#include "core/cashflow/SettingsGlobals.h"

class SettingsGuard
{
public:
    SettingsGuard() : saved_(MGlobalsAndConstants::CurrentSettings()) {}
    ~SettingsGuard() { MGlobalsAndConstants::ApplySettings(saved_); }
    SettingsGuard(const SettingsGuard&) = delete;
    SettingsGuard& operator=(const SettingsGuard&) = delete;

private:
    SettingsSnapshot saved_;
};
