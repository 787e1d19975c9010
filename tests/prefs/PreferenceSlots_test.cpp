// The table of the preference file's slots: every key the reader and the
// writer use is a slot of the table, and every slot is a key they use.
#include "PrefsTestSupport.h"

#include "prefs/PreferenceSlots.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace PrefsTest;
using PreferenceSlots::Kind;
using PreferenceSlots::kSlots;

class PreferenceSlotTable : public PreferencesTest
{
};

// The key paths of every value and array of a tree, dictionaries walked into.
void Paths(const plistDict& node, const std::string& prefix, std::set<std::string>& paths)
{
    for (std::int32_t i = 0; i < node.count(); ++i) {
        const plistDict::EntryView entry = node.EntryAt(i);
        const std::string path = prefix + std::string(entry.key);
        if (entry.node != nullptr && entry.type == plistDict::kDict)
            Paths(*entry.node, path + "/", paths);
        else
            paths.insert(path);
    }
}

std::set<std::string> TablePaths()
{
    std::set<std::string> paths;
    for (const PreferenceSlots::Slot& slot : kSlots)
        EXPECT_TRUE(paths.insert(slot.PathText()).second) << slot.PathText() << " twice";
    return paths;
}

} // namespace

TEST_F(PreferenceSlotTable, EveryKeyTheReaderAndTheWriterUseIsASlot)
{
    // A first start without any file: the reader stores every key it reads,
    // and a write adds the ones it only writes.
    StartUp();
    {
        std::set<std::string> read;
        Paths(MPreferences::prefsPlist->root(), "", read);
        std::set<std::string> expected = TablePaths();
        expected.erase("Printing/Title/Value");
        expected.erase("RecentMenuItems");
        EXPECT_EQ(read, expected);
    }
    RecentMenu::AddRecentMenuItem(data.path());
    ASSERT_TRUE(MPreferences::WritePreferences());
    plist written(PrefsFile());
    ASSERT_FALSE(written.error);
    std::set<std::string> paths;
    Paths(written.root(), "", paths);
    EXPECT_EQ(paths, TablePaths());
}

TEST_F(PreferenceSlotTable, EverySettingOfTheTestsIsASlotAndEverySlotFeedsOne)
{
    std::set<std::string> settings;
    for (const auto& [path, value] : MissingKeySettings())
        settings.insert(path);
    std::set<std::string> fed;
    for (const PreferenceSlots::Slot& slot : kSlots) {
        if (slot.read && slot.kind != Kind::Files)
            fed.insert(slot.PathText());
    }
    EXPECT_EQ(fed, settings);
}

// The compounding is judged under the compute method the window shows, so
// the reader reads the method first.
TEST(PreferenceSlotOrder, TheComputeMethodIsReadBeforeTheCompounding)
{
    using namespace MGlobalsAndConstants;
    EXPECT_LT(&PreferenceSlots::Of(&gComputeMethod), &PreferenceSlots::Of(&gCPY));
}

// A tree the writer fills before any reading (the import of the first
// version's file when no default file is there) gets its keys in the
// writer's order.
TEST_F(PreferenceSlotTable, TheWriterAddsMissingKeysInItsOwnOrder)
{
    MPreferences::prefsPlist = std::make_unique<plist>();
    MPreferences::ForgetValuesRead();
    MPreferences::SavePrefsToPlist();
    const auto keys = [](const plistDict& node) {
        std::vector<std::string> names;
        for (std::int32_t i = 0; i < node.count(); ++i)
            names.emplace_back(node.EntryAt(i).key);
        return names;
    };
    plistDict& root = MPreferences::prefsPlist->root();
    EXPECT_EQ(keys(root), (std::vector<std::string> {"PrefsVersion", "General", "Updates",
                                                     "ComputeOptions", "Printing",
                                                     "RecentMenuItems"}));
    EXPECT_EQ(keys(root.child("General")),
              (std::vector<std::string> {"CopyFormat", "LastPrefsPane"}));
    EXPECT_EQ(keys(root.child("ComputeOptions").child("Rounding")),
              (std::vector<std::string> {"Percentages", "Type", "Amounts"}));
    EXPECT_EQ(keys(root.child("Printing").child("Title")),
              (std::vector<std::string> {"Print", "Value"}));
}

// The rows the window shows for a value it cannot show are its pop-ups'
// default rows, as the coded lists give them.
TEST(PreferenceSlotStandIns, EachCodeStandsInWithItsListsDefaultRow)
{
    using PreferenceSlots::Of;
    using PreferenceSlots::StandInCode;
    using namespace MGlobalsAndConstants;
    EXPECT_EQ(StandInCode(Of(&gComputeMethod), 0), 0);      // compound interest
    EXPECT_EQ(StandInCode(Of(&gDayCountConvention), 0), 3); // 30/360
    EXPECT_EQ(StandInCode(Of(&gYearLength), 0), 365);
    EXPECT_EQ(StandInCode(Of(&gAdjustDates), 0), 0);   // no
    EXPECT_EQ(StandInCode(Of(&gRoundingType), 0), 1);  // round to nearest
    EXPECT_EQ(StandInCode(Of(&gPPY), 0), 12);          // monthly
    // Monthly, but for method 3, whose list names no default row: its first,
    // annually.
    for (std::int32_t method = 0; method <= 5; ++method)
        EXPECT_EQ(StandInCode(Of(&gCPY), method), method == 3 ? 1 : 12) << method;
    EXPECT_EQ(StandInCode(Of(&MacPADConstants::gCheckForUpdatesCode), 0),
              MacPADConstants::kNeverChecked);
    EXPECT_EQ(StandInCode(Of(&MNumberFormatting::gAmountsRounding), 0), 2);
    EXPECT_EQ(StandInCode(Of(&MNumberFormatting::gPercentageRounding), 0), 5);
    EXPECT_EQ(StandInCode(Of(&gCopyFormat), 0), 0);
}
