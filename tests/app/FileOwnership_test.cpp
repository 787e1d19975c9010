// Who owns a file is decided when it is written: a window whose question
// about replacing a file waited while another window saved its lease there
// is refused once the user answers Replace, so two windows never own one
// file and a lease another window holds is never written over. The steps
// are the user's, with the event loop running and real files.
#include "AppTestSupport.h"

#include "support/AnsweredSaveDialogs.h"
#include "ui/leasewindow/LeaseReportCommands.h"
#include "ui/leasewindow/LeaseWindowDocument.h"

#include <functional>
#include <utility>

namespace {

namespace fs = std::filesystem;

const std::string kCR = "\r";

// Printing as a print dialog answered with the PDF file `pdf` prints: the
// file goes to the window's guard before anything is drawn.
class PrintingToAFile : public LeaseReportCommands
{
public:
    void Print(const LeaseReport&, QWidget*, const std::optional<fs::path>&,
               const WriteGuard& mayWrite) override
    {
        if (mayWrite(pdf))
            TestFiles::WriteFile(pdf, "%PDF");
    }
    void Export(const LeaseReport&, QWidget*, const std::optional<fs::path>&,
                const WriteGuard&) override
    {}
    void SavePallard(LeaseModel&, const QString&, QWidget*, const std::optional<fs::path>&,
                     const WriteGuard&, std::function<void(CompanionSaveResult)>) override
    {}

    fs::path pdf;
};

// The window types a lease, so that it has figures to export or print.
void TypeALease(WLease& w, const std::function<void(QLineEdit*, const QString&)>& type)
{
    type(w.EditLeaseAmount(), QStringLiteral("5000"));
    type(w.EditLeasePmts(), QStringLiteral("24"));
    type(w.EditLeaseRate(), QStringLiteral("6"));
}

class FileOwnership : public AppTest
{
protected:
    // Starts the program with a lease read from a file, in window A, and
    // runs `inside` from its event loop once window B, a new lease, is there
    // too and A is calculated (every command of its File menu there); then
    // ends the program.
    void FromTheEventLoop(const std::function<void()>& inside)
    {
        MakeApp({SaveLease("a.qwkv").string()});
        EXPECT_EQ(RunApp([&] {
                      app->MakeNewLeaseDocument();
                      const std::vector<WLease*> windows = app->LeaseWindows();
                      ASSERT_EQ(windows.size(), 2u);
                      b = windows[0];
                      a = windows[1];
                      ASSERT_TRUE(QTest::qWaitFor(
                          [this] { return Item(a, "FileSaveAsPallard")->isEnabled(); }));
                      inside();
                  }),
                  0);
    }

    AnsweredSaveDialogs saveDialogs;
    WLease* a = nullptr;
    WLease* b = nullptr;
};

} // namespace

// B's question waits while A saves there; B's Replace is then refused with
// the reason, and the file holds A's lease as A wrote it.
TEST_F(FileOwnership, AReplaceAnsweredAfterAnotherWindowTookTheFileIsRefused)
{
    struct Command
    {
        const char* name;
        const char* heading; // of the refusal: what was not written
        // B asks to write `file`: its dialog is answered with it.
        std::function<void(WLease&, const fs::path&)> ask;
    };
    const Command commands[] = {
        {"Save As Pallard", "The Pallard document was not saved.",
         [this](WLease& w, const fs::path& file) {
             saveDialogs.answers = {SaveDialogAnswer {file, 0}};
             Item(&w, "FileSaveAsPallard")->trigger();
         }},
        {"Save As", "Error writing the document.",
         [this](WLease& w, const fs::path& file) {
             choices.files = {file};
             Item(&w, "FileSaveAs")->trigger();
         }},
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.name);
        const fs::path x = folder.path() / "x.qwkv";
        TestFiles::WriteFile(x, "an older file");
        std::string writtenByA;
        FromTheEventLoop([&] {
            alerts.alerts.clear();
            // While B's question about replacing x.qwkv is up, A saves its
            // lease as x.qwkv and answers Replace.
            bool aSaved = false;
            alerts.probe = [&] {
                if (std::exchange(aSaved, true))
                    return;
                choices.files = {x};
                Item(a, "FileSaveAs")->trigger();
                writtenByA = TestFiles::ReadFile(x);
            };
            command.ask(*b, x);
            alerts.probe = nullptr;

            // A's question (answered while B's waited), B's, then B's
            // Replace refused with the reason, nothing written.
            ASSERT_EQ(alerts.alerts.size(), 3u);
            EXPECT_EQ(alerts.alerts[0].window, a);
            EXPECT_EQ(alerts.alerts[1].window, b);
            EXPECT_EQ(alerts.alerts[2].window, b);
            EXPECT_EQ(alerts.alerts[2].alert.explanation,
                      command.heading + kCR + kCR + "\"x.qwkv\" is open in another window.");
            EXPECT_EQ(a->GetDocFile(), x);
            EXPECT_NE(b->GetDocFile(), x);
            EXPECT_EQ(Title(b), QStringLiteral("untitled"));
            EXPECT_FALSE(a->windowDocument().IsModified());
        });
        EXPECT_NE(writtenByA, "an older file");
        EXPECT_EQ(TestFiles::ReadFile(x), writtenByA);
        plist kept(x);
        EXPECT_FALSE(kept.error);
        app.reset();
    }
}

// Without another window holding the file, the same Replace writes it.
TEST_F(FileOwnership, AReplaceWritesAFileNoOtherWindowHolds)
{
    const fs::path x = folder.path() / "x.qwkv";
    TestFiles::WriteFile(x, "an older file");
    FromTheEventLoop([&] {
        alerts.alerts.clear();
        choices.files = {x};
        Item(b, "FileSaveAs")->trigger();
        ASSERT_EQ(alerts.alerts.size(), 1u);
        EXPECT_EQ(alerts.alerts[0].alert.explanation.find("open in another window"),
                  std::string::npos);
        EXPECT_EQ(b->GetDocFile(), x);
        EXPECT_EQ(Title(b), QStringLiteral("x.qwkv"));
    });
    EXPECT_NE(TestFiles::ReadFile(x), "an older file");
}

// A's document renamed in the file manager while B is in front, as the user
// who saw "a.qwkv already exists" nowhere would: B's Save As, Save As
// Pallard, Export and printing to a PDF file onto the file under its new
// name are refused, before any question about replacing it, and the file
// keeps A's lease. A looked for its document first and names it. The
// refusal's heading names what was not written: only Save As was to write
// a lease document.
TEST_F(FileOwnership, WritingOverADocumentRenamedBehindItsWindowIsRefused)
{
    struct Command
    {
        const char* name;
        const char* renamedTo; // a name the command writes as it is
        const char* heading;
        std::function<void(WLease&, const fs::path&)> ask;
    };
    PrintingToAFile printing;
    const Command commands[] = {
        {"Save As", "c.qwkv", "Error writing the document.",
         [this](WLease& w, const fs::path& file) {
             choices.files = {file};
             Choose(w, "FileSaveAs");
         }},
        {"Save As Pallard", "c.qwkv", "The Pallard document was not saved.",
         [this](WLease& w, const fs::path& file) {
             saveDialogs.answers = {SaveDialogAnswer {file, 0}};
             Choose(w, "FileSaveAsPallard");
         }},
        // An export's name ends in its type's suffix: a document renamed to
        // one. The new window exports once it has figures.
        {"Export", "c.txt", "The results were not exported.",
         [this](WLease& w, const fs::path& file) {
             TypeALease(w, TypeInto);
             saveDialogs.answers = {SaveDialogAnswer {file, 0}};
             Choose(w, "FileExport");
         }},
        {"Print to a PDF file", "c.pdf", "The PDF file was not written.",
         [&printing](WLease& w, const fs::path& file) {
             TypeALease(w, TypeInto);
             printing.pdf = file;
             const ReportCommands::ScopedCommands printer(printing);
             Choose(w, "FilePrint");
         }},
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.name);
        const fs::path renamed = folder.path() / command.renamedTo;
        FromTheEventLoop([&] {
            const std::string leaseOfA = TestFiles::ReadFile(folder.path() / "a.qwkv");
            fs::rename(folder.path() / "a.qwkv", renamed);
            alerts.alerts.clear();
            command.ask(*b, renamed);
            ASSERT_EQ(alerts.alerts.size(), 1u);
            EXPECT_EQ(alerts.alerts[0].window, b);
            EXPECT_EQ(alerts.alerts[0].alert.explanation,
                      command.heading + kCR + kCR + "\"" + command.renamedTo +
                          "\" is open in another window.");
            EXPECT_EQ(TestFiles::ReadFile(renamed), leaseOfA);
            EXPECT_EQ(Title(a), QString::fromLatin1(command.renamedTo));
            EXPECT_EQ(a->GetDocFile(), renamed);
            EXPECT_EQ(Title(b), QStringLiteral("untitled"));
            b->windowDocument().SetDirty(false);
        });
        // Nothing else was written beside it.
        app.reset();
        EXPECT_FALSE(fs::exists(folder.path() / "a.qwkv"));
        EXPECT_FALSE(fs::exists(folder.path() / "c"));
        EXPECT_FALSE(fs::exists(renamed.string() + ".txt"));
        fs::remove(renamed);
    }
}

// A's document renamed, or deleted, while B is in front, and B saved as A's
// old name: each window keeps its own document. A follows its renamed file
// before it comes to the front again, and saves there; with its file
// deleted, A keeps its title, and its Save is refused, asks for a file and
// refuses B's there too.
TEST_F(FileOwnership, SavingAsTheOldNameLeavesEachWindowItsOwnDocument)
{
    const fs::path fileA = folder.path() / "a.qwkv";
    const fs::path fileC = folder.path() / "c.qwkv";
    for (const bool renamed : {true, false}) {
        SCOPED_TRACE(renamed ? "renamed" : "deleted");
        FromTheEventLoop([&] {
            const std::string leaseOfA = TestFiles::ReadFile(fileA);
            if (renamed)
                fs::rename(fileA, fileC);
            else
                fs::remove(fileA);
            alerts.alerts.clear();
            choices.files = {fileA};
            Item(b, "FileSaveAs")->trigger();
            EXPECT_TRUE(alerts.alerts.empty());
            EXPECT_EQ(b->GetDocFile(), fileA);
            EXPECT_EQ(Title(b), QStringLiteral("a.qwkv"));
            const std::string leaseOfB = TestFiles::ReadFile(fileA);
            EXPECT_EQ(Title(a), renamed ? QStringLiteral("c.qwkv") : QStringLiteral("a.qwkv"));

            a->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(a));
            EXPECT_EQ(Title(a), renamed ? QStringLiteral("c.qwkv") : QStringLiteral("a.qwkv"));
            TypeRate(*a, QStringLiteral("7.25"));
            choices.fileDialogs.clear();
            choices.files = {fileA};
            Choose(*a, "FileSave");
            if (renamed) {
                EXPECT_TRUE(choices.fileDialogs.empty());
                EXPECT_TRUE(alerts.alerts.empty());
                EXPECT_FALSE(a->windowDocument().IsModified());
                EXPECT_NE(TestFiles::ReadFile(fileC), leaseOfA);
            } else {
                // Refused before the dialog, which says why it shows, and
                // again when the name is chosen there.
                ASSERT_EQ(choices.fileDialogs.size(), 1u);
                EXPECT_TRUE(choices.fileDialogs[0].save);
                ASSERT_EQ(alerts.alerts.size(), 2u);
                for (const auto& shown : alerts.alerts)
                    EXPECT_EQ(shown.alert.explanation, "Error writing the document." + kCR + kCR +
                                  "\"a.qwkv\" is open in another window.");
                EXPECT_TRUE(a->windowDocument().IsModified());
                a->windowDocument().SetDirty(false);
            }
            EXPECT_EQ(TestFiles::ReadFile(fileA), leaseOfB);
            EXPECT_EQ(b->GetDocFile(), fileA);
        });
        app.reset();
        fs::remove(fileC);
    }
}

// A's document renamed while B is in front; opening it under its new name,
// from File > Open or from Open Recent (which lists it under its old name),
// brings A to the front with a beep, and no second window reads it.
TEST_F(FileOwnership, OpeningADocumentRenamedBehindItsWindowBringsThatWindowForward)
{
    const fs::path fileC = folder.path() / "c.qwkv";
    const struct
    {
        const char* name;
        std::function<void(WLease&)> open;
    } ways[] = {
        {"File > Open",
         [this, fileC](WLease& w) {
             chosen = fileC;
             Item(&w, "FileOpen")->trigger();
         }},
        {"Open Recent",
         [](WLease& w) {
             QMenu* recent = Menu::LookupMenu(w.menuBar(), "FileOpenRecent");
             ASSERT_FALSE(recent->actions().isEmpty());
             recent->actions().front()->trigger();
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        FromTheEventLoop([&] {
            fs::rename(folder.path() / "a.qwkv", fileC);
            ASSERT_EQ(app->LeaseWindows().front(), b);
            const int before = beeps;
            way.open(*b);
            EXPECT_EQ(beeps, before + 1);
            const std::vector<WLease*> windows = app->LeaseWindows();
            ASSERT_EQ(windows.size(), 2u);
            EXPECT_EQ(windows.front(), a);
            EXPECT_EQ(Title(a), QStringLiteral("c.qwkv"));
            EXPECT_TRUE(alerts.alerts.empty());
        });
        app.reset();
        fs::remove(fileC);
    }
}
