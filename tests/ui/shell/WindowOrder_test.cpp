// The windows from front to back.
#include "ui/shell/WindowOrder.h"

#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(WindowOrder, ShownAndActivatedWindowsComeToTheFront)
{
    WindowOrder::Install();
    QMainWindow first;
    QMainWindow second;
    first.show();
    second.show();
    EXPECT_EQ(WindowOrder::Windows(), (std::vector<QWidget*> {&second, &first}));
    // Activation goes through the window system and arrives as an event, so the order can be read
    // only after the wait.
    first.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&first));
    EXPECT_EQ(WindowOrder::Front(), &first);
    WindowOrder::BringToFront(&second);
    // Bringing a window to the front moves its entry and does not add another: there are still
    // two.
    EXPECT_EQ(WindowOrder::Windows(), (std::vector<QWidget*> {&second, &first}));
}

TEST(WindowOrder, HiddenClosedAndPopupWindowsAreNotListed)
{
    WindowOrder::Install();
    QMainWindow kept;
    kept.show();
    // Held by pointer so that it can be destroyed in the middle of the test, while the list still
    // has to be read afterwards.
    auto gone = std::make_unique<QMainWindow>();
    gone->show();
    QMainWindow hidden;
    hidden.show();
    hidden.hide();
    QMenu popup;
    popup.addAction("x");
    // A popup menu is a top-level widget too and is open while the list is read, so it has to be
    // left out by its kind.
    popup.popup({0, 0});
    gone.reset();
    EXPECT_EQ(WindowOrder::Windows(), (std::vector<QWidget*> {&kept}));
    popup.close();
}

TEST(WindowOrder, EmptyWithoutWindows)
{
    EXPECT_TRUE(WindowOrder::Windows().empty());
    EXPECT_EQ(WindowOrder::Front(), nullptr);
}

} // namespace
