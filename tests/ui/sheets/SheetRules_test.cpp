// The sheets' rules that need no widget: limits, stored numbers, help tags
// and the compute options' write-back.
#include "SheetTestSupport.h"

#include "lease/model/OptionLimits.h"
#include "lease/model/PaymentPlan.h"
#include "lease/model/RecordIndex.h"
#include "support/LeaseTestSupport.h"
#include "ui/sheets/ComputeOptionsRules.h"
#include "ui/sheets/SheetNumbers.h"

#include <cmath>
#include <functional>
#include <iomanip>
#include <limits>
#include <vector>

namespace {

CFStep FixedSteps(std::initializer_list<std::pair<double, std::int32_t>> steps)
{
    CFStep s;
    std::int32_t i = 0;
    for (const auto& [amount, payments] : steps) {
        ++i;
        s.type[At(i)] = CFStep::kFixedAmount;
        s.amt[At(i)] = amount;
        s.amtvalid[At(i)] = true;
        s.substeps[At(i)] = payments;
    }
    s.steps = i;
    return s;
}

CFResidual Residual(std::int32_t type, double value)
{
    CFResidual r;
    r.payments = 1;
    r.type = type;
    (type == CFResidual::kPercentOfCost ? r.pct : r.amt) = value;
    return r;
}

} // namespace

TEST(OptionLimits, TheAdvanceTakesWhatTheOtherOptionsLeaveUpTo25Percent)
{
    LeaseModel model;
    FillRegularLease(model.lease);
    model.lease.value[LeaseSlot::kAmount] = 100000;
    // Nothing else in use: the cap of 25.
    EXPECT_DOUBLE_EQ(
        OptionLimits::MaxAdvancePct(model.maxPercentage(), model.lease.options.residual, 2), 25);

    // Fixed step-up payments of 70 % of the amount and a residual of 10 % of cost.
    model.lease.options.stepup = FixedSteps({{35000, 2}});
    model.lease.options.residual = Residual(CFResidual::kPercentOfCost, 10);
    EXPECT_DOUBLE_EQ(
        OptionLimits::MaxAdvancePct(model.maxPercentage(), model.lease.options.residual, 2), 20);
}

TEST(OptionLimits, TheAdvanceLimitIsRoundedDownAndNegativeWhenNothingIsLeft)
{
    const CFResidual none;
    EXPECT_DOUBLE_EQ(OptionLimits::MaxAdvancePct(0.123456, none, 2), 12.34);
    EXPECT_DOUBLE_EQ(OptionLimits::MaxAdvancePct(0.123456, none, 0), 12);
    // The options already take more than the whole cost.
    EXPECT_DOUBLE_EQ(OptionLimits::MaxAdvancePct(-0.5, none, 2), -50);
    EXPECT_DOUBLE_EQ(OptionLimits::MaxAdvancePct(0.05, Residual(CFResidual::kPercentOfCost, 8), 2),
                     -3);
    // Exactly the whole cost leaves an advance of 0 %.
    EXPECT_DOUBLE_EQ(OptionLimits::MaxAdvancePct(0.08, Residual(CFResidual::kPercentOfCost, 8), 2),
                     0);
}

TEST(OptionLimits, AStepScheduleLeavesRoomForTheOtherScheduleAndAFixedResidual)
{
    CFOptions options;
    options.stepdown = FixedSteps({{200, 3}});
    options.residual = Residual(CFResidual::kFixedAmount, 500);
    EXPECT_DOUBLE_EQ(OptionLimits::StepsMaxAmounts(options, 50000, 0, 0, 2), 50000 - 600 - 500);
    EXPECT_DOUBLE_EQ(OptionLimits::StepsMaxAmounts(options, 50000, 1, 0, 2), 50000 - 0 - 500);
    // Not held at zero.
    EXPECT_DOUBLE_EQ(OptionLimits::StepsMaxAmounts(options, 1000, 0, 0, 2), -100);
}

TEST(OptionLimits, ASeasonalMonthLeavesRoomForEveryOtherFixedAmount)
{
    CFOptions options;
    options.stepup = FixedSteps({{100, 2}});
    options.stepdown = FixedSteps({{50, 1}});
    options.residual = Residual(CFResidual::kFixedAmount, 1000);
    EXPECT_DOUBLE_EQ(OptionLimits::SeasonalMaxAmounts(options, 10000, 2), 8750);
    EXPECT_DOUBLE_EQ(OptionLimits::SeasonalMaxAmounts(options, 1000, 2), -250);
}

// The seasonal months' fixed amounts, as the lease's term pays them, take a
// part of what the lease leaves, and every other cap leaves it to them: the
// step schedules', the advance's, the residual's percentage and amount. On a
// lease of 10,000 with July fixed at 6,000 the step-up sheet offered
// 10,000.00 and the lease then solved at -661.11; six months of 1,500 left
// the advance 25 %. The lease's first payment is on 15 February 2024.
TEST(OptionLimits, EveryCapLeavesRoomForTheSeasonalMonthsAsTheTermPaysThem)
{
    struct Case
    {
        const char* name;
        double payments;
        std::vector<std::pair<std::size_t, double>> months; // month, amount
        double seasonal;
        double steps;       // of either schedule, and of the residual amount
        double advancePct;  // the most in percent of the cost
        double residualPct; // the same
    };
    const Case cases[] = {
        {"no month", 12, {}, 0, 10000, 25, 100},
        {"July at 6,000", 12, {{7, 6000}}, 6000, 4000, 25, 40},
        {"six months at 1,500", 12, {{1, 1500}, {2, 1500}, {3, 1500}, {4, 1500}, {5, 1500},
                                     {6, 1500}}, 9000, 1000, 10, 10},
        // January to June are each paid four times over 48 payments.
        {"six months at 1,000 over 48 payments", 48, {{1, 1000}, {2, 1000}, {3, 1000},
                                                      {4, 1000}, {5, 1000}, {6, 1000}},
         24000, -14000, -140, -140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LeaseModel model;
        FillRegularLease(model.lease);
        model.lease.value[LeaseSlot::kPayments] = c.payments;
        CFOptions& options = model.lease.options;
        for (const auto& [month, amount] : c.months) {
            options.seasonal.month[month] = true;
            options.seasonal.monthtype[month] = CFStep::kFixedAmount;
            options.seasonal.monthamt[month] = amount;
            options.seasonal.monthamtvalid[month] = true;
        }
        const double seasonal = OptionLimits::SeasonalTotalOf(model.lease);
        EXPECT_DOUBLE_EQ(seasonal, c.seasonal);
        EXPECT_DOUBLE_EQ(OptionLimits::StepsMaxAmounts(options, 10000, 0, seasonal, 2), c.steps);
        EXPECT_DOUBLE_EQ(OptionLimits::StepsMaxAmounts(options, 10000, 1, seasonal, 2), c.steps);
        EXPECT_DOUBLE_EQ(OptionLimits::ResidualMaxAmounts(options, 10000, seasonal, 2), c.steps);
        EXPECT_DOUBLE_EQ(OptionLimits::MaxAdvancePct(model.maxPercentage(), options.residual, 5),
                         c.advancePct);
        EXPECT_DOUBLE_EQ(OptionLimits::ResidualMaxPercentage(model.maxPercentage(), options, 5),
                         c.residualPct);
    }
}

// The room a month's tag gives: what the other months leave, as the term
// pays them, shared by the month's own payments, rounded down; none when
// the others take it all, and all of it for a month the term never pays.
TEST(OptionLimits, AMonthHasTheRoomTheOtherMonthsLeaveIt)
{
    struct Case
    {
        const char* name;
        double payments;
        std::vector<std::pair<std::size_t, double>> months; // month, amount
        std::size_t month;
        double room;
    };
    const Case cases[] = {
        {"July beside August", 12, {{7, 6000}, {8, 1000}}, 7, 9000},
        {"August beside July", 12, {{7, 6000}, {8, 1000}}, 8, 4000},
        // January is paid three times over 36 payments.
        {"January thrice", 36, {{1, 100}}, 1, 3333.33},
        {"six months over 48 payments", 48, {{1, 1000}, {2, 1000}, {3, 1000}, {4, 1000},
                                             {5, 1000}, {6, 1000}}, 1, 0},
        // Six payments, February to July: December is never paid.
        {"a month never paid", 6, {{7, 6000}, {12, 500}}, 12, 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFLeaseRecord lease;
        FillRegularLease(lease);
        lease.value[LeaseSlot::kPayments] = c.payments;
        for (const auto& [month, amount] : c.months) {
            lease.options.seasonal.month[month] = true;
            lease.options.seasonal.monthtype[month] = CFStep::kFixedAmount;
            lease.options.seasonal.monthamt[month] = amount;
            lease.options.seasonal.monthamtvalid[month] = true;
        }
        const double most = OptionLimits::SeasonalMaxAmounts(lease.options, 10000, 2);
        EXPECT_DOUBLE_EQ(OptionLimits::SeasonalMonthRoom(lease.options.seasonal,
                                                         SeasonalPaymentCounts(lease),
                                                         static_cast<std::int32_t>(c.month), most,
                                                         2),
                         c.room);
    }
}

// The limits were laid down unrounded; they are rounded down at the amount
// decimals here, the difference taken as whole within the error of its terms,
// so that an amount that takes exactly what is left fits.
TEST(OptionLimits, TheStepAndSeasonalCapsAreWhatIsLeftAtTheAmountDecimals)
{
    struct Case
    {
        double base;
        double advancePct;
        CFStep stepdown;
        std::int32_t decimals;
        double most; // of the step-up schedule and of a seasonal month alike
    };
    const Case cases[] = {
        // 23.92 % of 100,000,000 leaves 76,079,999.99999999 in doubles.
        {100'000'000, 23.92, CFStep {}, 2, 76'080'000},
        {100'000'000, 23.92, CFStep {}, 0, 76'080'000},
        // 72,290,128.04999998 in doubles.
        {100'000'000, 23.92, FixedSteps({{1263290.65, 3}}), 2, 72290128.05},
        // A real part of a unit goes down: 76 % of 1,000.01 is 760.0076.
        {1000.01, 24, CFStep {}, 2, 760},
        {1000.01, 24, CFStep {}, 4, 760.0076},
        // 76,052,780.8999975 is left, 76,052,780.89999975 in doubles: the
        // quarter of a ten-thousandth of a cent short of .90 is real.
        {99'963'132.50, 23.91917, CFStep {}, 2, 76052780.89},
        // Nothing left: below 0, not held there.
        {1000, 0, FixedSteps({{100.5, 12}}), 2, -206},
    };
    for (const Case& c : cases) {
        CFOptions options;
        options.advance.paymenttype = CFAdvance::kPercentOfCost;
        options.advance.pct = c.advancePct;
        options.stepdown = c.stepdown;
        const double steps = OptionLimits::StepsMaxAmounts(options, c.base, 0, 0, c.decimals);
        EXPECT_EQ(steps, c.most) << std::setprecision(17) << steps;
        const double month = OptionLimits::SeasonalMaxAmounts(options, c.base, c.decimals);
        EXPECT_EQ(month, c.most) << std::setprecision(17) << month;
    }
}

TEST(OptionLimits, TheResidualAmountIsCappedFromTheLeaseAmountAndTheSeasonalMonths)
{
    struct Case
    {
        double base;
        double advancePct;
        CFStep stepup;
        CFStep stepdown;
        double seasonal;
        double most;
    };
    const Case cases[] = {
        // Nine tenths of the amount less the steps, rounded down at 2 decimals.
        {100'000'000, 10, FixedSteps({{1234.567, 1}}), CFStep {}, 0, 89998765.43},
        {10'000, 10, FixedSteps({{1234.567, 1}}), CFStep {}, 0, 7765.43},
        // A lease of 10,000 holds a residual of 10,000, not 20,000, and the
        // seasonal months share that with it.
        {10'000, 0, CFStep {}, CFStep {}, 0, 10'000},
        {10'000, 0, CFStep {}, CFStep {}, 1234.56, 8765.44},
        // Steps that leave a whole 5.00 of the maximum: the difference of
        // such large terms lies some 1.5e-8 below 5 in doubles, which is
        // their error, not a part of a unit.
        {100'000'000, 23.92, FixedSteps({{15215999, 5}}), CFStep {}, 0, 5.00},
        {100'000'000, 0, FixedSteps({{1495680.19, 10}}), FixedSteps({{17008638.62, 5}}), 0, 5.00},
        // A real thousandth of a unit under 5.00 goes down.
        {100'000'000, 0, FixedSteps({{99999995.00001, 1}}), CFStep {}, 0, 4.99},
    };
    for (const Case& c : cases) {
        CFOptions options;
        options.advance.paymenttype = CFAdvance::kPercentOfCost;
        options.advance.pct = c.advancePct;
        options.stepup = c.stepup;
        options.stepdown = c.stepdown;
        const double most = OptionLimits::ResidualMaxAmounts(options, c.base, c.seasonal, 2);
        EXPECT_EQ(most, c.most) << std::setprecision(17) << most;
    }
}

// A lease of 10,000 whose step-up of 8,765.44 leaves 12.3456 % of the cost:
// rounded to nearest, the advance and the residual were offered 12.35 %, and
// the smallest lease amount for it is 10,000.50. Rounded down, the cap is
// 12.34 %, at which the lease is calculated.
TEST(OptionLimits, ThePercentageCapsLeaveALeaseThatCalculates)
{
    struct Case
    {
        const char* option;
        std::function<double(const LeaseModel&)> cap;
        std::function<void(CFOptions&, double)> take;
    };
    const Case cases[] = {
        {"advance",
         [](const LeaseModel& m) {
             return OptionLimits::MaxAdvancePct(m.maxPercentage(), m.lease.options.residual, 2);
         },
         [](CFOptions& o, double pct) {
             o.advance.paymenttype = CFAdvance::kPercentOfCost;
             o.advance.pct = pct;
             o.advance.pctvalid = true;
         }},
        {"residual",
         [](const LeaseModel& m) {
             return OptionLimits::ResidualMaxPercentage(m.maxPercentage(), m.lease.options, 2);
         },
         [](CFOptions& o, double pct) {
             o.residual = Residual(CFResidual::kPercentOfCost, pct);
             o.residual.pctvalid = true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        LeaseModel model;
        FillRegularLease(model.lease);
        model.lease.value[LeaseSlot::kRate] = 8;
        model.lease.value[LeaseSlot::kPayments] = 48;
        model.lease.value[LeaseSlot::kPercentageDecimals] = 2;
        model.lease.options.stepup = FixedSteps({{8765.44, 1}});
        const double cap = c.cap(model);
        EXPECT_EQ(cap, 12.34);

        c.take(model.lease.options, 12.35);
        EXPECT_GT(model.MinimumLeaseAmount(), 10'000);
        c.take(model.lease.options, cap);
        EXPECT_LE(model.MinimumLeaseAmount(), 10'000);
        model.CalculateLease();
        ASSERT_TRUE(model.PaymentValid());
        EXPECT_GT(model.cf.variable(), 0);
    }
}

TEST(OptionLimits, TheResidualPercentageCountsTheFixedResidualStillInTheLease)
{
    LeaseModel model;
    FillRegularLease(model.lease);
    model.lease.value[LeaseSlot::kAmount] = 100000;
    model.lease.options.stepup = FixedSteps({{12500, 2}});
    EXPECT_DOUBLE_EQ(
        OptionLimits::ResidualMaxPercentage(model.maxPercentage(), model.lease.options, 2), 75);
    model.lease.options.residual = Residual(CFResidual::kFixedAmount, 10000);
    EXPECT_DOUBLE_EQ(
        OptionLimits::ResidualMaxPercentage(model.maxPercentage(), model.lease.options, 2), 65);
}

TEST(SheetNumbers, TypedPercentagesAreRoundedAndKeepTheirDecimals)
{
    struct Case
    {
        double typed;
        std::int32_t typedDecimals;
        double stored;
        std::int32_t precision;
    };
    for (const Case& c : {Case {12.3456, 4, 12.35, 2}, Case {12.346, 3, 12.35, 2},
                          Case {12.3, 1, 12.3, 1}, Case {0, 0, 0, 0}}) {
        double value = -1;
        bool valid = false;
        std::int32_t precision = -1;
        SheetNumbers::StorePercentage({value, valid, precision}, true, c.typed, c.typedDecimals, 2);
        EXPECT_TRUE(valid);
        EXPECT_DOUBLE_EQ(value, c.stored) << c.typed;
        EXPECT_EQ(precision, c.precision) << c.typed;
    }
}

TEST(SheetNumbers, AnInvalidTextDropsOnlyTheFlag)
{
    double value = 7.5;
    bool valid = true;
    std::int32_t precision = 1;
    SheetNumbers::StorePercentage({value, valid, precision}, false, 99, 3, 2);
    EXPECT_FALSE(valid);
    EXPECT_EQ(value, 7.5);
    EXPECT_EQ(precision, 1);
    valid = true;
    SheetNumbers::StoreAmount({value, valid, precision}, false, 99, 2);
    EXPECT_FALSE(valid);
    EXPECT_EQ(value, 7.5);
}

TEST(SheetNumbers, TypedAmountsAlwaysShowTheAmountDecimals)
{
    double value = 0;
    bool valid = false;
    std::int32_t precision = 0;
    SheetNumbers::StoreAmount({value, valid, precision}, true, 250.126, 2);
    EXPECT_DOUBLE_EQ(value, 250.13);
    EXPECT_EQ(precision, 2);
    SheetNumbers::StoreAmount({value, valid, precision}, true, 250, 2);
    EXPECT_EQ(precision, 2);
}

TEST(SheetNumbers, TheLeaseDecimalsAreHeldWithinWhatRoundingCanDo)
{
    CFLeaseRecord lease;
    lease.value[LeaseSlot::kAmountDecimals] = 2;
    lease.value[LeaseSlot::kPercentageDecimals] = 5;
    EXPECT_EQ(SheetNumbers::AmountDecimals(lease), 2);
    EXPECT_EQ(SheetNumbers::PercentageDecimals(lease), 5);
    lease.value[LeaseSlot::kAmountDecimals] = 40;
    lease.value[LeaseSlot::kPercentageDecimals] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(SheetNumbers::AmountDecimals(lease), 9);
    EXPECT_EQ(SheetNumbers::PercentageDecimals(lease), 0);
}

TEST(SheetNumbers, HelpTagsAndShownTextsUseTheUsersSeparators)
{
    NumberSeparatorsGuard separators(",", ".");
    EXPECT_EQ(SheetNumbers::HelpTag(0, 1234.5, 2), "Enter a value from 0,00 to 1.234,50");
    EXPECT_EQ(SheetNumbers::ShownText(10, true, 1), "10,0");
    EXPECT_EQ(SheetNumbers::ShownText(10, false, 1), "");
}

TEST(SheetNumbers, StoredDecimalsAreShownWithinZeroToNine)
{
    NumberSeparatorsGuard separators(".", ",");
    const std::pair<std::int32_t, const char*> cases[] = {
        {-3, "1,250"},
        {std::numeric_limits<std::int32_t>::min(), "1,250"},
        {0, "1,250"},
        {2, "1,250.00"},
        {9, "1,250.000000000"},
        {10, "1,250.000000000"},
        {20000, "1,250.000000000"},
        {std::numeric_limits<std::int32_t>::max(), "1,250.000000000"},
    };
    for (const auto& [decimals, text] : cases)
        EXPECT_EQ(SheetNumbers::ShownText(1250, true, decimals), text) << decimals;
}

TEST(ComputeOptionsRules, RowsHeightsAndButtonsFollowTheMethodAndTheRowsShown)
{
    EXPECT_TRUE(ComputeOptionsRules::ShowsDayCount(0));
    for (std::int32_t method : {1, 2, 3, 4, 5})
        EXPECT_FALSE(ComputeOptionsRules::ShowsDayCount(method)) << method;
    for (std::int32_t method : {0, 1, 2, 3})
        EXPECT_TRUE(ComputeOptionsRules::EnablesLastRows(method)) << method;
    EXPECT_FALSE(ComputeOptionsRules::EnablesLastRows(4));
    EXPECT_FALSE(ComputeOptionsRules::EnablesLastRows(5));
    EXPECT_FALSE(ComputeOptionsRules::ResetsLastRows(2));
    EXPECT_FALSE(ComputeOptionsRules::ResetsLastRows(3));
    EXPECT_EQ(ComputeOptionsRules::ButtonTop(false), 118);
    EXPECT_EQ(ComputeOptionsRules::SheetHeight(false), 158);
    EXPECT_EQ(ComputeOptionsRules::ButtonTop(true), 174);
    EXPECT_EQ(ComputeOptionsRules::SheetHeight(true), 214);
}

TEST(ComputeOptionsRules, OnlyUsualDateAdjustmentAndRoundingKeepTheLastRowsHidden)
{
    struct Case
    {
        double adjust;
        double rounding;
        bool different;
    };
    for (const Case& c : {Case {1, 1, false}, Case {0, 1, true}, Case {1, 0, true},
                          Case {1, 3, true}, Case {3, 1, true}}) {
        CFLeaseRecord lease;
        lease.value[LeaseSlot::kAdjustDates] = c.adjust;
        lease.value[LeaseSlot::kRoundingMethod] = c.rounding;
        EXPECT_EQ(ComputeOptionsRules::DifferentDocumentOptions(lease), c.different)
            << c.adjust << " " << c.rounding;
    }
}

TEST(ComputeOptionsRules, WriteBackWritesWhatDiffersAndSaysSo)
{
    CFLeaseRecord lease;
    FillRegularLease(lease);
    const ComputeOptionsRules::Codes same {0, 3, 365, 0, 1};
    EXPECT_FALSE(ComputeOptionsRules::WriteBack(lease, same, true));

    ComputeOptionsRules::Codes other = same;
    other.yearLength = 360;
    EXPECT_TRUE(ComputeOptionsRules::WriteBack(lease, other, false));
    EXPECT_EQ(lease.value[LeaseSlot::kYearLength], 360);

    // The last two rows are written only while they are shown.
    other.adjustDates = 1;
    other.rounding = 3;
    EXPECT_FALSE(ComputeOptionsRules::WriteBack(lease, other, false));
    EXPECT_EQ(lease.value[LeaseSlot::kAdjustDates], 0);
    EXPECT_TRUE(ComputeOptionsRules::WriteBack(lease, other, true));
    EXPECT_EQ(lease.value[LeaseSlot::kAdjustDates], 1);
    EXPECT_EQ(lease.value[LeaseSlot::kRoundingMethod], 3);
}
