// Leaving a window's menu bar gives the focus back to the control that had
// it, whichever way the menus were opened and closed, and a focus left on
// the bar by the platform is taken back from it; while the bar holds the
// focus, the menus act on the control it came from.
#include "support/MenuRoundTrips.h"
#include "ui/shell/Menu.h"
#include "ui/shell/MenuBarFocus.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

class MenuBarFocusTest : public ::testing::Test
{
protected:
    MenuBarFocusTest()
    {
        Menu::ReleaseShared();
        bar = Menu::Shared().NewMenuBar();
        window.setMenuBar(bar);
        auto* area = new QWidget; // owned by the window
        auto* column = new QVBoxLayout(area);
        first = new QLineEdit(area);
        first->setObjectName(QStringLiteral("first"));
        second = new QLineEdit(area);
        second->setObjectName(QStringLiteral("second"));
        column->addWidget(first);
        column->addWidget(second);
        column->addStretch();
        window.setCentralWidget(area);
        window.resize(400, 300);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    ~MenuBarFocusTest() override { Menu::ReleaseShared(); }

    QMainWindow window;
    QMenuBar* bar = nullptr;
    QLineEdit* first = nullptr;
    QLineEdit* second = nullptr;
};

} // namespace

TEST_F(MenuBarFocusTest, EveryRoundTripGivesTheFocusBack)
{
    MenuRoundTrips::ExpectFocusBackAfterEachTrip(window, *bar, second);
    MenuRoundTrips::ExpectFocusBackAfterEachTrip(window, *bar, first);
}

TEST_F(MenuBarFocusTest, TheBarRemembersTheLastControlOutsideIt)
{
    first->setFocus();
    EXPECT_EQ(MenuBarFocus::Remembered(*bar), first);
    second->setFocus();
    bar->setFocus(Qt::MenuBarFocusReason);
    EXPECT_EQ(MenuBarFocus::Remembered(*bar), second);
    // While the bar holds the focus, the menus act on that control.
    ASSERT_EQ(window.focusWidget(), bar);
    EXPECT_EQ(MenuBarFocus::FocusedControl(window), second);
}

// The platform's own round trip can leave the focus on the bar with no menu
// open and no title lit: it goes back to the control.
TEST_F(MenuBarFocusTest, AFocusLeftOnTheBarGoesBack)
{
    second->setFocus();
    bar->setFocus(Qt::MenuBarFocusReason);
    ASSERT_EQ(bar->activeAction(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == second; }));
}
