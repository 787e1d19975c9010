// A preference key that holds a value of another type than its setting's
// (written by hand, or by another program) takes the setting's own type and
// value at the next write. Were the old entry kept, a setting the user then
// changed would be read back as it was before the change.
#include "PrefsTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace PrefsTest;

class PreferenceWriterTypes : public PreferencesTest
{
};

} // namespace

TEST_F(PreferenceWriterTypes, AKeyOfAnotherTypeTakesTheSettingsTypeAndNewValue)
{
    struct Case
    {
        const char* path; // the key's dictionary
        const char* key;
        const char* held;             // the type the file holds the key as
        const char* heldText;         // and its value text
        std::function<void()> change; // what the user then sets
        const char* type;             // the type written
        const char* read;             // the setting at the next start
    };
    // Puts a value of the held type under the key, in place of the one there.
    const auto hold = [](plistDict& node, const Case& c) {
        node.Remove(c.key);
        const std::string held = c.held;
        if (held == plistDict::kArray) {
            node.AddArray(c.key);
            node.child(c.key).AppendString(c.heldText);
        } else if (held == plistDict::kInteger) {
            node.SetInteger(c.key, std::stod(c.heldText));
        } else if (held == plistDict::kBoolean) {
            node.SetBoolean(c.key, std::string(c.heldText) == "true");
        } else {
            node.SetString(c.key, c.heldText);
        }
    };
    using namespace MGlobalsAndConstants;
    using namespace MacPADConstants;
    const Case cases[] = {
        {"General", "CopyFormat", "string", "2", [] { gCopyFormat = 4; }, "integer", "4"},
        {"ComputeOptions", "USRule", "integer", "1", [] { gUSRule = true; }, "boolean", "true"},
        {"ComputeOptions", "PPY", "string", "12", [] { gPPY = 4; }, "integer", "4"},
        {"ComputeOptions/Rounding", "Amounts", "boolean", "true",
         [] { MNumberFormatting::gAmountsRounding = 3; }, "integer", "3"},
        {"Updates", "CheckForUpdatesNewVersion", "integer", "3",
         [] { gCheckForUpdatesNewVersion = "2.5"; }, "string", "2.5"},
        {"Updates", "CheckForUpdatesDateTime", "string", "60",
         [] { gCheckForUpdatesDateTime = 120.5; }, "real", "120.500000"},
        {"Updates", "CheckForUpdatesNewVersionURL", "array", "held",
         [] { gCheckForUpdatesNewVersionURL = "https://example.org/k.tar.gz"; }, "string",
         "https://example.org/k.tar.gz"},
    };
    for (const Case& c : cases) {
        const std::string setting = std::string(c.path) + "/" + c.key;
        SCOPED_TRACE(setting);
        fs::remove_all(Folders().dataFolder);
        StartUp();
        ASSERT_TRUE(MPreferences::WritePreferences());
        {
            plist file(PrefsFile());
            hold(NodeAt(file.root(), c.path), c);
            ASSERT_TRUE(file.Save()) << file.errorMessage;
        }
        StartUp();
        c.change();
        ASSERT_TRUE(MPreferences::WritePreferences());
        {
            plist file(PrefsFile());
            EXPECT_FALSE(file.error) << file.errorMessage;
            EXPECT_EQ(NodeAt(file.root(), c.path).GetType(c.key), c.type);
        }
        StartUp();
        EXPECT_EQ(Settings()[setting], c.read);
        EXPECT_TRUE(reporter.shown.empty());
    }
}
