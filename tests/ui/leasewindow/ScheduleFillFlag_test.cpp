// The schedule's fill pass holds the window as code's (doingupdate) while it
// runs and then puts the flag back as it found it, rather than clearing it:
// a pass run from within a fill of the window's fields (an activation, a
// document being read) must not leave the rest of that fill to act as edits.
#include "CalculatedWindow.h"

#include "support/RecordingAlertPresenter.h"
#include "ui/controls/MAlerts.h"
#include "ui/controls/TBBevelButtonResult.h"

TEST(ScheduleFillFlag, TheFillPassPutsTheFlagBackAsItFoundIt)
{
    for (const bool before : {false, true}) {
        SCOPED_TRACE(before ? "set before the pass" : "clear before the pass");
        RecordingAlertPresenter alerts;
        const MAlerts::ScopedPresenter seam {alerts};
        CalculatedWindow lease;
        WLease& window = lease.window;
        ASSERT_TRUE(window.windowDocument().CalculateLease());

        window.windowDocument().SetDoingUpdate(before);
        WLeaseResultsProbe::UpdateListScheduleAndResults(window);
        EXPECT_EQ(window.windowDocument().doingupdate(), before);
        // The pass ran whole either way: the schedule and the results show.
        EXPECT_EQ(window.ListSchedule()->RowCount(),
                  window.windowDocument().model().cf.data.Ubound() + 1);
        EXPECT_GT(window.ListSchedule()->RowCount(), 36);
        EXPECT_FALSE(window.BevelButtonResult(0)->Result().isEmpty());
        EXPECT_TRUE(alerts.alerts.empty());
        window.windowDocument().SetDoingUpdate(false);
    }
}
