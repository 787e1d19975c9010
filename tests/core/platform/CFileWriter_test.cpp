// The safe binary writer: a target is replaced only by a complete write.
#include "core/platform/CFileWriter.h"

#include "core/platform/SystemReason.h"
#include "support/PlistTestSupport.h"
#include "support/RefusedSteps.h"

#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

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
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec |
                                fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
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

} // namespace
