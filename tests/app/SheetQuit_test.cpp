// Quit chosen in an option sheet's own menu bar: the sheet beeps and lets the
// command go on, and the application's handler, finding the sheet up, beeps
// too and keeps the application and its window.
#include "AppTestSupport.h"

#include "ui/sheets/OptionSheet.h"
#include "ui/shell/QuitState.h"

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
    Item(window, "ToolsStepUpPayments")->trigger();
    EXPECT_TRUE(sheetSeen);
    EXPECT_FALSE(window->sheetshown());
    EXPECT_EQ(app->LeaseWindows().size(), 1u);
}

} // namespace
