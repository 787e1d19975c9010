// The preferences window from the keyboard: Tab reaches the toolbar's panes
// and every control the pane shows, down its rows, once per round, and
// Shift+Tab retraces the round; File > Close (Ctrl+W) closes the window,
// which stores itself as its close box does.
#include "PrefsWindowTestSupport.h"

#include "core/cashflow/MCalcsFinancial.h"
#include "core/cashflow/SettingsGlobals.h"
#include "support/FocusRound.h"
#include "ui/prefs/PrefsWindowDesign.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/PagePanel.h"
#include "ui/controls/TToolbar.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QStyleOption>

using PrefsWindowSupport::PrefsWindowTest;

namespace {

// The toolbar items come first in the expected round, then the pane's controls in the order given.
// Focus lands on the widget the toolbar made for an action, not on the action, hence
// widgetForAction. Two controls give a round of five stops.
std::vector<QWidget*> WithPanes(WPrefs* window, std::vector<QWidget*> controls)
{
    std::vector<QWidget*> round;
    for (QAction* pane :
         {window->ToolButtonGeneral, window->ToolButtonPrint, window->ToolButtonUpdates})
        round.push_back(window->ToolbarPrefs()->widgetForAction(pane));
    round.insert(round.end(), controls.begin(), controls.end());
    return round;
}

// Expected must not be empty, because its first entry is where both walks start. A failed ASSERT
// here leaves only this helper; the calling test goes on, so its Close still runs.
void ExpectRound(WPrefs* window, const std::vector<QWidget*>& expected)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(FocusRound::Walk(expected.front(), Qt::Key_Tab, Qt::NoModifier), expected);
    // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so the walk sends both.
    EXPECT_EQ(FocusRound::Walk(expected.front(), Qt::Key_Backtab, Qt::ShiftModifier),
              FocusRound::Reversed(expected));
}

} // namespace

TEST_F(PrefsWindowTest, TabVisitsThePanesAndEachRowOfTheGeneralPaneOnce)
{
    // Set before Open, because the window opens on the pane remembered here.
    MPreferences::gLastPrefsPane = PrefsWindowDesign::kGeneralPage;
    struct Case
    {
        std::int32_t method;
        bool dayCount; // else the year length shows
        bool usRule;
    };
    // The two methods cover both forms of the pane. Compound shows the day count without the US
    // rule, a round of 3 + 3 = 6 stops; simple shows the year length and the US rule, 3 + 4 = 7
    // stops.
    for (const Case c : {Case {ComputeMethod::kCompound, true, false},
                         Case {ComputeMethod::kSimple, false, true}}) {
        SCOPED_TRACE(c.method);
        MGlobalsAndConstants::gComputeMethod = c.method;
        WPrefs* window = Open();
        std::vector<QWidget*> rows {window->PopupComputeMethod(), window->PopupCPY(),
                                    c.dayCount ? static_cast<QWidget*>(window->PopupDayCount())
                                               : window->PopupYearLength()};
        if (c.usRule)
            rows.push_back(window->CheckUSRule());
        ExpectRound(window, WithPanes(window, rows));
        Close(window);
    }
}

TEST_F(PrefsWindowTest, TabVisitsThePrintPaneRowByRow)
{
    MPreferences::gLastPrefsPane = PrefsWindowDesign::kPrintPage;
    WPrefs* window = Open();
    // Eight check boxes after three panes make eleven stops. The lists are compared in order, so a
    // check box reached out of its row's turn fails too.
    ExpectRound(window,
                WithPanes(window,
                          {window->CheckPrintTitle(), window->CheckPrintRate(),
                           window->CheckPrintDate(), window->CheckPrintAmortization(),
                           window->CheckPrintPreparedBy(), window->CheckPrintDetails(),
                           window->CheckPrintPreparedFor(), window->CheckPrintNote()}));
}

TEST_F(PrefsWindowTest, TabVisitsTheShownControlsOfTheSoftwareUpdatePane)
{
    MPreferences::gLastPrefsPane = PrefsWindowDesign::kUpdatesPage;
    WPrefs* window = Open();
    // A hidden widget takes no focus, so the download button is left out of the round below. If it
    // were shown, the expected list would no longer hold.
    ASSERT_TRUE(window->ButtonDownload()->isHidden());
    ExpectRound(window,
                WithPanes(window, {window->CheckForUpdates(), window->ButtonCheckForUpdates()}));
}

TEST_F(PrefsWindowTest, SpaceOnAPaneOfTheToolbarShowsThatPane)
{
    MPreferences::gLastPrefsPane = PrefsWindowDesign::kGeneralPage;
    WPrefs* window = Open();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget* print = window->ToolbarPrefs()->widgetForAction(window->ToolButtonPrint);
    print->setFocus();
    // A Qt button acts on Space when the key is released; keyClick sends both the press and the
    // release.
    QTest::keyClick(print, Qt::Key_Space);
    EXPECT_EQ(window->PagePanelPrefs()->Value(), PrefsWindowDesign::kPrintPage);
    // Changing the pane must leave the focus on the toolbar: Tab goes to the next item, and only
    // from the last item into the pane now shown.
    QTest::keyClick(print, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(),
              window->ToolbarPrefs()->widgetForAction(window->ToolButtonUpdates));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->CheckPrintTitle());
}

TEST_F(PrefsWindowTest, OpensWithTheFocusMarkedOnThePanesFirstControl)
{
    MGlobalsAndConstants::gComputeMethod = ComputeMethod::kCompound;
    struct Case
    {
        std::int32_t pane;
        // Functions rather than widgets, because each case opens a window of its own and its
        // controls do not exist yet when the table is built.
        QWidget* (*first)(WPrefs&);
        QWidget* (*second)(WPrefs&);
    };
    const Case cases[] = {
        {PrefsWindowDesign::kGeneralPage, [](WPrefs& w) -> QWidget* { return w.PopupComputeMethod(); },
         [](WPrefs& w) -> QWidget* { return w.PopupCPY(); }},
        {PrefsWindowDesign::kPrintPage, [](WPrefs& w) -> QWidget* { return w.CheckPrintTitle(); },
         [](WPrefs& w) -> QWidget* { return w.CheckPrintRate(); }},
        {PrefsWindowDesign::kUpdatesPage, [](WPrefs& w) -> QWidget* { return w.CheckForUpdates(); },
         [](WPrefs& w) -> QWidget* { return w.ButtonCheckForUpdates(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pane);
        MPreferences::gLastPrefsPane = c.pane;
        WPrefs* window = Open();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // The test sets no focus itself before this check, unlike the Space test.
        QWidget* first = c.first(*window);
        EXPECT_EQ(QApplication::focusWidget(), first);
        // The style draws the mark as after a Tab.
        QStyleOption option;
        // initFrom reads the focus from the widget but the keyboard mark from its window, so a
        // control can have the focus without the mark; both flags are checked.
        option.initFrom(first);
        EXPECT_TRUE(option.state.testFlag(QStyle::State_HasFocus));
        EXPECT_TRUE(option.state.testFlag(QStyle::State_KeyboardFocusChange));
        // The first Tab goes on down the pane, not to a toolbar item.
        QTest::keyClick(first, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), c.second(*window));
        Close(window);
    }
}
