#pragma once
// Gives every global of the preferences back the value it had when the guard
// was made: the update-check state, the preference module's own state (the
// loaded file included) and the recent list. The settings globals have their
// own guard (SettingsGuard.h). Each test program that links the preferences
// installs one around every test (PreferencesRestorer.cpp).
#include "prefs/MPreferences.h"
#include "prefs/MacPADConstants.h"
#include "prefs/RecentMenuList.h"

#include <memory>
#include <string>
#include <vector>

class PreferencesGuard
{
public:
    PreferencesGuard()
        : checkForUpdates_(MacPADConstants::gCheckForUpdates),
          code_(MacPADConstants::gCheckForUpdatesCode),
          dateTime_(MacPADConstants::gCheckForUpdatesDateTime),
          newVersion_(MacPADConstants::gCheckForUpdatesNewVersion),
          newVersionURL_(MacPADConstants::gCheckForUpdatesNewVersionURL),
          newVersionSize_(MacPADConstants::gCheckForUpdatesNewVersionSize),
          prefsPlist_(std::move(MPreferences::prefsPlist)),
          prefsVersion_(MPreferences::gPrefsVersion),
          lastPrefsPane_(MPreferences::gLastPrefsPane),
          windowVisible_(MPreferences::gPreferencesWindowVisible),
          failureReported_(MPreferences::gWriteFailureReported),
          reporter_(MPreferences::Reporter()),
          recent_(RecentMenu::List)
    {}
    ~PreferencesGuard()
    {
        MacPADConstants::gCheckForUpdates = checkForUpdates_;
        MacPADConstants::gCheckForUpdatesCode = code_;
        MacPADConstants::gCheckForUpdatesDateTime = dateTime_;
        MacPADConstants::gCheckForUpdatesNewVersion = newVersion_;
        MacPADConstants::gCheckForUpdatesNewVersionURL = newVersionURL_;
        MacPADConstants::gCheckForUpdatesNewVersionSize = newVersionSize_;
        MPreferences::prefsPlist = std::move(prefsPlist_);
        MPreferences::gPrefsVersion = prefsVersion_;
        MPreferences::gLastPrefsPane = lastPrefsPane_;
        MPreferences::gPreferencesWindowVisible = windowVisible_;
        MPreferences::gWriteFailureReported = failureReported_;
        MPreferences::SetReporter(reporter_);
        RecentMenu::List = recent_;
    }
    PreferencesGuard(const PreferencesGuard&) = delete;
    PreferencesGuard& operator=(const PreferencesGuard&) = delete;

private:
    bool checkForUpdates_;
    std::int32_t code_;
    double dateTime_;
    std::string newVersion_;
    std::string newVersionURL_;
    std::string newVersionSize_;
    std::unique_ptr<plist> prefsPlist_;
    std::string prefsVersion_;
    std::int32_t lastPrefsPane_;
    bool windowVisible_;
    bool failureReported_;
    PreferencesReporter* reporter_;
    std::vector<std::string> recent_;
};
