// What keeps a lease window from destroying a user's files: the companion
// save never writes over a lease document a window holds, Save As asks about
// the file it will really write, and a save whose file another program
// changed asks before replacing it. Each test takes the user's steps with
// the dialogs answered as the user did and then looks at the files.
#include "DocumentCommandSeams.h"
#include "LeaseInputTestSupport.h"

#include "core/platform/RegularFile.h"
#include "core/platform/WriteCalls.h"
#include "support/AnsweredSaveDialogs.h"
#include "support/LockedFile.h"
#include "support/PlistTestSupport.h"
#include "support/RecordingAlertPresenter.h"
#include "support/RecordingChoicePresenter.h"
#include "support/TestFiles.h"
#include "ui/controls/MAlerts.h"

#include <chrono>
#include <deque>
#include <fstream>
#include <optional>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using LeaseInputTest::LeaveField;
using LeaseInputTest::NewDocumentWindow;
using LeaseInputTest::TypeInto;

const std::string kCR = "\r";

class LeaseWindowFileSafety : public ::testing::Test, protected DocumentCommandSeams
{
protected:
    void SetUp() override { window = NewDocumentWindow(); }

    void TypeALease(WLease& w)
    {
        TypeInto(w.EditLeaseRate(), QStringLiteral("6"));
        TypeInto(w.EditLeaseAmount(), QStringLiteral("5000"));
        TypeInto(w.EditLeasePmts(), QStringLiteral("24"));
        LeaveField();
    }

    // A lease saved as `name` in the folder and held by `w`.
    fs::path SavedLease(WLease& w, const std::string& name)
    {
        TypeALease(w);
        choices.files = {folder / name};
        WLeaseInputProbe::SaveChanges(w, true);
        EXPECT_EQ(w.GetDocFile(), folder / name);
        return folder / name;
    }

    static bool Opens(const fs::path& file)
    {
        auto reopened = std::make_unique<WLease>();
        return reopened->ShowMe(file);
    }

    AnsweredSaveDialogs saveDialogs;
    std::unique_ptr<WLease> window;
};

} // namespace

TEST_F(LeaseWindowFileSafety, SaveAsPallardNeverWritesOverALeaseDocumentAWindowHolds)
{
    const fs::path lease = SavedLease(*window, "lease.qwkv");
    const std::string kept = TestFiles::ReadFile(lease);
    auto other = NewDocumentWindow();
    const fs::path otherLease = SavedLease(*other, "other.qwkv");
    alerts.alerts.clear();

    // In the lease's folder, Enter on the suggested name: the title without
    // the document's suffix, so the companion lands beside the lease.
    saveDialogs.answers = {SaveDialogAnswer {folder.path() / "", 0}};
    WLeaseInputProbe::SaveAsPallard(*window);
    ASSERT_EQ(saveDialogs.requests.size(), 1u);
    EXPECT_EQ(saveDialogs.requests[0].suggestedName, QStringLiteral("lease"));
    EXPECT_TRUE(alerts.alerts.empty());
    EXPECT_TRUE(fs::exists(folder / "lease"));

    // The window's own document, or another window's, typed as the name:
    // refused with the alert, before any question, and nothing is written.
    // The alert's heading names the Pallard document: no lease document
    // failed to save.
    const struct
    {
        fs::path chosen;
        std::string reason;
    } cases[] = {
        {lease, "\"lease.qwkv\" is the lease document of this window."},
        {folder.path() / "." / "other.qwkv", "\"other.qwkv\" is open in another window."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.string());
        alerts.alerts.clear();
        saveDialogs.answers = {SaveDialogAnswer {c.chosen, 0}};
        WLeaseInputProbe::SaveAsPallard(*window);
        ASSERT_EQ(alerts.alerts.size(), 1u);
        EXPECT_EQ(alerts.alerts[0].window, window.get());
        EXPECT_EQ(alerts.alerts[0].alert.explanation,
                  "The Pallard document was not saved." + kCR + kCR + c.reason);
    }
    EXPECT_EQ(TestFiles::ReadFile(lease), kept);
    EXPECT_TRUE(Opens(lease));
    EXPECT_TRUE(Opens(otherLease));
    EXPECT_FALSE(window->windowDocument().IsModified());
    EXPECT_EQ(folder.Names(), (std::vector<std::string> {"lease", "lease.qwkv", "other.qwkv"}));

    // Once the other window is gone its file is a file like any other, and
    // replacing it is asked first.
    other.reset();
    alerts.alerts.clear();
    alerts.answers = {AlertButton::Action};
    saveDialogs.answers = {SaveDialogAnswer {otherLease, 0}};
    WLeaseInputProbe::SaveAsPallard(*window);
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(alerts.alerts[0].alert.message,
              "\"other.qwkv\" already exists. Do you want to replace it?");
    EXPECT_FALSE(Opens(otherLease));
}

TEST_F(LeaseWindowFileSafety, SaveAsAsksAboutTheFileItWillWriteForADottedName)
{
    TypeALease(*window);
    const fs::path existing = folder / "smith.2024.qwkv";
    TestFiles::WriteFile(existing, "an older lease");

    // "smith.2024" becomes "smith.2024.qwkv": the question names that file;
    // Cancel shows the dialog again at that name, and cancelling it writes
    // nothing.
    alerts.answers = {AlertButton::Cancel};
    choices.files = {folder / "smith.2024", std::nullopt};
    WLeaseInputProbe::SaveChanges(*window, true);
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(alerts.alerts[0].window, window.get());
    EXPECT_EQ(alerts.alerts[0].alert.message,
              "\"smith.2024.qwkv\" already exists. Do you want to replace it?");
    ASSERT_EQ(choices.fileDialogs.size(), 2u);
    EXPECT_EQ(choices.fileDialogs[1].request.suggestedName, QStringLiteral("smith.2024.qwkv"));
    EXPECT_EQ(choices.fileDialogs[1].request.folder, folder.path());
    EXPECT_EQ(TestFiles::ReadFile(existing), "an older lease");
    EXPECT_TRUE(window->windowDocument().IsModified());
    EXPECT_FALSE(window->GetDocFile().has_value());

    // Replace writes the lease there.
    alerts.alerts.clear();
    alerts.answers = {AlertButton::Action};
    choices.files = {folder / "smith.2024"};
    WLeaseInputProbe::SaveChanges(*window, true);
    EXPECT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(window->GetDocFile(), existing);
    EXPECT_FALSE(window->windowDocument().IsModified());
    EXPECT_TRUE(Opens(existing));
    EXPECT_EQ(folder.Names(), std::vector<std::string> {"smith.2024.qwkv"});
}

TEST_F(LeaseWindowFileSafety, ASaveOverAFileAnotherProgramChangedAsksFirst)
{
    const fs::path file = SavedLease(*window, "shared.qwkv");
    window.reset();
    // Two windows have the document open, as two copies of the program may;
    // here the question also says that the other writer was one of ours.
    auto a = std::make_unique<WLease>();
    auto b = std::make_unique<WLease>();
    ASSERT_TRUE(a->ShowMe(file));
    ASSERT_TRUE(b->ShowMe(file));
    alerts.alerts.clear();

    // A changes the rate and saves: the file is still the one A read.
    TypeInto(a->EditLeaseRate(), QStringLiteral("7.5"));
    LeaveField();
    WLeaseInputProbe::SaveChanges(*a, false);
    EXPECT_TRUE(alerts.alerts.empty());
    EXPECT_FALSE(a->windowDocument().IsModified());
    const std::string written = TestFiles::ReadFile(file);

    // A closes, as the other copy quits. B changes the cost and saves:
    // asked first; Cancel writes nothing.
    const double rateOfA = a->windowDocument().model().lease.value[LeaseSlot::kRate];
    a.reset();
    TypeInto(b->EditLeaseAmount(), QStringLiteral("7000"));
    LeaveField();
    alerts.answers = {AlertButton::Cancel};
    WLeaseInputProbe::SaveChanges(*b, false);
    ASSERT_EQ(alerts.alerts.size(), 1u);
    const MAlertTexts::AlertText asked = alerts.alerts[0].alert;
    EXPECT_EQ(asked.message,
              "\"shared.qwkv\" has been changed by another window of Kestrane. Do you "
              "want to replace it?");
    EXPECT_EQ(asked.explanation, "Saving replaces the lease the other window saved to the file.");
    EXPECT_EQ(asked.actionCaption, "Save");
    EXPECT_EQ(asked.cancelCaption, "Cancel");
    EXPECT_TRUE(asked.cancelIsDefault);
    EXPECT_EQ(alerts.alerts[0].window, b.get());
    EXPECT_EQ(TestFiles::ReadFile(file), written);
    EXPECT_TRUE(b->windowDocument().IsModified());

    // The close prompt's Save asks the same; Save there replaces the file.
    alerts.alerts.clear();
    alerts.answers = {AlertButton::Action, AlertButton::Action};
    EXPECT_FALSE(WLeaseInputProbe::CancelClose(*b, false));
    ASSERT_EQ(alerts.alerts.size(), 2u);
    EXPECT_EQ(alerts.alerts[1].alert.message, asked.message);
    EXPECT_FALSE(b->windowDocument().IsModified());
    auto reopened = std::make_unique<WLease>();
    ASSERT_TRUE(reopened->ShowMe(file));
    // B's lease: its cost, and the rate it read, not A's.
    const auto value = [](const WLease& w, std::size_t slot) {
        return w.windowDocument().model().lease.value[slot];
    };
    EXPECT_EQ(value(*reopened, LeaseSlot::kAmount), 7000);
    EXPECT_EQ(value(*reopened, LeaseSlot::kRate), value(*b, LeaseSlot::kRate));
    EXPECT_NE(value(*reopened, LeaseSlot::kRate), rateOfA);

    // The other window saves, and its next save finds its own file again.
    // While it is open the file is its document: B's Save is refused with
    // the reason and asks for a file, rather than asking to replace another
    // window's lease.
    alerts.alerts.clear();
    for (const char* payments : {"48", "36"}) {
        TypeInto(reopened->EditLeasePmts(), QString::fromLatin1(payments));
        LeaveField();
        WLeaseInputProbe::SaveChanges(*reopened, false);
        EXPECT_TRUE(alerts.alerts.empty());
    }
    const std::string writtenLast = TestFiles::ReadFile(file);
    TypeInto(b->EditLeaseAmount(), QStringLiteral("8000"));
    LeaveField();
    choices.fileDialogs.clear();
    WLeaseInputProbe::SaveChanges(*b, false);
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(alerts.alerts[0].alert.explanation,
              "Error writing the document." + kCR + kCR +
                  "\"shared.qwkv\" is open in another window.");
    ASSERT_EQ(choices.fileDialogs.size(), 1u);
    EXPECT_TRUE(choices.fileDialogs[0].save);
    EXPECT_EQ(TestFiles::ReadFile(file), writtenLast);
    EXPECT_TRUE(b->windowDocument().IsModified());
}

TEST_F(LeaseWindowFileSafety, OnlyAnotherProgramsWriteMakesASaveAsk)
{
    const fs::path first = SavedLease(*window, "first.qwkv");
    // A change typed and saved with Save: how many questions it raised.
    int rate = 7;
    const auto changeAndSave = [&] {
        TypeInto(window->EditLeaseRate(), QString::number(rate++));
        LeaveField();
        alerts.alerts.clear();
        WLeaseInputProbe::SaveChanges(*window, false);
        return alerts.alerts.size();
    };

    // The window's own saves, and a companion written beside its document.
    EXPECT_EQ(changeAndSave(), 0u);
    EXPECT_EQ(changeAndSave(), 0u);
    saveDialogs.answers = {SaveDialogAnswer {folder.path() / "", 0}};
    WLeaseInputProbe::SaveAsPallard(*window);
    ASSERT_TRUE(fs::exists(folder / "first"));
    EXPECT_EQ(changeAndSave(), 0u);

    // After Save As the document is the new file: the old one is no
    // longer looked at.
    choices.files = {folder / "second.qwkv"};
    WLeaseInputProbe::SaveChanges(*window, true);
    const fs::path second = folder / "second.qwkv";
    ASSERT_EQ(window->GetDocFile(), second);
    TestFiles::WriteFile(first, "written by another program");
    EXPECT_EQ(changeAndSave(), 0u);
    EXPECT_FALSE(window->windowDocument().IsModified());

    // Another program rewrites the file in place, to the same size: asked.
    const std::string kept = TestFiles::ReadFile(second);
    const auto written = fs::last_write_time(second);
    {
        std::ofstream inPlace(second, std::ios::binary | std::ios::trunc);
        inPlace << kept;
    }
    fs::last_write_time(second, written + std::chrono::seconds(2));
    alerts.answers = {AlertButton::Cancel};
    EXPECT_EQ(changeAndSave(), 1u);
    EXPECT_EQ(alerts.alerts[0].alert,
              MAlertTexts::AlertText({"\"second.qwkv\" has been changed by another application. "
                                      "Do you want to replace it?",
                                      "Saving replaces the changes the other application made "
                                      "to the file.",
                                      "Save", "Cancel", std::nullopt, true}));
    EXPECT_TRUE(window->windowDocument().IsModified());
    EXPECT_EQ(TestFiles::ReadFile(second), kept);

    // The file deleted: the save asks where to save, not about another
    // program, and a cancelled dialog leaves the window modified.
    fs::remove(second);
    choices.files = {std::nullopt};
    const std::size_t dialogs = choices.fileDialogs.size();
    alerts.alerts.clear();
    WLeaseInputProbe::SaveChanges(*window, false);
    EXPECT_TRUE(alerts.alerts.empty());
    EXPECT_EQ(choices.fileDialogs.size(), dialogs + 1);
    EXPECT_TRUE(window->windowDocument().IsModified());
    EXPECT_FALSE(fs::exists(second));
}

// Another program puts its copy in the document's place just after the
// window read the file, and again just after the window's own save renamed
// its file into place: each time the next save asks first, and Cancel
// leaves the other program's file as it wrote it.
TEST_F(LeaseWindowFileSafety, AFileReplacedJustAfterTheWindowsReadOrWriteIsAskedAbout)
{
    const fs::path file = SavedLease(*window, "raced.qwkv");
    window.reset();
    const std::string others = TestFiles::ReadFile(file) + "\n";
    const auto anotherProgramWrites = [&] {
        TestFiles::WriteFile(folder / "copy", others);
        fs::rename(folder / "copy", file);
    };
    const auto changeAndSave = [this](WLease& w, const char* rate, AlertButton answer) {
        TypeInto(w.EditLeaseRate(), QString::fromLatin1(rate));
        LeaveField();
        alerts.alerts.clear();
        alerts.answers = {answer};
        WLeaseInputProbe::SaveChanges(w, false);
        return Told();
    };
    const std::vector<std::string> asked = {
        "\"raced.qwkv\" has been changed by another application. Do you want to replace it?"};

    auto w = std::make_unique<WLease>();
    {
        const RegularFile::ScopedAfterRead racer(anotherProgramWrites);
        ASSERT_TRUE(w->ShowMe(file));
    }
    EXPECT_EQ(changeAndSave(*w, "8", AlertButton::Cancel), asked);
    EXPECT_EQ(TestFiles::ReadFile(file), others);
    EXPECT_TRUE(w->windowDocument().IsModified());

    {
        const WriteCalls::ScopedAfter racer(WriteCalls::Step::Rename, anotherProgramWrites);
        EXPECT_EQ(changeAndSave(*w, "9", AlertButton::Action), asked);
    }
    EXPECT_EQ(TestFiles::ReadFile(file), others);
    EXPECT_EQ(changeAndSave(*w, "10", AlertButton::Cancel), asked);
    EXPECT_EQ(TestFiles::ReadFile(file), others);
    EXPECT_TRUE(w->windowDocument().IsModified());
}

// A save keeps the document its owner's: a lease of another user and group,
// saved by the superuser, is still theirs, with its permissions.
TEST_F(LeaseWindowFileSafety, ASaveKeepsTheDocumentsOwnerAndGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can give the test's lease to another user";
    const fs::path file = SavedLease(*window, "theirs.qwkv");
    window.reset();
    ASSERT_EQ(::chown(file.c_str(), 1234, 1235), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    auto w = std::make_unique<WLease>();
    ASSERT_TRUE(w->ShowMe(file));
    TypeInto(w->EditLeaseRate(), QStringLiteral("8"));
    LeaveField();
    alerts.alerts.clear();
    WLeaseInputProbe::SaveChanges(*w, false);
    EXPECT_TRUE(alerts.alerts.empty());
    EXPECT_FALSE(w->windowDocument().IsModified());
    struct stat status = {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 1234u);
    EXPECT_EQ(status.st_gid, 1235u);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
}

// The file made read-only while the question about another program's
// changes was up: its Save asks for a file, as a plain Save of a read-only
// document does, rather than ending with the document unsaved.
TEST_F(LeaseWindowFileSafety, AFileMadeReadOnlyWhileTheQuestionWasUpAsksForAFile)
{
    const fs::path file = SavedLease(*window, "shared.qwkv");
    const std::string kept = TestFiles::ReadFile(file);
    const auto written = fs::last_write_time(file);
    {
        std::ofstream inPlace(file, std::ios::binary | std::ios::trunc);
        inPlace << kept;
    }
    fs::last_write_time(file, written + std::chrono::seconds(2));
    TypeInto(window->EditLeaseRate(), QStringLiteral("9"));
    LeaveField();

    std::optional<TestFiles::LockedFile> lock;
    alerts.whileShown = [&lock, &file](const MAlertTexts::AlertText&) {
        if (!lock)
            lock.emplace(file);
    };
    alerts.alerts.clear();
    alerts.answers = {AlertButton::Action};
    choices.fileDialogs.clear();
    choices.files = {folder / "elsewhere.qwkv"};
    WLeaseInputProbe::SaveChanges(*window, false);
    ASSERT_TRUE(lock && lock->locked()) << (lock ? lock->how() : "no question was asked");
    const std::vector<std::string> asked = {
        "\"shared.qwkv\" has been changed by another application. Do you want to replace it?"};
    EXPECT_EQ(Told(), asked);
    ASSERT_EQ(choices.fileDialogs.size(), 1u);
    EXPECT_TRUE(choices.fileDialogs[0].save);
    EXPECT_EQ(window->GetDocFile(), folder / "elsewhere.qwkv");
    EXPECT_FALSE(window->windowDocument().IsModified());
    EXPECT_EQ(TestFiles::ReadFile(file), kept);
}

// Save As onto what is no file: what stands there is said before any
// question about replacing it, and the dialog comes back at that name.
TEST_F(LeaseWindowFileSafety, SaveAsOntoWhatIsNoFileSaysWhatStandsThereAndAsksAgain)
{
    TypeALease(*window);
    ASSERT_EQ(::mkfifo((folder / "p.qwkv").c_str(), 0600), 0);
    ASSERT_TRUE(TestFiles::MakeSocket(folder / "s.qwkv"));
    fs::create_directory(folder / "f.qwkv");
    const std::pair<const char*, const char*> cases[] = {
        {"p.qwkv", "a named pipe"}, {"s.qwkv", "a socket"}, {"f.qwkv", "a folder"}};
    for (const auto& [name, kind] : cases) {
        SCOPED_TRACE(name);
        alerts.alerts.clear();
        choices.fileDialogs.clear();
        choices.files = {folder / name, std::nullopt};
        WLeaseInputProbe::SaveChanges(*window, true);
        ASSERT_EQ(alerts.alerts.size(), 1u);
        EXPECT_EQ(alerts.alerts[0].window, window.get());
        EXPECT_EQ(alerts.alerts[0].alert.explanation,
                  "\"" + std::string(name) + "\" is " + kind +
                      ", not a file, and cannot be replaced. Choose another name.");
        ASSERT_EQ(choices.fileDialogs.size(), 2u);
        EXPECT_EQ(choices.fileDialogs[1].request.suggestedName, QString::fromUtf8(name));
        EXPECT_EQ(choices.fileDialogs[1].request.folder, folder.path());
        EXPECT_FALSE(window->GetDocFile().has_value());
    }
    EXPECT_TRUE(fs::is_fifo(folder / "p.qwkv"));
    EXPECT_TRUE(fs::is_socket(folder / "s.qwkv"));
    EXPECT_TRUE(fs::is_empty(folder / "f.qwkv"));
}

// The document's file replaced by a folder or a named pipe while the close
// question was up: Save says what stands there and asks for a file, as for
// a read-only file, rather than asking about another application's changes.
TEST_F(LeaseWindowFileSafety, ADocumentFileReplacedByWhatIsNoFileAsksForAFile)
{
    const std::pair<const char*, const char*> cases[] = {{"folder", "a folder"},
                                                         {"pipe", "a named pipe"}};
    for (const auto& [what, kind] : cases) {
        SCOPED_TRACE(what);
        window = NewDocumentWindow();
        const fs::path file = SavedLease(*window, std::string(what) + ".qwkv");
        TypeInto(window->EditLeaseRate(), QStringLiteral("9"));
        LeaveField();
        bool replaced = false;
        alerts.whileShown = [&, what = std::string(what)](const MAlertTexts::AlertText&) {
            if (std::exchange(replaced, true))
                return;
            fs::remove(file);
            if (what == "folder")
                fs::create_directory(file);
            else
                ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        };
        alerts.alerts.clear();
        alerts.answers = {AlertButton::Action};
        choices.fileDialogs.clear();
        const fs::path elsewhere = folder / (std::string(what) + "-elsewhere.qwkv");
        choices.files = {elsewhere};
        EXPECT_FALSE(WLeaseInputProbe::CancelClose(*window, false));
        alerts.whileShown = nullptr;
        ASSERT_EQ(alerts.alerts.size(), 2u);
        EXPECT_EQ(alerts.alerts[1].alert.explanation,
                  "\"" + file.filename().string() + "\" is now " + kind +
                      ", not the document's file. Choose where to save the document.");
        ASSERT_EQ(choices.fileDialogs.size(), 1u);
        EXPECT_TRUE(choices.fileDialogs[0].save);
        EXPECT_EQ(window->GetDocFile(), elsewhere);
        EXPECT_TRUE(Opens(elsewhere));
        EXPECT_EQ(fs::status(file).type(),
                  what == std::string("folder") ? fs::file_type::directory : fs::file_type::fifo);
    }
}

TEST_F(LeaseWindowFileSafety, ALeaseTheUserMayNotReadIsSaidSo)
{
    const fs::path file = SavedLease(*window, "private.qwkv");
    window.reset();
    fs::permissions(file, fs::perms::none);
    // The superuser reads any file: the open runs as an unprivileged user.
    const bool asExpected = PlistTest::InChild(
        [&] {
            alerts.alerts.clear();
            auto opened = std::make_unique<WLease>();
            return !opened->ShowMe(file) && alerts.alerts.size() == 1 &&
                alerts.alerts[0].alert.explanation ==
                "Unable to open the document." + kCR + kCR +
                    "You do not have permission to read \"private.qwkv\".";
        },
        true);
    EXPECT_TRUE(asExpected);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
}

// Save As, Export and Save As Pallard of a document kept in a folder start in
// that folder; those of a new document, and the Save of its save-changes
// prompt, start where the last file chosen went.
TEST_F(LeaseWindowFileSafety, TheSaveDialogsStartWhereTheUserWorks)
{
    const fs::path project = folder / "project";
    const fs::path elsewhere = folder / "elsewhere";
    fs::create_directory(project);
    fs::create_directory(elsewhere);
    TypeALease(*window);
    choices.files = {project / "lease.qwkv"};
    WLeaseInputProbe::SaveChanges(*window, true);
    ASSERT_EQ(window->GetDocFile(), project / "lease.qwkv");
    // Then another window's lease goes elsewhere.
    auto other = NewDocumentWindow();
    TypeALease(*other);
    choices.files = {elsewhere / "other.qwkv"};
    WLeaseInputProbe::SaveChanges(*other, true);
    ASSERT_EQ(other->GetDocFile(), elsewhere / "other.qwkv");

    const auto expectStart = [this](WLease& w, const fs::path& start, bool prompt) {
        choices.fileDialogs.clear();
        saveDialogs.requests.clear();
        if (prompt) {
            alerts.answers = {AlertButton::Action}; // Save, then the dialog is cancelled
            EXPECT_TRUE(WLeaseInputProbe::CancelClose(w, false));
        } else {
            WLeaseInputProbe::SaveChanges(w, true);
        }
        WLeaseInputProbe::Export(w);
        WLeaseInputProbe::SaveAsPallard(w);
        ASSERT_EQ(choices.fileDialogs.size(), 1u);
        EXPECT_EQ(choices.fileDialogs[0].request.folder, start);
        ASSERT_EQ(saveDialogs.requests.size(), 2u);
        for (const SaveDialogRequest& request : saveDialogs.requests)
            EXPECT_EQ(request.folder, QString::fromStdString(start.string()));
    };
    {
        SCOPED_TRACE("the project's document");
        expectStart(*window, project, false);
    }
    {
        SCOPED_TRACE("a new document, by Save As");
        auto fresh = NewDocumentWindow();
        expectStart(*fresh, elsewhere, false);
    }
    {
        SCOPED_TRACE("a new document, by the save-changes prompt");
        auto fresh = NewDocumentWindow();
        TypeALease(*fresh);
        expectStart(*fresh, elsewhere, true);
    }
    {
        SCOPED_TRACE("the project's document once its folder is gone");
        fs::remove_all(project);
        expectStart(*window, elsewhere, false);
    }
}
