// Who owns a file is decided when it is written: a window whose question
// about replacing a file waited while another window saved its lease there
// is refused once the user answers Replace, so two windows never own one
// file and a lease another window holds is never written over. The steps
// are the user's, with the event loop running and real files.
#include "AppTestSupport.h"

#include "support/AnsweredSaveDialogs.h"
#include "ui/leasewindow/LeaseWindowDocument.h"

#include <functional>
#include <utility>

namespace {

namespace fs = std::filesystem;

const std::string kCR = "\r";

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
        // B asks to write `file`: its dialog is answered with it.
        std::function<void(WLease&, const fs::path&)> ask;
    };
    const Command commands[] = {
        {"Save As Pallard",
         [this](WLease& w, const fs::path& file) {
             saveDialogs.answers = {SaveDialogAnswer {file, 0}};
             Item(&w, "FileSaveAsPallard")->trigger();
         }},
        {"Save As",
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
                      "Error writing the document." + kCR + kCR +
                          "\"x.qwkv\" is open in another window.");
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
