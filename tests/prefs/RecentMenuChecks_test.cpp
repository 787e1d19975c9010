// The checks the Open Recent menu makes on its list: files gone or in the
// trash are dropped, equal names are told apart by their folders.
#include "prefs/RecentMenuChecks.h"

#include "prefs/RecentMenuList.h"

#include "support/ScopedEnvironment.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <optional>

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
              (std::vector<std::string> {RecentMenu::SaveInfo(folder.path() / "d.qwkv"),
                                         RecentMenu::SaveInfo(folder.path() / "a.qwkv")}));
}

TEST_F(RecentMenuChecks, ADocumentRenamedInItsFolderStaysListedUnderItsNewName)
{
    const fs::path a = Add("a.qwkv");
    const fs::path b = Add("b.qwkv");
    const fs::path renamed = folder.path() / "a for Example Ltd.qwkv";
    fs::rename(a, renamed);
    EXPECT_EQ(RecentMenu::Resolve(RecentMenu::List[1]), renamed);
    // The same file under its old name is still the listed one.
    RecentMenu::AddRecentMenuItem(renamed);
    ASSERT_EQ(RecentMenu::List.size(), 2u);

    EXPECT_EQ(Captions(), (std::vector<std::string> {"b.qwkv", "a for Example Ltd.qwkv"}));
    // The entry now names the file where it is, for the preference file.
    EXPECT_EQ(RecentMenu::List,
              (std::vector<std::string> {RecentMenu::SaveInfo(b), RecentMenu::SaveInfo(renamed)}));
}

TEST_F(RecentMenuChecks, ADocumentRenamedOverAnotherListedOneIsListedOnce)
{
    const fs::path a = Add("a.qwkv");
    Add("b.qwkv");
    const fs::path c = Add("c.qwkv");
    // a takes b's name: b's entry and a's both name the file now.
    fs::rename(a, folder.path() / "b.qwkv");
    EXPECT_EQ(Captions(), (std::vector<std::string> {"c.qwkv", "b.qwkv"}));
    EXPECT_EQ(RecentMenu::List,
              (std::vector<std::string> {RecentMenu::SaveInfo(c),
                                         RecentMenu::SaveInfo(folder.path() / "b.qwkv")}));
}

TEST_F(RecentMenuChecks, ADocumentThatCannotBeFoundIsDroppedAsBefore)
{
    const fs::path moved = Add("moved.qwkv");
    const fs::path deleted = Add("deleted.qwkv");
    const fs::path kept = Add("kept.qwkv");
    // Moved to another folder: only its own folder is searched.
    fs::create_directories(folder.path() / "elsewhere");
    fs::rename(moved, folder.path() / "elsewhere" / "moved.qwkv");
    fs::remove(deleted);
    EXPECT_EQ(Captions(), std::vector<std::string> {"kept.qwkv"});
}

TEST_F(RecentMenuChecks, ADocumentWrittenAgainUnderItsNameKeepsItsEntry)
{
    // A program that saves by writing a new file and renaming it over the
    // document gives it a new inode; the path still names the document, and
    // the entry takes the new numbers.
    const fs::path lease = Add("lease.qwkv");
    const std::string before = RecentMenu::List[0];
    WriteFile(folder.path() / "lease.qwkv.new", "saved again");
    fs::rename(folder.path() / "lease.qwkv.new", lease);
    ASSERT_NE(RecentMenu::SaveInfo(lease), before);
    EXPECT_EQ(Captions(), std::vector<std::string> {"lease.qwkv"});
    EXPECT_EQ(RecentMenu::List, std::vector<std::string> {RecentMenu::SaveInfo(lease)});

    // Renamed after that, the new numbers find it.
    fs::rename(lease, folder.path() / "renamed.qwkv");
    EXPECT_EQ(Captions(), std::vector<std::string> {"renamed.qwkv"});
}

// The listed document is gone from its folder, and notes.txt is there: the
// entry follows it only when it is that document, its device, inode, size
// and modification time all the entry's. Each row lists the document with
// notes.txt's stamp but one part of it other, as when notes.txt took the
// inode of the deleted document (`echo notes > n1.txt`, renamed notes.txt):
// the entry is dropped, and the list the preferences keep no longer holds
// it. With the whole stamp the same, notes.txt is the document renamed.
TEST_F(RecentMenuChecks, AMissingDocumentIsFollowedOnlyWhenItIsThatDocument)
{
    const struct
    {
        const char* name;
        std::function<void(FileStamp&)> listedAs;
        bool followed;
    } cases[] = {
        {"the same file", [](FileStamp&) {}, true},
        {"another device", [](FileStamp& s) { ++s.device; }, false},
        {"another inode", [](FileStamp& s) { ++s.inode; }, false},
        {"another size", [](FileStamp& s) { ++s.size; }, false},
        {"another second", [](FileStamp& s) { --s.seconds; }, false},
        {"another nanosecond", [](FileStamp& s) { s.nanoseconds ^= 1; }, false},
    };
    const fs::path notes = folder.path() / "notes.txt";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecentMenu::ListRemoveAll();
        const fs::path kept = Add("kept.qwkv");
        WriteFile(notes, "notes\n");
        FileStamp listed = FileStamp::Of(notes).value();
        c.listedAs(listed);
        RecentMenu::List.insert(RecentMenu::List.begin(),
                                RecentMenu::SaveInfo(folder.path() / "a.qwkv", listed));

        EXPECT_EQ(RecentMenu::Resolve(RecentMenu::List[0]),
                  c.followed ? std::optional<fs::path>(notes) : std::nullopt);
        using Names = std::vector<std::string>;
        EXPECT_EQ(Captions(), c.followed ? Names({"notes.txt", "kept.qwkv"}) : Names({"kept.qwkv"}));
        EXPECT_EQ(RecentMenu::List,
                  c.followed ? Names({RecentMenu::SaveInfo(notes), RecentMenu::SaveInfo(kept)})
                             : Names({RecentMenu::SaveInfo(kept)}));
        fs::remove(notes);
    }
}

// The same as the user does it: the listed document deleted, and notes.txt
// made in its folder, taking its inode where the file system hands it out
// again. Not the document, whichever inode it got.
TEST_F(RecentMenuChecks, AFileThatTookADeletedDocumentsInodeIsNotListed)
{
    const fs::path document = Add("a.qwkv");
    TestFiles::ReplaceTakingInode(document, folder.path() / "notes.txt", "notes\n");
    EXPECT_TRUE(Captions().empty());
    EXPECT_TRUE(RecentMenu::List.empty());
}

TEST_F(RecentMenuChecks, EntriesWithoutTheFilesNumbersAreFoundByTheirPath)
{
    // As older versions saved them, and with numbers that do not read.
    const fs::path old = folder.path() / "old.qwkv";
    const fs::path damaged = folder.path() / "damaged.qwkv";
    WriteFile(old, "x");
    WriteFile(damaged, "x");
    RecentMenu::List = {old.string(), damaged.string() + std::string(1, '\0') + "12:x4",
                        damaged.string() + std::string(1, '\0') + "-1:99999999999999999999"};
    EXPECT_EQ(RecentMenu::Resolve(RecentMenu::List[0]), old);
    EXPECT_EQ(RecentMenu::Resolve(RecentMenu::List[1]), damaged);
    EXPECT_EQ(RecentMenu::Resolve(RecentMenu::List[2]), damaged);
    EXPECT_FALSE(RecentMenu::Resolve("relative.qwkv" + std::string(1, '\0') + "1:2"));

    // Without a whole stamp a renamed file is not found, not even by the
    // device and inode an older version saved; the rebuild gives the others
    // their stamps.
    const FileStamp stamp = FileStamp::Of(old).value();
    RecentMenu::List.insert(RecentMenu::List.begin(),
                            old.string() + std::string(1, '\0') + std::to_string(stamp.device) +
                                ':' + std::to_string(stamp.inode));
    EXPECT_EQ(RecentMenu::Resolve(RecentMenu::List[0]), old);
    fs::rename(old, folder.path() / "renamed.qwkv");
    EXPECT_EQ(RecentMenu::Resolve(RecentMenu::List[0]), std::nullopt);
    RecentMenu::List.pop_back();
    EXPECT_EQ(Captions(), std::vector<std::string> {"damaged.qwkv"});
    EXPECT_EQ(RecentMenu::List, std::vector<std::string> {RecentMenu::SaveInfo(damaged)});
    EXPECT_NE(RecentMenu::List[0], damaged.string());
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

TEST_F(RecentMenuChecks, NamesThatDifferInCaseInAnyScriptAreToldApart)
{
    struct Case
    {
        std::string older, newer;
        bool toldApart;
    };
    const Case cases[] = {
        {"Ärger.qwkv", "ärger.qwkv", true},     {"ÉTÉ.qwkv", "été.qwkv", true},
        {"ΣΟΦΟΣ.qwkv", "σοφος.qwkv", true},     {"ЛИЗИНГ.qwkv", "лизинг.qwkv", true},
        {"Lease.qwkv", "lease.QWKV", true},     {"Ärger.qwkv", "Arger.qwkv", false},
        {"Straße.qwkv", "STRASSE.qwkv", false}, {"ЛИЗИНГ.qwkv", "лизинги.qwkv", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.older + " / " + c.newer);
        RecentMenu::ListRemoveAll();
        Add("one/" + c.older);
        Add("two/" + c.newer);
        const std::vector<std::string> expected = c.toldApart
            ? std::vector<std::string> {c.newer + " - two", c.older + " - one"}
            : std::vector<std::string> {c.newer, c.older};
        EXPECT_EQ(Captions(), expected);
    }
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
