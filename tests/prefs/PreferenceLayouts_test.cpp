// Preference files as other writers lay them out: white space around every
// number and boolean, every spelling of a number that is not finite, and a
// binary file that holds one key twice, which the binary form writes back
// with the entry the key answers: the settings are read as the file holds
// them, and every save keeps them.
#include "PrefsTestSupport.h"
#include "support/BinaryPlistBuilder.h"

#include "core/plist/PlistBinary.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using namespace PrefsTest;
using TestFiles::ReadFile;
using TestFiles::WriteFile;

class PreferenceLayouts : public PreferencesTest
{
protected:
    // Every setting made one that is none of the defaults, written.
    std::map<std::string, std::string> WriteOtherValues()
    {
        StartUp();
        const std::map<std::string, std::string> written = SetOtherValues();
        EXPECT_TRUE(MPreferences::WritePreferences()) << MPreferences::errorString();
        return written;
    }
};

struct Layout
{
    const char* name;
    const char* before;
    const char* after;
};

const Layout kLayouts[] = {
    {"a pretty-printer's lines and tabs", "\n\t\t\t", "\n\t\t"},
    {"CR LF around", "\r\n", "\r\n"},
    {"blanks around", "  ", " "},
    {"tabs around", "\t", "\t"},
    {"every kind mixed", " \r\n\t", "\t\n\r "},
};

} // namespace

TEST_F(PreferenceLayouts, WhiteSpaceAroundEveryNumberAndBooleanIsNotPartOfIt)
{
    const std::map<std::string, std::string> written = WriteOtherValues();
    const std::string file = ReadFile(PrefsFile());
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        const std::string before(layout.before);
        const std::string after(layout.after);
        std::string text = std::regex_replace(file, std::regex("<(integer|real)>([^<]*)</"),
                                              "<$1>" + before + "$2" + after + "</");
        text = std::regex_replace(text, std::regex("<(true|false)/>"),
                                  "<$1>" + before + after + "</$1>");
        ASSERT_NE(text, file);
        WriteFile(PrefsFile(), text);
        ResetToProgramLoad();
        reporter.shown.clear();
        StartUp();
        EXPECT_EQ(Settings(), written);
        EXPECT_TRUE(reporter.shown.empty());
        // The save writes each untouched number as it stood, and reads back
        // the same.
        ASSERT_TRUE(MPreferences::WritePreferences());
        EXPECT_NE(ReadFile(PrefsFile()).find("<integer>" + before), std::string::npos);
        ResetToProgramLoad();
        StartUp();
        EXPECT_EQ(Settings(), written);
        EXPECT_TRUE(reporter.shown.empty());
    }
}

TEST_F(PreferenceLayouts, ACheckTimeThatIsNoFiniteNumberReadsAsNeverChecked)
{
    WriteOtherValues();
    const std::string file = ReadFile(PrefsFile());
    const std::string time = "<real>3786825600.5</real>";
    ASSERT_NE(file.find(time), std::string::npos);
    for (const char* spelling : {"nan(1)", "+inf", "-NaN", "infinity", " Infinity\n", "1e400"}) {
        SCOPED_TRACE(spelling);
        std::string text = file;
        text.replace(text.find(time), time.size(), std::string("<real>") + spelling + "</real>");
        WriteFile(PrefsFile(), text);
        StartUp();
        EXPECT_EQ(MacPADConstants::gCheckForUpdatesDateTime, 0);
        // A setting nobody changed is written back as the file held it, and
        // reads again as never checked.
        ASSERT_TRUE(MPreferences::WritePreferences());
        StartUp();
        EXPECT_EQ(MacPADConstants::gCheckForUpdatesDateTime, 0);
    }
}

// A binary preference file that holds "Extra" twice and the section
// "ComputeOptions" twice, compounding 52 in the first and 4 in the second.
std::string BinaryFileWithKeysTwice()
{
    using namespace BinaryPlistBuilder;
    const auto text = [](const std::string& t) { return Marker(0x5, t.size()) + t; };
    std::vector<std::string> objects = {
        "\xD5" + Ref(1) + Ref(2) + Ref(2) + Ref(3) + Ref(3) + Ref(4) + Ref(5) + Ref(6) + Ref(7) +
            Ref(8),
        text("PrefsVersion"),
        text("Extra"),
        text("ComputeOptions"),
        text("2.0.0"),
        std::string("\x10\x01", 2),
        std::string("\x10\x02", 2),
        "\xD1" + Ref(9) + Ref(10),
        "\xD1" + Ref(9) + Ref(11),
        text("CPY"),
        std::string("\x10\x34", 2),
        std::string("\x10\x04", 2),
    };
    return BinaryFile(objects);
}

// The binary form holds a key once: a save writes each key with the entry
// that answers it, the later one, which is the value every reader took, and
// the file stays binary, as a lease document held twice does.
TEST_F(PreferenceLayouts, ABinaryFileHoldingAKeyTwiceStaysBinaryWithTheEntriesThatAnswer)
{
    fs::create_directories(Folders().dataFolder);
    WriteFile(PrefsFile(), BinaryFileWithKeysTwice());
    {
        const plist read(PrefsFile());
        ASSERT_FALSE(read.error) << read.errorMessage;
        ASSERT_TRUE(read.isBinary);
        EXPECT_TRUE(read.BinaryFormHolds());
    }
    StartUp();
    // The later of each key is read, and the start-up's save succeeds.
    EXPECT_EQ(MGlobalsAndConstants::gCPY, 4);
    EXPECT_TRUE(reporter.shown.empty());
    EXPECT_TRUE(MPreferences::errorString().empty());

    // Every later save succeeds too, and keeps what each key answers.
    MGlobalsAndConstants::gPPY = 26;
    ASSERT_TRUE(MPreferences::WritePreferences()) << MPreferences::errorString();
    ASSERT_TRUE(MPreferences::WritePreferences()) << MPreferences::errorString();
    EXPECT_TRUE(reporter.shown.empty());
    EXPECT_EQ(ReadFile(PrefsFile()).rfind("bplist", 0), 0u);
    plist file(PrefsFile());
    ASSERT_FALSE(file.error);
    int extras = 0;
    int sections = 0;
    for (std::int32_t i = 0; i < file.root().count(); ++i) {
        extras += file.root().EntryAt(i).key == "Extra" ? 1 : 0;
        sections += file.root().EntryAt(i).key == "ComputeOptions" ? 1 : 0;
    }
    EXPECT_EQ(extras, 1);
    EXPECT_EQ(sections, 1);
    EXPECT_EQ(file.root().GetInteger("Extra", 0), 2);
    EXPECT_EQ(file.root().child("ComputeOptions").GetInteger("CPY", 0), 4);

    ResetToProgramLoad();
    StartUp();
    EXPECT_EQ(MGlobalsAndConstants::gCPY, 4);
    EXPECT_EQ(MGlobalsAndConstants::gPPY, 26);
    EXPECT_TRUE(reporter.shown.empty());
}

// Dates put in by hand stay as they were, to the fraction of a second, also
// those before 1932 and after 2069, which once moved at every quit.
TEST_F(PreferenceLayouts, ABinaryFileTheBinaryFormHoldsStaysBinary)
{
    WriteOtherValues();
    plist xml(PrefsFile());
    const std::pair<const char*, const char*> dates[] = {
        {"Stamp", "1905-12-08T18:40:00Z"},
        {"Late", "2102-07-04T09:30:15Z"},
        {"Quarter", "1999-05-03T05:19:31.25Z"},
    };
    for (const auto& [key, text] : dates)
        xml.root().SetTyped(key, "date", text);
    std::string bytes;
    std::string problem;
    ASSERT_TRUE(PlistBinary::Write(xml.root(), bytes, problem)) << problem;
    WriteFile(PrefsFile(), bytes);
    StartUp();
    ASSERT_TRUE(MPreferences::WritePreferences());
    EXPECT_EQ(ReadFile(PrefsFile()).rfind("bplist", 0), 0u);
    plist written(PrefsFile());
    for (const auto& [key, text] : dates)
        EXPECT_EQ(written.root().GetValue(key, ""), text);
}

TEST_F(PreferenceLayouts, ASectionHeldTwiceWithAValueBetweenIsReadFromItsLaterNode)
{
    WriteOtherValues();
    const std::string file = ReadFile(PrefsFile());
    const std::size_t printing = file.find("\t<key>Printing</key>");
    ASSERT_NE(printing, std::string::npos);
    ASSERT_LT(file.find("\t<key>ComputeOptions</key>"), printing);
    std::string text = file;
    text.insert(printing,
                "\t<key>ComputeOptions</key>\n\t<string>between</string>\n"
                "\t<key>computeoptions</key>\n\t<dict>\n\t\t<key>CPY</key>\n"
                "\t\t<integer>4</integer>\n\t</dict>\n");
    WriteFile(PrefsFile(), text);
    ResetToProgramLoad();
    StartUp();
    EXPECT_EQ(MGlobalsAndConstants::gCPY, 4);
    EXPECT_TRUE(reporter.shown.empty());
    ASSERT_TRUE(MPreferences::WritePreferences());
    // Every entry is kept, each after its own key, and the later still wins.
    const std::string saved = ReadFile(PrefsFile());
    EXPECT_NE(saved.find("<key>ComputeOptions</key>\n\t<string>between</string>"),
              std::string::npos);
    EXPECT_NE(saved.find("<key>computeoptions</key>"), std::string::npos);
    ResetToProgramLoad();
    StartUp();
    EXPECT_EQ(MGlobalsAndConstants::gCPY, 4);
}
