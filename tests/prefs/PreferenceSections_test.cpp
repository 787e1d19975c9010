// A section of the preference file (or the Open Recent list) whose key a
// plain value holds too, before the section's own dictionary (or array): the
// first dictionary answers the section, nothing is emptied, and the save
// writes back both, byte for byte while nothing changed.
#include "PrefsTestSupport.h"

#include "lease/model/LeaseSlots.h"

#include <gtest/gtest.h>

namespace {

using namespace PrefsTest;
using TestFiles::ReadFile;
using TestFiles::WriteFile;

class PreferenceSections : public PreferencesTest
{
protected:
    // A file with every setting one that is none of the defaults, and one
    // recent file.
    std::map<std::string, std::string> WriteOtherValues()
    {
        StartUp();
        TestFiles::WriteFile(document, "lease");
        RecentMenu::AddRecentMenuItem(document);
        const std::map<std::string, std::string> written = SetOtherValues();
        EXPECT_TRUE(MPreferences::WritePreferences()) << MPreferences::errorString();
        return written;
    }

    const fs::path document = data.path() / "lease.qwkv";
};

struct Twin
{
    const char* indent;
    const char* key;
    const char* value; // the plain value before the section's node
};

const Twin kTwins[] = {
    {"\t", "General", "<string>oops</string>"},
    {"\t", "Updates", "<integer>1</integer>"},
    {"\t", "ComputeOptions", "<string>oops</string>"},
    {"\t\t", "Rounding", "<real>2.5</real>"},
    {"\t", "Printing", "<true/>"},
    {"\t\t", "Title", "<string>oops</string>"},
    {"\t\t", "Note", "<array/>"},
    {"\t", "RecentMenuItems", "<string>oops</string>"},
    {"\t", "RecentMenuItems", "<dict/>"},
};

} // namespace

TEST_F(PreferenceSections, APlainValueBeforeASectionLosesNothing)
{
    const std::map<std::string, std::string> written = WriteOtherValues();
    const std::vector<std::string> recent = RecentMenu::List;
    const std::string file = ReadFile(PrefsFile());
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(std::string(twin.key) + " " + twin.value);
        const std::string line = std::string(twin.indent) + "<key>" + twin.key + "</key>\n";
        const std::size_t at = file.find(line);
        ASSERT_NE(at, std::string::npos);
        std::string text = file;
        text.insert(at, line + twin.indent + twin.value + "\n");
        WriteFile(PrefsFile(), text);

        ResetToProgramLoad();
        StartUp();
        EXPECT_EQ(Settings(), written);
        EXPECT_EQ(RecentMenu::List, recent);
        EXPECT_TRUE(reporter.shown.empty());
        ASSERT_TRUE(MPreferences::WritePreferences());
        EXPECT_EQ(ReadFile(PrefsFile()), text);

        // A changed setting goes into the section's dictionary, and the
        // plain value stays before it.
        MGlobalsAndConstants::gCopyFormat = 3;
        MGlobalsAndConstants::gPPY = 26;
        MNumberFormatting::gAmountsRounding = 1;
        MPrinting::gPrint[LeasePrintItem::kNote] = !MPrinting::gPrint[LeasePrintItem::kNote];
        MPrinting::gPrint[LeasePrintItem::kTitle] = !MPrinting::gPrint[LeasePrintItem::kTitle];
        ASSERT_TRUE(MPreferences::WritePreferences());
        EXPECT_NE(ReadFile(PrefsFile()).find(line + twin.indent + twin.value + "\n"),
                  std::string::npos);
        const std::map<std::string, std::string> changed = Settings();
        ResetToProgramLoad();
        StartUp();
        EXPECT_EQ(Settings(), changed);
        EXPECT_EQ(RecentMenu::List, recent);
    }
}
