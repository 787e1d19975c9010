// The windows of the application give the focus back to the control that had
// it after every round trip through their menu bars: Preferences on two of
// its panes, the About window and the first lease window, as the running
// program makes them.
#include "AppTestSupport.h"

#include "app/WAbout.h"
#include "core/cashflow/MCalcsFinancial.h"
#include "core/cashflow/SettingsGlobals.h"
#include "prefs/MPreferences.h"
#include "support/MenuRoundTrips.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/EditNumberField.h"
#include "ui/controls/TToolbar.h"
#include "ui/prefs/PrefsWindowDesign.h"

#include <QCheckBox>
#include <QPointer>
#include <QTextEdit>

using MenuRoundTrips::ExpectFocusBackAfterEachTrip;

TEST_F(AppTest, PreferencesGiveTheFocusBackAfterTheirMenus)
{
    StartApp();
    MGlobalsAndConstants::gComputeMethod = ComputeMethod::kActuarial;
    MPreferences::gLastPrefsPane = PrefsWindowDesign::kGeneralPage;
    Item(app->LeaseWindows().front(), "EditPreferences")->trigger();
    const QPointer<WPrefs> prefs = WPrefs::Existing();
    ASSERT_NE(prefs, nullptr);
    prefs->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(prefs));
    ExpectFocusBackAfterEachTrip(*prefs, *prefs->menuBar(), prefs->PopupComputeMethod());
    ExpectFocusBackAfterEachTrip(*prefs, *prefs->menuBar(), prefs->PopupYearLength());
    QTest::mouseClick(prefs->ToolbarPrefs()->widgetForAction(prefs->ToolButtonPrint),
                      Qt::LeftButton);
    ExpectFocusBackAfterEachTrip(*prefs, *prefs->menuBar(), prefs->CheckPrintNote());
}

TEST_F(AppTest, TheAboutAndLeaseWindowsGiveTheFocusBackAfterTheirMenus)
{
    StartApp();
    auto* lease = qobject_cast<WLease*>(app->LeaseWindows().front());
    ASSERT_NE(lease, nullptr);
    lease->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(lease));
    ExpectFocusBackAfterEachTrip(*lease, *lease->menuBar(), lease->EditLeaseRate());

    ASSERT_TRUE(app->AppleAbout_Action());
    const QPointer<WAbout> about = WAbout::Open();
    ASSERT_NE(about, nullptr);
    about->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(about));
    ExpectFocusBackAfterEachTrip(*about, *about->menuBar(), about->EditInfo());
}
