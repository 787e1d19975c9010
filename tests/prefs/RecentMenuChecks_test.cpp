// The checks the Open Recent menu makes on its list: files gone or in the
// trash are dropped, equal names are told apart by their folders.
#include "prefs/RecentMenuChecks.h"

#include "prefs/RecentMenuList.h"

#include "support/ScopedEnvironment.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using TestFiles::TempFolder;
using TestFiles::WriteFile;

class RecentMenuChecks : public ::testing::Test
{
protected:
    RecentMenuChecks() : data_("XDG_DATA_HOME", (folder.path() / "data").c_str())
    {
        RecentMenu::ListRemoveAll();
    }

    // A file made at `relative`, added to the top of the list.
    fs::path Add(const std::string& relative)
    {
        const fs::path file = folder.path() / relative;
        fs::create_directories(file.parent_path());
        WriteFile(file, "x");
        RecentMenu::AddRecentMenuItem(file);
        return file;
    }

    std::vector<std::string> Captions()
    {
        std::vector<std::string> captions;
        for (const RecentMenu::MenuEntry& entry : RecentMenu::MenuEntries())
            captions.push_back(entry.caption);
        return captions;
    }

    TempFolder folder;

private:
    ScopedEnvironment data_;
};

TEST_F(RecentMenuChecks, GoneAndTrashedFilesAreDroppedAndTheRestKeepTheirOrder)
{
    Add("a.qwkv");
    const fs::path deleted = Add("b.qwkv");
    const fs::path trashed = Add("c.qwkv");
    Add("d.qwkv");
    fs::remove(deleted);
    fs::create_directories(folder.path() / "data" / "Trash" / "files");
    fs::rename(trashed, folder.path() / "data" / "Trash" / "files" / "c.qwkv");
    // The list still names c.qwkv where it was; put the trashed one in too.
    RecentMenu::List.insert(RecentMenu::List.begin() + 1,
                            (folder.path() / "data" / "Trash" / "files" / "c.qwkv").string());
    RecentMenu::ListValidCheck();
    EXPECT_EQ(RecentMenu::List,
              (std::vector<std::string> {(folder.path() / "d.qwkv").string(),
                                         (folder.path() / "a.qwkv").string()}));
}

TEST_F(RecentMenuChecks, OnlyTheTrashItselfCounts)
{
    const fs::path trash = folder.path() / "data" / "Trash" / "files";
    EXPECT_TRUE(RecentMenu::IsInTrash(trash / "a.qwkv"));
    // A folder inside the trash, or a folder merely named "files", does not.
    EXPECT_FALSE(RecentMenu::IsInTrash(trash / "folder" / "a.qwkv"));
    EXPECT_FALSE(RecentMenu::IsInTrash(folder.path() / "files" / "a.qwkv"));
    // The trash of another volume.
    const std::string uid = std::to_string(::getuid());
    EXPECT_TRUE(RecentMenu::IsInTrash("/media/stick/.Trash-" + uid + "/files/a.qwkv"));
    EXPECT_TRUE(RecentMenu::IsInTrash("/media/stick/.Trash/" + uid + "/files/a.qwkv"));
    EXPECT_FALSE(RecentMenu::IsInTrash("/media/stick/.Trash-0x/files/a.qwkv"));
}

TEST_F(RecentMenuChecks, EqualNamesAreToldApartByTheirFolders)
{
    Add("work/Lease.qwkv");
    Add("other.qwkv");
    Add("home/LEASE.qwkv"); // names that differ in case only are equal
    EXPECT_EQ(Captions(),
              (std::vector<std::string> {"LEASE.qwkv - home", "other.qwkv", "Lease.qwkv - work"}));
    EXPECT_EQ(RecentMenu::Folders, (std::vector<std::string> {" - home", "", " - work"}));
}

TEST_F(RecentMenuChecks, EveryOneOfThreeEqualNamesIsMarked)
{
    Add("a/x.qwkv");
    Add("b/x.qwkv");
    Add("c/x.qwkv");
    EXPECT_EQ(Captions(), (std::vector<std::string> {"x.qwkv - c", "x.qwkv - b", "x.qwkv - a"}));
}

TEST_F(RecentMenuChecks, AnEmptyListHasNoEntries)
{
    EXPECT_TRUE(RecentMenu::MenuEntries().empty());
    EXPECT_TRUE(RecentMenu::Folders.empty());
}

} // namespace
