// Menu items named after a document or a window show the name as it is: an
// "&" in it is no mark of the item's letter, which the menu gives it.
#include "ui/controls/WindowTitle.h"
#include "ui/shell/MCarbonDeclares.h"
#include "ui/shell/Menu.h"
#include "ui/shell/MenuMnemonics.h"
#include "ui/shell/RecentMenu.h"
#include "ui/shell/WindowMenu.h"
#include "ui/shell/WindowOrder.h"

#include "support/ScopedEnvironment.h"
#include "support/TestFiles.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

namespace {

namespace fs = std::filesystem;

// What the menu draws for an item: Qt's own reading of its mnemonic marks.
std::string Shown(const QAction* item)
{
    return item->iconText().toStdString();
}

class MenuCaptions : public ::testing::Test
{
protected:
    MenuCaptions() : data_("XDG_DATA_HOME", (folder.path() / "data").c_str())
    {
        Menu::ReleaseShared();
        WindowOrder::Install();
        RecentMenu::ListRemoveAll();
        menuWindow.setMenuBar(Menu::Shared().NewMenuBar());
    }
    ~MenuCaptions() override
    {
        RecentMenu::ListRemoveAll();
        Menu::ReleaseShared();
    }

    // The Open Recent entry of a document of that name.
    const QAction* RecentEntry(const std::string& name)
    {
        RecentMenu::ListRemoveAll();
        const fs::path file = folder.path() / name;
        TestFiles::WriteFile(file, "x");
        RecentMenu::AddRecentMenuItem(file);
        RecentMenu::BuildRecentMenu();
        return Menu::LookupMenu(menuWindow.menuBar(), "FileOpenRecent")->actions().front();
    }

    // The Window menu item of a window with that title.
    const QAction* WindowEntry(QWidget& window)
    {
        QMenu& menu = *Menu::LookupMenu(menuWindow.menuBar(), "WindowMenu");
        emit menu.aboutToShow();
        for (const QAction* item : menu.actions()) {
            if (const auto* listed = qobject_cast<const WindowMenuItem*>(item);
                listed && listed->Window() == &window)
                return item;
        }
        return nullptr;
    }

    TestFiles::TempFolder folder;
    QMainWindow menuWindow; // never shown: it only holds a bar

private:
    ScopedEnvironment data_;
};

TEST_F(MenuCaptions, NamesWithAmpersandsReadBackAsNamed)
{
    const char* const names[] = {
        "R&D lease.qwkv",   // one "&" before a letter
        "A && B.qwkv",      // a doubled one
        "Trailing&",        // one at the end
        "&Leading.qwkv",    // one at the start
        "Plain lease.qwkv", // none
        "-",                // what marks a separator among fixed items
    };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const std::string expected = name;

        const QAction* recent = RecentEntry(name);
        EXPECT_FALSE(recent->isSeparator());
        EXPECT_EQ(Shown(recent), expected);
        EXPECT_EQ(MenuMnemonics::Caption(recent->text()).toStdString(), expected);

        QMainWindow document;
        document.setWindowTitle(QString::fromUtf8(name) + "[*]");
        document.show();
        const QAction* listed = WindowEntry(document);
        ASSERT_NE(listed, nullptr);
        EXPECT_EQ(Shown(listed), expected);
        EXPECT_EQ(MenuMnemonics::Caption(listed->text()).toStdString(), expected);
    }
}

// Qt reads "[*]" in a title as the place of the modified mark: a name
// holding it shows as named in the title bar, in the Window menu and as the
// window's document name, with the mark shown only at the end.
TEST_F(MenuCaptions, NamesWithTheModifiedMarksPlaceReadBackAsNamed)
{
    const char* const names[] = {
        "Budget[*].qwkv",   // in the middle
        "[*]",              // the whole name
        "Two [*][*].qwkv",  // a doubled one
        "R&D [*] lease",    // with an "&" too
        "Plain lease.qwkv", // none
    };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const std::string expected = name;
        const fs::path file = folder.path() / name;
        TestFiles::WriteFile(file, "x");

        QMainWindow document;
        MCarbonDeclares::CDSetProxyIcon(&document, file);
        document.show();
        EXPECT_EQ(WindowTitle::Name(document.windowTitle()).toStdString(), expected);
        EXPECT_EQ(document.windowHandle()->title().toStdString(), expected);
        document.setWindowModified(true);
        EXPECT_EQ(document.windowHandle()->title().toStdString(), expected + "*");

        const QAction* listed = WindowEntry(document);
        ASSERT_NE(listed, nullptr);
        EXPECT_EQ(Shown(listed), expected);
    }
}

} // namespace

// A menu shows what follows a tab in an item's text as the item's key, apart
// at the right: a name's tab shows as a space.
TEST_F(MenuCaptions, ATabInANameIsNoKeyOfTheItem)
{
    const QAction* recent = RecentEntry("Budget\tCtrl+Q.qwkv");
    EXPECT_FALSE(recent->text().contains(QLatin1Char('\t')));
    EXPECT_EQ(Shown(recent), "Budget Ctrl+Q.qwkv");
}
