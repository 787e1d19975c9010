// A save that fails says why, in the system's own words or the writer's,
// writes nothing and leaves the document modified: a folder the user may not
// write, a write-protected file, a folder that is gone, a pipe, a folder or a
// device where the document would go.
#include "DocumentCommandSeams.h"
#include "LeaseInputTestSupport.h"

#include "core/platform/SystemReason.h"
#include "core/platform/WriteCalls.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

namespace {

namespace fs = std::filesystem;
using LeaseInputTest::LeaveField;
using LeaseInputTest::NewDocumentWindow;
using LeaseInputTest::TypeInto;

class LeaseWindowSaveFailures : public ::testing::Test, protected DocumentCommandSeams
{
protected:
    void SetUp() override
    {
        window = NewDocumentWindow();
        TypeInto(window->EditLeaseRate(), QStringLiteral("6"));
        TypeInto(window->EditLeaseAmount(), QStringLiteral("5000"));
        TypeInto(window->EditLeasePmts(), QStringLiteral("24"));
        LeaveField();
    }

    // Save As onto `file` (a file that exists replaced, as the user
    // answers): what the user is told last, with the document still
    // modified and untitled.
    std::string SaveAsFails(const fs::path& file)
    {
        alerts.alerts.clear();
        choices.files = {file};
        WLeaseInputProbe::SaveChanges(*window, true);
        EXPECT_TRUE(window->windowDocument().IsModified());
        EXPECT_FALSE(window->GetDocFile().has_value());
        if (alerts.alerts.empty()) {
            ADD_FAILURE() << "nothing told";
            return {};
        }
        return alerts.alerts.back().alert.explanation;
    }

    std::unique_ptr<WLease> window;
};

} // namespace

TEST_F(LeaseWindowSaveFailures, AFolderOrFileTheUserMayNotWriteIsNamedAsTheSystemSays)
{
    // The superuser passes every permission check: there is nothing to
    // refuse. The reason's wording is checked by itself, from the system's
    // error number, where the message is put together.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser may write a read-only folder";
    const fs::path locked = folder / "locked";
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec |
                                fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    EXPECT_EQ(SaveAsFails(locked / "lease.qwkv"),
              "Error writing the document.\r\r\"lease.qwkv\" cannot be saved: the folder \"" +
                  locked.string() + "\" may not be written (Permission denied).");
    EXPECT_TRUE(fs::is_empty(locked));

    const fs::path kept = folder / "kept.qwkv";
    TestFiles::WriteFile(kept, "kept");
    fs::permissions(kept, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(SaveAsFails(kept),
              "Error writing the document.\r\rThe document could not be saved as \"kept.qwkv\": "
              "Could not open file for saving: Permission denied.");
    EXPECT_EQ(TestFiles::ReadFile(kept), "kept");
}

TEST_F(LeaseWindowSaveFailures, AFolderThatIsGoneIsNamedAsTheSystemSays)
{
    EXPECT_EQ(SaveAsFails(folder / "gone" / "lease.qwkv"),
              "Error writing the document.\r\rThe document could not be saved as \"lease.qwkv\": "
              "Could not open file for saving: No such file or directory.");
    EXPECT_EQ(TestFiles::Listing(folder.path()), "");
}

TEST_F(LeaseWindowSaveFailures, ATargetThatIsNoFileIsNamedAsTheWriterSays)
{
    // Each is a file when the dialog answers, and becomes what is no file
    // while the question about replacing it is up (one chosen as it is is
    // refused before any question): the writer judges it again.
    const fs::path pipe = folder / "pipe.qwkv";
    const fs::path inTheWay = folder / "folder.qwkv";
    const fs::path device = folder / "device.qwkv";
    const std::function<void(const fs::path&)> make[] = {
        [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
        [](const fs::path& file) { fs::create_directory(file); },
        [](const fs::path& file) { fs::create_symlink("/dev/null", file); }};
    // A folder is said to be one: "is not a file" read as if the name were
    // wrong.
    const std::pair<fs::path, const char*> cases[] = {{pipe, " is not a regular file."},
                                                      {inTheWay, " is a folder."},
                                                      {device, " is not a regular file."}};
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const auto& [target, what] = cases[k];
        TestFiles::WriteFile(target, "a file");
        bool made = false;
        alerts.whileShown = [&, k, target = target](const MAlertTexts::AlertText&) {
            if (std::exchange(made, true))
                return;
            fs::remove(target);
            make[k](target);
        };
        EXPECT_EQ(SaveAsFails(target),
                  "Error writing the document.\r\rThe document could not be saved as \"" +
                      target.filename().string() +
                      "\": Could not open file for saving: " + target.string() + what);
        EXPECT_TRUE(made);
    }
    alerts.whileShown = nullptr;
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(fs::is_empty(inTheWay));
    EXPECT_TRUE(fs::is_symlink(device));
    EXPECT_EQ(TestFiles::Listing(folder.path()), "device.qwkv folder.qwkv pipe.qwkv ");
}

// A writable document in a folder that may not be written (the new file
// beside it refused as the system refuses it for the folder's permission or
// a read-only file system): Save says so, naming the folder, and asks for a
// file, as for a read-only document. Nothing is lost: cancelled, the
// document stays modified, and the close question's Save keeps the window.
TEST_F(LeaseWindowSaveFailures, AFolderThatMayNotBeWrittenIsNamedAndAFileAskedFor)
{
    const fs::path docs = folder / "docs";
    fs::create_directory(docs);
    const fs::path file = docs / "lease.qwkv";
    choices.files = {file};
    WLeaseInputProbe::SaveChanges(*window, true);
    ASSERT_EQ(window->GetDocFile(), file);
    const std::string saved = TestFiles::ReadFile(file);
    TypeInto(window->EditLeaseRate(), QStringLiteral("7"));
    LeaveField();
    for (const int errorNumber : {EACCES, EROFS}) {
        SCOPED_TRACE(SystemReason::Text(errorNumber));
        const std::string told = "Error writing the document.\r\r\"lease.qwkv\" cannot be saved: "
                                 "the folder \"" +
            docs.string() + "\" may not be written (" + SystemReason::Text(errorNumber) + ").";
        const WriteCalls::ScopedRefusal refused(WriteCalls::Step::Create, errorNumber);
        alerts.alerts.clear();
        choices.fileDialogs.clear();
        WLeaseInputProbe::SaveChanges(*window, false);
        EXPECT_EQ(Told(), std::vector<std::string> {"Error"});
        EXPECT_EQ(alerts.alerts.back().alert.explanation, told);
        ASSERT_EQ(choices.fileDialogs.size(), 1u);
        EXPECT_TRUE(choices.fileDialogs[0].save);
        EXPECT_TRUE(window->windowDocument().IsModified());

        alerts.alerts.clear();
        choices.fileDialogs.clear();
        std::optional<bool> closed;
        window->CloseAsking(false, [&closed](bool gone) { closed = gone; });
        EXPECT_EQ(closed, false);
        EXPECT_EQ(Told(), (std::vector<std::string> {"Save changes before closing", "Error"}));
        EXPECT_EQ(alerts.alerts.back().alert.explanation, told);
        EXPECT_EQ(choices.fileDialogs.size(), 1u);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->windowDocument().IsModified());
        EXPECT_EQ(TestFiles::ReadFile(file), saved);
        EXPECT_EQ(TestFiles::Listing(docs), "lease.qwkv ");
    }
    // Once the folder may be written, Save writes there again.
    alerts.alerts.clear();
    WLeaseInputProbe::SaveChanges(*window, false);
    EXPECT_TRUE(alerts.alerts.empty());
    EXPECT_FALSE(window->windowDocument().IsModified());
    EXPECT_NE(TestFiles::ReadFile(file), saved);
}
