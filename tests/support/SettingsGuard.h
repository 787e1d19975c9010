#pragma once
// Gives every settings global back the value it had when the guard was made.
// Each test program that reaches the settings installs one around every test
// (SettingsRestorer.cpp), so no test leaks a setting into the next; a test
// may still make its own to scope a change.
#include "core/cashflow/PrintSelections.h"
#include "core/cashflow/SaveAsInitialDirectory.h"
#include "core/cashflow/SettingsGlobals.h"

class SettingsGuard
{
public:
    SettingsGuard()
        : saved_(MGlobalsAndConstants::CurrentSettings()),
          usRule_(MGlobalsAndConstants::gUSRule),
          copyFormat_(MGlobalsAndConstants::gCopyFormat),
          preferenceChanges_(MGlobalsAndConstants::gPreferenceChanges),
          print_(MPrinting::gPrint),
          printString_(MPrinting::gPrintString),
          saveAsFolder_(MGlobalsAndConstants::gSaveAsInitialDirectory)
    {}
    ~SettingsGuard()
    {
        MGlobalsAndConstants::ApplySettings(saved_);
        MGlobalsAndConstants::gUSRule = usRule_;
        MGlobalsAndConstants::gCopyFormat = copyFormat_;
        MGlobalsAndConstants::gPreferenceChanges = preferenceChanges_;
        MPrinting::gPrint = print_;
        MPrinting::gPrintString = printString_;
        MGlobalsAndConstants::gSaveAsInitialDirectory = saveAsFolder_;
    }
    SettingsGuard(const SettingsGuard&) = delete;
    SettingsGuard& operator=(const SettingsGuard&) = delete;

private:
    SettingsSnapshot saved_;
    bool usRule_;
    std::int32_t copyFormat_;
    std::int32_t preferenceChanges_;
    decltype(MPrinting::gPrint) print_;
    decltype(MPrinting::gPrintString) printString_;
    std::optional<std::filesystem::path> saveAsFolder_;
};
