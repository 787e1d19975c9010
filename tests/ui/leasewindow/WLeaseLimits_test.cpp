// The amount and number-of-payments fields follow the minimums the payment
// options impose; whenever new limits judge them, the lease takes what they
// show, and keeps an amount or a count they find below the minimum.
#include "OptionSheetScripts.h"

#include "support/RecordingAlertPresenter.h"
#include "support/RecordingChoicePresenter.h"
#include "support/TestFiles.h"
#include "ui/controls/MAlerts.h"
#include "ui/controls/TBBevelButtonResult.h"

namespace {

using LeaseInputTest::TypeInto;

// A payment option that raises a field's minimum above the value typed,
// taken back as its sheet's OK does.
struct RaisingOption
{
    const char* name;
    const char* typed;
    void (*take)(WLease&);
};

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

    void ExpectKeptAndSavedBelowMinimum(const RaisingOption& option,
                                        EditNumberField* (WLease::*field)() const,
                                        std::size_t slot);

    ScreenFormats formats;
    std::unique_ptr<WLease> window;
};

CFStep& StepsOf(WLease& w, bool up)
{
    CFOptions& options = w.windowDocument().model().lease.options;
    return up ? options.stepup : options.stepdown;
}

// Step rows of a fixed amount each, then the step sheet's OK.
void TakeSteps(WLease& w, bool up, std::initializer_list<std::int32_t> payments, double amount)
{
    CFStep& step = StepsOf(w, up);
    step.steps = static_cast<std::int32_t>(payments.size());
    std::int32_t row = 1;
    for (const std::int32_t count : payments) {
        step.type[row] = CFStep::kFixedAmount;
        step.amt[row] = amount;
        step.amtvalid[row] = true;
        step.substeps[row] = count;
        ++row;
    }
    w.UpdatePaymentOption(up ? 1 : 3);
    w.CheckEditLeaseAmountProperties();
    w.CheckEditLeasePmtsProperties();
}

// Advance payments of `type` (1 to 3, or 99 for a share of the cost), then
// the advance sheet's OK.
void TakeAdvance(WLease& w, std::int32_t type, double pct)
{
    CFAdvance& advance = w.windowDocument().model().lease.options.advance;
    advance.paymenttype = type;
    advance.pct = pct;
    advance.pctvalid = type == CFAdvance::kPercentOfCost;
    w.UpdatePaymentOption(0);
    w.CheckEditLeasePmtsProperties();
}

// Options that take up more payments than the lease has.
const RaisingOption kCountRaisingOptions[] = {
    {"step-ups of 12 and 15 payments", "24", [](WLease& w) { TakeSteps(w, true, {12, 15}, 100); }},
    {"step-downs of 12 and 15 payments", "24",
     [](WLease& w) { TakeSteps(w, false, {12, 15}, 100); }},
    {"three advance payments", "3", [](WLease& w) { TakeAdvance(w, 3, 0); }},
    {"a residual", "1",
     // The residual's sheet checks no count: the window's next activation
     // does.
     [](WLease& w) { LeaseInputTest::TakeFixedResidual(w, 1000); }},
};

// Options that ask for more than the amount typed, 5,000.
const RaisingOption kAmountRaisingOptions[] = {
    {"step-ups of 4,000 over 2 payments", "5000",
     [](WLease& w) { TakeSteps(w, true, {2}, 4000); }},
    {"step-downs of 4,000 over 2 payments", "5000",
     [](WLease& w) { TakeSteps(w, false, {2}, 4000); }},
    {"an advance of half the cost beside a residual of 3,000", "5000",
     [](WLease& w) {
         LeaseInputTest::TakeFixedResidual(w, 3000);
         TakeAdvance(w, CFAdvance::kPercentOfCost, 50);
     }},
    {"a residual of 8,000", "5000", [](WLease& w) { LeaseInputTest::TakeFixedResidual(w, 8000); }},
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
    // The options' verdict is the field's alone: the lease keeps the amount.
    EXPECT_TRUE(Lease().valid[LeaseSlot::kAmount]);
    EXPECT_DOUBLE_EQ(Lease().value[LeaseSlot::kAmount], 5000);
    EXPECT_EQ(window->windowDocument().model().last.value[LeaseSlot::kAmount], -1);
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

// A value typed into `field` that `option` puts below the field's minimum:
// shown invalid and not calculated, but kept by the lease, saved as typed,
// and judged the same way again once reopened.
void LeaseWindowLimits::ExpectKeptAndSavedBelowMinimum(const RaisingOption& option,
                                                       EditNumberField* (WLease::*field)() const,
                                                       std::size_t slot)
{
    SCOPED_TRACE(option.name);
    window = LeaseInputTest::NewDocumentWindow();
    TestFiles::TempFolder folder;
    TypeInto(window->EditLeaseRate(), QStringLiteral("6"));
    TypeInto(Amount(), QStringLiteral("50000"));
    TypeInto(Payments(), QStringLiteral("24"));
    TypeInto((*window.*field)(), QString::fromLatin1(option.typed));
    LeaseInputTest::LeaveField();
    LeaseInputTest::FireTimer(*window);
    ASSERT_FALSE(window->BevelButtonResult(0)->Result().isEmpty());
    const QString shown = (*window.*field)()->text();
    // The sheet deactivates the window; once its OK has closed it, the
    // window is activated again.
    WLeaseOptionsProbe::Deactivate(*window);
    option.take(*window);
    window->setNeedsUpdating(true);
    WLeaseOptionsProbe::Activate(*window);

    const double typed = QString::fromLatin1(option.typed).toDouble();
    const EditNumberField* before = (*window.*field)();
    EXPECT_GT(before->Minimum, typed);
    EXPECT_FALSE(before->IsValid);
    EXPECT_FALSE(WLeaseInputProbe::InputFilled(*window));
    LeaseInputTest::FireTimer(*window);
    EXPECT_TRUE(window->BevelButtonResult(0)->Result().isEmpty());
    EXPECT_TRUE(Lease().valid[slot]);
    EXPECT_DOUBLE_EQ(Lease().value[slot], typed);

    auto reopened = SavedAndReopened(folder / "lease.qwkv");
    const CFLeaseRecord& read = reopened->windowDocument().model().lease;
    EXPECT_TRUE(read.valid[slot]);
    EXPECT_DOUBLE_EQ(read.value[slot], typed);
    const EditNumberField* after = (*reopened.*field)();
    EXPECT_EQ(after->text(), shown);
    EXPECT_DOUBLE_EQ(after->Minimum, before->Minimum);
    EXPECT_FALSE(after->IsValid);
    EXPECT_FALSE(WLeaseInputProbe::InputFilled(*reopened));
    EXPECT_TRUE(read.valid[slot]);
    reopened.reset();
    window.reset();
}

TEST_F(LeaseWindowLimits, ACountBelowTheOptionsNewMinimumIsShownInvalidButKeptAndSaved)
{
    for (const RaisingOption& option : kCountRaisingOptions)
        ExpectKeptAndSavedBelowMinimum(option, &WLease::EditLeasePmts, LeaseSlot::kPayments);
}

TEST_F(LeaseWindowLimits, AnAmountBelowTheOptionsNewMinimumIsShownInvalidButKeptAndSaved)
{
    for (const RaisingOption& option : kAmountRaisingOptions)
        ExpectKeptAndSavedBelowMinimum(option, &WLease::EditLeaseAmount, LeaseSlot::kAmount);
}
