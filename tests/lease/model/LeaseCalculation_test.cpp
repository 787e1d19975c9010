// Leases calculated end to end through the model: the solved and rounded
// payment, the row amounts, the schedule and the APR without the points.
#include "support/LeaseTestSupport.h"

#include "core/cashflow/MCashFlow.h"

#include "core/dates/MDatesStepping.h"
#include "core/dates/MNumberFormatting.h"
#include "lease/model/LeaseCodes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The payment of an annuity-immediate: amount × i / (1 − (1 + i)^−n).
double AnnuityPayment(double amount, double annualRatePercent, std::int32_t n)
{
    const double i = annualRatePercent / 100 / 12;
    return amount * i / (1 - std::pow(1 + i, -n));
}

double Cents(double x)
{
    return std::round(x * 100) / 100;
}

// The nominal annual rate (percent, monthly periods) at which n payments of
// `payment` repay `amount`: the closed-form annuity solved by halving.
double AnnuityRate(double amount, double payment, std::int32_t n)
{
    double low = 1e-9;
    double high = 100;
    for (int k = 0; k < 200; ++k) {
        const double mid = (low + high) / 2;
        (AnnuityPayment(amount, mid, n) < payment ? low : high) = mid;
    }
    return (low + high) / 2;
}

class LeaseCalculation : public testing::Test
{
protected:
    LeaseCalculation() { FillRegularLease(model.lease); }

    void Set(std::size_t slot, double value) { model.lease.value[slot] = value; }

    SettingsGuard globals;
    LeaseModel model;
};

} // namespace

TEST_F(LeaseCalculation, RegularLeasePaysTheAnnuityPaymentToTheCent)
{
    struct Case
    {
        double amount;
        double rate;
        std::int32_t n;
    };
    const Case cases[] = {
        {10000, 10, 36},       {25000, 6.5, 60}, {1000, 0.5, 12},
        {99'999'999, 12, 360}, {5000, 24, 1},    {150000, 3.75, 720},
    };
    for (std::int32_t method : {ComputeMethod::kCompound, ComputeMethod::kActuarial}) {
        for (const Case& c : cases) {
            Set(LeaseSlot::kComputeMethod, method);
            Set(LeaseSlot::kAmount, c.amount);
            Set(LeaseSlot::kRate, c.rate);
            Set(LeaseSlot::kPayments, c.n);
            model.CalculateLease();
            const double expected = Cents(AnnuityPayment(c.amount, c.rate, c.n));
            EXPECT_EQ(model.cf.variable(), expected)
                << "method " << method << ", " << c.amount << " at " << c.rate << " % over " << c.n;
            EXPECT_EQ(model.paymentResult(), LeaseModel::PaymentResult::Solved);
            EXPECT_TRUE(model.PaymentValid());
            EXPECT_EQ(model.datacount, c.n + 1);
        }
    }
}

TEST_F(LeaseCalculation, AmountsAndScheduleFollowThePayment)
{
    model.CalculateLease();
    const double payment = model.cf.variable();
    ASSERT_EQ(payment, Cents(AnnuityPayment(10000, 10, 36)));
    double paid = 0;
    for (std::int32_t r = 1; r <= model.cf.data.Ubound(); ++r) {
        const CashFlowDataRecord row = model.cf.data.Get(r);
        EXPECT_EQ(row.amount, payment) << "row " << r;
        paid += row.screenprincipal;
    }
    EXPECT_EQ(model.cf.data.Get(0).amount, -10000);
    // The schedule repays the lease amount, up to the rounding of the payment.
    EXPECT_NEAR(paid, 10000, 0.5);
    EXPECT_NEAR(model.cf.data.Get(model.cf.data.Ubound()).screenbalance, 0, 0.5);
}

TEST_F(LeaseCalculation, PointsRaiseTheAprAboveTheRate)
{
    Set(LeaseSlot::kPoints, 2);
    model.CalculateLease();
    // The payment repays 10,200; the APR is that of 10,000 with those payments.
    const double payment = Cents(AnnuityPayment(10200, 10, 36));
    EXPECT_EQ(model.cf.variable(), payment);
    EXPECT_TRUE(model.AprValid());
    EXPECT_GT(model.apr, 10.5);
    EXPECT_LT(model.apr, 12);
    // The rate at which these payments repay 10,000 alone: exactly so when
    // neither the payment nor the balances are rounded.
    EXPECT_NEAR(model.apr, AnnuityRate(10000, payment, 36), 1e-3);
    Set(LeaseSlot::kRoundingMethod, MNumberFormatting::kRoundNone);
    model.CalculateLease();
    EXPECT_NEAR(model.apr, AnnuityRate(10000, model.cf.variable(), 36), 1e-6);
    // The window's cash flow keeps its points.
    EXPECT_NE(model.cf.GetEvent(2), nullptr);
}

TEST_F(LeaseCalculation, WithoutPointsTheAprIsTheRate)
{
    // The payment keeps all its digits.
    Set(LeaseSlot::kRoundingMethod, MNumberFormatting::kRoundNone);
    for (std::int32_t method : {ComputeMethod::kCompound, ComputeMethod::kActuarial}) {
        for (double rate : {4.25, 10.0, 18.0}) {
            Set(LeaseSlot::kComputeMethod, method);
            Set(LeaseSlot::kRate, rate);
            model.CalculateLease();
            EXPECT_TRUE(model.AprValid());
            // The payment is solved to 10^-4 of an amount (2 amount decimals
            // and the solver's 2 more), which moves the rate by about 10^-5.
            EXPECT_NEAR(model.apr, rate, 1e-4) << "method " << method << " at " << rate;
        }
    }
}

TEST_F(LeaseCalculation, RoundingOnlyDecidesWhetherThePaymentIsRounded)
{
    for (std::int32_t method : {MNumberFormatting::kRoundToNearest, MNumberFormatting::kRoundUp,
                                MNumberFormatting::kRoundDown}) {
        Set(LeaseSlot::kRoundingMethod, method);
        model.CalculateLease();
        const double rounded = model.cf.variable();
        // Solved again on the same rows: the stored payment is that answer
        // to the nearest cent, whatever the method does to the balances.
        const double solved = model.cf.data.CalculateVarFV();
        EXPECT_EQ(rounded, Cents(solved)) << "rounding method " << method << ": " << solved;
    }
    Set(LeaseSlot::kRoundingMethod, MNumberFormatting::kRoundNone);
    model.CalculateLease();
    EXPECT_NEAR(model.cf.variable(), AnnuityPayment(10000, 10, 36), 1e-3);
    EXPECT_NE(model.cf.variable(), Cents(model.cf.variable()));

    Set(LeaseSlot::kRoundingMethod, MNumberFormatting::kRoundToNearest);
    Set(LeaseSlot::kAmountDecimals, 0);
    model.CalculateLease();
    EXPECT_EQ(model.cf.variable(), 323);
}

// The payment's decimals go with it into the cash flow, whose companion
// documents write the payment with them.
TEST_F(LeaseCalculation, ThePaymentCarriesItsDecimals)
{
    Set(LeaseSlot::kAmountDecimals, 3);
    model.CalculateLease();
    EXPECT_EQ(model.cf.variablePrecision(), 3);
    Set(LeaseSlot::kRoundingMethod, 0);
    model.CalculateLease();
    EXPECT_EQ(model.cf.variablePrecision(), MNumberFormatting::PrecisionValue(model.cf.variable()));
    EXPECT_GT(model.cf.variablePrecision(), 3);
}

TEST_F(LeaseCalculation, PaymentRoundingIgnoresTheUserNumberFormat)
{
    NumberSeparatorsGuard german {",", "."};
    model.CalculateLease();
    EXPECT_EQ(model.cf.variable(), 322.67);
}

TEST_F(LeaseCalculation, NothingToSolveGivesPaymentZero)
{
    model.CalculateLease();
    ASSERT_GT(model.cf.variable(), 0);
    // One payment a year, in February, a fixed seasonal month: no event is a
    // share of the payment. What the fixed payments repay of 10,000 decides
    // the APR, the rate solver's reserved answers included; payments that
    // leave the schedule owing have none. Payments that take more than the
    // lease's own amount are no lease: their total is at fault, and nothing
    // is calculated (they showed a paid-over schedule and, for one of
    // 10,083.33, a rate of 10 %).
    Set(LeaseSlot::kPaymentsPerYear, 1);
    Set(LeaseSlot::kPayments, 3);
    CFSeasonal& seasonal = model.lease.options.seasonal;
    seasonal.month[2] = true;
    seasonal.monthtype[2] = CFStep::kFixedAmount;
    const struct
    {
        std::int32_t n;
        double payment;
        bool fits;
        double lowest;
        double highest;
    } cases[] = {
        {3, 4000, false, 0, 0}, // 12,000 for 10,000
        {3, 3000, true, -1, -1}, // less than the amount: no rate
        {3, 20000, false, 0, 0},
        // Exactly the amount: the interest stays owed, and a rate of 0 would
        // count it as forgiven.
        {2, 5000, true, CashFlowData::kRateOutOfReach, CashFlowData::kRateOutOfReach},
        {1, 10'083.33, false, 0, 0}, // the amount and a month's interest
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payment);
        Set(LeaseSlot::kPayments, c.n);
        seasonal.monthamt[2] = c.payment;
        seasonal.monthamtvalid[2] = true;
        model.CalculateLease();
        EXPECT_EQ(model.cf.variable(), 0);
        EXPECT_FALSE(model.AprValid());
        if (!c.fits) {
            EXPECT_EQ(LeaseCodes::UnknownSetting(model.lease), LeaseCodes::Setting::SeasonalValue);
            EXPECT_FALSE(model.PaymentValid());
            continue;
        }
        EXPECT_EQ(model.cf.GetUnknownCount(), 0);
        EXPECT_EQ(model.paymentResult(), LeaseModel::PaymentResult::NothingToSolve);
        EXPECT_TRUE(model.PaymentValid());
        EXPECT_GE(model.apr, c.lowest);
        EXPECT_LE(model.apr, c.highest);
    }
}

TEST_F(LeaseCalculation, PaymentThatDoesNotMatterIsNotShownAsSolved)
{
    // Six payments at 0 %: four fixed seasonal payments of 2,500 repay the
    // lease, the other two are 0 % of the payment. Any payment settles it, and
    // the solver's answer of twice the maximum amount is no payment.
    Set(LeaseSlot::kRate, 0);
    Set(LeaseSlot::kPayments, 6);
    CFSeasonal& seasonal = model.lease.options.seasonal;
    for (int month = 2; month <= 7; ++month) {
        seasonal.month[month] = true;
        seasonal.monthtype[month] = month <= 5 ? CFStep::kFixedAmount : CFStep::kPercentage;
        seasonal.monthamt[month] = 2500;
        seasonal.monthamtvalid[month] = true;
        seasonal.monthpct[month] = 0;
        seasonal.monthpctvalid[month] = true;
    }
    model.CalculateLease();
    ASSERT_GT(model.cf.GetUnknownCount(), 0);
    EXPECT_EQ(model.cf.variable(), CashFlowData::kUnknownAtUpperBound);
    EXPECT_EQ(model.paymentResult(), LeaseModel::PaymentResult::Indeterminate);
    EXPECT_FALSE(model.PaymentValid());
    EXPECT_FALSE(model.AprValid());
}

TEST_F(LeaseCalculation, APaymentThatSettlesOnlyAtTheSolversBoundIsSolved)
{
    // 100,000,000 at 100 % compounded annually, one payment a year later:
    // twice the amount, the solver's upper bound, settles it exactly, and
    // nothing less does.
    MakePaymentOutOfReach(model.lease);
    Set(LeaseSlot::kPayments, 1);
    Set(LeaseSlot::kCompounding, 1);
    Set(LeaseSlot::kFirstPaymentDate, Day(2025, 1, 15));
    model.lease.options.advance.paymenttype = 0;
    model.CalculateLease();
    EXPECT_EQ(model.paymentResult(), LeaseModel::PaymentResult::Solved);
    EXPECT_EQ(model.cf.variable(), 200'000'000);
    EXPECT_TRUE(model.PaymentValid());
    const CashFlowDataRecord last = model.cf.data.Get(model.cf.data.Ubound());
    EXPECT_EQ(last.screenbalance, 0);
}

TEST_F(LeaseCalculation, ReservedAnswersAreKeptButNotValid)
{
    // 100,000,000 at 100 % repaid by two yearly payments from ten years on:
    // not even twice the maximum amount a payment repays it.
    Set(LeaseSlot::kAmount, 100'000'000);
    Set(LeaseSlot::kRate, 100);
    Set(LeaseSlot::kPayments, 2);
    Set(LeaseSlot::kPaymentsPerYear, 1);
    Set(LeaseSlot::kFirstPaymentDate, Day(2034, 1, 15));
    model.lease.options.advance.paymenttype = 0;
    model.CalculateLease();
    EXPECT_EQ(model.paymentResult(), LeaseModel::PaymentResult::OutOfReach);
    EXPECT_EQ(model.cf.variable(), 100'000'001);
    EXPECT_FALSE(model.PaymentValid());
    EXPECT_FALSE(model.AprValid());
}

TEST_F(LeaseCalculation, PaymentsThatRepayAtMoreThanOneHundredPercentHaveNoApr)
{
    // Two weekly payments from the lease date, normal method compounded
    // quarterly on a year of 364 days, rounded up to one decimal: 504.8 each
    // repays 1,000.0 at about 100.81 %, yet leaves less than 1 over at 100 %.
    Set(LeaseSlot::kAmount, 1000);
    Set(LeaseSlot::kRate, 99.99999);
    Set(LeaseSlot::kPayments, 2);
    Set(LeaseSlot::kPaymentsPerYear, 52);
    Set(LeaseSlot::kCompounding, 4);
    Set(LeaseSlot::kComputeMethod, ComputeMethod::kTValueNormal);
    Set(LeaseSlot::kDaycount, MDaycount::kDaycountAct365F);
    Set(LeaseSlot::kYearLength, 364);
    Set(LeaseSlot::kRoundingMethod, MNumberFormatting::kRoundUp);
    Set(LeaseSlot::kAmountDecimals, 1);
    Set(LeaseSlot::kFirstPaymentDate, model.lease.value[LeaseSlot::kLeaseDate]);
    model.CalculateLease();
    ASSERT_TRUE(model.PaymentValid());
    ASSERT_EQ(model.cf.variable(), 504.8);
    EXPECT_EQ(model.apr, CashFlowData::kRateOutOfReach);
    EXPECT_FALSE(model.AprValid());
}

// Payments that never repay the lease: every one is interest only, and the
// schedule ends owing the whole amount ("Balance left over!"). The rate that
// counts what is left owing as forgiven (24.20 % and 15.90 % here) is no
// rate the schedule stands behind: the lease has no APR.
TEST_F(LeaseCalculation, PaymentsThatLeaveABalanceOwedHaveNoApr)
{
    const auto interestOnlyIn = [this](std::size_t month) {
        CFSeasonal& seasonal = model.lease.options.seasonal;
        seasonal.month[month] = true;
        seasonal.monthtype[month] = CFStep::kInterestOnly;
    };
    const struct
    {
        const char* name;
        void (*make)(CFLeaseRecord&);
        std::size_t interestOnlyMonth;
    } cases[] = {
        {"US rule on exact days, six in August",
         [](CFLeaseRecord& l) {
             l.value[LeaseSlot::kComputeMethod] = ComputeMethod::kTValueUSRule;
             l.value[LeaseSlot::kCompounding] = Compounding::kExactDays;
             l.value[LeaseSlot::kYearLength] = 360;
             l.value[LeaseSlot::kRoundingMethod] = MNumberFormatting::kRoundDown;
             l.value[LeaseSlot::kAmountDecimals] = 4;
             l.value[LeaseSlot::kPercentageDecimals] = 2;
             l.value[LeaseSlot::kAmount] = 1'411'040.4623;
             l.value[LeaseSlot::kRate] = 35.8;
             l.value[LeaseSlot::kPoints] = 0.41;
             l.value[LeaseSlot::kPayments] = 6;
             l.value[LeaseSlot::kPaymentsPerYear] = 1;
             l.value[LeaseSlot::kLeaseDate] = Day(2000, 7, 17);
             l.value[LeaseSlot::kFirstPaymentDate] = Day(2000, 8, 17);
             l.value[LeaseSlot::kAdjustDates] = MDates::kAdjustEndOfMonth;
             // May pays 30 % of the payment, but no payment falls in May.
             CFSeasonal& seasonal = l.options.seasonal;
             seasonal.month[5] = true;
             seasonal.monthtype[5] = CFStep::kPercentage;
             seasonal.monthpct[5] = 30;
             seasonal.monthpctvalid[5] = true;
         },
         8},
        {"compound, 32 in December",
         [](CFLeaseRecord& l) {
             l.value[LeaseSlot::kAmountDecimals] = 3;
             l.value[LeaseSlot::kAmount] = 11'224'703.141;
             l.value[LeaseSlot::kRate] = 16;
             l.value[LeaseSlot::kPayments] = 32;
             l.value[LeaseSlot::kPaymentsPerYear] = 1;
             l.value[LeaseSlot::kFirstPaymentDate] = Day(2024, 12, 15);
         },
         12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FillRegularLease(model.lease);
        model.lease.options = {};
        c.make(model.lease);
        interestOnlyIn(c.interestOnlyMonth);
        model.CalculateLease();
        ASSERT_TRUE(model.PaymentValid());
        const CashFlowDataRecord last = model.cf.data.Get(model.cf.data.Ubound());
        EXPECT_GE(std::abs(last.screenbalance), model.lease.value[LeaseSlot::kAmount])
            << "the whole amount is owed after the last payment";
        EXPECT_EQ(model.apr, CashFlowData::kRateOutOfReach);
        EXPECT_FALSE(model.AprValid());
    }
}

TEST_F(LeaseCalculation, AprOfLargeAndLongLeasesAtFewPercentageDecimals)
{
    // At 2 percentage decimals the rate solver's interval closes long before
    // less than 1 is left over on these leases; the APR is found all the same.
    Set(LeaseSlot::kPercentageDecimals, 2);
    const struct
    {
        double amount;
        std::int32_t n;
    } cases[] = {{250000, 120}, {250000, 720}, {2'500'000, 36}, {99'000'000, 360}};
    for (const auto& c : cases) {
        Set(LeaseSlot::kAmount, c.amount);
        Set(LeaseSlot::kPayments, c.n);
        model.CalculateLease();
        EXPECT_TRUE(model.AprValid()) << c.amount << " over " << c.n << ": " << model.apr;
        EXPECT_NEAR(model.apr, 10, 1e-3) << c.amount << " over " << c.n;
    }
}

TEST_F(LeaseCalculation, AprDropsTheFirstPointsEventWhereverItsRowsStand)
{
    // A cash flow whose points (in capitals) stand last among the events and
    // on a late day, so its row is not among the first rows; a second
    // points event stays.
    model.CalculateLease();
    const double payment = model.cf.variable();
    const double rate = model.apr;
    ASSERT_NEAR(rate, 10, 0.01);

    model.cf.AddEvent(2, MCashFlow::kSingleOutflow, "POINTS", "", Day(2026, 12, 1), 500);
    model.CalculateAPR();
    EXPECT_NEAR(model.apr, rate, 1e-9);

    model.cf.AddEvent(3, MCashFlow::kSingleOutflow, "points", "", Day(2024, 1, 15), 200);
    model.CalculateAPR();
    // The second one is kept: 200 more lent for the same payments.
    EXPECT_LT(model.apr, rate - 0.5);
    // The window's cash flow and its payment are left as they were.
    EXPECT_EQ(model.cf.GetEventCount(), 38);
    EXPECT_EQ(model.cf.variable(), payment);
}

TEST_F(LeaseCalculation, AdvanceStepsSeasonalAndResidualSettleTheLease)
{
    CFOptions& o = model.lease.options;
    Set(LeaseSlot::kPayments, 48);
    o.advance.paymenttype = 2;
    o.stepup.steps = 2;
    o.stepup.substeps[1] = 6;
    o.stepup.pct[1] = 50;
    o.stepup.pctvalid[1] = true;
    o.stepup.substeps[2] = 6;
    o.stepup.type[2] = CFStep::kFixedAmount;
    o.stepup.amt[2] = 150;
    o.stepup.amtvalid[2] = true;
    o.seasonal.month[8] = true;
    o.seasonal.monthtype[8] = CFStep::kInterestOnly;
    o.stepdown.steps = 1;
    o.stepdown.substeps[1] = 3;
    o.stepdown.pct[1] = 25;
    o.stepdown.pctvalid[1] = true;
    o.residual.payments = 1;
    o.residual.type = CFResidual::kPercentOfCost;
    o.residual.pct = 10;
    o.residual.pctvalid = true;
    o.residual.occurs = CFResidual::kOnePeriodAfterLast;
    model.CalculateLease();
    ASSERT_TRUE(model.PaymentValid());
    EXPECT_GT(model.cf.variable(), 100);
    EXPECT_LT(model.cf.variable(), 400);
    // The rounded payment leaves at most a small rest at the end.
    EXPECT_NEAR(model.cf.data.Get(model.cf.data.Ubound()).screenbalance, 0, 5);
    EXPECT_TRUE(model.AprValid());
    EXPECT_NEAR(model.apr, 10, 0.01);
}

// A step series the cash flow refuses (payments per year its dates cannot be
// stepped by) leaves the lease without some of its payments: the model says
// so. Such a frequency is no code the calculation knows, so the lease is not
// calculated at all: the payment counts as not solved rather than solved
// without them.
TEST_F(LeaseCalculation, ARefusedStepSeriesLeavesThePaymentUnsolved)
{
    CFStep& up = model.lease.options.stepup;
    up.steps = 1;
    up.type[1] = CFStep::kPercentage;
    up.pct[1] = 50;
    up.pctvalid[1] = true;
    up.substeps[1] = 3;
    model.CalculateLease();
    ASSERT_TRUE(model.PaymentValid());

    Set(LeaseSlot::kPaymentsPerYear, 7);
    EXPECT_FALSE(model.AddLeaseEvents());
    model.CalculateLease();
    EXPECT_EQ(model.paymentResult(), LeaseModel::PaymentResult::NotCalculated);
    EXPECT_FALSE(model.PaymentValid());
    EXPECT_FALSE(model.AprValid());

    Set(LeaseSlot::kPaymentsPerYear, 12);
    EXPECT_TRUE(model.AddLeaseEvents());
    model.CalculateLease();
    EXPECT_TRUE(model.PaymentValid());
}

// A 0 % lease's payments repay its amount exactly, however the sum of their
// doubles happens to round: the APR is 0, never the "?" of a debt no rate
// settles, whatever the amount and the term.
TEST_F(LeaseCalculation, AZeroPercentLeaseHasAnAprOfZeroWhateverItsAmount)
{
    Set(LeaseSlot::kRate, 0);
    for (const std::int32_t method : {ComputeMethod::kCompound, ComputeMethod::kSimple}) {
        for (const double amount : {7777.77, 10000.0, 12000.0, 15000.0, 99999999.99}) {
            for (const std::int32_t n : {7, 12, 36, 720}) {
                SCOPED_TRACE(std::to_string(amount) + " in " + std::to_string(n));
                model.lease.value[LeaseSlot::kComputeMethod] = method;
                Set(LeaseSlot::kAmount, amount);
                Set(LeaseSlot::kPayments, n);
                model.CalculateLease();
                ASSERT_TRUE(model.PaymentValid());
                EXPECT_TRUE(model.AprValid());
                EXPECT_EQ(model.apr, 0);
            }
        }
    }
}

// A schedule row's interest is the exact interest of the balance shown before
// it at the rate as typed, rounded as the lease says; each expectation was
// worked in Python's decimal from that balance. A window of units in the last
// place sized by the balance showed .3674 for the first (exactly
// 299,288.36740003375 on 29,092,429.3949 at 12.345 % for a 30/360 month),
// and pow on a rounded 1 + r/365 showed .2929 for the second (exactly
// 3,610,712.29300019... on 37,683,391.6065 at 9.0258 % compounded daily
// over 365/360 of a year). A payment a calendar month after the lease date
// earns a month's interest under each method that splits the interval into
// periods and odd days, though it falls on the last day of a 30-day month.
TEST_F(LeaseCalculation, ScheduleInterestIsTheExactInterestRoundedAsTheLeaseSays)
{
    struct Case
    {
        std::int32_t method;
        double amount;
        double rate;
        double points;
        std::int32_t payments;
        std::int32_t perYear;
        std::int32_t compounding;
        std::int32_t daycount;
        std::int32_t rounding;
        std::int32_t leaseDate;
        std::int32_t firstPayment;
        std::int32_t rowDate;
        double balanceBefore;
        double interest;
    };
    const auto aMonthFrom30March = [](std::int32_t method) {
        return Case {method, 100000, 6, 0, 12, 12, 12, MDaycount::kDaycount30_360,
                     MNumberFormatting::kRoundToNearest, Day(2023, 3, 30), Day(2023, 4, 30),
                     Day(2023, 4, 30), 100000, 500};
    };
    const Case cases[] = {
        {ComputeMethod::kCompound, 98765432.1098, 12.345, 1.25, 60, 12, 12,
         MDaycount::kDaycount30_360, MNumberFormatting::kRoundUp, Day(2024, 3, 15),
         Day(2024, 4, 15), Day(2028, 2, 15), 29092429.3949, 299288.3675},
        {ComputeMethod::kCompound, 60007356.7765, 9.0258, 0, 23, 1, 365,
         MDaycount::kDaycountAct360, MNumberFormatting::kRoundDown, Day(2024, 7, 12),
         Day(2024, 8, 12), Day(2037, 8, 12), 37683391.6065, 3610712.2930},
        aMonthFrom30March(ComputeMethod::kActuarial),
        aMonthFrom30March(ComputeMethod::kSimple),
        aMonthFrom30March(ComputeMethod::kTValueNormal),
        aMonthFrom30March(ComputeMethod::kTValueUSRule),
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.interest) + " method " + std::to_string(c.method));
        LeaseModel lease;
        FillRegularLease(lease.lease);
        CFLeaseRecord& l = lease.lease;
        l.value[LeaseSlot::kComputeMethod] = c.method;
        l.value[LeaseSlot::kAmount] = c.amount;
        l.value[LeaseSlot::kRate] = c.rate;
        l.value[LeaseSlot::kPoints] = c.points;
        l.value[LeaseSlot::kPayments] = c.payments;
        l.value[LeaseSlot::kPaymentsPerYear] = c.perYear;
        l.value[LeaseSlot::kCompounding] = c.compounding;
        l.value[LeaseSlot::kDaycount] = c.daycount;
        l.value[LeaseSlot::kRoundingMethod] = c.rounding;
        l.value[LeaseSlot::kAmountDecimals] = 4;
        l.value[LeaseSlot::kLeaseDate] = c.leaseDate;
        l.value[LeaseSlot::kFirstPaymentDate] = c.firstPayment;
        lease.CalculateLease();
        ASSERT_TRUE(lease.PaymentValid());
        std::int32_t found = 0;
        for (std::int32_t r = 1; r <= lease.cf.data.Ubound(); ++r) {
            const CashFlowDataRecord row = lease.cf.data.Get(r);
            if (row.daynumber != c.rowDate || row.screeninterest == 0)
                continue;
            ++found;
            EXPECT_EQ(lease.cf.data.Get(r - 1).screenbalance, -c.balanceBefore);
            EXPECT_EQ(row.screeninterest, -c.interest);
        }
        EXPECT_EQ(found, 1);
    }
}
