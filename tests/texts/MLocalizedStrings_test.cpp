/*
 * Loads the string list from several folders and checks what localizedStrings() hands out
 * afterwards. The list is shared by the whole program, so each test loads its own before it reads.
 * A load that fails still leaves a list that can be asked: it is empty and carries its error.
 */
#include "texts/MLocalizedStrings.h"

#include "core/plist/plist.h"
#include "support/ScopedEnvironment.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

const std::filesystem::path kFixtures =
    std::filesystem::path(KESTRANE_FIXTURES_DIR) / "localizedstrings";

} // namespace

TEST(MLocalizedStrings, LoadsTheListFromTheResourcesFolder)
{
    MLocalizedStrings::ReadLocalizedStrings(kFixtures);
    const plist* strings = MLocalizedStrings::localizedStrings();
    ASSERT_NE(strings, nullptr);
    EXPECT_FALSE(strings->error) << strings->errorMessage;
    EXPECT_TRUE(strings->root().Exists("Greeting"));
}

TEST(MLocalizedStrings, AMissingFileStillGivesAnEmptyListWithItsError)
{
    TestFiles::TempFolder empty;
    MLocalizedStrings::ReadLocalizedStrings(empty.path());
    const plist* strings = MLocalizedStrings::localizedStrings();
    ASSERT_NE(strings, nullptr);
    EXPECT_TRUE(strings->error);
    const std::string expected =
        (empty.path() / "LocalizedStrings.plist").string() + " does not exist";
    EXPECT_EQ(strings->errorMessage, expected);
    EXPECT_EQ(strings->root().count(), 0);
}

TEST(MLocalizedStrings, AFileThatIsNoPropertyListGivesAnEmptyListWithItsError)
{
    TestFiles::TempFolder folder;
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the load opens it.
    std::ofstream(folder.path() / "LocalizedStrings.plist") << "Greeting = Hello\n";
    MLocalizedStrings::ReadLocalizedStrings(folder.path());
    const plist* strings = MLocalizedStrings::localizedStrings();
    ASSERT_NE(strings, nullptr);
    EXPECT_TRUE(strings->error);
    EXPECT_EQ(strings->root().count(), 0);
}

TEST(MLocalizedStrings, ASecondLoadReplacesTheList)
{
    MLocalizedStrings::ReadLocalizedStrings(kFixtures);
    // Shows that the key was there before the second load; without this, its absence below would
    // prove nothing.
    ASSERT_TRUE(MLocalizedStrings::localizedStrings()->root().Exists("Greeting"));

    TestFiles::TempFolder empty;
    MLocalizedStrings::ReadLocalizedStrings(empty.path());
    EXPECT_TRUE(MLocalizedStrings::localizedStrings()->error);
    EXPECT_FALSE(MLocalizedStrings::localizedStrings()->root().Exists("Greeting"));
}

TEST(MLocalizedStrings, ReadsTheApplicationsOwnResource)
{
    // Set before the load that names no folder. The object has a name so that it lives until the
    // test ends, not just to the end of this statement.
    const ScopedEnvironment resources("KESTRANE_RESOURCES", KESTRANE_RESOURCES_DIR);
    MLocalizedStrings::ReadLocalizedStrings();
    const plist* strings = MLocalizedStrings::localizedStrings();
    ASSERT_NE(strings, nullptr);
    EXPECT_FALSE(strings->error) << strings->errorMessage;
    EXPECT_GT(strings->root().count(), 0);
}
