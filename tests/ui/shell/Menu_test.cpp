// The shared menu model and the bars built from it.
#include "ui/shell/Menu.h"

#include "ui/shell/MenuCommands.h"
#include "ui/shell/MenuMnemonics.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

namespace {

// One line per item of a menu: name, caption and keys, or "name -" for a
// separator, "name >" for a submenu.
std::vector<std::string> Dump(const QMenu& menu)
{
    // An item that has a submenu is told first and printed under the submenu's own object name, so
    // its caption and keys do not show up in the dump. Only the menu's direct items are listed:
    // the entries inside a submenu need a dump of their own.
    std::vector<std::string> lines;
    for (const QAction* item : menu.actions()) {
        std::string line;
        if (item->menu())
            line = item->menu()->objectName().toStdString() + " >";
        else if (item->isSeparator())
            line = item->objectName().toStdString() + " -";
        else
            line = item->objectName().toStdString() + " \"" + MenuMnemonics::Caption(item->text()).toStdString() + "\" " +
                item->shortcut().toString(QKeySequence::PortableText).toStdString();
        // Trailing blanks of items without keys are of no interest.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        // An item without keys has an empty shortcut string, which leaves a blank after the
        // closing quote. With that blank cut, EditClear reads EditClear "Clear" and nothing more.
        lines.push_back(line);
    }
    return lines;
}

// The bar is built from the model by its member initializer, so the model has to be declared
// before it. Members go in reverse order, which means the bar is deleted while its model still
// exists.
class MenuTest : public ::testing::Test
{
protected:
    Menu menu;
    std::unique_ptr<QMenuBar> bar {menu.NewMenuBar()};

    // Gives a menu of the fixture's bar by object name, not by caption: "MenuTools" finds the menu
    // the user sees as Options. The name has to be one the bar holds, because the result is handed
    // on as a reference.
    const QMenu& MenuNamed(const char* name) const
    {
        const QMenu* found = Menu::LookupMenu(bar.get(), QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
};

// Each line joins the object name of the menu with the caption of the action that shows it in the
// bar, so a change of either one, or of the order, fails here.
TEST_F(MenuTest, TheBarHoldsFiveMenusInOrder)
{
    std::vector<std::string> menus;
    for (const QAction* item : bar->actions())
        menus.push_back(item->menu()->objectName().toStdString() + " " +
                        MenuMnemonics::Caption(item->text()).toStdString());
    EXPECT_EQ(menus,
              (std::vector<std::string> {"FileMenu File", "MenuEdit Edit", "MenuTools Options",
                                         "WindowMenu Window", "HelpMenu Help"}));
}

TEST_F(MenuTest, FileMenuEndsWithQuit)
{
    // The Mac's application-menu items have moved away; Quit stays last,
    // with the platform's key.
    EXPECT_EQ(Dump(MenuNamed("FileMenu")),
              (std::vector<std::string> {
                  "FileNewLease \"New\" Ctrl+N", "FileOpen \"Open...\" Ctrl+O", "FileOpenRecent >",
                  "UntitledMenu12 -", "FileClose \"Close\" Ctrl+W", "FileSave \"Save\" Ctrl+S",
                  "FileSaveAs \"Save As...\" Ctrl+Shift+S",
                  "FileSaveAsPallard \"Save As Pallard...\"", "FileExport \"Export...\" Ctrl+E",
                  "UntitledMenu11 -", "FilePageSetup \"Page Setup...\" Ctrl+Shift+P",
                  "FilePrint \"Print...\" Ctrl+P", "UntitledMenu9 -", "FileQuit \"Quit\" Ctrl+Q"}));
    // The dump gives a submenu by name only, so the caption of Open Recent is checked apart.
    // Lookup with the submenu's name returns the action that opens it, and that action carries the
    // text.
    EXPECT_EQ(MenuMnemonics::Caption(Menu::Lookup(bar.get(), "FileOpenRecent")->text()), "Open Recent");
}

// In "Ctrl+-" the last character is the minus key itself. The portable form of a key sequence is
// the same whatever the platform or the language, which is why these lists can be compared as
// plain text.
TEST_F(MenuTest, EditMenuEndsWithPreferences)
{
    EXPECT_EQ(Dump(MenuNamed("MenuEdit")),
              (std::vector<std::string> {
                  "EditUndo \"Undo\" Ctrl+Z", "UntitledMenu7 -", "EditCut \"Cut\" Ctrl+X",
                  "EditCopy \"Copy\" Ctrl+C", "EditCopyDown \"Copy Down\" Ctrl+D",
                  "EditCopyUp \"Copy Up\" Ctrl+U", "EditPaste \"Paste\" Ctrl+V",
                  "EditClear \"Clear\"", "EditSelectAll \"Select All\" Ctrl+A", "UntitledMenu6 -",
                  "EditEnterCurrentDate \"Enter Current Date\" Ctrl+-", "UntitledSeparator -",
                  "EditPreferences \"Preferences...\" Ctrl+,"}));
}

TEST_F(MenuTest, OptionsMenuIndentsTheItemsUnderItsHeadings)
{
    // Three no-break spaces, not plain blanks. The indent is part of the item's text and must come
    // through Caption unchanged, while the ampersand of "Info & Print" must come out as a single
    // visible one.
    const std::string indent = "\u00A0\u00A0\u00A0";
    EXPECT_EQ(Dump(MenuNamed("MenuTools")),
              (std::vector<std::string> {
                  "ToolsComputeOptions \"Compute Options\u2026\" Ctrl+/",
                  "UntitledMenu5 -",
                  "ToolsPaymentOptions \"Payment Options\"",
                  "ToolsAdvancePayments \"" + indent + "Advance Payments\u2026\" Ctrl+Alt+A",
                  "ToolsStepUpPayments \"" + indent + "Step Up Payments\u2026\" Ctrl+Alt+U",
                  "ToolsSeasonalPayments \"" + indent + "Seasonal Payments\u2026\" Ctrl+Alt+S",
                  "ToolsStepDownPayments \"" + indent + "Step Down Payments\u2026\" Ctrl+Alt+D",
                  "ToolsResidualPayment \"" + indent + "Residual Payment\u2026\" Ctrl+Alt+R",
                  "UntitledMenu4 -",
                  "ToolsResetPaymentOptions \"" + indent + "Reset All\u2026\"",
                  "ToolsClearPaymentOptions \"" + indent + "Clear All\u2026\"",
                  "UntitledMenu3 -",
                  "ToolsSwitchto \"Switch to\"",
                  "ViewAmortization \"" + indent + "Amortization\" Ctrl+1",
                  "ViewDetails \"" + indent + "Details\" Ctrl+2",
                  "ViewInfoPrint \"" + indent + "Info & Print\" Ctrl+3",
              }));
}

// The Window menu is read here without being opened, so it shows just what the model gives it. Its
// last separator has nothing after it yet: the items of the open windows go below that line.
TEST_F(MenuTest, HelpMenuEndsWithUpdatesAndAboutWindowMenuHoldsItsCommands)
{
    EXPECT_EQ(Dump(MenuNamed("HelpMenu")),
              (std::vector<std::string> {"AppleCheckForUpdates \"Check for Updates...\"",
                                         "AppleAbout \"About Kestrane\""}));
    EXPECT_EQ(Dump(MenuNamed("WindowMenu")),
              (std::vector<std::string> {"WindowMinimize \"Minimize\" Ctrl+M",
                                         "WindowZoom \"Zoom\"", "WindowSeparatorCommands -",
                                         "WindowBringAllToFront \"Bring All to Front\"",
                                         "WindowSeparatorWindows -"}));
}

// Items are looked up by name across the whole bar, so a name used twice, even in two different
// menus, would make one of the two unreachable.
TEST_F(MenuTest, EveryNameIsUniqueAndFound)
{
    std::vector<QString> names;
    // The search goes down through all the menus of the bar. Unnamed actions are passed over, and
    // menus are added by their own names in the next loop, so Open Recent counts once, as a
    // submenu.
    for (const QAction* item : bar->findChildren<QAction*>()) {
        if (!item->objectName().isEmpty())
            names.push_back(item->objectName());
    }
    for (const QMenu* submenu : bar->findChildren<QMenu*>())
        names.push_back(submenu->objectName());
    // adjacent_find only compares neighbours, so the names must be sorted before two equal ones
    // can be noticed.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    // Separators have names and count too: File gives 14, Edit 13, Options 16 and Help 2, together
    // 45. With the 5 menus and the 5 items of Window that makes 55. An item added to the model
    // changes this number as well as the dump of its menu.
    EXPECT_EQ(names.size(), 55u); // 5 menus, 45 items (Open Recent a submenu), 5 of Window
    for (const QString& name : names)
        EXPECT_NE(Menu::Lookup(bar.get(), name), nullptr) << name.toStdString();
    EXPECT_EQ(Menu::Lookup(bar.get(), "NoSuchItem"), nullptr);
    // A missing bar is answered like an unknown name, with null, so a caller can ask on behalf of
    // a window that has no bar.
    EXPECT_EQ(Menu::Lookup(nullptr, "FileSave"), nullptr);
}

// The model is shared but the actions are not: an item turned off in one window's bar must stay
// usable in another's. The model also keeps track of the bars made from it, in the order they were
// made.
TEST_F(MenuTest, EachBarHasItsOwnItems)
{
    const std::unique_ptr<QMenuBar> second(menu.NewMenuBar());
    QAction* save = Menu::Lookup(bar.get(), "FileSave");
    QAction* otherSave = Menu::Lookup(second.get(), "FileSave");
    ASSERT_NE(otherSave, nullptr);
    EXPECT_NE(save, otherSave);
    save->setEnabled(false);
    EXPECT_TRUE(otherSave->isEnabled());
    EXPECT_EQ(menu.Bars(), (std::vector<QMenuBar*> {bar.get(), second.get()}));
}

TEST_F(MenuTest, AppendedItemsReachEveryBarBeforeTheTrailingItems)
{
    // The two items take different ways into the bars. The first is put into a bar that already
    // exists and reaches the later one through the model; the second is put into both existing
    // bars. The order must come out the same either way: appended items in the order they were
    // added, ahead of Check for Updates and About.
    menu.AppendItem("HelpMenu", {"HelpFirst", "First", "", Menu::Kind::Item, {}});
    const std::unique_ptr<QMenuBar> later(menu.NewMenuBar());
    menu.AppendItem("HelpMenu", {"HelpSecond", "Second", "", Menu::Kind::Item, {}});
    for (const QMenuBar* each : {bar.get(), later.get()}) {
        std::vector<std::string> names;
        for (const QAction* item : Menu::LookupMenu(each, "HelpMenu")->actions())
            names.push_back(item->objectName().toStdString());
        EXPECT_EQ(names,
                  (std::vector<std::string> {"HelpFirst", "HelpSecond", "AppleCheckForUpdates",
                                             "AppleAbout"}));
    }
}

// Setting the entries replaces the ones before: after a list of two and then a list of one, a
// single entry is left, not three. The third bar is made after both calls, so it can have the
// entry only from the model.
TEST_F(MenuTest, SubmenuEntriesAreReplacedInEveryBar)
{
    const std::unique_ptr<QMenuBar> second(menu.NewMenuBar());
    menu.SetSubmenuItems("FileOpenRecent",
                         {{"RecentA", "a.qwkv", "", Menu::Kind::Item, {}},
                          {"RecentB", "b.qwkv", "", Menu::Kind::Item, {}}});
    menu.SetSubmenuItems("FileOpenRecent", {{"RecentC", "c.qwkv", "", Menu::Kind::Item, {}}});
    const std::unique_ptr<QMenuBar> third(menu.NewMenuBar());
    for (const QMenuBar* each : {bar.get(), second.get(), third.get()}) {
        const QMenu* recent = Menu::LookupMenu(each, "FileOpenRecent");
        // This stops the test when the list is empty, as front() in the next line needs an entry.
        ASSERT_EQ(recent->actions().size(), 1);
        EXPECT_EQ(MenuMnemonics::Caption(recent->actions().front()->text()), "c.qwkv");
    }
}

TEST(MenuKeys, ShortcutsTurnIntoLinuxKeys)
{
    // The model writes its keys the Mac's way: Cmd becomes Ctrl and Option becomes Alt, so
    // "Cmd+Option+S" is Ctrl+Alt+S. Without a key after the modifiers, as in "Cmd+", the result is
    // an empty sequence, the same as for no text at all.
    const struct
    {
        const char* model;
        QKeySequence keys;
    } cases[] = {
        {"Cmd+N", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"Cmd+Shift+S", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {"Cmd+Option+S", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S)},
        {"Cmd+-", QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        {"Cmd+/", QKeySequence(Qt::CTRL | Qt::Key_Slash)},
        {"Cmd+1", QKeySequence(Qt::CTRL | Qt::Key_1)},
        {"", QKeySequence()},
        {"Cmd+", QKeySequence()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Menu::KeySequence(c.model), c.keys) << c.model;
}

// Until it is released, every call gives the same object. The first call after a release must give
// a full model of five menus again, not an empty one. The addresses before and after are not
// compared, since a new object may land where the old one was.
TEST(MenuShared, OneModelUntilReleased)
{
    Menu& first = Menu::Shared();
    EXPECT_EQ(&Menu::Shared(), &first);
    Menu::ReleaseShared();
    EXPECT_EQ(Menu::Shared().Menus().size(), 5u);
    // The shared model outlives a single test, so it is released here to leave nothing behind for
    // the next one.
    Menu::ReleaseShared();
}

} // namespace
