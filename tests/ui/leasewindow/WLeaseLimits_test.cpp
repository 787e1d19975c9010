// The amount and number-of-payments fields follow the minimums the payment
// options impose; whenever new limits judge them, the lease holds the number
// of payments they show, and keeps an amount they find below the minimum.
#include "LeaseInputTestSupport.h"

#include "support/RecordingAlertPresenter.h"
#include "support/RecordingChoicePresenter.h"
#include "support/TestFiles.h"
#include "ui/controls/MAlerts.h"
#include "ui/controls/TBBevelButtonResult.h"

namespace {

using LeaseInputTest::TypeInto;

class LeaseWindowLimits : public ::testing::Test
{
protected:
    void SetUp() override { window = LeaseInputTest::NewDocumentWindow(); }

    CFLeaseRecord& Lease() { return window->windowDocument().model().lease; }
    EditNumberField* Amount() const { return window->EditLeaseAmount(); }
    EditNumberField* Payments() const { return window->EditLeasePmts(); }

    // Two step-up payments of 4,000 each, as the step sheet's OK leaves them.
    void TakeStepUps()
    {
        CFStep& step = Lease().options.stepup;
        step.steps = 1;
        step.type[1] = CFStep::kFixedAmount;
        step.amt[1] = 4000;
        step.amtvalid[1] = true;
        step.substeps[1] = 2;
        window->CheckEditLeaseAmountProperties();
        window->CheckEditLeasePmtsProperties();
    }

    ScreenFormats formats;
    std::unique_ptr<WLease> window;
};

} // namespace

TEST_F(LeaseWindowLimits, TheLeaseHoldsWhatTheAmountFieldShowsAsTheMinimumMoves)
{
    TypeInto(window->EditLeaseRate(), QStringLiteral("6"));
    TypeInto(Amount(), QStringLiteral("5000"));
    TypeInto(Payments(), QStringLiteral("24"));
    ASSERT_TRUE(window->TimerCalculateInput()->IsRunning());
    window->BevelButtonResult(0)->SetResult(QStringLiteral("230.00"));

    // A step raises the minimum above the amount typed.
    TakeStepUps();
    EXPECT_DOUBLE_EQ(Amount()->Minimum, 8000);
    EXPECT_FALSE(Amount()->IsValid);
    EXPECT_FALSE(Lease().valid[LeaseSlot::kAmount]);
    EXPECT_TRUE(window->BevelButtonResult(0)->Result().isEmpty());
    EXPECT_FALSE(window->TimerCalculateInput()->IsRunning());
    EXPECT_FALSE(WLeaseInputProbe::InputFilled(*window));

    // The user types below it: still nothing to calculate.
    TypeInto(Amount(), QStringLiteral("6000"));
    EXPECT_FALSE(Lease().valid[LeaseSlot::kAmount]);
    EXPECT_FALSE(window->TimerCalculateInput()->IsRunning());

    // Resetting the options lowers it again: the field is valid, and so is
    // the amount in the lease, with the value the field shows.
    Lease().options.stepup.steps = 0;
    WLeaseInputProbe::SetEditLeaseAmountProperties(*window);
    WLeaseInputProbe::SetEditLeasePmtsProperties(*window);
    EXPECT_DOUBLE_EQ(Amount()->Minimum, 1000);
    EXPECT_TRUE(Amount()->IsValid);
    EXPECT_TRUE(Lease().valid[LeaseSlot::kAmount]);
    EXPECT_DOUBLE_EQ(Lease().value[LeaseSlot::kAmount], 6000);
    EXPECT_TRUE(WLeaseInputProbe::InputFilled(*window));
    // The maximum never moves.
    EXPECT_DOUBLE_EQ(Amount()->Maximum, 100'000'000);
}

TEST_F(LeaseWindowLimits, AMinimumNumberOfPaymentsAboveTheOneTypedStopsTheCalculation)
{
    TypeInto(window->EditLeaseRate(), QStringLiteral("6"));
    TypeInto(Amount(), QStringLiteral("50000"));
    TypeInto(Payments(), QStringLiteral("3"));
    ASSERT_TRUE(window->TimerCalculateInput()->IsRunning());

    // Three advance payments on a lease of three payments.
    Lease().options.advance.paymenttype = 3;
    window->CheckEditLeasePmtsProperties();
    EXPECT_DOUBLE_EQ(Payments()->Minimum, 4);
    EXPECT_DOUBLE_EQ(Payments()->Maximum, 720);
    EXPECT_FALSE(Payments()->IsValid);
    EXPECT_FALSE(Lease().valid[LeaseSlot::kPayments]);
    EXPECT_EQ(window->windowDocument().model().last.value[LeaseSlot::kPayments], -1);
    EXPECT_FALSE(window->TimerCalculateInput()->IsRunning());

    TypeInto(Payments(), QStringLiteral("4"));
    EXPECT_TRUE(Lease().valid[LeaseSlot::kPayments]);
    EXPECT_TRUE(window->TimerCalculateInput()->IsRunning());
}

TEST_F(LeaseWindowLimits, AMinimumThatDidNotRiseReportsNothing)
{
    TypeInto(window->EditLeaseRate(), QStringLiteral("6"));
    TypeInto(Amount(), QStringLiteral("9000"));
    TypeInto(Payments(), QStringLiteral("24"));
    window->windowDocument().SetDirty(false);
    window->BevelButtonResult(0)->SetResult(QStringLiteral("400.00"));
    window->CheckEditLeaseAmountProperties();
    window->CheckEditLeasePmtsProperties();
    EXPECT_FALSE(window->windowDocument().IsModified());
    EXPECT_EQ(window->BevelButtonResult(0)->Result(), QStringLiteral("400.00"));
    EXPECT_TRUE(Lease().valid[LeaseSlot::kAmount]);
}

TEST_F(LeaseWindowLimits, AnAmountBelowANewResidualMinimumIsShownInvalidButKeptAndSaved)
{
    TestFiles::TempFolder folder;
    RecordingAlertPresenter alerts;
    const MAlerts::ScopedPresenter alertSeam {alerts};
    RecordingChoicePresenter choices;
    const Choices::ScopedPresenter choiceSeam {choices};

    TypeInto(window->EditLeaseRate(), QStringLiteral("6"));
    TypeInto(Amount(), QStringLiteral("5000"));
    TypeInto(Payments(), QStringLiteral("24"));
    LeaseInputTest::TakeFixedResidual(*window, 8000);

    // The field judges the amount by the new minimum; the lease keeps it.
    EXPECT_DOUBLE_EQ(Amount()->Minimum, 8000);
    EXPECT_FALSE(Amount()->IsValid);
    EXPECT_FALSE(WLeaseInputProbe::InputFilled(*window));
    EXPECT_TRUE(Lease().valid[LeaseSlot::kAmount]);
    EXPECT_DOUBLE_EQ(Lease().value[LeaseSlot::kAmount], 5000);

    const std::filesystem::path file = folder / "lease.qwkv";
    choices.files.push_back(file);
    WLeaseInputProbe::SaveChanges(*window, true);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(alerts.alerts.empty());

    auto reopened = std::make_unique<WLease>();
    ASSERT_TRUE(reopened->ShowMe(file));
    reopened->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(reopened.get()));
    const CFLeaseRecord& read = reopened->windowDocument().model().lease;
    EXPECT_TRUE(read.valid[LeaseSlot::kAmount]);
    EXPECT_DOUBLE_EQ(read.value[LeaseSlot::kAmount], 5000);
    EXPECT_EQ(reopened->EditLeaseAmount()->text(), QStringLiteral("5,000.00"));
    // Opened, it is judged by the residual's minimum again and not calculated.
    EXPECT_DOUBLE_EQ(reopened->EditLeaseAmount()->Minimum, 8000);
    EXPECT_FALSE(reopened->EditLeaseAmount()->IsValid);
    EXPECT_FALSE(WLeaseInputProbe::InputFilled(*reopened));
    EXPECT_TRUE(read.valid[LeaseSlot::kAmount]);
}
