// Quit chosen in an option sheet's own menu bar: the sheet beeps and lets the
// command go on, and the application's handler, finding the sheet up, beeps
// too and keeps the application and its window.
#include "AppTestSupport.h"

#include "ui/sheets/OptionSheet.h"
#include "ui/shell/QuitState.h"
#include "ui/shell/WindowOrder.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

namespace {

TEST_F(AppTest, QuitInASheetReachesTheApplicationWhichStays)
{
    StartApp();
    WLease* window = app->LeaseWindows().front();
    bool sheetSeen = false;
    QTimer::singleShot(0, app.get(), [this, window, &sheetSeen] {
        QPointer<OptionSheet> sheet = qobject_cast<OptionSheet*>(QApplication::activeModalWidget());
        ASSERT_TRUE(sheet);
        sheetSeen = true;
        EXPECT_TRUE(window->sheetshown());
        QAction* quit = Menu::Lookup(sheet->MenuBar(), QStringLiteral("FileQuit"));
        ASSERT_NE(quit, nullptr);
        quit->trigger();
        EXPECT_EQ(beeps, 2); // the sheet's, then the application's
        EXPECT_FALSE(QuitState::Quitting());
        ASSERT_TRUE(sheet);
        EXPECT_TRUE(sheet->isVisible());
        static_cast<QDialog*>(sheet.data())->reject();
    });
    // The sheet opens and the command returns at once; the check above runs
    // from the event loop while it is up.
    Item(window, "ToolsStepUpPayments")->trigger();
    EXPECT_TRUE(QTest::qWaitFor([window] { return !window->sheetshown(); }));
    EXPECT_TRUE(sheetSeen);
    EXPECT_FALSE(window->sheetshown());
    EXPECT_EQ(app->LeaseWindows().size(), 1u);
}

// The Quit refused under a sheet brings its window forward with the sheet
// on top and in charge of the keyboard: Escape still cancels it.
TEST_F(AppTest, AfterARefusedQuitTheSheetHasTheKeyboard)
{
    StartApp();
    WLease* window = app->LeaseWindows().front();
    bool sheetSeen = false;
    bool escaped = false;
    QTimer::singleShot(0, app.get(), [this, &sheetSeen, &escaped] {
        QPointer<OptionSheet> sheet = qobject_cast<OptionSheet*>(QApplication::activeModalWidget());
        ASSERT_TRUE(sheet);
        sheetSeen = true;
        sheet->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
        Menu::Lookup(sheet->MenuBar(), QStringLiteral("FileQuit"))->trigger();
        ASSERT_TRUE(sheet);
        // The window came forward, and its sheet above it.
        EXPECT_EQ(WindowOrder::Front(), sheet.data());
        EXPECT_TRUE(sheet->isActiveWindow());
        QWidget* focused = QApplication::focusWidget();
        EXPECT_TRUE(focused != nullptr && sheet->isAncestorOf(focused));
        QTest::keyClick(focused != nullptr ? focused : sheet.data(), Qt::Key_Escape);
        escaped = !sheet || !sheet->isVisible();
        // The sheet goes whatever happened, so that the window's wait ends.
        if (sheet && sheet->isVisible())
            static_cast<QDialog*>(sheet.data())->reject();
    });
    Item(window, "ToolsStepUpPayments")->trigger();
    EXPECT_TRUE(QTest::qWaitFor([window] { return !window->sheetshown(); }));
    EXPECT_TRUE(sheetSeen);
    EXPECT_TRUE(escaped);
    EXPECT_FALSE(window->sheetshown());
    EXPECT_EQ(app->LeaseWindows().size(), 1u);
}

} // namespace
