// An activation that the window system sends while an option sheet is up
// takes nothing in: the sheet may still change the lease, and its own
// closing brings the window back, which then applies everything once.
#include "OptionSheetScripts.h"

#include "lease/model/LeaseSlots.h"
#include "support/RecordingAlertPresenter.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/MAlerts.h"

#include <QSignalSpy>

TEST(ActivationUnderASheet, AppliesNothingUntilTheSheetHasClosed)
{
    ScreenFormats formats;
    RecordingAlertPresenter alerts;
    const MAlerts::ScopedPresenter seam {alerts};
    auto window = OptionSheetScripts::TypedLeaseWindow();
    WLeaseOptionsProbe::Deactivate(*window);
    QSignalSpy calculations(&window->windowDocument(), &LeaseWindowDocument::calculationStarting);
    CFLeaseRecord& lease = window->lease();
    const std::int32_t methodBefore = window->windowDocument().state.lastComputeMethod;
    ASSERT_NE(methodBefore, 5);

    // A new compute method, with the sheet still up.
    window->setSheetshown(true);
    lease.value[LeaseSlot::kComputeMethod] = 5;
    lease.value[LeaseSlot::kCompounding] = 999;
    window->setNeedsUpdating(true);
    WLeaseOptionsProbe::Activate(*window);
    QCoreApplication::processEvents();
    EXPECT_EQ(lease.value[LeaseSlot::kCompounding], 999);
    EXPECT_TRUE(window->needsUpdating());
    EXPECT_FALSE(window->TimerCalculateInput()->IsRunning());
    EXPECT_FALSE(window->windowDocument().IsModified());
    EXPECT_EQ(window->windowDocument().state.lastComputeMethod, methodBefore);
    EXPECT_EQ(calculations.count(), 0);

    // Closed, the sheet's activation applies it all, and asks for one
    // calculation.
    window->setSheetshown(false);
    WLeaseOptionsProbe::Activate(*window);
    QCoreApplication::processEvents();
    EXPECT_EQ(lease.value[LeaseSlot::kCompounding], 366);
    EXPECT_EQ(window->PopupCPY()->ValueSet(), 366);
    EXPECT_EQ(window->windowDocument().state.lastComputeMethod, 5);
    EXPECT_FALSE(window->needsUpdating());
    EXPECT_TRUE(window->windowDocument().IsModified());
    if (window->TimerCalculateInput()->IsRunning())
        LeaseInputTest::FireTimer(*window);
    EXPECT_EQ(calculations.count(), 1);
    EXPECT_TRUE(alerts.alerts.empty());
}
