// The amount and number-of-payments fields follow the minimums the payment
// options impose; whenever new limits judge them, the lease takes what they
// show, and keeps an amount or a count they find below the minimum.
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

    // Saves the lease with Save As under `file`, as the user answers the
    // dialog, and opens the file in a new window, shown and active.
    std::unique_ptr<WLease> SavedAndReopened(const std::filesystem::path& file)
    {
        RecordingAlertPresenter alerts;
        const MAlerts::ScopedPresenter alertSeam {alerts};
        RecordingChoicePresenter choices;
        const Choices::ScopedPresenter choiceSeam {choices};
        choices.files.push_back(file);
        WLeaseInputProbe::SaveChanges(*window, true);
        EXPECT_TRUE(std::filesystem::exists(file));
        EXPECT_TRUE(alerts.alerts.empty());

        auto reopened = std::make_unique<WLease>();
        EXPECT_TRUE(reopened->ShowMe(file));
        reopened->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(reopened.get()));
        return reopened;
    }

    ScreenFormats formats;
    std::unique_ptr<WLease> window;
};

// Payment options that take up more payments than the lease has, each taken
// back as its sheet's OK does.
struct CountRaisingOption
{
    const char* name;
    const char* payments;
    void (*take)(WLease&);
};

const CountRaisingOption kCountRaisingOptions[] = {
    {"step-ups of 12 and 15 payments", "24",
     [](WLease& w) {
         CFStep& step = w.windowDocument().model().lease.options.stepup;
         step.steps = 2;
         for (const std::int32_t row : {1, 2}) {
             step.type[row] = CFStep::kFixedAmount;
             step.amt[row] = 100;
             step.amtvalid[row] = true;
         }
         step.substeps[1] = 12;
         step.substeps[2] = 15;
         w.UpdatePaymentOption(1);
         w.CheckEditLeaseAmountProperties();
         w.CheckEditLeasePmtsProperties();
     }},
    {"three advance payments", "3",
     [](WLease& w) {
         w.windowDocument().model().lease.options.advance.paymenttype = 3;
         w.UpdatePaymentOption(0);
         w.CheckEditLeasePmtsProperties();
     }},
    {"a residual", "1",
     [](WLease& w) {
         LeaseInputTest::TakeFixedResidual(w, 1000);
         // The residual's sheet checks no count: the window's next
         // activation does.
         w.CheckEditLeasePmtsProperties();
     }},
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
    // The options' verdict is the field's alone: the lease keeps its count,
    // so that a save does not drop it, and the count typed next is reported
    // whatever it is.
    EXPECT_TRUE(Lease().valid[LeaseSlot::kPayments]);
    EXPECT_DOUBLE_EQ(Lease().value[LeaseSlot::kPayments], 3);
    EXPECT_EQ(window->windowDocument().model().last.value[LeaseSlot::kPayments], -1);
    EXPECT_FALSE(window->TimerCalculateInput()->IsRunning());

    // A count the user types below the minimum is the lease's as well.
    TypeInto(Payments(), QStringLiteral("2"));
    EXPECT_FALSE(Lease().valid[LeaseSlot::kPayments]);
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

    const auto reopened = SavedAndReopened(folder / "lease.qwkv");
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

TEST_F(LeaseWindowLimits, ACountBelowTheOptionsNewMinimumIsShownInvalidButKeptAndSaved)
{
    for (const CountRaisingOption& option : kCountRaisingOptions) {
        SCOPED_TRACE(option.name);
        window = LeaseInputTest::NewDocumentWindow();
        TestFiles::TempFolder folder;
        TypeInto(window->EditLeaseRate(), QStringLiteral("6"));
        TypeInto(Amount(), QStringLiteral("50000"));
        TypeInto(Payments(), QString::fromLatin1(option.payments));
        ASSERT_TRUE(window->TimerCalculateInput()->IsRunning());
        option.take(*window);

        // The field judges the count by the new minimum; the lease keeps it.
        const double typed = QString::fromLatin1(option.payments).toDouble();
        EXPECT_GT(Payments()->Minimum, typed);
        EXPECT_FALSE(Payments()->IsValid);
        EXPECT_FALSE(WLeaseInputProbe::InputFilled(*window));
        EXPECT_TRUE(Lease().valid[LeaseSlot::kPayments]);
        EXPECT_DOUBLE_EQ(Lease().value[LeaseSlot::kPayments], typed);

        auto reopened = SavedAndReopened(folder / "lease.qwkv");
        const CFLeaseRecord& read = reopened->windowDocument().model().lease;
        EXPECT_TRUE(read.valid[LeaseSlot::kPayments]);
        EXPECT_DOUBLE_EQ(read.value[LeaseSlot::kPayments], typed);
        EXPECT_EQ(reopened->EditLeasePmts()->text(), QString::fromLatin1(option.payments));
        // Opened, it is judged by the options' minimum again and not
        // calculated, and the lease still holds it.
        EXPECT_DOUBLE_EQ(reopened->EditLeasePmts()->Minimum, Payments()->Minimum);
        EXPECT_FALSE(reopened->EditLeasePmts()->IsValid);
        EXPECT_FALSE(WLeaseInputProbe::InputFilled(*reopened));
        EXPECT_TRUE(read.valid[LeaseSlot::kPayments]);
        reopened.reset();
        window.reset();
    }
}
