// The safe binary writer: a target is replaced only by a complete write.
#include "core/platform/CFileWriter.h"

#include "core/platform/FileStamp.h"
#include "core/platform/SafeFileWriter.h"
#include "core/platform/SystemReason.h"
#include "support/PlistTestSupport.h"
#include "support/RefusedSteps.h"

#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

using TestFiles::InodeOf;
using TestFiles::Listing;
using TestFiles::ReadFile;
using TestFiles::TempFolder;
using TestFiles::WriteFile;
namespace fs = std::filesystem;

bool WriteWhole(const fs::path& target, const std::string& content)
{
    CFileWriter writer(target);
    std::ostream* out = writer.OpenForWriting("PallardBinary");
    if (!out)
        return false;
    out->write(content.data(), static_cast<std::streamsize>(content.size()));
    return writer.DoneWriting();
}

TEST(CFileWriter, CreatesANewFile)
{
    TempFolder dir;
    const std::string bytes("binary\0data\r\n", 13);
    EXPECT_TRUE(WriteWhole(dir / "new.bin", bytes));
    EXPECT_EQ(ReadFile(dir / "new.bin"), bytes);
    EXPECT_EQ(Listing(dir.path()), "new.bin ");
}

TEST(CFileWriter, KeepsTheOldFileUntilTheWriteIsDone)
{
    TempFolder dir;
    const fs::path target = dir / "doc.bin";
    WriteFile(target, "old content");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    CFileWriter writer(target);
    std::ostream* out = writer.OpenForWriting("PallardBinary");
    ASSERT_NE(out, nullptr);
    *out << std::string(100000, 'n');
    out->flush();
    // The new content lies in one more file beside the target.
    EXPECT_EQ(ReadFile(target), "old content");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);

    EXPECT_TRUE(writer.DoneWriting());
    EXPECT_EQ(ReadFile(target), std::string(100000, 'n'));
    EXPECT_EQ(Listing(dir.path()), "doc.bin ");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_TRUE(writer.errorMessage().empty());
}

TEST(CFileWriter, AnAbandonedWriteLeavesTheTargetAndNoTemporaryFile)
{
    TempFolder dir;
    const fs::path existing = dir / "existing.bin";
    WriteFile(existing, "keep me");
    {
        CFileWriter writer(existing);
        std::ostream* out = writer.OpenForWriting("PallardBinary");
        ASSERT_NE(out, nullptr);
        *out << std::string(20000, 'x');
        // Released mid-write, without DoneWriting.
    }
    {
        CFileWriter writer(dir / "never.bin");
        std::ostream* out = writer.OpenForWriting("PallardBinary");
        ASSERT_NE(out, nullptr);
        *out << "never committed";
    }
    EXPECT_EQ(ReadFile(existing), "keep me");
    EXPECT_EQ(Listing(dir.path()), "existing.bin ");
}

TEST(CFileWriter, AStreamThatFailsLeavesTheTargetAndNoTemporaryFile)
{
    TempFolder dir;
    const fs::path target = dir / "doc.bin";
    WriteFile(target, "keep me");
    {
        CFileWriter writer(target);
        std::ostream* out = writer.OpenForWriting("PallardBinary");
        ASSERT_NE(out, nullptr);
        *out << "half";
        out->setstate(std::ios::badbit);
        EXPECT_FALSE(writer.DoneWriting());
        EXPECT_FALSE(writer.errorMessage().empty());
        // A failed write stays failed.
        EXPECT_FALSE(writer.DoneWriting());
    }
    EXPECT_EQ(ReadFile(target), "keep me");
    EXPECT_EQ(Listing(dir.path()), "doc.bin ");
}

TEST(CFileWriter, AFileSystemThatRefusesTheDataFailsTheWrite)
{
    TempFolder dir;
    const fs::path target = dir / "doc.bin";
    WriteFile(target, "keep me");
    // The file-size limit makes the system refuse the writes past 4 KiB.
    const bool failed = PlistTest::InChild(
        [&] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit {4096, 4096};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return false;
            CFileWriter writer(target);
            std::ostream* out = writer.OpenForWriting("PallardBinary");
            if (!out)
                return false;
            *out << std::string(100000, 'z');
            // The system's reason is named.
            return !writer.DoneWriting() && writer.errorNumber() == EFBIG &&
                writer.errorMessage() == "Cannot write " + target.string() + ": File too large";
        },
        false);
    EXPECT_TRUE(failed);
    EXPECT_EQ(ReadFile(target), "keep me");
    EXPECT_EQ(Listing(dir.path()), "doc.bin ");
}

TEST(CFileWriter, AFolderItsUserMayNotWriteIsRefusedWithTheSystemsReason)
{
    TempFolder dir;
    const fs::path locked = dir / "locked";
    fs::create_directory(locked);
    fs::permissions(locked,
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                        fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // A folder its user may not write: the new file cannot be made there.
    // (The superuser may write anywhere; the child runs as "nobody".)
    EXPECT_TRUE(PlistTest::InChild(
        [&] {
            CFileWriter writer(locked / "doc.bin");
            return writer.OpenForWriting("PallardBinary") == nullptr &&
                writer.errorNumber() == EACCES &&
                writer.errorMessage() ==
                "Cannot create a file in " + locked.string() + ": Permission denied";
        },
        true));
    EXPECT_EQ(Listing(locked), "");
}

// Each step the system may refuse, refused as a full disk, a read-only file
// system or a lost quota refuses it: the step and the system's reason are
// named, the target keeps its content and no new file is left behind. A
// folder that refuses the new file for its permission or its read-only file
// system is the cause the reason names; a full disk is not the folder's.
TEST(CFileWriter, EveryRefusedStepIsNamedWithTheSystemsReason)
{
    using WriteCalls::Step;
    TempFolder dir;
    const fs::path target = dir / "doc.bin";
    const TestFiles::RefusedStep cases[] = {
        {Step::Create, EACCES,
         "Cannot create a file in " + dir.path().string() + ": Permission denied"},
        {Step::Create, EROFS,
         "Cannot create a file in " + dir.path().string() + ": Read-only file system"},
        {Step::Create, ENOSPC,
         "Cannot create a file in " + dir.path().string() + ": No space left on device"},
        {Step::Write, ENOSPC, "Cannot write " + target.string() + ": No space left on device"},
        {Step::Write, EDQUOT, "Cannot write " + target.string() + ": Disk quota exceeded"},
        {Step::Sync, EIO, "Cannot write " + target.string() + ": Input/output error"},
        {Step::Close, ENOSPC, "Cannot write " + target.string() + ": No space left on device"},
        {Step::Rename, EROFS, "Cannot replace " + target.string() + ": Read-only file system"},
    };
    for (const TestFiles::RefusedStep& c : cases) {
        SCOPED_TRACE(c.says);
        WriteFile(target, "keep me");
        const WriteCalls::ScopedRefusal refused(c.step, c.errorNumber);
        CFileWriter writer(target);
        if (std::ostream* out = writer.OpenForWriting("PallardBinary")) {
            *out << std::string(20000, 'n');
            EXPECT_FALSE(writer.DoneWriting());
        }
        EXPECT_EQ(writer.errorNumber(), c.errorNumber);
        EXPECT_EQ(writer.errorMessage(), c.says);
        const bool byFolder = c.step == Step::Create && c.errorNumber != ENOSPC;
        EXPECT_EQ(writer.unwritableFolder(),
                  byFolder ? std::optional<fs::path>(dir.path()) : std::nullopt);
        EXPECT_EQ(writer.reason(),
                  byFolder ? "the folder \"" + dir.path().string() + "\" may not be written (" +
                          SystemReason::Text(c.errorNumber) + ")"
                           : SystemReason::Text(c.errorNumber));
        EXPECT_EQ(ReadFile(target), "keep me");
        EXPECT_EQ(Listing(dir.path()), "doc.bin ");
    }
    // With the refusals gone, the same write goes through.
    EXPECT_TRUE(WriteWhole(target, "new"));
    EXPECT_EQ(ReadFile(target), "new");
}

TEST(CFileWriter, RefusesWhatItCannotReplace)
{
    TempFolder dir;
    fs::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    struct Case
    {
        const char* what;
        std::optional<fs::path> target;
    };
    const Case cases[] = {
        {"no target", std::nullopt},
        {"an empty path", fs::path()},
        {"a folder", dir / "folder"},
        {"a pipe", dir / "pipe"},
        {"a missing folder", dir / "missing" / "doc.bin"},
    };
    for (const Case& c : cases) {
        CFileWriter writer(c.target);
        EXPECT_EQ(writer.OpenForWriting("PallardBinary"), nullptr) << c.what;
        EXPECT_FALSE(writer.errorMessage().empty()) << c.what;
        // The reason is the system's, or the writer's own where the system
        // gave none.
        EXPECT_EQ(writer.reason(),
                  writer.errorNumber() != 0 ? SystemReason::Text(writer.errorNumber())
                                            : writer.errorMessage())
            << c.what;
        EXPECT_FALSE(writer.DoneWriting()) << c.what;
    }
    // What is no file is named for what it is, without being opened.
    fs::create_symlink("/dev/null", dir / "device");
    const std::pair<fs::path, std::string> named[] = {
        {dir / "pipe", (dir / "pipe").string() + " is not a regular file"},
        {dir / "device", (dir / "device").string() + " is not a regular file"},
        {dir / "folder", (dir / "folder").string() + " is a folder"},
    };
    for (const auto& [target, reason] : named) {
        CFileWriter writer(target);
        EXPECT_EQ(writer.OpenForWriting("PallardBinary"), nullptr);
        EXPECT_EQ(writer.reason(), reason);
    }
    EXPECT_EQ(Listing(dir.path()), "device folder pipe ");
    EXPECT_TRUE(fs::is_empty(dir / "folder"));
}

TEST(CFileWriter, FinishesOnlyOnce)
{
    TempFolder dir;
    const fs::path target = dir / "doc.bin";
    CFileWriter unopened(target);
    EXPECT_FALSE(unopened.DoneWriting());

    CFileWriter writer(target);
    *writer.OpenForWriting("PallardBinary") << "first";
    EXPECT_EQ(writer.OpenForWriting("PallardBinary"), nullptr);
    EXPECT_TRUE(writer.DoneWriting());
    WriteFile(target, "changed since");
    EXPECT_TRUE(writer.DoneWriting());
    EXPECT_EQ(ReadFile(target), "changed since");
    EXPECT_EQ(Listing(dir.path()), "doc.bin ");
}

TEST(CFileWriter, WritesTheSameTargetTwiceWithinASecond)
{
    TempFolder dir;
    const fs::path target = dir / "doc.bin";
    WriteFile(target, "old");
    EXPECT_TRUE(WriteWhole(target, "one"));
    EXPECT_TRUE(WriteWhole(target, "two"));
    EXPECT_EQ(ReadFile(target), "two");

    // Two writers open at once each get a file of their own.
    CFileWriter first(target);
    CFileWriter second(target);
    std::ostream* a = first.OpenForWriting("PallardBinary");
    std::ostream* b = second.OpenForWriting("PallardBinary");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    *a << "from first";
    *b << "from second";
    EXPECT_TRUE(first.DoneWriting());
    EXPECT_TRUE(second.DoneWriting());
    EXPECT_EQ(ReadFile(target), "from second");
    EXPECT_EQ(Listing(dir.path()), "doc.bin ");
}

TEST(CFileWriter, ReplacesTheFileALinkNamesAndKeepsTheLink)
{
    TempFolder dir;
    fs::create_directory(dir / "real");
    WriteFile(dir / "real" / "doc.bin", "old");
    fs::create_symlink(dir / "real" / "doc.bin", dir / "link.bin");
    EXPECT_TRUE(WriteWhole(dir / "link.bin", "new"));
    EXPECT_TRUE(fs::is_symlink(dir / "link.bin"));
    EXPECT_EQ(ReadFile(dir / "real" / "doc.bin"), "new");
    EXPECT_EQ(Listing(dir / "real"), "doc.bin ");
}

// The file's owner, group and permission bits.
struct Owner
{
    uid_t user;
    gid_t group;
    mode_t mode;
    bool operator==(const Owner&) const = default;
};

Owner OwnerOf(const fs::path& file)
{
    struct stat status = {};
    EXPECT_EQ(::stat(file.c_str(), &status), 0);
    return {status.st_uid, status.st_gid, status.st_mode & 07777};
}

// Only the superuser may give a file to another user, so these tests, which
// need a file that is not the writer's own, run as the superuser.
#define SKIP_UNLESS_SUPERUSER()                                                                    \
    if (::geteuid() != 0)                                                                          \
    GTEST_SKIP() << "only the superuser can give the test's file to another user"

TEST(CFileWriter, KeepsTheOwnerAndGroupOfTheFileItReplaces)
{
    SKIP_UNLESS_SUPERUSER();
    TempFolder dir;
    const fs::path target = dir / "doc.bin";
    WriteFile(target, "a user's own");
    ASSERT_EQ(::chown(target.c_str(), 1234, 1235), 0);
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    const std::uint64_t inode = InodeOf(target);

    CFileWriter writer(target);
    std::ostream* out = writer.OpenForWriting("PallardBinary");
    ASSERT_NE(out, nullptr);
    *out << "saved by the superuser";
    EXPECT_TRUE(writer.DoneWriting());
    EXPECT_FALSE(writer.writesInPlace());
    EXPECT_NE(InodeOf(target), inode); // replaced by a new file
    EXPECT_EQ(OwnerOf(target), (Owner {1234, 1235, 0640}));
    EXPECT_EQ(ReadFile(target), "saved by the superuser");
    EXPECT_EQ(Listing(dir.path()), "doc.bin ");
}

// A writer who may not give a new file the old one's owner (here: refused
// as the system refuses a user without the right) writes the content into
// the file itself, which keeps its owner, group and permissions. Whatever
// step of that fails, the file keeps its old content; only when even
// putting it back fails is the copy of it left beside, and named.
TEST(CFileWriter, WritesIntoAFileWhoseOwnerANewFileCannotTake)
{
    SKIP_UNLESS_SUPERUSER();
    using WriteCalls::Step;
    TempFolder dir;
    const fs::path target = dir / "doc.bin";
    const std::string old = "the owner's longer, earlier content";
    struct Case
    {
        const char* what;
        Step step; // refused after the calls allowed
        int allowed;
        int times;
        bool ok;
        std::string says;
        std::string left; // the folder's names afterwards, the kept copy aside
    };
    const std::string ioError = "Cannot write " + target.string() + ": Input/output error";
    const Case cases[] = {
        {"nothing refused", Step::Chown, 0, 0, true, "", "doc.bin "},
        {"no room for the copy of the old content", Step::Create, 1, -1, false,
         "Cannot write " + target.string() + ": No space left on device", "doc.bin "},
        {"the new content written, then refused", Step::Truncate, 1, 1, false, ioError, "doc.bin "},
        {"nor could the old be put back", Step::Truncate, 1, -1, false, "", "doc.bin kept "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(target, old);
        ASSERT_EQ(::chown(target.c_str(), 1234, 1235), 0);
        ASSERT_EQ(::chmod(target.c_str(), 0604), 0);
        const std::uint64_t inode = InodeOf(target);
        const WriteCalls::ScopedRefusal noOwner(Step::Chown, EPERM);
        std::optional<WriteCalls::ScopedRefusal> refused;
        if (c.step != Step::Chown)
            refused.emplace(c.step, c.step == Step::Create ? ENOSPC : EIO, c.allowed, c.times);

        CFileWriter writer(target);
        std::ostream* out = writer.OpenForWriting("PallardBinary");
        ASSERT_NE(out, nullptr);
        EXPECT_TRUE(writer.writesInPlace());
        *out << "new";
        EXPECT_EQ(writer.DoneWriting(), c.ok);
        EXPECT_EQ(InodeOf(target), inode);
        EXPECT_EQ(OwnerOf(target), (Owner {1234, 1235, 0604}));
        EXPECT_EQ(ReadFile(target), c.ok ? "new" : old);
        std::string left = Listing(dir.path());
        if (c.left.find("kept") != std::string::npos) {
            // The copy is named in the reason, and holds the old content.
            const std::string named = writer.reason();
            const std::size_t at = named.find(dir.path().string() + "/.doc.bin-");
            ASSERT_NE(at, std::string::npos) << named;
            EXPECT_EQ(named.substr(0, named.find(';')), "Input/output error");
            const fs::path kept = named.substr(at);
            EXPECT_EQ(ReadFile(kept), old);
            EXPECT_EQ(OwnerOf(kept).mode, 0600u);
            fs::remove(kept);
            left = Listing(dir.path()) + "kept ";
        } else {
            EXPECT_EQ(writer.errorMessage(), c.says);
        }
        EXPECT_EQ(left, c.left);
    }
}

// A folder that lets only a file's owner replace it (as /tmp does) and a
// file there that is the superuser's but everyone may write: a user saves
// it, into the file, which stays the superuser's.
TEST(CFileWriter, SavesAFileEveryoneMayWriteInAFolderOnlyOwnersMayReplaceIn)
{
    SKIP_UNLESS_SUPERUSER();
    TempFolder dir;
    const fs::path shared = dir / "shared";
    fs::create_directory(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const fs::path target = shared / "lease.qwkv";
    WriteFile(target, "the superuser's");
    ASSERT_EQ(::chmod(target.c_str(), 0666), 0);
    const std::uint64_t inode = InodeOf(target);
    EXPECT_TRUE(PlistTest::InChild(
        [&] {
            const SafeFileWriter::Result written = SafeFileWriter::Write(target, "a user's save");
            return written.ok && written.stamp == FileStamp::Of(target);
        },
        true));
    EXPECT_EQ(ReadFile(target), "a user's save");
    EXPECT_EQ(InodeOf(target), inode);
    EXPECT_EQ(OwnerOf(target), (Owner {0, 0, 0666}));
    EXPECT_EQ(Listing(shared), "lease.qwkv ");
}

// The stamp of the written file comes from the file itself: a file another
// program renames over it just after the writer's own rename has another.
TEST(CFileWriter, TheStampIsOfTheFileWrittenNotOfWhatTookItsPlaceSince)
{
    TempFolder dir;
    const fs::path target = dir / "doc.bin";
    const SafeFileWriter::Result alone = SafeFileWriter::Write(target, "first");
    ASSERT_TRUE(alone.ok);
    EXPECT_EQ(alone.stamp, FileStamp::Of(target));

    std::uint64_t racers = 0;
    const WriteCalls::ScopedAfter racer(WriteCalls::Step::Rename, [&] {
        WriteFile(dir / "racer", "another program's");
        racers = InodeOf(dir / "racer");
        fs::rename(dir / "racer", target);
    });
    const SafeFileWriter::Result raced = SafeFileWriter::Write(target, "second");
    ASSERT_TRUE(raced.ok);
    ASSERT_TRUE(raced.stamp);
    EXPECT_EQ(InodeOf(target), racers);
    EXPECT_NE(raced.stamp->inode, racers);
    EXPECT_NE(raced.stamp, FileStamp::Of(target));
    EXPECT_EQ(raced.stamp->size, 6u);
}

} // namespace
