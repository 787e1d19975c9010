// File references that find a document again after it was renamed.
#include "core/platform/FileManager.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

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

} // namespace
