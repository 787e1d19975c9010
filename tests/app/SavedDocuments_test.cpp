// A saved document and the file it is in: File > Save lists the document in
// Open Recent as Save As does, and a window follows its document when the
// user renames it in the file manager, but only while the file found is that
// document and no other window's. The steps are the user's, with the event
// loop running and real files.
#include "AppTestSupport.h"

#include "core/cashflow/SettingsGlobals.h"
#include "lease/model/LeaseSlots.h"
#include "prefs/RecentMenuList.h"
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
    void FromTheEventLoop(std::initializer_list<const char*> names,
                          const std::function<void()>& inside)
    {
        std::vector<std::string> files;
        for (const char* name : names)
            files.push_back(SaveLease(name).string());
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

    // The rate of the lease document in `file`.
    static double RateIn(const fs::path& file)
    {
        plist document(file);
        CFLeaseRecord lease;
        LeaseDocument(lease, document.root())
            .GetLeaseValues(MGlobalsAndConstants::CurrentSettings());
        return lease.value[LeaseSlot::kRate];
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
// file manager): A's document now has B's name, and B's file is gone. Neither
// window takes the other's file: A is as a window whose document was deleted,
// B keeps its name, and no save or close writes over the other's lease
// without the user's word.
TEST_F(SavedDocuments, ReplacingOneOpenDocumentByAnotherLeavesEachWindowItsOwn)
{
    const fs::path fileA = folder.path() / "a.qwkv";
    const fs::path fileB = folder.path() / "b.qwkv";
    FromTheEventLoop({"a.qwkv", "b.qwkv"}, [&] {
        // A's lease as A saved it: a write of this program's.
        TypeRate(*a, QStringLiteral("7.25"));
        Choose(*a, "FileSave");
        ASSERT_FALSE(a->windowDocument().IsModified());
        const std::string leaseOfA = TestFiles::ReadFile(fileA);

        fs::rename(fileA, fileB);
        ComeBackTo(*a, *b);
        ComeBackTo(*b, *a);
        ComeBackTo(*a, *b);
        EXPECT_EQ(Title(a), QStringLiteral("a.qwkv"));
        EXPECT_EQ(Title(b), QStringLiteral("b.qwkv"));
        EXPECT_EQ(a->GetDocFile(), fileA);
        EXPECT_EQ(b->GetDocFile(), fileB);
        EXPECT_TRUE(alerts.alerts.empty());

        // Save in A asks for a file, as for a deleted document; B's file
        // chosen there is refused, for B holds it.
        TypeRate(*a, QStringLiteral("8"));
        choices.files = {std::nullopt, fileB};
        Choose(*a, "FileSave");
        Choose(*a, "FileSave");
        ASSERT_EQ(choices.fileDialogs.size(), 2u);
        EXPECT_TRUE(choices.fileDialogs[0].save);
        ASSERT_EQ(alerts.alerts.size(), 1u);
        EXPECT_EQ(alerts.alerts[0].alert.explanation,
                  "Error writing the document.\r\r\"b.qwkv\" is open in another window.");
        EXPECT_TRUE(a->windowDocument().IsModified());

        // Save in B asks first, says that another window wrote the file,
        // and Cancel, its default, writes nothing.
        alerts.alerts.clear();
        TypeRate(*b, QStringLiteral("9"));
        alerts.answers = {AlertButton::Cancel};
        Choose(*b, "FileSave");
        ASSERT_EQ(alerts.alerts.size(), 1u);
        EXPECT_EQ(alerts.alerts[0].alert, FileAlertTexts::ChangedByAnotherWindow(fileB));
        EXPECT_TRUE(alerts.alerts[0].alert.cancelIsDefault);
        EXPECT_EQ(alerts.alerts[0].window, b);
        EXPECT_TRUE(b->windowDocument().IsModified());
        EXPECT_EQ(TestFiles::ReadFile(fileB), leaseOfA);

        // Ctrl+W: each asks to save its changes, and the Save of that prompt
        // takes the same roads: A's dialog cancelled, B's question answered
        // Cancel; both windows stay, and the file is as A saved it.
        const QPointer<WLease> keptA = a;
        const QPointer<WLease> keptB = b;
        alerts.alerts.clear();
        alerts.answers = {AlertButton::Action, AlertButton::Action, AlertButton::Cancel};
        choices.files = {std::nullopt};
        Choose(*a, "FileClose");
        Choose(*b, "FileClose");
        ASSERT_EQ(alerts.alerts.size(), 3u);
        EXPECT_EQ(alerts.alerts[0].alert.message, "Save changes before closing");
        EXPECT_EQ(alerts.alerts[1].alert.message, "Save changes before closing");
        EXPECT_EQ(alerts.alerts[2].alert, FileAlertTexts::ChangedByAnotherWindow(fileB));
        ASSERT_TRUE(keptA && keptB);
        EXPECT_TRUE(a->isVisible());
        EXPECT_TRUE(b->isVisible());
        EXPECT_EQ(TestFiles::ReadFile(fileB), leaseOfA);

        // Unmodified, A closes without a word: its document is whole in
        // B's name.
        a->windowDocument().SetDirty(false);
        alerts.alerts.clear();
        Choose(*a, "FileClose");
        EXPECT_TRUE(alerts.alerts.empty());
        EXPECT_TRUE(!keptA || !keptA->isVisible());
        EXPECT_EQ(TestFiles::ReadFile(fileB), leaseOfA);
        b->windowDocument().SetDirty(false);
    });
    EXPECT_EQ(RateIn(fileB), 7.25);
    EXPECT_FALSE(fs::exists(fileA));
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
