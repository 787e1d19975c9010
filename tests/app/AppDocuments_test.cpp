// New and opened lease documents: untitled numbering, the already-open
// check, the document kinds, Open Recent and the Window menu.
#include "AppTestSupport.h"

#include "prefs/RecentMenuList.h"
#include "support/BinaryPlistBuilder.h"
#include "ui/shell/MenuMnemonics.h"
#include "ui/shell/RecentMenu.h"
#include "ui/shell/WindowMenu.h"
#include "ui/shell/WindowOrder.h"

#include <QDir>
#include <QMenu>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

class AppDocuments : public AppTest
{
protected:
    // The windows, frontmost first: each by its document's file name, or
    // its title while it has no file.
    std::vector<std::string> Titles()
    {
        std::vector<std::string> titles;
        for (WLease* window : app->LeaseWindows()) {
            const std::optional<fs::path> file = window->GetDocFile();
            titles.push_back(file ? file->filename().string() : Title(window).toStdString());
        }
        return titles;
    }

    // Saves a lease under each name and opens them in that order.
    std::vector<fs::path> OpenLeases(std::initializer_list<const char*> names)
    {
        std::vector<fs::path> files;
        for (const char* name : names)
            files.push_back(SaveLease(name));
        for (const fs::path& file : files)
            app->OpenNewDocument(file);
        return files;
    }

    // The user works in another program, then comes back.
    void ComeBack()
    {
        app->Event_Deactivate();
        app->Event_Activate();
    }

    std::vector<std::string> RecentCaptions()
    {
        std::vector<std::string> captions;
        QMenu* recent = Menu::LookupMenu(app->LeaseWindows().front()->menuBar(), "FileOpenRecent");
        for (const QAction* item : recent->actions())
            captions.push_back(item->isSeparator() ? "-" : MenuMnemonics::Caption(item->text()).toStdString());
        return captions;
    }
};

TEST_F(AppDocuments, UntitledNumbersAreNotTakenTwice)
{
    StartApp();
    app->MakeNewLeaseDocument();
    EXPECT_EQ(Titles(), (std::vector<std::string> {"untitled 2", "untitled"}));
    app->LeaseWindows().front()->close();
    app->MakeNewLeaseDocument();
    EXPECT_EQ(Titles(), (std::vector<std::string> {"untitled 3", "untitled"}));
}

TEST_F(AppDocuments, TheSameDocumentTwiceOnTheCommandLineOpensOnceAndBeeps)
{
    const fs::path a = SaveLease("a.qwkv");
    const fs::path b = SaveLease("b.qwkv");
    MakeApp({a.string(), b.string(), a.string()});
    std::vector<std::string> titles;
    RunApp([&] { titles = Titles(); });
    // a came to the front again.
    EXPECT_EQ(titles, (std::vector<std::string> {"a.qwkv", "b.qwkv"}));
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(alerts.alerts.empty());
}

TEST_F(AppDocuments, AnotherPathToAnOpenDocumentIsTheSameDocument)
{
    const fs::path a = SaveLease("a.qwkv");
    fs::create_directory_symlink(folder.path(), folder.path() / "link");
    StartApp();
    app->OpenNewDocument(a);
    app->OpenNewDocument(folder.path() / "link" / "." / "a.qwkv");
    EXPECT_EQ(Titles(), (std::vector<std::string> {"a.qwkv", "untitled"}));
    EXPECT_EQ(beeps, 1);
    // Letter case makes another file here.
    fs::copy_file(a, folder.path() / "A.qwkv");
    app->OpenNewDocument(folder.path() / "A.qwkv");
    EXPECT_EQ(Titles(), (std::vector<std::string> {"A.qwkv", "a.qwkv", "untitled"}));
}

TEST_F(AppDocuments, OnlyLeaseDocumentsAreOpened)
{
    StartApp();
    TestFiles::WriteFile(folder.path() / "notes.txt", "not a lease");
    app->Event_OpenDocument(folder.path() / "notes.txt");
    EXPECT_EQ(Titles(), std::vector<std::string> {"untitled"});
    // The file is named, not passed over in silence.
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(alerts.alerts[0].alert.explanation,
              "Unable to open the document.\r\r\"notes.txt\" is not a lease document.");
    EXPECT_TRUE(alerts.messages.empty());

    // An upper-case extension is still a lease document.
    const fs::path upper = SaveLease("Upper.QWKV");
    app->Event_OpenDocument(upper);
    EXPECT_EQ(Titles(), (std::vector<std::string> {"Upper.QWKV", "untitled"}));
}

TEST_F(AppDocuments, ADocumentTheReaderRefusesLeavesNoWindow)
{
    StartApp();
    fs::copy_file(fs::path(KESTRANE_FIXTURES_DIR) / "leasedocs" / "not-a-plist.qwkv",
                  folder.path() / "broken.qwkv");
    app->OpenNewDocument(folder.path() / "broken.qwkv");
    ASSERT_FALSE(alerts.alerts.empty());
    // One alert, from the window, naming the file.
    EXPECT_EQ(alerts.alerts.size(), 1u);
    const std::string& explanation = alerts.alerts.back().alert.explanation;
    EXPECT_EQ(explanation.rfind("Unable to open the document.", 0), 0u) << explanation;
    EXPECT_NE(explanation.find("\"broken.qwkv\""), std::string::npos) << explanation;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Titles(), std::vector<std::string> {"untitled"});
    EXPECT_TRUE(RecentMenu::List.empty());
}

TEST_F(AppDocuments, AnOpenThatFailsSaysWhyAndNamesTheFile)
{
    StartApp();
    const std::string cr = "\r";
    const std::string refused = "Unable to open the document." + cr + cr;
    fs::create_directory(folder.path() / "somefolder.qwkv");
    ASSERT_EQ(::mkfifo((folder.path() / "pipe.qwkv").c_str(), 0600), 0);
    ASSERT_TRUE(TestFiles::MakeSocket(folder.path() / "socket.qwkv"));
    // A binary property list well formed but spelling out far more than a
    // file of its size may, and a file longer than any document.
    TestFiles::WriteFile(folder.path() / "big.qwkv", BinaryPlistBuilder::Doubling(40));
    TestFiles::WriteFile(folder.path() / "huge.qwkv", "<?xml");
    fs::resize_file(folder.path() / "huge.qwkv", (64u << 20) + 1); // sparse
    fs::copy_file(fs::path(KESTRANE_FIXTURES_DIR) / "leasedocs" / "not-a-plist.qwkv",
                  folder.path() / "broken.qwkv");
    // A lease document with a stray closing tag, which once ended its
    // advance payments' section early and opened as another lease.
    std::string stray =
        TestFiles::ReadFile(fs::path(KESTRANE_FIXTURES_DIR) / "leasedocs" / "complete-lease.qwkv");
    const std::string advance = "<key>AdvancePmts</key>\n\t\t<dict>\n";
    ASSERT_NE(stray.find(advance), std::string::npos);
    stray.insert(stray.find(advance) + advance.size(), "</dict>\n");
    TestFiles::WriteFile(folder.path() / "stray.qwkv", stray);
    // A legacy binary lease cut short: its reader takes only the versions it
    // knows, so its refusal is damage, not a newer version's document.
    const std::string legacy =
        TestFiles::ReadFile(fs::path(KESTRANE_FIXTURES_DIR) / "leasebinary" / "complete-190.bin");
    TestFiles::WriteFile(folder.path() / "cut.qwkv", legacy.substr(0, legacy.size() / 2));
    const std::pair<const char*, std::string> cases[] = {
        {"missing.qwkv", "\"missing.qwkv\" does not exist."},
        {"somefolder.qwkv", "\"somefolder.qwkv\" is a folder, not a document."},
        {"pipe.qwkv", "\"pipe.qwkv\" is a named pipe, not a document."},
        {"socket.qwkv", "\"socket.qwkv\" is a socket, not a document."},
        {"big.qwkv", "\"big.qwkv\" is larger than a lease document can be."},
        {"huge.qwkv", "\"huge.qwkv\" is larger than a lease document can be."},
        // Where the reader refuses the document the alert says why, and
        // speaks of a newer version only for a document of one.
        {"broken.qwkv", "\"broken.qwkv\" is not a lease document: Not a plist file."},
        {"stray.qwkv",
         "\"stray.qwkv\" is damaged: the <key> on line 173 stands after the root dictionary."},
        {"cut.qwkv",
         "\"cut.qwkv\" cannot be read: the file ends early or holds more than a lease document "
         "does."},
    };
    for (const auto& [name, reason] : cases) {
        SCOPED_TRACE(name);
        alerts.alerts.clear();
        app->OpenNewDocument(folder.path() / name);
        ASSERT_EQ(alerts.alerts.size(), 1u);
        EXPECT_EQ(alerts.alerts[0].alert.message, "Error");
        EXPECT_EQ(alerts.alerts[0].alert.explanation, refused + reason);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Titles(), std::vector<std::string> {"untitled"});
    EXPECT_TRUE(RecentMenu::List.empty());
    // Nothing was written over the refused document.
    EXPECT_EQ(TestFiles::ReadFile(folder.path() / "stray.qwkv"), stray);
}

// A lease document written on one line, or with its root on the <plist>
// element's line, opens as the lease it holds (it was once refused for its
// layout).
TEST_F(AppDocuments, ADocumentInAnyWellFormedLayoutOpens)
{
    StartApp();
    const std::string whole =
        TestFiles::ReadFile(fs::path(KESTRANE_FIXTURES_DIR) / "leasedocs" / "complete-lease.qwkv");
    std::string oneLine;
    for (const char c : whole)
        if (c != '\n' && c != '\t')
            oneLine += c;
    TestFiles::WriteFile(folder.path() / "one-line.qwkv", oneLine);
    std::string shared = whole;
    shared.replace(shared.find("\n<dict>"), 1, "");
    TestFiles::WriteFile(folder.path() / "shared.qwkv", shared);
    app->OpenNewDocument(folder.path() / "one-line.qwkv");
    app->OpenNewDocument(folder.path() / "shared.qwkv");
    EXPECT_TRUE(alerts.alerts.empty());
    EXPECT_EQ(Titles(), (std::vector<std::string> {"shared.qwkv", "one-line.qwkv", "untitled"}));
}

TEST_F(AppDocuments, APipeNamedLikeADocumentIsRefusedWithoutWaiting)
{
    StartApp();
    const fs::path pipe = folder.path() / "pipe.qwkv";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    app->Event_OpenDocument(pipe);
    app->OpenNewDocument(pipe);
    EXPECT_EQ(alerts.alerts.size(), 2u);
    EXPECT_EQ(Titles(), std::vector<std::string> {"untitled"});
}

TEST_F(AppDocuments, FileOpenAsksForADocument)
{
    StartApp();
    WLease* window = app->LeaseWindows().front();
    Item(window, "FileOpen")->trigger(); // cancelled
    EXPECT_EQ(Titles(), std::vector<std::string> {"untitled"});
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.front(), "Select a file | Kestrane Document (*.qwkv);;All files (*)");

    chosen = SaveLease("chosen.qwkv");
    Item(window, "FileOpen")->trigger();
    EXPECT_EQ(Titles(), (std::vector<std::string> {"chosen.qwkv", "untitled"}));
    EXPECT_EQ(RecentCaptions(), (std::vector<std::string> {"chosen.qwkv", "-", "Clear Menu"}));
}

TEST_F(AppDocuments, OpenStartsInTheFrontDocumentsFolderElseTheFolderLastUsedElseHome)
{
    StartApp();
    // Only a new document, and no folder used yet.
    Item(app->LeaseWindows().front(), "FileOpen")->trigger();
    ASSERT_EQ(openFolders.size(), 1u);
    EXPECT_EQ(openFolders.back(), fs::path(QDir::homePath().toStdString()));

    // A document chosen in the project folder comes to the front.
    chosen = SaveLease("project/lease.qwkv");
    Item(app->LeaseWindows().front(), "FileOpen")->trigger();
    ASSERT_EQ(Titles().front(), "lease.qwkv");
    chosen.reset();
    Item(app->LeaseWindows().front(), "FileOpen")->trigger();
    EXPECT_EQ(openFolders.back(), folder / "project");

    // One opened without the dialog, from another folder, in front: its folder.
    app->OpenNewDocument(SaveLease("other/lease.qwkv"));
    Item(app->LeaseWindows().front(), "FileOpen")->trigger();
    EXPECT_EQ(openFolders.back(), folder / "other");

    // A new document in front: the folder last used, which a document
    // opened without the dialog counts as too.
    Item(app->LeaseWindows().front(), "FileNewLease")->trigger();
    ASSERT_FALSE(app->LeaseWindows().front()->GetDocFile().has_value());
    Item(app->LeaseWindows().front(), "FileOpen")->trigger();
    EXPECT_EQ(openFolders.back(), folder / "other");
    EXPECT_EQ(openFolders.size(), 5u);
}

// Documents opened at launch, named relative to the working folder, and
// from Open Recent: the next Open starts in their folder.
TEST_F(AppDocuments, DocumentsOpenedAtLaunchOrFromOpenRecentGiveTheFolderLastUsed)
{
    SaveLease("project/a.qwkv");
    SaveLease("project/b.qwkv");
    const fs::path other = SaveLease("other/c.qwkv");
    const QString working = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString((folder / "project").string())));
    MakeApp({"a.qwkv", "b.qwkv"});
    std::optional<fs::path> frontFile;
    RunApp([&] {
        frontFile = app->LeaseWindows().front()->GetDocFile();
        // The first Open, with a new document in front.
        Item(app->LeaseWindows().front(), "FileNewLease")->trigger();
        Item(app->LeaseWindows().front(), "FileOpen")->trigger();
        // A document from Open Recent, then Open again over a new one.
        RecentMenu::AddRecentMenuItem(other);
        RecentMenu::BuildRecentMenu();
        QMenu* recent =
            Menu::LookupMenu(app->LeaseWindows().front()->menuBar(), "FileOpenRecent");
        ASSERT_TRUE(recent != nullptr);
        ASSERT_EQ(recent->actions().front()->iconText(), QStringLiteral("c.qwkv"));
        recent->actions().front()->trigger();
        ASSERT_EQ(app->LeaseWindows().front()->GetDocFile(), other);
        Item(app->LeaseWindows().front(), "FileNewLease")->trigger();
        Item(app->LeaseWindows().front(), "FileOpen")->trigger();
    });
    QDir::setCurrent(working);
    // The window holds the whole path of a name given relative.
    EXPECT_EQ(frontFile, folder / "project" / "b.qwkv");
    ASSERT_EQ(openFolders.size(), 2u);
    EXPECT_EQ(openFolders[0], folder / "project");
    EXPECT_EQ(openFolders[1], folder / "other");
}

TEST_F(AppDocuments, ElevenOpensKeepTheTenNewest)
{
    StartApp();
    for (int i = 1; i <= 11; ++i)
        app->OpenNewDocument(SaveLease("lease" + std::to_string(i) + ".qwkv"));
    ASSERT_EQ(RecentMenu::List.size(), 10u);
    const std::vector<std::string> captions = RecentCaptions();
    ASSERT_EQ(captions.size(), 12u);
    EXPECT_EQ(captions.front(), "lease11.qwkv");
    EXPECT_EQ(captions[9], "lease2.qwkv");
    EXPECT_EQ(captions[11], "Clear Menu");
}

TEST_F(AppDocuments, EqualNamesInOpenRecentShowTheirFolders)
{
    StartApp();
    app->OpenNewDocument(SaveLease("work/Lease.qwkv"));
    app->OpenNewDocument(SaveLease("home/Lease.qwkv"));
    app->OpenNewDocument(SaveLease("Other.qwkv"));
    EXPECT_EQ(RecentCaptions(),
              (std::vector<std::string> {"Other.qwkv", "Lease.qwkv - home", "Lease.qwkv - work",
                                         "-", "Clear Menu"}));
}

TEST_F(AppDocuments, ATrashedDocumentLeavesOpenRecentAtTheNextActivation)
{
    StartApp();
    const fs::path trashed = OpenLeases({"kept.qwkv", "trashed.qwkv"})[1];
    const fs::path trash = folder.path() / "data" / "Trash" / "files";
    fs::create_directories(trash);
    fs::rename(trashed, trash / "trashed.qwkv");
    EXPECT_EQ(RecentMenu::List.size(), 2u);
    ComeBack();
    EXPECT_EQ(RecentCaptions(), (std::vector<std::string> {"kept.qwkv", "-", "Clear Menu"}));
}

TEST_F(AppDocuments, ADocumentRenamedWhileItsWindowIsOpenStaysInOpenRecent)
{
    StartApp();
    const std::vector<fs::path> files = OpenLeases({"a.qwkv", "b.qwkv"});
    // Renamed in the file manager while both windows are open.
    fs::rename(files[0], folder.path() / "a for Example Ltd.qwkv");
    ComeBack();
    EXPECT_EQ(RecentCaptions(),
              (std::vector<std::string> {"b.qwkv", "a for Example Ltd.qwkv", "-", "Clear Menu"}));
    // Renamed once more and the other one deleted: the list still follows it.
    fs::rename(folder.path() / "a for Example Ltd.qwkv", folder.path() / "final.qwkv");
    fs::remove(files[1]);
    ComeBack();
    EXPECT_EQ(RecentCaptions(), (std::vector<std::string> {"final.qwkv", "-", "Clear Menu"}));
    EXPECT_EQ(RecentMenu::List,
              std::vector<std::string> {RecentMenu::SaveInfo(folder.path() / "final.qwkv")});
}

TEST_F(AppDocuments, ChoosingARecentDocumentOpensItOrBringsItForward)
{
    StartApp();
    const fs::path a = SaveLease("a.qwkv");
    app->OpenNewDocument(a);
    app->LeaseWindows().front()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QMenu* recent = Menu::LookupMenu(app->LeaseWindows().front()->menuBar(), "FileOpenRecent");
    recent->actions().front()->trigger();
    EXPECT_EQ(Titles(), (std::vector<std::string> {"a.qwkv", "untitled"}));
    recent = Menu::LookupMenu(app->LeaseWindows().back()->menuBar(), "FileOpenRecent");
    recent->actions().front()->trigger();
    EXPECT_EQ(Titles().size(), 2u);
    EXPECT_EQ(beeps, 1);
}

TEST_F(AppDocuments, TheWindowMenuListsTheWindowsWithTheirMarks)
{
    StartApp();
    WLease* first = app->LeaseWindows().front();
    QMenu* windows = Menu::LookupMenu(first->menuBar(), "WindowMenu");
    const auto dump = [windows] {
        emit windows->aboutToShow();
        std::vector<std::string> lines;
        for (const QAction* item : windows->actions()) {
            const QVariant mark = item->property("mark");
            if (item->isSeparator())
                lines.push_back("-");
            else if (!mark.isValid())
                lines.push_back(MenuMnemonics::Caption(item->text()).toStdString());
            else
                lines.push_back((mark.toInt() == WindowMenu::kCheckMark         ? "v "
                                     : mark.toInt() == WindowMenu::kDiamondMark ? "<> "
                                                                                : ". ") +
                                MenuMnemonics::Caption(item->text()).toStdString());
        }
        return lines;
    };
    const std::vector<std::string> commands {"Minimize", "Zoom", "-", "Bring All to Front", "-"};
    auto with = [&commands](std::vector<std::string> items) {
        std::vector<std::string> lines = commands;
        lines.insert(lines.end(), items.begin(), items.end());
        return lines;
    };
    EXPECT_EQ(dump(), with({"v untitled"}));
    app->MakeNewLeaseDocument();
    EXPECT_EQ(dump(), with({"v untitled 2", ". untitled"}));
    app->MakeNewLeaseDocument();
    app->AppleAbout_Action();
    // Two windows since the last pass: the one further back goes on top.
    EXPECT_EQ(dump(), with({". untitled 3", "v About Kestrane", ". untitled 2", ". untitled"}));
    const std::vector<WLease*> leases = app->LeaseWindows(); // untitled 3, 2, untitled
    leases[1]->showMinimized();
    leases[0]->close();
    EXPECT_EQ(dump(), with({"v About Kestrane", "<> untitled 2", ". untitled"}));
}

} // namespace

TEST_F(AppDocuments, AFileThatIsNoLeaseDocumentIsNamedInAnAlert)
{
    StartApp();
    WLease* window = app->LeaseWindows().front();
    TestFiles::WriteFile(folder.path() / "Smith.2024", "not a lease");
    fs::create_directory(folder.path() / "a folder");
    chosen = folder.path() / "Smith.2024";
    Item(window, "FileOpen")->trigger();
    app->OpenNewDocument(folder.path() / "Smith.2024");
    ASSERT_EQ(alerts.alerts.size(), 2u);
    for (const auto& shown : alerts.alerts)
        EXPECT_NE(shown.alert.explanation.find("\"Smith.2024\" is not a lease document."),
                  std::string::npos)
            << shown.alert.explanation;
    // Nothing is there to name: what is missing or no file stays quiet.
    app->Event_OpenDocument(folder.path() / "missing.txt");
    app->Event_OpenDocument(folder.path() / "a folder");
    EXPECT_EQ(alerts.alerts.size(), 2u);
    EXPECT_EQ(Titles(), std::vector<std::string> {"untitled"});
    EXPECT_TRUE(RecentMenu::List.empty());
}

TEST_F(AppDocuments, SaveAsPutsTheDocumentInOpenRecent)
{
    StartApp();
    WLease* window = app->LeaseWindows().front();
    choices.files = {folder.path() / "saved"};
    Item(window, "FileSaveAs")->trigger();
    ASSERT_EQ(window->GetDocFile(), folder.path() / "saved.qwkv");
    EXPECT_EQ(RecentCaptions(), (std::vector<std::string> {"saved.qwkv", "-", "Clear Menu"}));
    EXPECT_EQ(RecentMenu::List.size(), 1u);
}
