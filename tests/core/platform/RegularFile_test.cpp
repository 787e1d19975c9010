// Reading a document file: regular files only, never waiting on a pipe.
#include "support/PlistTestSupport.h"

#include "core/platform/RegularFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace PlistTest;
using RegularFile::Outcome;

TEST(RegularFile, ReadsAWholeFileOrItsStart)
{
    TempFolder dir;
    const fs::path file = dir / "doc";
    WriteFile(file, "0123456789");
    // Old text in the buffer shows that a read replaces it and does not append to it.
    std::string bytes = "stale";
    // The limit is inclusive: ten bytes fit a limit of 10, while a limit of 9 refuses the file and
    // does not cut it.
    EXPECT_EQ(RegularFile::ReadWhole(file, 10, bytes), Outcome::Read);
    EXPECT_EQ(bytes, "0123456789");
    EXPECT_EQ(RegularFile::ReadWhole(file, 9, bytes), Outcome::TooLarge);
    // Here the limit cuts: 4 gives "0123", and a limit beyond the end gives the whole file without
    // an error.
    EXPECT_EQ(RegularFile::ReadStart(file, 4, bytes), Outcome::Read);
    EXPECT_EQ(bytes, "0123");
    EXPECT_EQ(RegularFile::ReadStart(file, 100, bytes), Outcome::Read);
    EXPECT_EQ(bytes, "0123456789");
    // An empty file is a successful read, and the text of the read before must be gone.
    WriteFile(file, "");
    EXPECT_EQ(RegularFile::ReadWhole(file, 10, bytes), Outcome::Read);
    EXPECT_EQ(bytes, "");
}

TEST(RegularFile, RefusesWhatIsNoRegularFile)
{
    TempFolder dir;
    std::string bytes;
    EXPECT_EQ(RegularFile::ReadWhole(dir / "missing", 10, bytes), Outcome::Missing);
    EXPECT_EQ(RegularFile::ReadWhole(dir.path(), 10, bytes), Outcome::NotRegular);
    // This device opens at once and never runs out of bytes, so neither the open nor the read
    // would fail; its file type has to refuse it.
    EXPECT_EQ(RegularFile::ReadStart("/dev/zero", 10, bytes), Outcome::NotRegular);

    // Opening a pipe for reading waits for a writer; the alarm ends a child
    // that waits, and the check fails.
    const fs::path pipe = dir / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // A link to the pipe must not get round the check: what it leads to counts.
    const fs::path link = dir / "link";
    fs::create_symlink(pipe, link);
    EXPECT_TRUE(InChild(
        [&] {
            ::alarm(10);
            std::string read;
            return RegularFile::ReadWhole(pipe, 10, read) == Outcome::NotRegular &&
                RegularFile::ReadStart(link, 10, read) == Outcome::NotRegular;
        },
        false));

    const fs::path secret = dir / "secret";
    WriteFile(secret, "x");
    // With write permission alone the owner cannot open the file for reading. It is a regular
    // file, so the outcome differs from that of the pipe. Root would read it regardless of the
    // permission bits.
    fs::permissions(secret, fs::perms::owner_write);
    EXPECT_TRUE(InChild(
        [&] {
            std::string read;
            return RegularFile::ReadWhole(secret, 10, read) == Outcome::Unreadable;
        },
        true));
}

// The stamp is of the file the bytes came from: another program's file put
// in its place just after the read has another.
TEST(RegularFile, TheStampIsOfTheFileRead)
{
    TempFolder dir;
    const fs::path file = dir / "doc";
    WriteFile(file, "as read");
    std::string bytes;
    FileStamp stamp;
    ASSERT_EQ(RegularFile::ReadWhole(file, 100, bytes, &stamp), Outcome::Read);
    EXPECT_EQ(stamp, FileStamp::Of(file));

    // Runs after the bytes are read and renames a new file over the path, so the path then leads
    // to another inode. It stays in force for both passes of the loop.
    const RegularFile::ScopedAfterRead racer([&] {
        WriteFile(dir / "racer", "another program's");
        fs::rename(dir / "racer", file);
    });
    for (const bool whole : {true, false}) {
        // Taken anew in each pass and before the read, since the pass before left the racer's file
        // at the path.
        const std::uint64_t inode = TestFiles::InodeOf(file);
        ASSERT_EQ(whole ? RegularFile::ReadWhole(file, 100, bytes, &stamp)
                        : RegularFile::ReadStart(file, 100, bytes, &stamp),
                  Outcome::Read);
        // The stamp matches the inode that was read and no longer the file now at the path. A
        // stamp taken by path after the read would fail both checks.
        EXPECT_EQ(stamp.inode, inode);
        EXPECT_NE(stamp, FileStamp::Of(file));
    }
}
