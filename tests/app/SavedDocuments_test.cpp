// A saved document and the file it is in: File > Save lists the document in
// Open Recent as Save As does, and a window follows its document when the
// user renames it in the file manager, but only while the file found is that
// document and no other window's. The steps are the user's, with the event
// loop running and real files.
#include "AppTestSupport.h"

#include "core/cashflow/SettingsGlobals.h"
#include "lease/model/LeaseSlots.h"
#include "prefs/RecentMenuList.h"
#include "support/LockedFile.h"
#include "support/ReadDialog.h"
#include "texts/FileAlertTexts.h"
#include "ui/controls/MessageBoxAlertPresenter.h"
#include "ui/leasewindow/LeaseWindowDocument.h"
#include "ui/shell/MenuMnemonics.h"
#include "ui/shell/RecentMenu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>

#include <chrono>
#include <fstream>

#include <functional>

namespace {

namespace fs = std::filesystem;

class SavedDocuments : public AppTest
{
protected:
    // Starts the program with the lease documents `names`, as the command
    // line opens them, and runs `inside` from its event loop, with A the
    // window of the first and B that of the second; then ends the program.
    // With `rates`, the documents hold those rates, so that each lease can
    // be told from the other on the disk.
    void FromTheEventLoop(std::initializer_list<const char*> names,
                          const std::function<void()>& inside,
                          const std::vector<double>& rates = {})
    {
        std::vector<std::string> files;
        for (const char* name : names) {
            const fs::path file = SaveLease(name);
            if (files.size() < rates.size())
                WriteRate(file, rates[files.size()]);
            files.push_back(file.string());
        }
        MakeApp(files);
        EXPECT_EQ(RunApp([&] {
                      const std::vector<WLease*> windows = app->LeaseWindows();
                      ASSERT_EQ(windows.size(), 2u);
                      b = windows[0];
                      a = windows[1];
                      inside();
                  }),
                  0);
    }

    // The user works in another window, then comes back to `window`.
    static void ComeBackTo(WLease& window, QWidget& other)
    {
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    std::vector<std::string> RecentCaptions(WLease& window)
    {
        std::vector<std::string> captions;
        QMenu* recent = Menu::LookupMenu(window.menuBar(), "FileOpenRecent");
        for (const QAction* item : recent->actions())
            captions.push_back(item->isSeparator()
                                   ? "-"
                                   : MenuMnemonics::Caption(item->text()).toStdString());
        return captions;
    }

    static void ClearMenu(WLease& window)
    {
        QMenu* recent = Menu::LookupMenu(window.menuBar(), "FileOpenRecent");
        for (QAction* item : recent->actions()) {
            if (item->objectName() == QLatin1String("ClearRecentMenu"))
                item->trigger();
        }
    }

    WLease* a = nullptr;
    WLease* b = nullptr;

    // Gives the lease document in `file` the rate `rate`.
    static void WriteRate(const fs::path& file, double rate)
    {
        plist document(file);
        CFLeaseRecord lease;
        LeaseDocument(lease, document.root())
            .GetLeaseValues(MGlobalsAndConstants::CurrentSettings());
        lease.value[LeaseSlot::kRate] = rate;
        LeaseDocument(lease, document.root()).SetLeaseValues();
        document.savePath = file;
        ASSERT_TRUE(document.Save());
    }
};

} // namespace

// Clear Menu, then File > Save: the document saved is in Open Recent again,
// a second one saved goes above it, and one listed already keeps its place.
TEST_F(SavedDocuments, SaveListsTheDocumentInOpenRecent)
{
    FromTheEventLoop({"a.qwkv", "b.qwkv"}, [&] {
        ClearMenu(*a);
        ASSERT_TRUE(RecentMenu::List.empty());
        EXPECT_TRUE(RecentCaptions(*a).empty());

        TypeRate(*a, QStringLiteral("7.25"));
        Choose(*a, "FileSave");
        EXPECT_FALSE(a->windowDocument().IsModified());
        EXPECT_TRUE(choices.fileDialogs.empty());
        EXPECT_EQ(RecentCaptions(*a), (std::vector<std::string> {"a.qwkv", "-", "Clear Menu"}));

        // Saved untouched, as the user may.
        Choose(*b, "FileSave");
        EXPECT_EQ(RecentCaptions(*b),
                  (std::vector<std::string> {"b.qwkv", "a.qwkv", "-", "Clear Menu"}));
        Choose(*a, "FileSave");
        EXPECT_EQ(RecentCaptions(*a),
                  (std::vector<std::string> {"b.qwkv", "a.qwkv", "-", "Clear Menu"}));
    });
    EXPECT_EQ(RateIn(folder.path() / "a.qwkv"), 7.25);
    EXPECT_EQ(RecentMenu::List.size(), 2u);
}

// Renamed in the file manager while its window is open: at the window's next
// activation the title names the new file, Save writes there without asking,
// and opening the new name brings that window forward.
TEST_F(SavedDocuments, AWindowFollowsItsRenamedDocument)
{
    const fs::path renamed = folder.path() / "a for Example Ltd.qwkv";
    FromTheEventLoop({"a.qwkv", "b.qwkv"}, [&] {
        ComeBackTo(*a, *b);
        fs::rename(folder.path() / "a.qwkv", renamed);
        // Nothing changes before the window is active again.
        EXPECT_EQ(Title(a), QStringLiteral("a.qwkv"));
        ComeBackTo(*a, *b);
        EXPECT_EQ(Title(a), QStringLiteral("a for Example Ltd.qwkv"));
        EXPECT_EQ(a->GetDocFile(), renamed);
        EXPECT_EQ(a->windowFilePath(), QString::fromStdString(renamed.string()));

        TypeRate(*a, QStringLiteral("7.25"));
        Choose(*a, "FileSave");
        EXPECT_TRUE(choices.fileDialogs.empty());
        EXPECT_TRUE(alerts.alerts.empty());
        EXPECT_FALSE(a->windowDocument().IsModified());

        app->OpenNewDocument(renamed);
        EXPECT_EQ(beeps, 1);
        EXPECT_EQ(app->LeaseWindows().size(), 2u);
    });
    EXPECT_EQ(RateIn(renamed), 7.25);
    EXPECT_FALSE(fs::exists(folder.path() / "a.qwkv"));
}

// A document deleted while its window is open: the window stays as it was,
// and Save asks where to save.
TEST_F(SavedDocuments, AWindowWhoseDocumentIsGoneStaysAsItWas)
{
    FromTheEventLoop({"a.qwkv", "b.qwkv"}, [&] {
        fs::remove(folder.path() / "a.qwkv");
        ComeBackTo(*a, *b);
        EXPECT_EQ(Title(a), QStringLiteral("a.qwkv"));
        EXPECT_EQ(a->GetDocFile(), folder.path() / "a.qwkv");

        TypeRate(*a, QStringLiteral("7.25"));
        Choose(*a, "FileSave");
        ASSERT_EQ(choices.fileDialogs.size(), 1u);
        EXPECT_TRUE(choices.fileDialogs[0].save);
        // Cancelled: nothing written, the changes kept.
        EXPECT_TRUE(a->windowDocument().IsModified());
        a->windowDocument().SetDirty(false);
    });
    EXPECT_FALSE(fs::exists(folder.path() / "a.qwkv"));
}

// `mv -f a.qwkv b.qwkv` in a shell while both are open (a replace in the
// file manager): A's document now has B's name, and B's file is gone. Judged
// by the files themselves, A follows its document to its new name, and B,
// whose name now names A's document, is as a window whose document was
// deleted: it keeps its title, and its Save says why it may not write there,
// asks for a file and never takes A's. Whichever window looks for its document first, the same.
TEST_F(SavedDocuments, ReplacingOneOpenDocumentByAnotherLeavesEachWindowItsOwn)
{
    const fs::path fileA = folder.path() / "a.qwkv";
    const fs::path fileB = folder.path() / "b.qwkv";
    for (const bool aFirst : {true, false}) {
        SCOPED_TRACE(aFirst ? "A looks first" : "B looks first");
        FromTheEventLoop({"a.qwkv", "b.qwkv"}, [&] {
            fs::rename(fileA, fileB);
            for (WLease* window : aFirst ? std::vector {a, b} : std::vector {b, a})
                window->FollowDocumentFile();
            ComeBackTo(*b, *a);
            ComeBackTo(*a, *b);
            EXPECT_EQ(Title(a), QStringLiteral("b.qwkv"));
            EXPECT_EQ(Title(b), QStringLiteral("b.qwkv"));
            EXPECT_EQ(a->GetDocFile(), fileB);
            EXPECT_TRUE(alerts.alerts.empty());
            const std::string leaseOfA = TestFiles::ReadFile(fileB);

            // Each Save in B says why it may not write its old name, A's
            // file now, and asks for a file, as for a deleted document; that
            // name chosen there is refused too.
            const std::string refused =
                "Error writing the document.\r\r\"b.qwkv\" is open in another window.";
            TypeRate(*b, QStringLiteral("8"));
            choices.files = {std::nullopt, fileB};
            Choose(*b, "FileSave");
            Choose(*b, "FileSave");
            ASSERT_EQ(choices.fileDialogs.size(), 2u);
            EXPECT_TRUE(choices.fileDialogs[0].save);
            ASSERT_EQ(alerts.alerts.size(), 3u);
            for (const auto& shown : alerts.alerts) {
                EXPECT_EQ(shown.window, b);
                EXPECT_EQ(shown.alert.explanation, refused);
            }
            EXPECT_TRUE(b->windowDocument().IsModified());
            EXPECT_EQ(TestFiles::ReadFile(fileB), leaseOfA);

            // Ctrl+W on B asks to save its changes, and that Save is refused
            // and asks for a file too: cancelled, B stays.
            const QPointer<WLease> keptB = b;
            alerts.alerts.clear();
            alerts.answers = {AlertButton::Action};
            choices.files = {std::nullopt};
            Choose(*b, "FileClose");
            ASSERT_EQ(alerts.alerts.size(), 2u);
            EXPECT_EQ(alerts.alerts[0].alert.message, "Save changes before closing");
            EXPECT_EQ(alerts.alerts[1].alert.explanation, refused);
            EXPECT_EQ(choices.fileDialogs.size(), 3u);
            ASSERT_TRUE(keptB);
            EXPECT_TRUE(b->isVisible());
            b->windowDocument().SetDirty(false);

            // A saves to its document under its new name without a question.
            alerts.alerts.clear();
            TypeRate(*a, QStringLiteral("7.25"));
            Choose(*a, "FileSave");
            EXPECT_TRUE(alerts.alerts.empty());
            EXPECT_FALSE(a->windowDocument().IsModified());
        });
        EXPECT_EQ(RateIn(fileB), 7.25);
        EXPECT_FALSE(fs::exists(fileA));
        app.reset();
        choices.fileDialogs.clear();
    }
}

// Two open documents swap names in the file manager (by a third name): each
// window follows its own document to the other's old name, and each Save
// writes its own lease.
TEST_F(SavedDocuments, DocumentsThatSwappedNamesAreEachFollowed)
{
    const fs::path fileA = folder.path() / "a.qwkv";
    const fs::path fileB = folder.path() / "b.qwkv";
    FromTheEventLoop({"a.qwkv", "b.qwkv"}, [&] {
        fs::rename(fileA, folder.path() / "t.qwkv");
        fs::rename(fileB, fileA);
        fs::rename(folder.path() / "t.qwkv", fileB);
        ComeBackTo(*a, *b);
        ComeBackTo(*b, *a);
        EXPECT_EQ(Title(a), QStringLiteral("b.qwkv"));
        EXPECT_EQ(Title(b), QStringLiteral("a.qwkv"));
        TypeRate(*a, QStringLiteral("7.25"));
        Choose(*a, "FileSave");
        TypeRate(*b, QStringLiteral("8"));
        Choose(*b, "FileSave");
        EXPECT_TRUE(choices.fileDialogs.empty());
        EXPECT_TRUE(alerts.alerts.empty());
    });
    EXPECT_EQ(RateIn(fileB), 7.25);
    EXPECT_EQ(RateIn(fileA), 8);
}

// The document deleted, and another file made in its folder: one that took
// the deleted document's inode (as `rm A.qwkv`, then saving notes.txt, mostly
// does), or the document itself renamed and then changed by another program.
// Neither is followed: the title stays and Save asks for a file, so the other
// file is never written.
TEST_F(SavedDocuments, AFileThatIsNotTheDocumentAsReadIsNotFollowed)
{
    const fs::path fileA = folder.path() / "A.qwkv";
    const fs::path fileB = folder.path() / "b.qwkv";
    const std::string notes = "Call the lessor on Monday.\n";
    FromTheEventLoop({"A.qwkv", "b.qwkv"}, [&] {
        TestFiles::ReplaceTakingInode(fileA, folder.path() / "notes.txt", notes);
        fs::rename(fileB, folder.path() / "b renamed.qwkv");
        {
            std::ofstream appended(folder.path() / "b renamed.qwkv", std::ios::app);
            appended << "<!-- changed -->\n";
        }
        const struct
        {
            WLease* window;
            fs::path file;
            const char* title;
            fs::path other;
        } cases[] = {
            {a, fileA, "A.qwkv", folder.path() / "notes.txt"},
            {b, fileB, "b.qwkv", folder.path() / "b renamed.qwkv"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.title);
            const std::string kept = TestFiles::ReadFile(c.other);
            ComeBackTo(*c.window, c.window == a ? *b : *a);
            EXPECT_EQ(Title(c.window), QString::fromLatin1(c.title));
            EXPECT_EQ(c.window->GetDocFile(), c.file);

            TypeRate(*c.window, QStringLiteral("7.25"));
            choices.fileDialogs.clear();
            alerts.alerts.clear();
            Choose(*c.window, "FileSave");
            ASSERT_EQ(choices.fileDialogs.size(), 1u);
            EXPECT_TRUE(choices.fileDialogs[0].save);
            EXPECT_TRUE(alerts.alerts.empty());
            EXPECT_TRUE(c.window->windowDocument().IsModified());
            EXPECT_EQ(TestFiles::ReadFile(c.other), kept);
            c.window->windowDocument().SetDirty(false);
        }
    });
    EXPECT_EQ(TestFiles::ReadFile(folder.path() / "notes.txt"), notes);
    EXPECT_FALSE(fs::exists(fileA));
}

// The question before a save replaces another program's changes, as the
// screen shows it: Return and Escape both keep the other program's file;
// only the Save button writes.
TEST_F(SavedDocuments, ReturnAndEscapeKeepAFileAnotherProgramChanged)
{
    const fs::path fileB = folder.path() / "b.qwkv";
    FromTheEventLoop({"a.qwkv", "b.qwkv"}, [&] {
        SaveLease("b.qwkv"); // another program's save, by a new file renamed over it
        const std::string theirs = TestFiles::ReadFile(fileB);
        TypeRate(*b, QStringLiteral("9"));
        MessageBoxAlertPresenter boxes;
        const MAlerts::ScopedPresenter onScreen(boxes);
        // Save chosen, and the question answered with `press` once it shows.
        const auto answer = [&](const std::function<void(QMessageBox&)>& press) {
            Choose(*b, "FileSave");
            const QPointer<QMessageBox> box =
                qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text().toStdString(),
                      FileAlertTexts::ChangedByAnotherApplication(fileB).message);
            box->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(box));
            ASSERT_TRUE(WaitUntilReadable(box));
            press(*box);
            ASSERT_TRUE(QTest::qWaitFor([&box] { return box.isNull() || !box->isVisible(); }));
        };
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            SCOPED_TRACE(key);
            answer([key](QMessageBox& box) { QTest::keyClick(&box, key); });
            EXPECT_EQ(TestFiles::ReadFile(fileB), theirs);
            EXPECT_TRUE(b->windowDocument().IsModified());
        }
        answer([](QMessageBox& box) {
            for (QAbstractButton* button : box.buttons()) {
                if (box.buttonRole(button) == QMessageBox::AcceptRole)
                    QTest::mouseClick(button, Qt::LeftButton);
            }
        });
        EXPECT_FALSE(b->windowDocument().IsModified());
    });
    EXPECT_EQ(RateIn(fileB), 9);
}

// Window A holds a.qwkv and window B, in front, holds b.qwkv with changes.
// Outside the program A's document takes B's name (`mv -f a.qwkv b.qwkv`),
// or the two swap names by renames; then B saves, with Ctrl+S or with the
// Save of the close question, before any window was active again. Every
// window first looks for its own document: A follows it to b.qwkv. B,
// whose name now holds A's lease, is refused with the reason and asks for a
// file, as for a deleted document, and never asks whether to replace the
// file "changed by another application"; B's swapped document is followed
// and written where it is. Each file holds its own lease afterwards.
TEST_F(SavedDocuments, ASaveNeverWritesOverAnotherWindowsMovedDocument)
{
    const fs::path fileA = folder.path() / "a.qwkv";
    const fs::path fileB = folder.path() / "b.qwkv";
    const fs::path fileC = folder.path() / "c.qwkv";
    const std::string refused = "Error writing the document.\r\r\"b.qwkv\" is open in another window.";
    const struct
    {
        const char* name;
        bool swapped; // else replaced
        bool closing; // Ctrl+W answered Save, else Ctrl+S
    } rows[] = {
        {"mv -f a.qwkv b.qwkv, Ctrl+S", false, false},
        {"mv -f a.qwkv b.qwkv, Ctrl+W and Save", false, true},
        {"swapped by renames, Ctrl+S", true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::string leaseOfA;
        FromTheEventLoop(
            {"a.qwkv", "b.qwkv"},
            [&] {
                ComeBackTo(*b, *a);
                TypeRate(*b, QStringLiteral("8"));
                leaseOfA = TestFiles::ReadFile(fileA);
                if (row.swapped) {
                    fs::rename(fileA, folder.path() / "t.qwkv");
                    fs::rename(fileB, fileA);
                    fs::rename(folder.path() / "t.qwkv", fileB);
                } else {
                    fs::rename(fileA, fileB);
                }
                const QPointer<WLease> keptB = b;
                choices.files = {fileC};
                PressKeys(b, row.closing ? Qt::Key_W : Qt::Key_S);

                // What B was told, the save-changes prompt by its message
                // and the refusal by its reason.
                std::vector<std::string> told;
                for (const auto& shown : alerts.alerts) {
                    EXPECT_EQ(shown.window, keptB.data());
                    told.push_back(shown.alert.message.starts_with("Save changes")
                                       ? shown.alert.message
                                       : shown.alert.explanation);
                }
                EXPECT_EQ(Title(a), QStringLiteral("b.qwkv"));
                EXPECT_EQ(a->GetDocFile(), fileB);
                EXPECT_FALSE(a->windowDocument().IsModified());
                if (row.swapped) {
                    EXPECT_TRUE(told.empty());
                    EXPECT_TRUE(choices.fileDialogs.empty());
                    EXPECT_EQ(Title(b), QStringLiteral("a.qwkv"));
                    EXPECT_FALSE(b->windowDocument().IsModified());
                    return;
                }
                if (row.closing)
                    EXPECT_EQ(told, (std::vector<std::string> {"Save changes before closing",
                                                               refused}));
                else
                    EXPECT_EQ(told, (std::vector<std::string> {refused}));
                ASSERT_EQ(choices.fileDialogs.size(), 1u);
                EXPECT_TRUE(choices.fileDialogs[0].save);
                EXPECT_EQ(choices.fileDialogs[0].window, keptB.data());
                if (row.closing) {
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    EXPECT_EQ(app->LeaseWindows(), (std::vector<WLease*> {a}));
                } else {
                    EXPECT_EQ(Title(b), QStringLiteral("c.qwkv"));
                    EXPECT_FALSE(b->windowDocument().IsModified());
                }
            },
            {7.25, 9});
        EXPECT_EQ(TestFiles::ReadFile(fileB), leaseOfA);
        EXPECT_EQ(RateIn(fileB), 7.25);
        EXPECT_EQ(RateIn(row.swapped ? fileA : fileC), 8);
        EXPECT_EQ(fs::exists(fileA), row.swapped);
        EXPECT_EQ(fs::exists(fileC), !row.swapped);
        app.reset();
        fs::remove(fileA);
        fs::remove(fileB);
        fs::remove(fileC);
        alerts.alerts.clear();
        choices.fileDialogs.clear();
    }
}

// B's Save asks first, since another program changed b.qwkv (`touch`); while
// the question is up, A's document takes B's name outside the program
// (`mv -f a.qwkv b.qwkv`), and the user answers Save, after Ctrl+S or the
// close question's Save. The file is judged again just before it is
// written: A follows its document, B is refused with the reason and asks
// for a file, and each file holds its own lease.
TEST_F(SavedDocuments, ASaveAnsweredAfterARenameNeverWritesOverAnotherWindowsDocument)
{
    const fs::path fileA = folder.path() / "a.qwkv";
    const fs::path fileB = folder.path() / "b.qwkv";
    const fs::path fileC = folder.path() / "c.qwkv";
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "Ctrl+W and Save" : "Ctrl+S");
        std::string leaseOfA;
        FromTheEventLoop(
            {"a.qwkv", "b.qwkv"},
            [&] {
                ComeBackTo(*b, *a);
                TypeRate(*b, QStringLiteral("23"));
                leaseOfA = TestFiles::ReadFile(fileA);
                fs::last_write_time(fileB, fs::last_write_time(fileB) + std::chrono::seconds(2));
                // The rename lands while the question about the other
                // program's change is up.
                int questions = 0;
                alerts.probe = [&] {
                    if (++questions == (closing ? 2 : 1))
                        fs::rename(fileA, fileB);
                };
                const QPointer<WLease> keptB = b;
                choices.files = {fileC};
                PressKeys(b, closing ? Qt::Key_W : Qt::Key_S);
                alerts.probe = nullptr;

                std::vector<std::string> told;
                for (const auto& shown : alerts.alerts)
                    told.push_back(shown.alert.message == "Error" ? shown.alert.explanation
                                                                  : shown.alert.message);
                std::vector<std::string> expected = {
                    FileAlertTexts::ChangedByAnotherApplication(fileB).message,
                    "Error writing the document.\r\r\"b.qwkv\" is open in another window."};
                if (closing)
                    expected.insert(expected.begin(), "Save changes before closing");
                EXPECT_EQ(told, expected);
                ASSERT_EQ(choices.fileDialogs.size(), 1u);
                EXPECT_EQ(choices.fileDialogs[0].window, keptB.data());
                EXPECT_EQ(Title(a), QStringLiteral("b.qwkv"));
                EXPECT_FALSE(a->windowDocument().IsModified());
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                if (closing)
                    EXPECT_EQ(app->LeaseWindows(), (std::vector<WLease*> {a}));
                else
                    EXPECT_EQ(Title(b), QStringLiteral("c.qwkv"));
            },
            {7.25, 9});
        EXPECT_EQ(TestFiles::ReadFile(fileB), leaseOfA);
        EXPECT_EQ(RateIn(fileC), 23);
        EXPECT_FALSE(fs::exists(fileA));
        app.reset();
        fs::remove(fileB);
        fs::remove(fileC);
        alerts.alerts.clear();
        choices.fileDialogs.clear();
    }
}

// Another program makes B's document read-only, then writable again, while
// B stays in front with changes: Ctrl+S does what the File menu would show
// at that moment, with no menu opened in between: nothing while the file
// may not be written (Save disabled), and it saves the moment it may. A
// window that comes to the front shows Save as its file is then.
TEST_F(SavedDocuments, SaveFollowsTheFilesPermissionAtOnce)
{
    const fs::path fileB = folder.path() / "b.qwkv";
    const auto makeWritable = [&] {
        fs::permissions(fileB, fs::perms::owner_write, fs::perm_options::add);
    };
    FromTheEventLoop({"a.qwkv", "b.qwkv"}, [&] {
        ComeBackTo(*b, *a);
        QAction* save = Item(b, "FileSave");
        TypeRate(*b, QStringLiteral("8"));
        ASSERT_TRUE(save->isEnabled());
        const std::string before = TestFiles::ReadFile(fileB);
        {
            const TestFiles::LockedFile lock(fileB);
            ASSERT_TRUE(lock.locked()) << lock.how();
            PressKeys(b, Qt::Key_S);
            PressKeys(b, Qt::Key_S);
            EXPECT_FALSE(save->isEnabled());
            EXPECT_TRUE(choices.fileDialogs.empty());
            EXPECT_TRUE(alerts.alerts.empty());
            EXPECT_TRUE(b->windowDocument().IsModified());
            EXPECT_EQ(TestFiles::ReadFile(fileB), before);
        }
        makeWritable();
        PressKeys(b, Qt::Key_S);
        EXPECT_TRUE(save->isEnabled());
        EXPECT_FALSE(b->windowDocument().IsModified());
        EXPECT_EQ(RateIn(fileB), 8);
        EXPECT_TRUE(choices.fileDialogs.empty());
        EXPECT_TRUE(alerts.alerts.empty());

        {
            const TestFiles::LockedFile lock(fileB);
            ComeBackTo(*b, *a);
            EXPECT_FALSE(save->isEnabled());
        }
        makeWritable();
        ComeBackTo(*b, *a);
        EXPECT_TRUE(save->isEnabled());
    });
}
