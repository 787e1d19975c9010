// File references that find a document again after it was renamed.
#include "core/platform/FileManager.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;
using TestFiles::TempFolder;
using TestFiles::WriteFile;

TEST(FileManager, AReferenceResolvesToItsFile)
{
    const TempFolder folder;
    const fs::path file = folder.path() / "Lease.qwkv";
    WriteFile(file, "x");
    const FileManager::FSRef reference = FileManager::GetFSRefFromFolderItem(file);
    EXPECT_EQ(FileManager::GetFolderItemFromFSRef(reference), file);
}

TEST(FileManager, FollowsARenameWithinTheFolder)
{
    const TempFolder folder;
    const fs::path file = folder.path() / "Lease.qwkv";
    WriteFile(file, "x");
    WriteFile(folder.path() / "Other.qwkv", "y");
    const FileManager::FSRef reference = FileManager::GetFSRefFromFolderItem(file);
    fs::rename(file, folder.path() / "Renamed.qwkv");
    EXPECT_EQ(FileManager::GetFolderItemFromFSRef(reference), folder.path() / "Renamed.qwkv");
}

TEST(FileManager, AnotherFileUnderTheOldNameIsNotTheDocument)
{
    // Saved over by another program, or deleted and a new file made: the
    // name alone does not make it the same document.
    const TempFolder folder;
    const fs::path file = folder.path() / "Lease.qwkv";
    WriteFile(file, "x");
    const FileManager::FSRef reference = FileManager::GetFSRefFromFolderItem(file);
    fs::rename(file, folder.path() / "Kept.qwkv");
    WriteFile(file, "new");
    EXPECT_EQ(FileManager::GetFolderItemFromFSRef(reference), folder.path() / "Kept.qwkv");
    fs::remove(folder.path() / "Kept.qwkv");
    EXPECT_EQ(FileManager::GetFolderItemFromFSRef(reference), std::nullopt);
}

TEST(FileManager, ADeletedFileResolvesToNothing)
{
    const TempFolder folder;
    const fs::path file = folder.path() / "Lease.qwkv";
    WriteFile(file, "x");
    const FileManager::FSRef reference = FileManager::GetFSRefFromFolderItem(file);
    fs::remove(file);
    EXPECT_EQ(FileManager::GetFolderItemFromFSRef(reference), std::nullopt);
    EXPECT_EQ(FileManager::GetFolderItemFromFSRef({}), std::nullopt);
}

TEST(FileManager, AReferenceToAMissingFileWaitsForItsPath)
{
    const TempFolder folder;
    const fs::path file = folder.path() / "Later.qwkv";
    const FileManager::FSRef reference = FileManager::GetFSRefFromFolderItem(file);
    EXPECT_EQ(reference.path, file);
    EXPECT_EQ(FileManager::GetFolderItemFromFSRef(reference), std::nullopt);
    WriteFile(file, "x");
    EXPECT_EQ(FileManager::GetFolderItemFromFSRef(reference), file);
}

// A document in a scratch folder, with what a window keeps of it once it
// has read it: its reference and its stamp.
struct ReadDocument
{
    ReadDocument()
    {
        WriteFile(file, "lease");
        reference = FileManager::GetFSRefFromFolderItem(file);
        stamp = FileStamp::Of(file).value();
    }
    // Where the document a window read is now.
    std::optional<fs::path> Followed() const
    {
        return FileManager::FollowUnchanged(reference, stamp);
    }

    const TempFolder folder;
    const fs::path file = folder / "A.qwkv";
    FileManager::FSRef reference;
    FileStamp stamp;
};

// A document renamed is followed only as the file it was read or written as:
// the same inode with another size or modification time is some other file,
// such as one made where the document was deleted, or the document changed
// by another program since.
TEST(FileManager, OnlyTheUnchangedDocumentIsFollowed)
{
    using Change = std::function<void(const fs::path&)>;
    const auto rewrite = [](const fs::path& file, const std::string& bytes, bool keepTime) {
        const auto written = fs::last_write_time(file);
        {
            std::ofstream inPlace(file, std::ios::binary | std::ios::trunc);
            inPlace << bytes;
        }
        fs::last_write_time(file, keepTime ? written : written + std::chrono::seconds(2));
    };
    const struct
    {
        const char* name;
        Change change; // done to the file under its new name
        bool followed;
    } cases[] = {
        {"untouched", [](const fs::path&) {}, true},
        {"another size, the same time",
         [&](const fs::path& f) { rewrite(f, "notes of another length", true); }, false},
        {"the same size, another time", [&](const fs::path& f) { rewrite(f, "lease", false); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ReadDocument document;
        const fs::path notes = document.folder / "notes.txt";
        WriteFile(document.folder / "B.qwkv", "other");
        fs::rename(document.file, notes);
        c.change(notes);
        EXPECT_EQ(document.Followed(), c.followed ? std::optional<fs::path>(notes) : std::nullopt);
        // While something has the document's name, that is where it is.
        WriteFile(document.file, "written anew");
        EXPECT_EQ(document.Followed(), document.file);
    }
}

// Deleted, and a new file made in the folder that takes the deleted file's
// inode (when the file system hands it out again at once, as it mostly
// does): not the document.
TEST(FileManager, AFileThatTookADeletedDocumentsInodeIsNotFollowed)
{
    const ReadDocument document;
    TestFiles::ReplaceTakingInode(document.file, document.folder / "notes.txt", "some notes");
    EXPECT_EQ(document.Followed(), std::nullopt);
    EXPECT_EQ(document.folder.Names(), std::vector<std::string> {"notes.txt"});
}

// A link in the folder to the renamed document is not the document: the
// document itself is followed.
TEST(FileManager, ALinkToTheRenamedDocumentIsNotFollowed)
{
    const ReadDocument document;
    const TempFolder& folder = document.folder;
    fs::create_directory(folder / "kept");
    fs::rename(document.file, folder / "kept" / "A.qwkv");
    fs::create_symlink(folder / "kept" / "A.qwkv", folder / "link.qwkv");
    EXPECT_EQ(document.Followed(), std::nullopt);
    fs::rename(folder / "kept" / "A.qwkv", folder / "B.qwkv");
    EXPECT_EQ(document.Followed(), folder / "B.qwkv");
}

} // namespace
