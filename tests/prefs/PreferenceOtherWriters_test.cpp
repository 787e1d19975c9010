// Preference files laid out by other writers (support/OtherWriterLayouts.h):
// none is set aside, the settings are the values libplist reads from the same
// file, and the save at quit keeps them for every reader.
#include "PrefsTestSupport.h"

#include "support/OtherWriterLayouts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace PrefsTest;
using TestFiles::ReadFile;
using TestFiles::WriteFile;
namespace Layouts = OtherWriterLayouts;

class PreferenceOtherWriters : public PreferencesTest
{
};

// The new version an update check found, and the compounding, left open.
std::string Base()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n"
           "\t<key>PrefsVersion</key>\n\t<string>2.0.0</string>\n"
           "\t<key>Updates</key>\n\t<dict>\n"
           "\t\t<key>CheckForUpdatesNewVersion</key>\n\t\t<string>" +
        std::string(Layouts::kText) +
        "</string>\n\t</dict>\n"
        "\t<key>ComputeOptions</key>\n\t<dict>\n"
        "\t\t<key>CPY</key>\n\t\t<integer>" +
        std::string(Layouts::kNumber) + "</integer>\n\t</dict>\n" + std::string(Layouts::kEnd);
}

constexpr const char* kTextPath = "Updates/CheckForUpdatesNewVersion";
constexpr const char* kNumberPath = "ComputeOptions/CPY";

} // namespace

TEST_F(PreferenceOtherWriters, EveryLayoutIsReadAsLibplistReadsItAndSavedSo)
{
    Layouts::HoldToLibplist(
        Base(), kTextPath, kNumberPath,
        [this](const std::string& bytes) -> std::optional<Layouts::Reading> {
            StartUpOn(bytes);
            // Never set aside, and nothing to say.
            EXPECT_TRUE(reporter.shown.empty());
            EXPECT_FALSE(
                fs::exists(Folders().dataFolder / "KestranePreferences.plist.unreadable"));
            Layouts::Reading read {Settings()[kTextPath], std::stod(Settings()[kNumberPath]), {}};
            // The save at quit, with no setting changed.
            EXPECT_TRUE(MPreferences::WritePreferences()) << MPreferences::errorString();
            read.saved = ReadFile(PrefsFile());
            return read;
        });
}

TEST_F(PreferenceOtherWriters, ASettingHeldTwiceTakesItsLaterValueAndTheSaveKeepsBoth)
{
    fs::create_directories(Folders().dataFolder);
    const std::string twice = "\t\t<key>CPY</key>\n\t\t<integer>52</integer>\n"
                              "\t\t<key>CPY</key>\n\t\t<integer>4</integer>\n";
    WriteFile(PrefsFile(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<plist version=\"1.0\">\n<dict>\n"
                           "\t<key>PrefsVersion</key>\n\t<string>2.0.0</string>\n"
                           "\t<key>ComputeOptions</key>\n\t<dict>\n" +
                               twice + "\t</dict>\n</dict>\n</plist>\n");
    StartUp();
    EXPECT_TRUE(reporter.shown.empty());
    EXPECT_EQ(Settings()[kNumberPath], "4");
    ASSERT_TRUE(MPreferences::WritePreferences()) << MPreferences::errorString();
    EXPECT_NE(ReadFile(PrefsFile()).find(twice), std::string::npos) << ReadFile(PrefsFile());

    // A compounding the user picks is the key's one value.
    MGlobalsAndConstants::gCPY = 12;
    ASSERT_TRUE(MPreferences::WritePreferences()) << MPreferences::errorString();
    const std::string saved = ReadFile(PrefsFile());
    EXPECT_NE(saved.find("<key>CPY</key>\n\t\t<integer>12</integer>"), std::string::npos)
        << saved;
    EXPECT_EQ(saved.find("<integer>52</integer>"), std::string::npos) << saved;
}
