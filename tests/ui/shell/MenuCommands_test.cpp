// What choosing a menu item runs, and which items are enabled.
#include "ui/shell/MenuCommands.h"

#include "ui/controls/EditNumberField.h"
#include "ui/controls/EditTextField.h"
#include "ui/shell/Menu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A window with a bar of the model, the calls its handlers and the
// application's handlers receive, and the application's handlers unbound at
// the end.
class MenuCommandsTest : public ::testing::Test
{
protected:
    // The window is not shown here: a test that needs a focused field or live shortcuts shows it
    // first.
    MenuCommandsTest()
    {
        window.setMenuBar(menu.NewMenuBar());
        window.setCentralWidget(new QLineEdit); // owned by the window
        window.resize(400, 200);
    }
    ~MenuCommandsTest() override
    {
        // Application handlers are kept by name, not by window, and those bound here capture this
        // fixture. Left bound, they would answer in a later test and write to a destroyed calls
        // list.
        for (const QString& name : bound)
            MenuCommands::UnbindApplicationHandler(name);
    }

    QAction* Item(const char* name) { return Menu::Lookup(window.menuBar(), name); }
    // The cast holds only while the central widget is the line edit set in the constructor; a test
    // that puts in another field keeps its own pointer.
    QLineEdit* Field() { return static_cast<QLineEdit*>(window.centralWidget()); }

    // The answer is what the handler returns: true takes the command, false passes it on. The call
    // is logged before the answer, so a handler that declines shows up in calls too. The name is
    // captured as a pointer, so it has to outlive the binding, as a string literal does.
    void BindWindow(const char* name, bool answer)
    {
        MenuCommands::BindWindowHandler(Item(name), &window, [this, name, answer] {
            calls.push_back(std::string("window ") + name);
            return answer;
        });
    }
    void BindApplication(const char* name, bool answer)
    {
        bound.push_back(name);
        MenuCommands::BindApplicationHandler(name, [this, name, answer] {
            calls.push_back(std::string("app ") + name);
            return answer;
        });
    }

    // Declared before the window, so destroyed after it: the window and the bar it owns go while
    // the model still exists.
    Menu menu;
    QMainWindow window;
    std::vector<std::string> calls;
    std::vector<QString> bound;
};

TEST_F(MenuCommandsTest, TheWindowHandlerComesFirst)
{
    // Both handlers would take the command, so a single entry in calls proves that the
    // application's was not asked.
    BindWindow("FileSave", true);
    BindApplication("FileSave", true);
    EXPECT_TRUE(MenuCommands::Choose(Item("FileSave")));
    EXPECT_EQ(calls, (std::vector<std::string> {"window FileSave"}));
}

TEST_F(MenuCommandsTest, AWindowHandlerThatDeclinesFallsThroughToTheApplication)
{
    BindWindow("FileQuit", false);
    BindApplication("FileQuit", false);
    bool quitting = false;
    // The assignment's value, true, is also the action's answer.
    MenuCommands::SetOwnAction(Item("FileQuit"), [&quitting] { return quitting = true; });
    // Triggering the action, instead of calling Choose, shows that the item itself is connected to
    // the same chain.
    Item("FileQuit")->trigger();
    EXPECT_EQ(calls, (std::vector<std::string> {"window FileQuit", "app FileQuit"}));
    EXPECT_TRUE(quitting); // no handler took it: the item's own action ran
}

TEST_F(MenuCommandsTest, AHandlerThatTakesTheCommandStopsTheOwnAction)
{
    BindApplication("FileQuit", true);
    bool quitting = false;
    MenuCommands::SetOwnAction(Item("FileQuit"), [&quitting] { return quitting = true; });
    Item("FileQuit")->trigger();
    EXPECT_FALSE(quitting);
}

TEST_F(MenuCommandsTest, AnItemNobodyBindsDoesNothing)
{
    EXPECT_FALSE(MenuCommands::Choose(Item("ToolsSwitchto")));
    EXPECT_TRUE(calls.empty());
}

TEST_F(MenuCommandsTest, TheFocusedFieldServesTheEditItems)
{
    window.show();
    Field()->setFocus();
    Field()->setText("12.5");
    Field()->selectAll();
    MenuCommands::Choose(Item("EditCut"));
    EXPECT_EQ(Field()->text(), "");
    MenuCommands::Choose(Item("EditPaste"));
    EXPECT_EQ(Field()->text(), "12.5");
    // Undo takes back the paste alone, so the text returns to what the cut had left, not to the
    // "12.5" before it.
    MenuCommands::Choose(Item("EditUndo"));
    EXPECT_EQ(Field()->text(), "");
}

TEST_F(MenuCommandsTest, AFieldWhoseTextIsSavedTakesAPasteAsItTakesText)
{
    auto* field = new EditTextField; // owned by the window
    window.setCentralWidget(field);
    window.show();
    field->setFocus();
    field->setText("Offer ");
    field->end(false);
    // The literal is split because a hex escape runs on over every hex digit: "\x01B" would be the
    // one character 0x1B. The paste drops the control character and turns the line break into a
    // space, so "Offer " becomes "Offer AB C".
    QGuiApplication::clipboard()->setText(QString::fromUtf8("A\x01"
                                                            "B\nC"));
    EXPECT_TRUE(MenuCommands::Choose(Item("EditPaste")));
    EXPECT_EQ(field->text(), "Offer AB C");
    MenuCommands::Choose(Item("EditUndo"));
    EXPECT_EQ(field->text(), "Offer ");
}

TEST_F(MenuCommandsTest, AValidatingFieldHasTheLastSayOnPaste)
{
    auto* field = new EditNumberField; // owned by the window
    window.setCentralWidget(field);
    field->Properties(true, true, 1, 720, 2);
    window.show();
    field->setFocus();
    field->setText("48");
    // With "48" selected, an accepted paste replaces it: "36" gives "36", not "4836".
    field->selectAll();
    QMenu* edit = Menu::LookupMenu(window.menuBar(), "MenuEdit");

    // The text is refused whole; the field does not pick the 12.5 out of it.
    QGuiApplication::clipboard()->setText("abc12.5xyz");
    MenuCommands::EnablingPass(edit);
    EXPECT_FALSE(Item("EditPaste")->isEnabled());
    EXPECT_FALSE(MenuCommands::Choose(Item("EditPaste")));
    EXPECT_EQ(field->text(), "48");
    // A handler of the window's own does not bring the item back.
    BindWindow("EditPaste", false);
    MenuCommands::EnablingPass(edit);
    EXPECT_FALSE(Item("EditPaste")->isEnabled());

    QGuiApplication::clipboard()->setText("36");
    MenuCommands::EnablingPass(edit);
    EXPECT_TRUE(Item("EditPaste")->isEnabled());
    // The window's EditPaste handler is still bound and logs even when it declines, so the empty
    // calls list below shows that the field is served before it.
    EXPECT_TRUE(MenuCommands::Choose(Item("EditPaste")));
    EXPECT_EQ(field->text(), "36");
    EXPECT_TRUE(calls.empty()); // the field took it
}

TEST_F(MenuCommandsTest, TheShortcutsReachTheirOwnItems)
{
    // Keys that differ only in their modifiers are different commands.
    BindWindow("FileSave", true);
    BindWindow("FileSaveAs", true);
    BindWindow("ToolsSeasonalPayments", true);
    BindWindow("EditCopyUp", true);
    BindWindow("ToolsStepUpPayments", true);
    window.show();
    window.activateWindow();
    // Qt matches shortcuts against the active window, so key presses sent earlier could reach no
    // item.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Three commands share S and two share U. The log keeps the order of the presses, so a
    // modifier that was ignored would show as a wrong or missing name.
    QTest::keyClick(Field(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(Field(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(Field(), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(Field(), Qt::Key_U, Qt::ControlModifier);
    QTest::keyClick(Field(), Qt::Key_U, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(calls,
              (std::vector<std::string> {"window FileSave", "window FileSaveAs",
                                         "window ToolsSeasonalPayments", "window EditCopyUp",
                                         "window ToolsStepUpPayments"}));
}

TEST_F(MenuCommandsTest, TheEnablingPassFollowsWhoTakesEachItem)
{
    BindWindow("FileSave", true);
    BindApplication("FileNewLease", true);
    QAction* open = Item("FileOpen");
    MenuCommands::SetOwnAction(open, [] { return true; });
    window.show();
    Field()->setFocus();
    // Setting the text leaves nothing selected, which is why EditCopy is expected to be disabled
    // further down.
    Field()->setText("7");

    QMenu* file = Menu::LookupMenu(window.menuBar(), "FileMenu");
    QMenu* edit = Menu::LookupMenu(window.menuBar(), "MenuEdit");
    QMenu* tools = Menu::LookupMenu(window.menuBar(), "MenuTools");
    MenuCommands::EnablingPass(file);
    MenuCommands::EnablingPass(edit);
    MenuCommands::EnablingPass(tools);
    EXPECT_TRUE(Item("FileSave")->isEnabled());             // the window's
    EXPECT_TRUE(Item("FileNewLease")->isEnabled());         // the application's
    EXPECT_TRUE(open->isEnabled());                         // its own action
    EXPECT_FALSE(Item("FilePrint")->isEnabled());           // nobody's
    EXPECT_FALSE(Item("FileOpenRecent")->isEnabled());      // an empty submenu
    EXPECT_TRUE(Item("EditPaste")->isEnabled());            // the field's
    EXPECT_FALSE(Item("EditCopy")->isEnabled());            // nothing selected
    EXPECT_FALSE(Item("ToolsPaymentOptions")->isEnabled()); // headings, never
    EXPECT_FALSE(Item("ToolsSwitchto")->isEnabled());

    Field()->selectAll();
    // Selecting the text is followed by no direct call of the pass; the menu's own signal has to
    // bring it about.
    emit edit->aboutToShow(); // the pass runs before a menu opens
    EXPECT_TRUE(Item("EditCopy")->isEnabled());

    // The bar was built before this change to the model, so the entry also has to reach the
    // existing submenu. One entry is enough to enable its item.
    menu.SetSubmenuItems("FileOpenRecent", {{"RecentA", "a.qwkv", "", Menu::Kind::Item, {}}});
    MenuCommands::EnablingPass(file);
    EXPECT_TRUE(Item("FileOpenRecent")->isEnabled());
}

TEST_F(MenuCommandsTest, AClosedWindowsHandlerIsNotRun)
{
    auto* other = new QMainWindow; // deleted below
    // The item belongs to the fixture's window and outlives the other one, so only the end of the
    // handler's window can remove this binding.
    MenuCommands::BindWindowHandler(Item("FileClose"), other, [this] {
        calls.push_back("gone");
        return true;
    });
    delete other;
    EXPECT_FALSE(MenuCommands::Choose(Item("FileClose")));
    // The binding itself is gone, not merely passed over when the item is chosen.
    EXPECT_FALSE(MenuCommands::HasWindowHandler(Item("FileClose")));
    EXPECT_TRUE(calls.empty());
}

} // namespace
