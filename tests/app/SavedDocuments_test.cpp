// A saved document and the file it is in: File > Save lists the document in
// Open Recent as Save As does, and a window follows its document when the
// user renames it in the file manager, finding it as Open Recent does. The
// steps are the user's, with the event loop running and real files.
#include "AppTestSupport.h"

#include "core/cashflow/SettingsGlobals.h"
#include "lease/model/LeaseSlots.h"
#include "prefs/RecentMenuList.h"
#include "ui/leasewindow/LeaseWindowDocument.h"
#include "ui/shell/MenuMnemonics.h"
#include "ui/shell/RecentMenu.h"

#include <QMenu>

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
