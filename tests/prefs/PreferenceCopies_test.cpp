// Two running copies of the program on one preference file, each in a
// process of its own: every write is of the whole file, and none wipes what
// the other copy changed since this one read the file.
#include "PrefsTestSupport.h"

#include "support/PlistTestSupport.h"

namespace {

using namespace PrefsTest;
using MPreferences::WriteMoment;

class PreferenceCopies : public PreferencesTest
{
protected:
    TestFiles::TempFolder documents;
};

TEST_F(PreferenceCopies, AWriteKeepsWhatAnotherCopyChangedUnderTheKeysThisCopyLeftAlone)
{
    using namespace MGlobalsAndConstants;
    const fs::path lease = documents / "lease.qwkv";
    TestFiles::WriteFile(lease, "lease");
    StartUp(); // copy A
    ASSERT_TRUE(RecentMenu::List.empty());
    ASSERT_NE(gPPY, 4);
    ASSERT_NE(MNumberFormatting::gPercentageRounding, 2);

    // Copy B opens a lease, changes the payments per year and the decimals
    // of amounts, and quits.
    ASSERT_TRUE(PlistTest::InChild(
        [&] {
            StartUp();
            RecentMenu::AddRecentMenuItem(lease);
            gPPY = 4;
            MNumberFormatting::gAmountsRounding = 3;
            return MPreferences::WritePreferences(WriteMoment::Quitting);
        },
        false));

    // Copy A changes the decimals of amounts too, and those of percentages,
    // as its Preferences window closes: what B changed is kept, and A's
    // settings take it; the setting both changed is A's, written last.
    MNumberFormatting::gAmountsRounding = 4;
    MNumberFormatting::gPercentageRounding = 2;
    ASSERT_TRUE(MPreferences::WritePreferences());
    EXPECT_EQ(RecentMenu::List, std::vector {RecentMenu::SaveInfo(lease)});
    EXPECT_EQ(gPPY, 4);
    EXPECT_EQ(MNumberFormatting::gAmountsRounding, 4);
    // A quits, changing nothing more: B's changes stay.
    ASSERT_TRUE(MPreferences::WritePreferences(WriteMoment::Quitting));

    RecentMenu::ListRemoveAll();
    StartUp();
    EXPECT_EQ(RecentMenu::List, std::vector {RecentMenu::SaveInfo(lease)});
    EXPECT_EQ(gPPY, 4);
    EXPECT_EQ(MNumberFormatting::gAmountsRounding, 4);
    EXPECT_EQ(MNumberFormatting::gPercentageRounding, 2);
}

// What this copy changed is written over what another copy wrote: the
// recent list of the copy that opened a lease last.
TEST_F(PreferenceCopies, AListThisCopyChangedIsItsOwn)
{
    const fs::path first = documents / "first.qwkv";
    const fs::path second = documents / "second.qwkv";
    TestFiles::WriteFile(first, "lease");
    TestFiles::WriteFile(second, "lease");
    StartUp();
    ASSERT_TRUE(PlistTest::InChild(
        [&] {
            StartUp();
            RecentMenu::AddRecentMenuItem(first);
            return MPreferences::WritePreferences(WriteMoment::Quitting);
        },
        false));
    RecentMenu::AddRecentMenuItem(second);
    ASSERT_TRUE(MPreferences::WritePreferences(WriteMoment::Quitting));

    RecentMenu::ListRemoveAll();
    StartUp();
    EXPECT_EQ(RecentMenu::List, std::vector {RecentMenu::SaveInfo(second)});
}

} // namespace
