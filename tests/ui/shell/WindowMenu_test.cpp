// The Window menu: its commands, and one item per document window with its
// marks.
#include "ui/shell/WindowMenu.h"

#include "ui/shell/Menu.h"
#include "ui/shell/MenuMnemonics.h"
#include "ui/shell/WindowOrder.h"

#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// One line per item: the commands by name, the window items as their mark
// ("v" check, "<>" diamond, "." none) and text.
std::vector<std::string> Dump(QMenu& menu)
{
    // Sends the signal Qt gives just before a menu opens, so that the window items, marks and
    // states are brought up to date as they would be for a user. Reading the actions without it
    // could show an older state.
    emit menu.aboutToShow();
    std::vector<std::string> lines;
    for (const QAction* item : menu.actions()) {
        if (item->isSeparator()) {
            lines.push_back("-");
            continue;
        }
        // Only the window items carry this property. A command has none and gives an invalid
        // value, which sends it to the branch that also notes whether it is off. For a window item
        // the enabled state is not printed.
        const QVariant mark = item->property("mark");
        if (!mark.isValid()) {
            lines.push_back(MenuMnemonics::Caption(item->text()).toStdString() + (item->isEnabled() ? "" : " (off)"));
            continue;
        }
        const char* sign = mark.toInt() == WindowMenu::kCheckMark ? "v "
            : mark.toInt() == WindowMenu::kDiamondMark            ? "<> "
                                                                  : ". ";
        lines.push_back(sign + MenuMnemonics::Caption(item->text()).toStdString());
    }
    return lines;
}

class WindowMenuTest : public ::testing::Test
{
protected:
    WindowMenuTest()
    {
        // A new model for each test, so that no bar or window item of an earlier test is in it.
        // The order tracking is installed before any window is shown, because it is by being shown
        // and activated that windows come to the front.
        Menu::ReleaseShared();
        WindowOrder::Install();
        menuWindow.setMenuBar(Menu::Shared().NewMenuBar());
        menuWindow.setWindowTitle("Menus");
    }
    ~WindowMenuTest() override { Menu::ReleaseShared(); }

    QMenu& WindowsOf(QMainWindow& window)
    {
        return *Menu::LookupMenu(window.menuBar(), "WindowMenu");
    }

    // Chooses the window's item from the Window menu, as shown.
    void ChooseWindow(const char* title)
    {
        // The dump is made for its side effect: it brings the list up to date, so that there is an
        // item for a window opened since the last time. The title must match the whole caption.
        Dump(WindowsOf(menuWindow));
        for (QAction* item : WindowsOf(menuWindow).actions()) {
            if (MenuMnemonics::Caption(item->text()) == QLatin1String(title))
                item->trigger();
        }
    }

    std::unique_ptr<QMainWindow> Open(const char* title)
    {
        auto window = std::make_unique<QMainWindow>();
        // The [*] is Qt's placeholder for the modified mark. It does not show in an unmodified
        // window's title, nor in the menu, where the item reads just "untitled".
        window->setWindowTitle(QString::fromLatin1(title) + "[*]");
        window->show();
        return window;
    }

    QMainWindow menuWindow; // never shown: it only holds a bar
};

// The window holding the bar is not shown, so it does not count as open, and there is nothing the
// commands could act on.
TEST_F(WindowMenuTest, WithoutWindowsOnlyTheCommandsAllOff)
{
    EXPECT_EQ(Dump(WindowsOf(menuWindow)),
              (std::vector<std::string> {"Minimize (off)", "Zoom (off)", "-",
                                         "Bring All to Front (off)", "-"}));
    EXPECT_EQ(Menu::Lookup(menuWindow.menuBar(), "WindowMinimize")->shortcut(),
              QKeySequence(Qt::CTRL | Qt::Key_M));
}

TEST_F(WindowMenuTest, WindowsAreListedNewestFirstWithTheirMarks)
{
    auto first = Open("untitled");
    EXPECT_EQ(Dump(WindowsOf(menuWindow)),
              (std::vector<std::string> {"Minimize", "Zoom", "-", "Bring All to Front", "-",
                                         "v untitled"}));
    auto second = Open("untitled 2");
    // From front to back the windows are now 3, 2, 1. The new ones are put on top in that order,
    // first 3 and then 2 above it, which gives 2, 3, 1 in the menu. The check mark is on 3, the
    // front window, though it is not the top item.
    auto third = Open("untitled 3");
    // Two windows since the last pass: the one further back goes on top.
    EXPECT_EQ(Dump(WindowsOf(menuWindow)),
              (std::vector<std::string> {"Minimize", "Zoom", "-", "Bring All to Front", "-",
                                         ". untitled 2", "v untitled 3", ". untitled"}));

    // A minimized window gets the diamond. Neither this nor the change of front window nor the new
    // title moves an item: the places in the list stay as they were given, and only marks and
    // texts change.
    second->showMinimized();
    WindowOrder::BringToFront(first.get());
    first->setWindowTitle("Car lease.qwkv[*]"); // saved under a new name
    EXPECT_EQ(Dump(WindowsOf(menuWindow)),
              (std::vector<std::string> {"Minimize", "Zoom", "-", "Bring All to Front", "-",
                                         "<> untitled 2", ". untitled 3", "v Car lease.qwkv"}));

    // The window is destroyed, not just hidden. Its item must go at the next opening, with the
    // others left in their places.
    third.reset();
    EXPECT_EQ(Dump(WindowsOf(menuWindow)),
              (std::vector<std::string> {"Minimize", "Zoom", "-", "Bring All to Front", "-",
                                         "<> untitled 2", "v Car lease.qwkv"}));
    // Every bar shows the same list.
    QMainWindow other;
    other.setMenuBar(Menu::Shared().NewMenuBar());
    EXPECT_EQ(Dump(WindowsOf(other)), Dump(WindowsOf(menuWindow)));
}

TEST_F(WindowMenuTest, ChoosingAnItemBringsItsWindowBack)
{
    auto first = Open("untitled");
    auto second = Open("untitled 2");
    // The chosen window is both minimized and behind another one, so the choice has to restore it
    // and also bring it to the front.
    first->showMinimized();
    ChooseWindow("untitled");
    EXPECT_FALSE(first->isMinimized());
    EXPECT_EQ(WindowMenu::FrontWindow(), first.get());
}

TEST_F(WindowMenuTest, AZoomedWindowChosenFromTheMenuComesBackZoomed)
{
    auto zoomed = Open("untitled");
    zoomed->showMaximized();
    // Qt keeps the maximized state when a window is minimized. Bringing the window back must
    // therefore take away only the minimized state; showing it as a normal window would lose the
    // zoom.
    zoomed->showMinimized();
    ChooseWindow("untitled");
    EXPECT_FALSE(zoomed->isMinimized());
    EXPECT_TRUE(zoomed->isMaximized());
}

TEST_F(WindowMenuTest, DialogsAreNotListedAndAFixedWindowCannotZoom)
{
    auto lease = Open("untitled");
    // The dialog is a window of its own on the screen, but the list is for main windows, so it
    // gets no item.
    QDialog sheet(lease.get());
    sheet.show();
    QMainWindow about;
    about.setWindowTitle("About Kestrane");
    about.setFixedSize(400, 380);
    // With these flags the title bar has a close box but no minimize or maximize button. This
    // window is shown last and so is the front one, which turns off Minimize and Zoom, although
    // the lease window behind it could do both. Bring All to Front does not depend on the front
    // window alone and stays on.
    about.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint);
    about.show();
    EXPECT_EQ(Dump(WindowsOf(menuWindow)),
              (std::vector<std::string> {"Minimize (off)", "Zoom (off)", "-", "Bring All to Front",
                                         "-", ". untitled", "v About Kestrane"}));
}

TEST_F(WindowMenuTest, ZoomTwiceReturnsToTheSizeBefore)
{
    auto window = Open("untitled");
    window->setGeometry(40, 50, 300, 200);
    const QRect before = window->geometry();
    // An action that is off ignores trigger(), so the menu is opened once to have Zoom judged for
    // the window just shown.
    Dump(WindowsOf(menuWindow));
    QAction* zoom = Menu::Lookup(menuWindow.menuBar(), "WindowZoom");
    zoom->trigger();
    EXPECT_TRUE(window->isMaximized());
    zoom->trigger();
    EXPECT_FALSE(window->isMaximized());
    // The first choice maximizes the window and the second must give back the exact place and
    // size, here 300 by 200 at 40, 50.
    EXPECT_EQ(window->geometry(), before);
}

} // namespace
