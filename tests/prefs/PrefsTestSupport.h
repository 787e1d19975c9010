#pragma once
// Helpers of the preference tests: a start-up in scratch folders, a reporter
// that records what would be shown, and the settings as one comparable map.
#include "core/cashflow/PrintSelections.h"
#include "core/cashflow/SettingsGlobals.h"
#include "core/dates/MNumberFormatting.h"
#include "core/plist/plist.h"
#include "prefs/MPreferences.h"
#include "prefs/MacPADConstants.h"
#include "prefs/PrefsPanePrint.h"
#include "prefs/RecentMenuList.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace PrefsTest {

namespace fs = std::filesystem;

// What the preferences would have shown, in order.
class RecordingReporter : public PreferencesReporter
{
public:
    void ShowPrefsAlert(std::int32_t number, const std::string& resourceType,
                        std::int32_t resourceNumber) override
    {
        shown.push_back("alert " + std::to_string(number) + " " + resourceType + " " +
                        std::to_string(resourceNumber));
    }
    void ShowPrefsAlert(std::int32_t number) override
    {
        shown.push_back("alert " + std::to_string(number));
    }
    void ShowMessage(const std::string& text) override { shown.push_back(text); }

    std::vector<std::string> shown;
};

// Scratch data, resources and legacy folders, and the start-up steps of the
// application that bring the settings into force.
class PreferencesTest : public testing::Test
{
protected:
    PreferencesTest() { MPreferences::SetReporter(&reporter); }

    MPreferences::PreferenceFolders Folders() const
    {
        return {data.path() / "Kestrane", resources.path(), legacy.path()};
    }
    fs::path PrefsFile() const { return Folders().dataFolder / MPreferences::kPreferencesFileName; }

    // Puts the default preference file we ship into the resources folder.
    void ShipDefaultFile() const
    {
        fs::copy_file(fs::path(KESTRANE_RESOURCES_DIR) / MPreferences::kDefaultPreferencesFileName,
                      resources.path() / MPreferences::kDefaultPreferencesFileName);
    }

    void StartUp() const
    {
        PrefsPanePrint::SetupDefaultsPrint();
        MPreferences::ReadPreferences(Folders());
    }

    // Starts up as a new run on a preference file of these bytes, nothing
    // shown yet.
    void StartUpOn(const std::string& bytes);

    // A preference file made with the property-list engine.
    void WritePrefsFile(const std::function<void(plistDict&)>& fill) const
    {
        fs::create_directories(Folders().dataFolder);
        plist file;
        fill(file.root());
        file.savePath = PrefsFile();
        ASSERT_TRUE(file.Save()) << file.errorMessage;
    }

    TestFiles::TempFolder data;
    TestFiles::TempFolder resources;
    TestFiles::TempFolder legacy;
    RecordingReporter reporter;
};

// Every setting the preference file holds, by its key path, as text.
inline std::map<std::string, std::string> Settings()
{
    using namespace MGlobalsAndConstants;
    using namespace MacPADConstants;
    const auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
    std::map<std::string, std::string> s = {
        {"PrefsVersion", MPreferences::gPrefsVersion},
        {"General/LastPrefsPane", std::to_string(MPreferences::gLastPrefsPane)},
        {"General/CopyFormat", std::to_string(gCopyFormat)},
        {"Updates/CheckForUpdates", flag(gCheckForUpdates)},
        {"Updates/CheckForUpdatesCode", std::to_string(gCheckForUpdatesCode)},
        {"Updates/CheckForUpdatesDateTime", std::to_string(gCheckForUpdatesDateTime)},
        {"Updates/CheckForUpdatesNewVersion", gCheckForUpdatesNewVersion},
        {"Updates/CheckForUpdatesNewVersionURL", gCheckForUpdatesNewVersionURL},
        {"Updates/CheckForUpdatesNewVersionSize", gCheckForUpdatesNewVersionSize},
        {"ComputeOptions/ComputeMethod", std::to_string(gComputeMethod)},
        {"ComputeOptions/DayCountConvention", std::to_string(gDayCountConvention)},
        {"ComputeOptions/YearLength", std::to_string(gYearLength)},
        {"ComputeOptions/AdjustDates", std::to_string(gAdjustDates)},
        {"ComputeOptions/USRule", flag(gUSRule)},
        {"ComputeOptions/CPY", std::to_string(gCPY)},
        {"ComputeOptions/PPY", std::to_string(gPPY)},
        {"ComputeOptions/Rounding/Percentages",
         std::to_string(MNumberFormatting::gPercentageRounding)},
        {"ComputeOptions/Rounding/Amounts", std::to_string(MNumberFormatting::gAmountsRounding)},
        {"ComputeOptions/Rounding/Type", std::to_string(gRoundingType)},
    };
    const char* items[] = {"Title", "PreparedBy", "PreparedFor",  "Rate",
                           "Note",  "Date",       "Amortization", "Details"};
    for (std::size_t i = 0; i < std::size(items); ++i)
        s[std::string("Printing/") + items[i] + "/Print"] = flag(MPrinting::gPrint[i]);
    return s;
}

// The settings of a first start with no file at all: the value each key
// takes when it is missing.
inline std::map<std::string, std::string> MissingKeySettings()
{
    return {
        {"PrefsVersion", "2.0.0"},
        {"General/LastPrefsPane", "0"},
        {"General/CopyFormat", "0"},
        {"Updates/CheckForUpdates", "true"},
        {"Updates/CheckForUpdatesCode", "9"},
        {"Updates/CheckForUpdatesDateTime", std::to_string(0.0)},
        {"Updates/CheckForUpdatesNewVersion", ""},
        {"Updates/CheckForUpdatesNewVersionURL", ""},
        {"Updates/CheckForUpdatesNewVersionSize", ""},
        {"ComputeOptions/ComputeMethod", "0"},
        {"ComputeOptions/DayCountConvention", "3"},
        {"ComputeOptions/YearLength", "365"},
        {"ComputeOptions/AdjustDates", "0"},
        {"ComputeOptions/USRule", "false"},
        {"ComputeOptions/CPY", "12"},
        {"ComputeOptions/PPY", "12"},
        {"ComputeOptions/Rounding/Percentages", "5"},
        {"ComputeOptions/Rounding/Amounts", "2"},
        {"ComputeOptions/Rounding/Type", "1"},
        {"Printing/Title/Print", "true"},
        {"Printing/PreparedBy/Print", "false"},
        {"Printing/PreparedFor/Print", "false"},
        {"Printing/Rate/Print", "true"},
        {"Printing/Note/Print", "false"},
        {"Printing/Date/Print", "true"},
        {"Printing/Amortization/Print", "true"},
        {"Printing/Details/Print", "true"},
    };
}

// Every global of the preferences as at program load, as a new run finds them.
inline void ResetToProgramLoad()
{
    using namespace MacPADConstants;
    MGlobalsAndConstants::ApplySettings({});
    MGlobalsAndConstants::gUSRule = false;
    MGlobalsAndConstants::gCopyFormat = 0;
    MPrinting::gPrint = {};
    MPrinting::gPrintString = {};
    gCheckForUpdates = true;
    gCheckForUpdatesCode = kNeverChecked;
    gCheckForUpdatesDateTime = 0;
    gCheckForUpdatesNewVersion.clear();
    gCheckForUpdatesNewVersionURL.clear();
    gCheckForUpdatesNewVersionSize.clear();
    MPreferences::prefsPlist.reset();
    MPreferences::gPrefsVersion.clear();
    MPreferences::gLastPrefsPane = 0;
    MPreferences::gPreferencesWindowVisible = false;
    MPreferences::gWriteFailureReported = false;
    RecentMenu::ListRemoveAll();
}

inline void PreferencesTest::StartUpOn(const std::string& bytes)
{
    fs::remove_all(Folders().dataFolder);
    fs::create_directories(Folders().dataFolder);
    TestFiles::WriteFile(PrefsFile(), bytes);
    ResetToProgramLoad();
    reporter.shown.clear();
    StartUp();
}

// The node at a key path of dictionaries ("ComputeOptions/Rounding").
inline plistDict& NodeAt(plistDict& root, const std::string& path)
{
    plistDict* node = &root;
    std::size_t from = 0;
    while (from < path.size()) {
        const std::size_t slash = path.find('/', from);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        node = &node->child(path.substr(from, end - from));
        from = end + 1;
    }
    return *node;
}

// Gives every setting a value the preferences window shows that is none of
// the defaults, and answers the settings.
inline std::map<std::string, std::string> SetOtherValues()
{
    using namespace MGlobalsAndConstants;
    using namespace MacPADConstants;
    MPreferences::gLastPrefsPane = 2;
    gCopyFormat = 5;
    gCheckForUpdates = false;
    gCheckForUpdatesCode = kNewerVersion;
    gCheckForUpdatesDateTime = 3786825600.5;
    gCheckForUpdatesNewVersion = "2.1 <beta> & more";
    gCheckForUpdatesNewVersionURL = "https://example.org/kestrane-2.1.tar.gz";
    gCheckForUpdatesNewVersionSize = "4.2 MB";
    gComputeMethod = 2;
    gDayCountConvention = 23;
    gYearLength = 360;
    gAdjustDates = 1;
    gUSRule = true;
    gCPY = 52;
    gPPY = 4;
    MNumberFormatting::gPercentageRounding = 0;
    MNumberFormatting::gAmountsRounding = 4;
    gRoundingType = 3;
    for (bool& print : MPrinting::gPrint)
        print = !print;
    return Settings();
}

} // namespace PrefsTest
