// Whether a document's file is locked: by its permissions for whom they bind,
// and by the immutable and append-only attributes for every user, the
// superuser included.
#include "support/LockedFile.h"
#include "support/PlistTestSupport.h"

#include "core/platform/FileLock.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace PlistTest;

namespace {

bool LockedToNobody(const fs::path& file)
{
    return InChild([&file] { return FileLock::IsLocked(file); }, true);
}

} // namespace

TEST(FileLock, NothingAtThePathAndAWritableFileAreNotLocked)
{
    TempFolder dir;
    EXPECT_FALSE(FileLock::IsLocked(dir / "missing.qwkv"));
    const fs::path file = dir / "lease.qwkv";
    WriteFile(file, "<plist/>");
    EXPECT_FALSE(FileLock::IsLocked(file));
}

// Without write permissions a file is locked to every user they bind; the
// superuser, whom they do not bind, may still save over it.
TEST(FileLock, AFileWithoutWritePermissionsIsLockedToWhomTheyBind)
{
    TempFolder dir;
    const fs::path file = dir / "lease.qwkv";
    WriteFile(file, "<plist/>");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(LockedToNobody(file));
    EXPECT_EQ(FileLock::IsLocked(file), ::geteuid() != 0);
}

// A locked file, as the tests lock one, is locked to this process whoever
// runs it, and to an unprivileged user.
TEST(FileLock, ALockedFileIsLockedToEveryUser)
{
    TempFolder dir;
    const fs::path file = dir / "lease.qwkv";
    WriteFile(file, "<plist/>");
    {
        const TestFiles::LockedFile lock(file);
        ASSERT_TRUE(lock.locked()) << lock.how();
        EXPECT_TRUE(FileLock::IsLocked(file));
        EXPECT_TRUE(LockedToNobody(file));
    }
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_FALSE(FileLock::IsLocked(file));
}

// The attributes bind the superuser as well; only the superuser may set them.
TEST(FileLock, TheImmutableAndAppendOnlyAttributesLockAWritableFile)
{
    for (const int flag : {FS_IMMUTABLE_FL, FS_APPEND_FL}) {
        SCOPED_TRACE(flag);
        TempFolder dir;
        const fs::path file = dir / "lease.qwkv";
        WriteFile(file, "<plist/>");
        fs::permissions(file, fs::perms::all);
        if (!TestFiles::SetAttributeFlags(file, flag, true)) {
            ASSERT_NE(::geteuid(), 0u) << "the superuser could not set the attribute";
            GTEST_SKIP() << "only the superuser may set the attribute";
        }
        EXPECT_TRUE(FileLock::IsLocked(file));
        EXPECT_TRUE(LockedToNobody(file));
        ASSERT_TRUE(TestFiles::SetAttributeFlags(file, flag, false));
        EXPECT_FALSE(FileLock::IsLocked(file));
    }
}

TEST(FileLock, AFolderOrAPipeIsNotOpenedToAskItsAttributes)
{
    TempFolder dir;
    const fs::path pipe = dir / "pipe.qwkv";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    // Opening the pipe for reading would wait for a writer.
    EXPECT_FALSE(FileLock::IsLocked(pipe));
    EXPECT_FALSE(FileLock::IsLocked(dir.path()));
}
