// The Open Recent submenu of every bar.
#include "ui/shell/RecentMenu.h"

#include "ui/controls/MAlerts.h"
#include "ui/shell/Menu.h"
#include "ui/shell/MenuCommands.h"
#include "ui/shell/MenuMnemonics.h"

#include "support/RecordingAlertPresenter.h"
#include "support/ScopedEnvironment.h"
#include "support/TestFiles.h"

#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <memory>

namespace {

namespace fs = std::filesystem;
using TestFiles::TempFolder;
using TestFiles::WriteFile;

// The order of the members matters. The folder comes before the environment setting that points
// into it, and the alerts come before the presenter that records to them, so both are still there
// when the settings that use them end.
class RecentMenuTest : public ::testing::Test
{
protected:
    RecentMenuTest() : data_("XDG_DATA_HOME", (folder.path() / "data").c_str()), presenter_(alerts)
    {
        // The shared model and the recent list are static and may still hold what an earlier test
        // left, so both are emptied before a test starts.
        Menu::ReleaseShared();
        bar.reset(Menu::Shared().NewMenuBar());
        RecentMenu::ListRemoveAll();
        RecentMenu::SetOpenHandler([this](const fs::path& file) { opened.push_back(file); });
    }
    ~RecentMenuTest() override
    {
        // The handler holds a pointer to this fixture and must not stay set once the fixture is
        // gone.
        RecentMenu::SetOpenHandler({});
        RecentMenu::ListRemoveAll();
        // The bar goes before the model it was built from. Left to the member's own destructor, it
        // would go only after the release below.
        bar.reset();
        Menu::ReleaseShared();
    }

    fs::path Add(const std::string& name)
    {
        // The file has to exist on disk, since a rebuild drops entries whose file is missing.
        // Adding alone does not promise an updated menu: the tests call BuildRecentMenu
        // afterwards.
        const fs::path file = folder.path() / name;
        WriteFile(file, "x");
        RecentMenu::AddRecentMenuItem(file);
        return file;
    }

    QMenu* Recent(QMenuBar* in) { return Menu::LookupMenu(in, "FileOpenRecent"); }

    std::vector<std::string> Texts(QMenuBar* in)
    {
        std::vector<std::string> texts;
        for (const QAction* item : Recent(in)->actions())
            texts.push_back(item->isSeparator() ? "-" : MenuMnemonics::Caption(item->text()).toStdString());
        return texts;
    }

    TempFolder folder;
    RecordingAlertPresenter alerts;
    std::vector<fs::path> opened;
    std::unique_ptr<QMenuBar> bar;

private:
    ScopedEnvironment data_;
    MAlerts::ScopedPresenter presenter_;
};

TEST_F(RecentMenuTest, AnEmptyListLeavesTheSubmenuEmpty)
{
    RecentMenu::BuildRecentMenu();
    EXPECT_TRUE(Recent(bar.get())->actions().isEmpty());
}

TEST_F(RecentMenuTest, EntriesNewestFirstThenClearMenuInEveryBar)
{
    Add("a.qwkv");
    Add("b.qwkv");
    RecentMenu::BuildRecentMenu();
    // This bar is made after the rebuild, so it must find the entries in the model, while the
    // first bar had them put into it.
    const std::unique_ptr<QMenuBar> later(Menu::Shared().NewMenuBar());
    const std::vector<std::string> expected {"b.qwkv", "a.qwkv", "-", "Clear Menu"};
    EXPECT_EQ(Texts(bar.get()), expected);
    EXPECT_EQ(Texts(later.get()), expected);
}

TEST_F(RecentMenuTest, ChoosingAnEntryOpensItsDocument)
{
    const fs::path file = Add("a.qwkv");
    RecentMenu::BuildRecentMenu();
    Recent(bar.get())->actions().front()->trigger();
    EXPECT_EQ(opened, std::vector<fs::path> {file});
}

TEST_F(RecentMenuTest, AnEntryWhoseFileWentAwaySaysSo)
{
    const fs::path file = Add("a.qwkv");
    RecentMenu::BuildRecentMenu();
    // The file goes after the menu was built, so the item is still there to be chosen. The choice
    // has to notice the loss itself: it shows the alert and does not call the open handler.
    fs::remove(file);
    Recent(bar.get())->actions().front()->trigger();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(alerts.messages, std::vector<std::string> {"The file could not be opened"});
    // The list is left alone; the next rebuild drops the entry.
    EXPECT_EQ(RecentMenu::List.size(), 1u);
    RecentMenu::BuildRecentMenu();
    EXPECT_TRUE(RecentMenu::List.empty());
    EXPECT_TRUE(Recent(bar.get())->actions().isEmpty());
}

TEST_F(RecentMenuTest, ClearMenuEmptiesTheListAndTheSubmenu)
{
    Add("a.qwkv");
    RecentMenu::BuildRecentMenu();
    QAction* clear = Recent(bar.get())->actions().back();
    ASSERT_EQ(MenuMnemonics::Caption(clear->text()), "Clear Menu");
    // The state of Open Recent is read after an enabling pass both times: on while the submenu has
    // entries, off once Clear Menu has emptied it.
    MenuCommands::EnablingPass(Menu::LookupMenu(bar.get(), "FileMenu"));
    EXPECT_TRUE(Menu::Lookup(bar.get(), "FileOpenRecent")->isEnabled());
    clear->trigger();
    EXPECT_TRUE(RecentMenu::List.empty());
    EXPECT_TRUE(Recent(bar.get())->actions().isEmpty());
    MenuCommands::EnablingPass(Menu::LookupMenu(bar.get(), "FileMenu"));
    EXPECT_FALSE(Menu::Lookup(bar.get(), "FileOpenRecent")->isEnabled());
}

} // namespace
