// The lease amount and number of payments the payment options leave room
// for, and the parts of the base the options may still take.
#include "support/LeaseTestSupport.h"

#include "lease/model/MMinMax.h"

#include <gtest/gtest.h>

#include <iomanip>

namespace {

// A step-up of one fixed-amount step.
void FixedStepUp(CFStep& step, double amount, std::int32_t payments)
{
    step.steps = 1;
    step.type[1] = CFStep::kFixedAmount;
    step.amt[1] = amount;
    step.substeps[1] = payments;
}

} // namespace

TEST(InputLimits, MaximumAmount)
{
    EXPECT_EQ(MMinMax::AppMaximumAmount(), 100'000'000);
}

TEST(InputLimits, WithoutOptions)
{
    for (double decimals : {0, 2, 9}) {
        LeaseModel model;
        model.lease.value[LeaseSlot::kAmountDecimals] = decimals;
        EXPECT_EQ(model.MinimumLeaseAmount(), 1000);
        EXPECT_EQ(model.MinimumNumberOfPayments(), 1);
        EXPECT_EQ(model.maxPercentage(), 1);
        EXPECT_EQ(model.maxAmounts(), 100'000'000); // no valid amount yet
    }
    LeaseModel model;
    FillRegularLease(model.lease);
    EXPECT_EQ(model.maxAmounts(), 10000);
}

TEST(InputLimits, MinimumLeaseAmountRoundsDown)
{
    struct Case
    {
        double amount; // of each payment of one fixed step
        std::int32_t payments;
        double advancePct;
        double residualPct;
        double decimals;
        double minimum;
    };
    const Case cases[] = {
        {1500, 1, 15, 0, 2, 1764.70}, // 1,764.7058… rounded down, not up
        {1500, 1, 15, 0, 0, 1764},
        {1500, 1, 10, 5, 2, 1764.70},   // the residual's share counts as well
        {600, 1, 0, 0, 2, 1000},        // never below 1,000
        {1024.09, 1, 0, 0, 2, 1024.09}, // its double lies just below 1,024.09
        {4100.3, 1, 0, 0, 1, 4100.3},
        {2000, 1, 60, 50, 2, 2000}, // 110 %: not grossed up
        {500, 1, 100, 0, 2, 1000},
        {1500, 1, 15, 0, 12, 1764.705882352}, // decimals held at 9
        // A total that is a whole number of the last decimal keeps its last
        // unit however large it is: the doubles of these products and
        // quotients lie a few units in their last place below it.
        {41874287.05, 2, 0, 0, 2, 83748574.10},
        {455436.6202, 5, 0, 0, 4, 2277183.1010},
        {76220346.85, 1, 18, 0, 2, 92951642.50},
        // 3,659.13 over 0.04 %: the error of the percentages' share, a few
        // units in the last place of 1, is 2,500 times as large beside 1 −
        // 99.96 %, and the quotient carries it.
        {1219.71, 3, 0, 99.96, 2, 9147825.00},
        // 1,568,874.78 / 0.8902 is 1,762,384.6101999550…: a real 0.00045 of
        // the last unit under the next, which goes down.
        {174319.42, 9, 10.98, 0, 4, 1762384.6101},
    };
    for (const Case& c : cases) {
        LeaseModel model;
        FixedStepUp(model.lease.options.stepup, c.amount, c.payments);
        if (c.advancePct > 0) {
            model.lease.options.advance.paymenttype = CFAdvance::kPercentOfCost;
            model.lease.options.advance.pct = c.advancePct;
        }
        if (c.residualPct > 0) {
            model.lease.options.residual.payments = 1;
            model.lease.options.residual.type = CFResidual::kPercentOfCost;
            model.lease.options.residual.pct = c.residualPct;
        }
        model.lease.value[LeaseSlot::kAmountDecimals] = c.decimals;
        const double minimum = model.MinimumLeaseAmount();
        EXPECT_EQ(minimum, c.minimum) << std::setprecision(17) << minimum << " for " << c.payments
                                      << " x " << c.amount << " at " << c.decimals << " decimals";
    }
}

TEST(InputLimits, MinimumLeaseAmountAddsBothScheduleAndResidualAmounts)
{
    LeaseModel model;
    FixedStepUp(model.lease.options.stepup, 300, 2);
    FixedStepUp(model.lease.options.stepdown, 250, 3);
    model.lease.options.residual.payments = 1;
    model.lease.options.residual.type = CFResidual::kFixedAmount;
    model.lease.options.residual.amt = 1000;
    model.lease.value[LeaseSlot::kAmountDecimals] = 2;
    EXPECT_DOUBLE_EQ(model.MinimumLeaseAmount(), 600 + 750 + 1000);
}

TEST(InputLimits, MinimumNumberOfPayments)
{
    LeaseModel model;
    CFOptions& o = model.lease.options;
    o.advance.paymenttype = 3;
    o.stepup.steps = 2;
    o.stepup.substeps[1] = 3;
    o.stepup.substeps[2] = 3;
    o.residual.payments = 1;
    o.residual.occurs = CFResidual::kOnePeriodAfterLast;
    EXPECT_EQ(model.MinimumNumberOfPayments(), 3 + 6 + 1 + 0 + 1);

    o.advance.paymenttype = CFAdvance::kPercentOfCost; // one payment
    o.stepdown.steps = 1;
    o.stepdown.substeps[1] = 4;
    EXPECT_EQ(model.MinimumNumberOfPayments(), 1 + 6 + 1 + 4 + 1);

    // A residual is counted by its presence, whatever its type; a step of no
    // payments takes none.
    o.residual.type = 99;
    o.stepup.substeps[2] = 0;
    EXPECT_EQ(model.MinimumNumberOfPayments(), 1 + 3 + 1 + 4 + 1);
}

TEST(InputLimits, FreeShareAndFreeAmountTakeTheLeaseAmountOnlyWhenValidAndAboveZero)
{
    struct Case
    {
        double amount;
        bool valid;
        double base;
    };
    const Case cases[] = {
        {20000, true, 20000},
        {20000, false, 100'000'000}, // typed but not valid
        {0, true, 100'000'000},
        {-5000, true, 100'000'000},
    };
    for (const Case& c : cases) {
        LeaseModel model;
        model.lease.value[LeaseSlot::kAmount] = c.amount;
        model.lease.valid[LeaseSlot::kAmount] = c.valid;
        FixedStepUp(model.lease.options.stepup, 500, 2);
        model.lease.options.advance.paymenttype = CFAdvance::kPercentOfCost;
        model.lease.options.advance.pct = 20;
        // Each limit leaves out its own kind of option.
        EXPECT_DOUBLE_EQ(model.maxPercentage(), 1 - 1000 / c.base) << c.amount;
        EXPECT_DOUBLE_EQ(model.maxAmounts(), 0.8 * c.base) << c.amount;
    }
}

TEST(InputLimits, LimitsAreNeitherRoundedNorClamped)
{
    LeaseModel model;
    FillRegularLease(model.lease); // 10,000
    FixedStepUp(model.lease.options.stepup, 1000, 12);
    model.lease.options.residual.payments = 1;
    model.lease.options.residual.type = CFResidual::kPercentOfCost;
    model.lease.options.residual.pct = 70;
    model.lease.options.advance.paymenttype = CFAdvance::kPercentOfCost;
    model.lease.options.advance.pct = 45;
    EXPECT_DOUBLE_EQ(model.maxPercentage(), 1 - 12000.0 / 10000);
    EXPECT_DOUBLE_EQ(model.maxAmounts(), (1 - 1.15) * 10000);
}
