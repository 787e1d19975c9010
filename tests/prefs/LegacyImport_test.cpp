// Importing the first version's preference file, from resource forks we
// build ourselves.
#include "PrefsTestSupport.h"
#include "ResourceForkBuilder.h"

#include "lease/model/LeaseSlots.h"
#include "prefs/AppleDouble.h"
#include "prefs/ResourceFork.h"

#include <gtest/gtest.h>

namespace {

using namespace PrefsTest;
using namespace ResourceForkBuilder;
using TestFiles::ReadFile;
using TestFiles::WriteFile;

// How the fork reached this file system.
enum class Form { AppleDouble, AppleSingle, BareFork };

// Every resource a file of `version` may hold: decimals, pane and clipboard
// form; day count 2, rounding and date adjustment; twelve print flags and
// twelve print texts.
std::vector<Resource> AllResources(const std::string& version)
{
    std::vector<std::string> texts;
    for (int i = 1; i <= 12; ++i)
        texts.push_back("text " + std::to_string(i));
    texts[0] = "Caf\x8E Lease"; // Mac Roman
    // The order matters to AResourceThatCannotBeReadIsReportedAndTheImportGoesOn, which spoils
    // "fcin" 140 by its position here, index 4. A resource added before it shifts that index.
    return {
        {"STR#", 128, StringList({version, "ignored"})},
        {"fcin", 128, Integer(3)},
        {"fcin", 131, Integer(2)},
        {"fcin", 132, Integer(4)},
        {"fcin", 140, Integer(2)},
        {"fcin", 141, Integer(0)},
        {"fcin", 142, Integer(0)},
        {"fcbo", 134,
         FlagList({true, false, true, true, false, true, false, true, false, false, true, true})},
        {"STR#", 133, StringList(texts)},
    };
}

// Puts a legacy file where StartUp looks for it. A test that starts up more than once calls
// NewRun, then writes the legacy file, then calls StartUp. NewRun leaves the legacy file alone, so
// one written earlier is still there for the next start.
class LegacyImport : public PreferencesTest
{
protected:
    fs::path LegacyFile() const { return legacy.path() / MPreferences::kLegacyPreferencesFileName; }

    void WriteLegacy(const std::vector<Resource>& resources, Form form = Form::AppleDouble) const
    {
        WriteLegacyBytes(Fork(resources), form);
    }

    // A start on a machine without a preference file, as at program load.
    void NewRun()
    {
        // StartUp leaves a preference file behind, and one that exists prevents the import, so the
        // folder has to go before another start can import. The reports are cleared because the
        // tests compare the whole list.
        fs::remove_all(Folders().dataFolder);
        ResetToProgramLoad();
        reporter.shown.clear();
    }

    void WriteLegacyBytes(const std::string& fork, Form form = Form::AppleDouble) const
    {
        // Only the AppleDouble form writes the "._" companion, and the other two do not remove one
        // left by an earlier call.
        switch (form) {
        case Form::AppleDouble:
            WriteFile(LegacyFile(), "");
            // The fork travels in the companion file beside an empty main file, so an import that
            // looked at the main file alone would find nothing.
            WriteFile(legacy.path() / "._Kestrane Preferences", AppleDoubleFile(fork));
            break;
        case Form::AppleSingle:
            // Here the container is the main file itself; the second argument asks the builder for
            // the single-file form.
            WriteFile(LegacyFile(), AppleDoubleFile(fork, true));
            break;
        case Form::BareFork:
            WriteFile(LegacyFile(), fork);
            break;
        }
    }
};

TEST_F(LegacyImport, Version190ImportsEverySettingAndTenEntriesOfEachList)
{
    // Both start away from the values expected below, 5 and 0, so the checks fail if the import
    // leaves these settings untouched.
    MNumberFormatting::gPercentageRounding = 2;
    MGlobalsAndConstants::gCopyFormat = 3;
    WriteLegacy(AllResources("1.9.0"));
    StartUp();

    EXPECT_TRUE(reporter.shown.empty());
    // The decimals, the pane and the clipboard form end at 5, 0 and 0, although AllResources
    // stores none of these in "fcin" 128, 131 and 132, which hold 3, 2 and 4.
    EXPECT_EQ(MNumberFormatting::gPercentageRounding, 5);
    EXPECT_EQ(MPreferences::gLastPrefsPane, 0);
    EXPECT_EQ(MGlobalsAndConstants::gCopyFormat, 0);
    EXPECT_EQ(MGlobalsAndConstants::gDayCountConvention, 2);
    // "fcin" 141 holds 0, but the setting becomes 1. A start that imports nothing leaves 0 here,
    // so the 1 shows that the resource was read.
    EXPECT_EQ(MGlobalsAndConstants::gRoundingType, 1);
    EXPECT_EQ(MGlobalsAndConstants::gAdjustDates, 1);
    // Entry 0 is never imported; 1 to 10 are the first ten flags and texts.
    const std::array<bool, 11> print = {true, true,  false, true,  true, false,
                                        true, false, true,  false, false};
    EXPECT_EQ(MPrinting::gPrint, print);
    EXPECT_EQ(MPrinting::gPrintString[0], "");
    // The Mac Roman byte 8E has become the two UTF-8 bytes C3 A9.
    EXPECT_EQ(MPrinting::gPrintString[1], "Caf\xC3\xA9 Lease");
    EXPECT_EQ(MPrinting::gPrintString[10], "text 10");

    // The imported settings reach the new preference file.
    ASSERT_TRUE(MPreferences::WritePreferences());
    plist written(PrefsFile());
    EXPECT_EQ(written.root().child("ComputeOptions").GetInteger("DayCountConvention"), 2);
    // The file carries the version of the new format, not the 1.9.0 it was imported from.
    EXPECT_EQ(written.root().GetString("PrefsVersion"), "2.0.0");
}

TEST_F(LegacyImport, Version100SetsOnlyTheDecimalsThePaneAndTheClipboardForm)
{
    // The default file holds day count 3 and rounding 1; the import's copy of
    // every setting replaces them with the values at program load.
    ShipDefaultFile();
    MNumberFormatting::gPercentageRounding = 2;
    WriteLegacy(AllResources("1.0.0"));
    StartUp();

    // The whole map is compared, so a setting that 1.0.0 should not touch fails the test when it
    // changes. The fork does hold a day count of 2, and the expected "0" shows that it was passed
    // over.
    std::map<std::string, std::string> expected = MissingKeySettings();
    expected["ComputeOptions/DayCountConvention"] = "0";
    expected["ComputeOptions/Rounding/Type"] = "0";
    expected["ComputeOptions/AdjustDates"] = "1";
    EXPECT_EQ(Settings(), expected);
    EXPECT_EQ(MPrinting::gPrintString[1], "");
    EXPECT_TRUE(reporter.shown.empty());
}

TEST_F(LegacyImport, Version171TurnsTheRateOffAndReadsNoFlags)
{
    WriteLegacy(AllResources("1.7.1"));
    StartUp();
    // Without an import the rate is on, as the test of unknown versions checks, so this comes from
    // the import. The fork holds flags and texts as well, and the empty text below shows that
    // 1.7.1 does not take them.
    EXPECT_FALSE(MPrinting::gPrint[LeasePrintItem::kRate]);
    EXPECT_FALSE(MPrinting::gPrint[LeasePrintItem::kPreparedBy]);
    EXPECT_EQ(MGlobalsAndConstants::gDayCountConvention, 2);
    EXPECT_EQ(MGlobalsAndConstants::gRoundingType, 1);
    EXPECT_EQ(MPrinting::gPrintString[1], "");
}

TEST_F(LegacyImport, AVersionItDoesNotKnowIsReportedAndNothingIsImported)
{
    // In turn: a version too new, one without its last part (1.9.0 is accepted, 1.9 is not), an
    // empty version, a version list with no strings, and no version list at all. The last two
    // still hold a day count of 2, which must not be imported.
    const std::vector<Resource> versions[] = {
        AllResources("2.0.0"),
        AllResources("1.9"),
        AllResources(""),
        {{"STR#", 128, StringList({})}, {"fcin", 140, Integer(2)}},
        {{"fcin", 140, Integer(2)}},
    };
    for (const std::vector<Resource>& resources : versions) {
        SCOPED_TRACE(resources.front().bytes);
        NewRun();
        WriteLegacy(resources);
        StartUp();
        EXPECT_EQ(reporter.shown, std::vector<std::string> {"alert 2"});
        // These are the values at program load; an import of 1.9.0 would have made them 2 and 1.
        EXPECT_EQ(MGlobalsAndConstants::gDayCountConvention, 0);
        EXPECT_EQ(MGlobalsAndConstants::gRoundingType, 0);
        EXPECT_TRUE(MPrinting::gPrint[LeasePrintItem::kRate]);
    }
}

// The preference file is written once, after the import: a run that ends
// during the import (killed, the power lost) leaves no file, and the next
// start imports again. (Written before the import, the file held the
// defaults alone and stopped every later import.)
TEST_F(LegacyImport, ThePreferenceFileIsWrittenOnceTheImportIsDone)
{
    // Reports what the import shows, and whether the file was there then.
    class FileWatch : public RecordingReporter
    {
    public:
        explicit FileWatch(fs::path file) : file_(std::move(file)) {}
        void ShowPrefsAlert(std::int32_t number) override
        {
            RecordingReporter::ShowPrefsAlert(number);
            fileThere.push_back(fs::exists(file_));
        }
        // One entry for each alert, in step with the list of alerts shown.
        std::vector<bool> fileThere;

    private:
        fs::path file_;
    };
    FileWatch watch(PrefsFile());
    MPreferences::SetReporter(&watch);
    ShipDefaultFile();
    WriteLegacy(AllResources("2.0.0")); // refused: alert 2 during the import
    StartUp();
    EXPECT_EQ(watch.shown, std::vector<std::string> {"alert 2"});
    EXPECT_EQ(watch.fileThere, std::vector<bool> {false});
    // A refused import still ends with the preference file written.
    EXPECT_TRUE(fs::exists(PrefsFile()));

    // The file holds what was imported, before any write of the run's own.
    NewRun();
    WriteLegacy(AllResources("1.9.0"));
    StartUp();
    plist written(PrefsFile());
    // Read from the file, not from the globals: 2 is neither the 3 of the default file nor the 0
    // at program load, so it can only have come from the import.
    EXPECT_EQ(written.root().child("ComputeOptions").GetInteger("DayCountConvention"), 2);
    // The watch is local to this test, so the fixture's reporter goes back before it is destroyed.
    // The checks above are EXPECT, not ASSERT, because an early return would skip this line.
    MPreferences::SetReporter(&reporter);
}

TEST_F(LegacyImport, APreferenceFileThatExistsPreventsTheImport)
{
    WriteLegacy(AllResources("1.9.0"));
    // An empty file counts as well as a complete one: its existence alone stops the import. Both
    // give day count 3, where the import would have given 2.
    for (const std::string& content :
         {std::string(),
          ReadFile(fs::path(KESTRANE_RESOURCES_DIR) / MPreferences::kDefaultPreferencesFileName)}) {
        NewRun();
        // NewRun has just removed this folder, so it is made again before the file is written into
        // it.
        fs::create_directories(Folders().dataFolder);
        WriteFile(PrefsFile(), content);
        StartUp();
        EXPECT_EQ(MGlobalsAndConstants::gDayCountConvention, 3);
        EXPECT_EQ(MPrinting::gPrintString[1], "");
    }
}

TEST_F(LegacyImport, ReadsTheForkInEachFormItReachesThisSystemIn)
{
    for (const Form form : {Form::AppleDouble, Form::AppleSingle, Form::BareFork}) {
        SCOPED_TRACE(static_cast<int>(form));
        NewRun();
        // The companion from the AppleDouble pass would otherwise still lie beside the main file,
        // and the later forms could pass by reading it.
        fs::remove_all(legacy.path() / "._Kestrane Preferences");
        WriteLegacy(AllResources("1.7.1"), form);
        StartUp();
        EXPECT_EQ(MGlobalsAndConstants::gDayCountConvention, 2);
        EXPECT_TRUE(reporter.shown.empty());
    }
}

TEST_F(LegacyImport, AResourceThatCannotBeReadIsReportedAndTheImportGoesOn)
{
    std::vector<Resource> resources = AllResources("1.9.0");
    // The offset points about 16 million bytes in, far past the end of this small fork, yet it
    // still fits the three bytes a resource map has for an offset.
    resources[4].offset = 0x00FFFF00; // "fcin" 140
    WriteLegacy(resources);
    StartUp();
    EXPECT_EQ(reporter.shown, std::vector<std::string> {"alert 1 fcin 140"});
    EXPECT_EQ(MGlobalsAndConstants::gDayCountConvention, 0);
    // The rounding, "fcin" 141, and the texts come after the spoiled resource in the list and are
    // still imported.
    EXPECT_EQ(MGlobalsAndConstants::gRoundingType, 1);
    EXPECT_EQ(MPrinting::gPrintString[1], "Caf\xC3\xA9 Lease");
}

TEST_F(LegacyImport, AResourceItsParserCannotReadChangesNothingAndTheImportGoesOn)
{
    struct Case
    {
        Resource resource;
        std::string message;
    };
    // The flag list announces five flags and holds four, or is too short for its two-byte count.
    // The text list announces three strings, and its second claims ten bytes where three follow.
    // In the last case the bytes are well formed, but 77 is refused as a value.
    const Case cases[] = {
        {{"fcbo", 134, Bytes().U16(5).U8(1).U8(0).U8(1).U8(0).str()},
         "An error occurred in the ParseResourceBoolean method. ID = 134"},
        {{"fcbo", 134, Bytes().U8(1).str()},
         "An error occurred in the ParseResourceBoolean method. ID = 134"},
        {{"STR#", 133, Bytes().U16(3).PString("a").U8(10).Text("abc").str()},
         "An error occurred in the ParseResourceString method. ID = 133"},
        {{"fcin", 140, Bytes().U16(1).U16(2).str()},
         "An error occurred in the ParseResourceInteger method. ID = 140"},
        {{"fcin", 140, Integer(77)},
         "An error occurred in the ParseResourceInteger method. ID = 140"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        NewRun();
        std::vector<Resource> resources = AllResources("1.9.0");
        // Only the bytes of the matching resource are exchanged; its type, its number and the
        // other resources stay good, so exactly one message is expected.
        for (Resource& r : resources) {
            if (r.type == c.resource.type && r.number == c.resource.number)
                r.bytes = c.resource.bytes;
        }
        WriteLegacy(resources);
        StartUp();
        EXPECT_EQ(reporter.shown, std::vector<std::string> {c.message});
        // The other resources were read.
        EXPECT_EQ(MGlobalsAndConstants::gRoundingType, 1);
        if (c.resource.type == "fcbo") {
            EXPECT_FALSE(MPrinting::gPrint[LeasePrintItem::kPreparedBy]);
        } else if (c.resource.type == "STR#") {
            // The first string, "a", could be read, but a list that fails later on is dropped
            // whole.
            EXPECT_EQ(MPrinting::gPrintString[1], "");
        } else {
            EXPECT_EQ(MGlobalsAndConstants::gDayCountConvention, 0);
        }
    }
}

TEST_F(LegacyImport, AFileWithoutAReadableForkIsReported)
{
    const std::pair<const char*, Form> cases[] = {
        {"this is no resource fork", Form::BareFork},
        {"", Form::BareFork},
    };
    for (const auto& [bytes, form] : cases) {
        NewRun();
        WriteLegacyBytes(bytes, form);
        StartUp();
        EXPECT_EQ(reporter.shown,
                  std::vector<std::string> {"An error occurred in the ReadPrefs method."});
        EXPECT_EQ(MGlobalsAndConstants::gDayCountConvention, 0);
    }
    // An AppleDouble file without a resource-fork entry.
    NewRun();
    WriteFile(LegacyFile(), "");
    WriteFile(legacy.path() / "._Kestrane Preferences",
              Bytes().U32(0x00051607).U32(0x00020000).Text(std::string(16, '\0')).U16(0).str());
    StartUp();
    EXPECT_EQ(reporter.shown,
              std::vector<std::string> {"An error occurred in the ReadPrefs method."});
}

// Every cut and every spoiled byte of a whole file is read without reading
// outside the bytes (the sanitizers watch), and every report is one of the
// import's.
TEST_F(LegacyImport, DamagedForksNeverCrash)
{
    const std::string whole = Fork(AllResources("1.9.0"));
    // Reads past the version check, straight through the parser, so that damage to the version
    // does not keep the other resources from being tried. AllResources serves only for its types
    // and numbers here; the contents come from the damaged bytes.
    const auto readAll = [this](const std::string& bytes) {
        const auto fork = ResourceFork::Parse(bytes);
        if (!fork)
            return;
        for (const Resource& r : AllResources("1.9.0"))
            MPreferences::ReadResource(*fork, r.type, r.number);
    };
    // Runs from no bytes up to the whole fork, both included. Each size also cuts the AppleDouble
    // container, which exercises the reading of its header.
    for (std::size_t size = 0; size <= whole.size(); ++size) {
        readAll(whole.substr(0, size));
        const std::string wrapped = AppleDoubleFile(whole).substr(0, size);
        if (const auto fork = AppleDouble::ResourceFork(wrapped))
            readAll(std::string(*fork));
    }
    for (std::size_t at = 0; at < whole.size(); ++at) {
        // As a length or the top byte of an offset, FF gives the largest value, 80 sets only the
        // top bit, which turns a signed number negative, and 01 gives a small but mostly wrong
        // one.
        for (const char spoiled : {'\xFF', '\x80', '\x01'}) {
            std::string bytes = whole;
            bytes[at] = spoiled;
            readAll(bytes);
        }
    }
    // Checked before the start-ups below, whose reports are not judged. ReadResource does not go
    // through the version check, so "alert 2" has no place in this list.
    for (const std::string& shown : reporter.shown) {
        EXPECT_TRUE(shown.rfind("alert 1 ", 0) == 0 || shown.rfind("An error occurred", 0) == 0)
            << shown;
    }

    // And through the whole start-up, for a few of the cuts.
    for (std::size_t size = 0; size <= whole.size(); size += 37) {
        // Without this the file written by the previous start would prevent the import, and the
        // later cuts would never be read. The settings are not reset, since only a crash matters
        // here.
        fs::remove_all(Folders().dataFolder);
        WriteLegacyBytes(whole.substr(0, size), Form::BareFork);
        StartUp();
    }
}

TEST(VersionStringToNumber, ReadsDottedVersionsAsWholeNumbers)
{
    // The rows fit one rule: drop the dots and fill up with zeros to three digits, so 1.5 gives
    // 150 and 1.5.1 gives 151. Different versions can therefore share a number, as 1.1 and 1.10 do
    // with 110, or 1.0.0 and 10.0 with 100. Text without digits gives 0.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"1.0.0", 100}, {"1.1", 110},   {"1.10", 110},  {"1.5", 150},   {"1.5.1", 151},
        {"1.6.0", 160}, {"1.7.1", 171}, {"1.8.0", 180}, {"1.9.0", 190}, {"2", 200},
        {"10.0", 100},  {"", 0},        {"x.y", 0},     {"2.0.0", 200},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(MPreferences::VersionStringToNumber(text), number) << text;
}

} // namespace
