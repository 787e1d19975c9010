#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The worked example: 1000 lent, 1050 back a year later.
std::unique_ptr<CashFlow> LoanOfOneYear()
{
    return YearlyRows({{kSingleOutflow, 1000}, {kSingleInflow, 1050}});
}

// Simple interest at 12 % a year compounded monthly: 1 % a month, under the
// US rule when asked. 1000 lent on 1 January; another rate, amount lent or
// rounding method when given.
std::unique_ptr<CashFlow>
MonthlySimpleInterest(bool usRule, double rate = 12, double lent = 1000,
                      std::int32_t rounding = MNumberFormatting::kRoundToNearest)
{
    EngineSettings s;
    s.rate = rate;
    s.computeMethod = ComputeMethod::kSimple;
    s.cpy = 12;
    s.usRule = usRule;
    s.roundingType = rounding;
    auto cf = MakeCashFlow(s);
    AddRow(*cf, kSingleOutflow, Day(2023, 1, 1), lent);
    return cf;
}

TEST(AmortizationPass, EmptyTableReturnsMinusOneAndClearsTheFlag)
{
    auto cf = MakeCashFlow();
    cf->data.hasNegativeAmortization = true;
    cf->data.SetAmounts(100);
    EXPECT_EQ(cf->data.signchanges, 0);
    EXPECT_EQ(cf->data.CalculateCashflow(5, CashFlowData::kModeSchedule), -1);
    EXPECT_FALSE(cf->data.hasNegativeAmortization);
}

TEST(AmortizationPass, SingleOutflowRowIsItsOwnBalance)
{
    auto cf = YearlyRows({{kSingleOutflow, 1000}});
    EXPECT_EQ(cf->data.CalculateCashflow(5, CashFlowData::kModeSchedule), -1000);
    const CashFlowDataRecord row = RowOf(*cf, 0);
    EXPECT_EQ(row.screeninterest, 0);
    EXPECT_EQ(row.screenpayment, -1000);
    EXPECT_EQ(row.screenprincipal, -1000);
    EXPECT_EQ(row.screenbalance, -1000);
    EXPECT_EQ(row.screenrate, 5);
    EXPECT_FALSE(cf->data.hasNegativeAmortization);
}

TEST(AmortizationPass, WorkedExampleSettlesAtFivePercent)
{
    auto cf = LoanOfOneYear();
    EXPECT_EQ(cf->data.CalculateCashflow(5, CashFlowData::kModeSchedule), 0);
    const CashFlowDataRecord row = RowOf(*cf, 1);
    EXPECT_EQ(cf->data.PeriodAt(1).fraction, 1);
    EXPECT_EQ(row.screeninterest, -50);
    EXPECT_EQ(row.screenpayment, 1050);
    EXPECT_EQ(row.screenprincipal, 1000);
    EXPECT_EQ(row.screenbalance, 0);
    EXPECT_EQ(row.screenescrow, 0);
    EXPECT_FALSE(cf->data.hasNegativeAmortization);
}

// The rate search takes a year's interest of 100.037 as it accrues, where
// the schedule shows 100.04: the rate is that of the amounts, whatever the
// rounding of the interest.
TEST(AmortizationPass, RateModeTakesTheInterestUnroundedAndWritesNoScheduleColumn)
{
    auto cf = LoanOfOneYear();
    cf->data.SetFractions();
    EXPECT_NEAR(cf->data.CalculateCashflow(10.0037, CashFlowData::kModeRate), 1050 - 1100.037,
                1e-9);
    EXPECT_EQ(RowOf(*cf, 1).screeninterest, 0);
    EXPECT_EQ(RowOf(*cf, 1).screenbalance, 0);
    EXPECT_NEAR(cf->data.CalculateCashflow(10.0037, CashFlowData::kModeSchedule), 1050 - 1100.04,
                1e-9);
}

// In the rate search an interest-only row pays the amount it carries (the
// interest the schedule worked out at the cash flow's rate of 10 %), not the
// interest of the trial rate: at 20 % it pays 100 of the 200 accrued.
TEST(AmortizationPass, RateModePaysAnInterestOnlyRowItsAmount)
{
    auto cf = YearlyRows({{kSingleOutflow, 1000}, {kSingleInterestOnly, 0}, {kSingleInflow, 2000}});
    cf->data.SetAmounts(0);
    EXPECT_EQ(cf->data.CalculateCashflow(10, CashFlowData::kModeSchedule), 900);
    EXPECT_EQ(RowOf(*cf, 1).amount, 100);
    // Owed after a year 1000 + 200 - 100, after two 1100 * 1.2 = 1320.
    EXPECT_NEAR(cf->data.CalculateCashflow(20, CashFlowData::kModeRate), 2000 - 1320, 1e-9);
    EXPECT_EQ(RowOf(*cf, 1).amount, 100);
}

TEST(AmortizationPass, UnknownModeRoundsTheInterestButNotTheBalance)
{
    auto cf = YearlyRows({{kSingleOutflow, 1000}, {kSingleUnknown, 1}});
    cf->data.SetFractions();

    const double trial = 100.123456;
    const double owed = cf->data.CalculateCashflow(trial, CashFlowData::kModeUnknown);
    EXPECT_DOUBLE_EQ(owed, -1000 - 50 + trial);
    EXPECT_EQ(RowOf(*cf, 1).screeninterest, -50);
    EXPECT_EQ(RowOf(*cf, 1).varamount, trial);
    EXPECT_DOUBLE_EQ(RowOf(*cf, 1).screenbalance, owed);

    cf->data.SetAmounts(trial);
    EXPECT_DOUBLE_EQ(cf->data.CalculateCashflow(5, CashFlowData::kModeSchedule), -949.88);
    EXPECT_EQ(RowOf(*cf, 1).variable, trial);
}

TEST(AmortizationPass, AnyOtherModeReadsNoAmounts)
{
    auto cf = LoanOfOneYear();
    EXPECT_EQ(cf->data.CalculateCashflow(5, 3), 0);
    EXPECT_EQ(RowOf(*cf, 1).screenpayment, 0);
}

struct RoundingCase
{
    std::int32_t roundingType;
    double interest; // of 1000 owed over 100 days at 5 %
};

class PassRounding : public testing::TestWithParam<RoundingCase>
{
};

TEST_P(PassRounding, RoundsInterestAndBalanceByTheMethod)
{
    EngineSettings s;
    s.roundingType = GetParam().roundingType;
    auto cf = MakeCashFlow(s);
    AddRow(*cf, kSingleOutflow, kDay0, 1000.004);
    AddRow(*cf, kSingleInflow, kDay0 + 100, 0);
    cf->data.SetAmounts(0);
    cf->data.CalculateCashflow(5, CashFlowData::kModeSchedule);
    EXPECT_DOUBLE_EQ(RowOf(*cf, 1).screeninterest, GetParam().interest);
    const double balance = RowOf(*cf, 0).screenbalance;
    if (s.roundingType == MNumberFormatting::kRoundNone) {
        EXPECT_EQ(balance, -1000.004);
    } else {
        EXPECT_DOUBLE_EQ(balance * 100, std::round(balance * 100));
    }
}

const double kExactInterest = -1000.004 * (std::pow(1.05, 100.0 / 365) - 1);

INSTANTIATE_TEST_SUITE_P(Methods, PassRounding,
                         testing::Values(RoundingCase {MNumberFormatting::kRoundNone,
                                                       kExactInterest},
                                         RoundingCase {MNumberFormatting::kRoundToNearest, -13.46},
                                         // The interest owed is shown made positive,
                                         // 13.4566...: round up shows the larger,
                                         // 13.46, round down 13.45, as a user
                                         // reading the schedule expects of them.
                                         RoundingCase {MNumberFormatting::kRoundUp, -13.46},
                                         RoundingCase {MNumberFormatting::kRoundDown, -13.45}));

// A month at 6 % on 7,086.00 accrues 35.43 exactly, which the pass holds as
// 7,086.00 × (1.005 - 1) = 35.42999999999925: a hundred units in its own last
// place below 35.43, the error of the balance times the month's growth, not
// a part of a unit. Round up and round down show 35.43; judged by the
// interest's own size, round down showed 35.42.
TEST(AmortizationPass, RoundUpAndDownTakeAnInterestAsWholeWithinItsBalancesError)
{
    for (std::int32_t rounding : {MNumberFormatting::kRoundUp, MNumberFormatting::kRoundDown}) {
        SCOPED_TRACE(rounding);
        auto cf = MonthlySimpleInterest(false, 6, 7086, rounding);
        AddRow(*cf, kSingleInflow, Day(2023, 2, 1), 0);
        cf->data.SetAmounts(0);
        cf->data.CalculateCashflow(6, CashFlowData::kModeSchedule);
        EXPECT_EQ(RowOf(*cf, 1).screeninterest, -35.43);
        EXPECT_EQ(RowOf(*cf, 1).screenbalance, -7121.43);
    }
}

// A row's interest is decided from its exact value: the shown balance before
// it times the rate as typed, here a month of simple interest (r/12), worked
// in Python's fractions. Each balance was found so that the interest lies a
// real 10^-9 to 10^-2 of a unit above or below a whole number (or a half),
// at 10^2 to 10^11 units: round up and round down move any such part, and
// to nearest takes a half away from zero.
struct ExactRow
{
    std::int32_t decimals;
    double rate;
    double balance;
    double up;
    double down;
    double nearest;
};

class ExactInterestRows : public testing::TestWithParam<ExactRow>
{
};

TEST_P(ExactInterestRows, RoundsTheExactInterestOfTheShownBalance)
{
    const ExactRow& row = GetParam();
    for (const auto& [rounding, expected] :
         {std::pair {MNumberFormatting::kRoundUp, row.up},
          std::pair {MNumberFormatting::kRoundDown, row.down},
          std::pair {MNumberFormatting::kRoundToNearest, row.nearest}}) {
        SCOPED_TRACE(rounding);
        auto cf = MonthlySimpleInterest(false, row.rate, row.balance, rounding);
        cf->setRoundingAmt(row.decimals);
        AddRow(*cf, kSingleInflow, Day(2023, 2, 1), 0);
        cf->data.SetAmounts(0);
        cf->data.CalculateCashflow(row.rate, CashFlowData::kModeSchedule);
        EXPECT_EQ(RowOf(*cf, 0).screenbalance, -row.balance);
        EXPECT_EQ(RowOf(*cf, 1).screeninterest, -expected);
    }
}

//                exact interest in units of the last decimal:
INSTANTIATE_TEST_SUITE_P(
    RealPartsAndHalves, ExactInterestRows,
    testing::Values(
        ExactRow {0, 7.1, 15720, 94, 93, 93},                           // 93.01
        ExactRow {1, 7.1, 828.0, 4.9, 4.8, 4.9},                        // 48.99
        ExactRow {2, 9.87, 11907.60, 97.95, 97.94, 97.94},              // 9794.001
        ExactRow {2, 9.87, 12092.40, 99.46, 99.45, 99.46},              // 9945.999
        ExactRow {3, 11.3579, 1055762.280, 9992.703, 9992.702, 9992.702}, // 9992702.00001
        ExactRow {3, 11.3579, 1056237.720, 9997.202, 9997.201, 9997.202}, // 9997201.99999
        ExactRow {4, 12.345678, 9716585.3540, 99964.8618, 99964.8617,
                  99964.8617}, // 999648617.0000001
        ExactRow {4, 12.345678, 9703414.6460, 99829.3606, 99829.3605,
                  99829.3606}, // 998293605.9999999
        ExactRow {4, 8.7654321, 1368680000.0972, 9997559.6730, 9997559.6729,
                  9997559.6729}, // 99975596729.000000001
        ExactRow {2, 8.7654321, 136891999990.28, 999931275.79, 999931275.78,
                  999931275.79}, // 99993127578.999999999
        ExactRow {0, 3.14159, 38169091320, 99926363, 99926362, 99926363}, // 99926362.999999
        // Halves and near halves.
        ExactRow {4, 12.345678, 9713414.6460, 99932.2413, 99932.2412,
                  99932.2412}, // 999322412.4999999
        ExactRow {3, 11.3579, 1049762.280, 9935.913, 9935.912, 9935.913}, // 9935912.50001
        ExactRow {2, 10, 454356.60, 3786.31, 3786.30, 3786.31},           // 378630.5
        // A whole interest stays whole: 35.43 exactly.
        ExactRow {2, 6, 7086, 35.43, 35.43, 35.43}));

// The period's growth is a ratio under compound interest too where the
// period holds whole compounding periods of a 30/360 count: a month at
// 11.758 % on 19,370,229.6445 is exactly 189,795.96680002583..., a real
// 0.00026 of a unit over .9668, which a window sized by the balance took as
// whole; half a month at 10 % on 411.60 is exactly 1.715.
TEST(AmortizationPass, CompoundInterestOverWholePeriodsIsDecidedExactly)
{
    struct Case
    {
        std::int32_t cpy;
        std::int32_t days;
        double rate;
        double balance;
        std::int32_t rounding;
        std::int32_t decimals;
        double interest;
    };
    const Case cases[] = {
        {12, 30, 11.758, 19370229.6445, MNumberFormatting::kRoundUp, 4, 189795.9669},
        {12, 30, 11.758, 19370229.6445, MNumberFormatting::kRoundDown, 4, 189795.9668},
        {24, 15, 10, 411.60, MNumberFormatting::kRoundToNearest, 2, 1.72},
        {24, 15, 10, 411.60, MNumberFormatting::kRoundDown, 2, 1.71},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interest);
        EngineSettings s;
        s.rate = c.rate;
        s.daycount = MDaycount::kDaycount30_360;
        s.cpy = c.cpy;
        s.roundingType = c.rounding;
        s.roundingAmt = c.decimals;
        auto cf = MakeCashFlow(s);
        AddRow(*cf, kSingleOutflow, Day(2023, 1, 1), c.balance);
        AddRow(*cf, kSingleInflow, Day(2023, 1, 1 + c.days), 0);
        cf->data.SetAmounts(0);
        cf->data.CalculateCashflow(c.rate, CashFlowData::kModeSchedule);
        EXPECT_EQ(RowOf(*cf, 1).screeninterest, -c.interest);
    }
}

// A rounding cash flow's rows pay in whole units of the last decimal: a
// share of the solved amount and a figure given with more decimals are
// rounded to nearest, as the solved amount is, whatever the rounding method.
// Priced from their unrounded product the rows would pay half cents the
// schedule cannot show, and its payments, principals and totals would not
// add up by hand. The solver's trial amounts keep every digit, a rate change
// keeps its rate, and a cash flow that does not round carries every amount
// as it is.
TEST(AmortizationPass, RowsOfARoundingCashFlowPayInWholeUnits)
{
    for (std::int32_t rounding :
         {MNumberFormatting::kRoundNone, MNumberFormatting::kRoundToNearest,
          MNumberFormatting::kRoundUp, MNumberFormatting::kRoundDown}) {
        SCOPED_TRACE(rounding);
        EngineSettings s;
        s.roundingType = rounding;
        auto cf = MakeCashFlow(s);
        AddRow(*cf, kSingleOutflow, kDay0, 1000.004);
        AddRow(*cf, kSingleUnknown, kDay0 + 365, 0.333);
        AddRow(*cf, kSingleRateChange, kDay0 + 400, 6.125);
        AddRow(*cf, kSingleInflow, kDay0 + 730, 250.0049);
        cf->data.SetAmounts(100.5);
        const bool rounds = rounding != MNumberFormatting::kRoundNone;
        EXPECT_EQ(RowOf(*cf, 0).amount, rounds ? -1000.00 : -1000.004);
        EXPECT_EQ(RowOf(*cf, 1).amount, rounds ? 33.47 : 0.333 * 100.5); // 33.4665
        EXPECT_EQ(RowOf(*cf, 2).amount, RowOf(*cf, 2).value);
        EXPECT_EQ(RowOf(*cf, 3).amount, rounds ? 250.00 : 250.0049);

        cf->data.SetFractions();
        cf->data.CalculateCashflow(100.5, CashFlowData::kModeUnknown);
        EXPECT_EQ(RowOf(*cf, 0).varamount, -1000.004);
        EXPECT_EQ(RowOf(*cf, 1).varamount, 0.333 * 100.5);
        EXPECT_EQ(RowOf(*cf, 3).varamount, 250.0049);
    }
}

TEST(AmortizationPass, InterestOnlyRowPaysTheInterestDueAndKeepsTheBalance)
{
    auto cf = YearlyRows({{kSingleOutflow, 1000}, {kSingleInterestOnly, 0}, {kSingleInflow, 1050}});
    EXPECT_EQ(cf->data.CalculateCashflow(5, CashFlowData::kModeSchedule), 0);
    const CashFlowDataRecord row = RowOf(*cf, 1);
    EXPECT_EQ(row.screenpayment, 50);
    EXPECT_EQ(row.screenprincipal, 0);
    EXPECT_EQ(row.screenbalance, -1000);
    EXPECT_EQ(row.amount, 50);
}

TEST(AmortizationPass, FixedPrincipalRowMovesTheBalanceByItsAmount)
{
    auto cf = YearlyRows({{kSingleOutflow, 1000}, {kSingleFixedPrincipal, 400}});
    EXPECT_EQ(cf->data.CalculateCashflow(5, CashFlowData::kModeSchedule), -600);
    const CashFlowDataRecord row = RowOf(*cf, 1);
    EXPECT_EQ(row.screenprincipal, 400);
    EXPECT_EQ(row.screenpayment, 450);
    EXPECT_EQ(row.screeninterest, -50);
}

TEST(AmortizationPass, RateChangeAccruesAtTheOldRateAndThenTheNew)
{
    auto cf = YearlyRows({{kSingleOutflow, 1000}, {kSingleRateChange, 10}, {kSingleInflow, 1155}});
    EXPECT_EQ(cf->data.CalculateCashflow(5, CashFlowData::kModeSchedule), 0);
    const CashFlowDataRecord change = RowOf(*cf, 1);
    EXPECT_EQ(change.screenpayment, 0);
    EXPECT_EQ(change.screeninterest, -50);
    EXPECT_EQ(change.screenprincipal, -50);
    EXPECT_EQ(change.screenbalance, -1050);
    EXPECT_EQ(change.screenrate, 10);
    EXPECT_EQ(RowOf(*cf, 2).screeninterest, -105);
    EXPECT_EQ(RowOf(*cf, 2).screenrate, 10);
    EXPECT_TRUE(cf->data.hasNegativeAmortization);
}

TEST(AmortizationPass, RateModeBooksTheInterestUpToARateChangeButKeepsItsTrialRate)
{
    // The rate change names the very rate tried, so the search must see the
    // same cash flow as the schedule: interest booked at the change included.
    auto cf = YearlyRows({{kSingleOutflow, 1000}, {kSingleRateChange, 5}, {kSingleInflow, 1102.5}});
    cf->data.SetFractions();
    EXPECT_EQ(cf->data.CalculateCashflow(5, CashFlowData::kModeRate), 0);
    // A change to 50 % does not reach the rate search's second year.
    AddRow(*cf, kSingleRateChange, kDay0 + 365, 50);
    cf->data.SetAmounts(0);
    cf->data.SetFractions();
    EXPECT_EQ(cf->data.CalculateCashflow(5, CashFlowData::kModeRate), 0);
}

TEST(AmortizationPass, ShortfallWithoutUSRuleIsAddedToTheBalance)
{
    auto cf = MonthlySimpleInterest(false);
    AddRow(*cf, kSingleInflow, Day(2023, 2, 1), 5);
    AddRow(*cf, kSingleInflow, Day(2023, 3, 1), 20);
    cf->data.SetAmounts(0);
    EXPECT_FALSE(CashFlowDataEngineAccess::ApplyUSRule(cf->data));
    EXPECT_DOUBLE_EQ(cf->data.CalculateCashflow(12, CashFlowData::kModeSchedule), -995.05);
    const CashFlowDataRecord shortRow = RowOf(*cf, 1);
    EXPECT_EQ(shortRow.screeninterest, -10);
    EXPECT_EQ(shortRow.screenprincipal, -5);
    EXPECT_EQ(shortRow.screenbalance, -1005);
    EXPECT_EQ(shortRow.screenescrow, 0);
    EXPECT_TRUE(cf->data.hasNegativeAmortization);
}

TEST(AmortizationPass, ShortfallUnderUSRuleIsHeldApart)
{
    auto cf = MonthlySimpleInterest(true);
    AddRow(*cf, kSingleInflow, Day(2023, 2, 1), 5);
    cf->data.SetAmounts(0);
    EXPECT_TRUE(CashFlowDataEngineAccess::ApplyUSRule(cf->data));
    // The result includes the unpaid interest.
    EXPECT_EQ(cf->data.CalculateCashflow(12, CashFlowData::kModeSchedule), -1005);
    const CashFlowDataRecord shortRow = RowOf(*cf, 1);
    EXPECT_EQ(shortRow.screenprincipal, 0);
    EXPECT_EQ(shortRow.screenescrow, -5);
    EXPECT_EQ(shortRow.screenbalance, -995);
    EXPECT_TRUE(cf->data.hasNegativeAmortization);

    // The next row's interest due includes the unpaid interest; the balance
    // itself kept accruing on 1000.
    AddRow(*cf, kSingleInflow, Day(2023, 3, 1), 20);
    cf->data.SetAmounts(0);
    EXPECT_EQ(cf->data.CalculateCashflow(12, CashFlowData::kModeSchedule), -995);
    EXPECT_EQ(RowOf(*cf, 2).screeninterest, -10);
    EXPECT_EQ(RowOf(*cf, 2).screenprincipal, 5);
    EXPECT_EQ(RowOf(*cf, 2).screenescrow, 0);
}

// The US rule keeps unpaid interest from bearing interest; money lent is
// principal. A negative payment pays none of the interest the lessee owes,
// which stays held apart, and its money is added to the balance, which bears
// interest from the row on. Held apart with the unpaid interest, the 100 lent
// on 1 February bore none: March's interest was 10 on 1000, not 11 on 1100.
TEST(AmortizationPass, UnderUSRuleMoneyLentByANegativePaymentBearsInterest)
{
    auto cf = MonthlySimpleInterest(true);
    AddRow(*cf, kSingleInflow, Day(2023, 2, 1), -100);
    AddRow(*cf, kSingleInflow, Day(2023, 3, 1), 50);
    cf->data.SetAmounts(0);
    EXPECT_EQ(cf->data.CalculateCashflow(12, CashFlowData::kModeSchedule), -1071);
    const CashFlowDataRecord lent = RowOf(*cf, 1);
    EXPECT_EQ(lent.screeninterest, -10);
    EXPECT_EQ(lent.screenpayment, -100);
    EXPECT_EQ(lent.screenprincipal, -100);
    EXPECT_EQ(lent.screenescrow, -10);
    EXPECT_EQ(lent.screenbalance, -1090); // the principal of 1100 less the 10 held apart
    EXPECT_TRUE(cf->data.hasNegativeAmortization);
    // 1 % of 1100; the payment clears the 10 held apart, then principal.
    const CashFlowDataRecord paid = RowOf(*cf, 2);
    EXPECT_EQ(paid.screeninterest, -11);
    EXPECT_EQ(paid.screenprincipal, 29);
    EXPECT_EQ(paid.screenescrow, 0);
}

// With the balance in credit the lessor owes the interest: a negative
// payment first pays it, and the rest is principal, none of it held apart.
// 1500 paid on the day 1000 is lent leaves 500 in credit.
TEST(AmortizationPass, UnderUSRuleANegativePaymentFirstPaysTheInterestOwedToTheLessee)
{
    auto cf = MonthlySimpleInterest(true);
    AddRow(*cf, kSingleInflow, Day(2023, 1, 1), 1500);
    AddRow(*cf, kSingleInflow, Day(2023, 2, 1), -100);
    AddRow(*cf, kSingleInflow, Day(2023, 3, 1), -2);
    cf->data.SetAmounts(0);
    EXPECT_DOUBLE_EQ(cf->data.CalculateCashflow(12, CashFlowData::kModeSchedule), 407.05);
    const CashFlowDataRecord credit = RowOf(*cf, 2);
    EXPECT_EQ(credit.screeninterest, 5);
    EXPECT_EQ(credit.screenprincipal, -95);
    EXPECT_EQ(credit.screenescrow, 0);
    EXPECT_EQ(credit.screenbalance, 405);
    EXPECT_TRUE(cf->data.hasNegativeAmortization);
    // 1 % of 405; a payment smaller than the interest owed to the lessee
    // leaves the rest of that interest in the balance.
    const CashFlowDataRecord small = RowOf(*cf, 3);
    EXPECT_DOUBLE_EQ(small.screeninterest, 4.05);
    EXPECT_DOUBLE_EQ(small.screenprincipal, 2.05);
    EXPECT_EQ(small.screenescrow, 0);
}

TEST(AmortizationPass, UnderUSRuleInterestOnlyAndFixedPrincipalRowsPayTheUnpaidInterest)
{
    for (const std::int32_t type : {kSingleInterestOnly, kSingleFixedPrincipal}) {
        auto cf = MonthlySimpleInterest(true);
        AddRow(*cf, kSingleInflow, Day(2023, 2, 1), 5);
        AddRow(*cf, type, Day(2023, 3, 1), 100);
        cf->data.SetAmounts(0);
        const double owed = cf->data.CalculateCashflow(12, CashFlowData::kModeSchedule);
        const CashFlowDataRecord row = RowOf(*cf, 2);
        EXPECT_EQ(row.screenescrow, 0) << type;
        EXPECT_EQ(row.screenpayment, (type == kSingleInterestOnly ? 0 : 100) + 15) << type;
        EXPECT_EQ(owed, type == kSingleInterestOnly ? -1000 : -900) << type;
    }
}

TEST(AmortizationPass, UnderUSRuleAnOutflowMovesTheInterestDueApart)
{
    auto cf = MonthlySimpleInterest(true);
    AddRow(*cf, kSingleOutflow, Day(2023, 2, 1), 500);
    cf->data.SetAmounts(0);
    EXPECT_EQ(cf->data.CalculateCashflow(12, CashFlowData::kModeSchedule), -1510);
    const CashFlowDataRecord row = RowOf(*cf, 1);
    EXPECT_EQ(row.screenprincipal, -500);
    EXPECT_EQ(row.screenescrow, -10);
    EXPECT_EQ(row.screenbalance, -1490);
    EXPECT_FALSE(cf->data.hasNegativeAmortization);
}

TEST(AmortizationPass, UnderUSRuleARateChangeKeepsItsInterestApart)
{
    auto cf = MonthlySimpleInterest(true);
    AddRow(*cf, kSingleRateChange, Day(2023, 2, 1), 24);
    AddRow(*cf, kSingleInflow, Day(2023, 3, 1), 30);
    cf->data.SetAmounts(0);
    EXPECT_EQ(cf->data.CalculateCashflow(12, CashFlowData::kModeSchedule), -1000);
    EXPECT_EQ(RowOf(*cf, 1).screenescrow, -10);
    EXPECT_EQ(RowOf(*cf, 1).screenprincipal, 0);
    EXPECT_EQ(RowOf(*cf, 2).screeninterest, -20);
}

TEST(AmortizationPass, ShortfallOnTheFirstRowIsNeitherFlaggedNorHeldApart)
{
    auto cf = MakeCashFlow(
        EngineSettings {.computeMethod = ComputeMethod::kSimple, .cpy = 12, .usRule = true});
    AddRow(*cf, kSingleInflow, kDay0, -100);
    cf->data.SetAmounts(0);
    EXPECT_EQ(cf->data.CalculateCashflow(12, CashFlowData::kModeSchedule), -100);
    EXPECT_EQ(RowOf(*cf, 0).screenprincipal, -100);
    EXPECT_EQ(RowOf(*cf, 0).screenescrow, 0);
    EXPECT_FALSE(cf->data.hasNegativeAmortization);
}

TEST(AmortizationPass, FlagIsClearedAtTheStartOfEveryPass)
{
    auto cf = MonthlySimpleInterest(false);
    AddRow(*cf, kSingleInflow, Day(2023, 2, 1), 5);
    cf->data.SetAmounts(0);
    cf->data.CalculateCashflow(12, CashFlowData::kModeSchedule);
    ASSERT_TRUE(cf->data.hasNegativeAmortization);
    cf->data.CalculateCashflow(0, CashFlowData::kModeSchedule);
    EXPECT_FALSE(cf->data.hasNegativeAmortization);
}

struct MethodCase
{
    std::int32_t computeMethod;
    double oddDayFactor; // one month and 15 odd days at 12 %, compounded monthly
};

class PassComputeMethods : public testing::TestWithParam<MethodCase>
{
};

TEST_P(PassComputeMethods, AccrueWholePeriodsAndOddDays)
{
    EngineSettings s;
    s.computeMethod = GetParam().computeMethod;
    s.cpy = 12;
    s.roundingType = MNumberFormatting::kRoundNone;
    auto cf = MakeCashFlow(s);
    AddRow(*cf, kSingleOutflow, Day(2023, 1, 1), 1000);
    AddRow(*cf, kSingleInflow, Day(2023, 2, 1), 0);
    AddRow(*cf, kSingleInflow, Day(2023, 3, 16), 0);
    cf->data.SetAmounts(0);
    cf->data.CalculateCashflow(12, CashFlowData::kModeSchedule);
    EXPECT_EQ(cf->data.PeriodAt(1).periods, 1);
    EXPECT_EQ(cf->data.PeriodAt(2).oddDays, 15);
    EXPECT_NEAR(RowOf(*cf, 1).screeninterest, -10, 1e-9);
    EXPECT_NEAR(RowOf(*cf, 2).screeninterest, -1010 * (GetParam().oddDayFactor - 1), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, PassComputeMethods,
    testing::Values(MethodCase {ComputeMethod::kActuarial, 1.01 * (1 + 0.12 * 15 / 365)},
                    MethodCase {ComputeMethod::kSimple, 1 + 0.12 / 12 + 0.12 * 15 / 365},
                    MethodCase {ComputeMethod::kCanadian,
                                std::pow(std::pow(1.01, 12), 1.0 / 12 + 15.0 / 365)}));

TEST(AmortizationPass, CompoundInterestFollowsTheCompoundingFrequency)
{
    const double fraction = 100.0 / 365;
    const struct
    {
        std::int32_t cpy;
        double factor;
    } cases[] = {
        {Compounding::kNone, 1 + 0.12 * fraction},
        {12, std::pow(1.01, 12 * fraction)},
        {Compounding::kContinuous, std::exp(0.12 * fraction)},
    };
    for (const auto& c : cases) {
        EngineSettings s;
        s.cpy = c.cpy;
        s.roundingType = MNumberFormatting::kRoundNone;
        auto cf = MakeCashFlow(s);
        AddRow(*cf, kSingleOutflow, kDay0, 1000);
        AddRow(*cf, kSingleInflow, kDay0 + 100, 0);
        cf->data.SetAmounts(0);
        cf->data.CalculateCashflow(12, CashFlowData::kModeSchedule);
        EXPECT_NEAR(RowOf(*cf, 1).screeninterest, -1000 * (c.factor - 1), 1e-9) << c.cpy;
    }
}

TEST(AmortizationPass, NoCompoundingUnderSimpleAndCanadianMethodsStaysFinite)
{
    for (const std::int32_t method : {ComputeMethod::kSimple, ComputeMethod::kCanadian}) {
        auto cf = MakeCashFlow(
            EngineSettings {.rate = 8, .computeMethod = method, .cpy = Compounding::kNone});
        AddRow(*cf, kSingleOutflow, Day(2023, 1, 1), 1000);
        AddRow(*cf, kSingleUnknown, Day(2023, 7, 1), 1);
        cf->data.SetAmounts(600);
        EXPECT_TRUE(std::isfinite(cf->data.CalculateCashflow(8, CashFlowData::kModeSchedule)));
        EXPECT_TRUE(std::isfinite(cf->data.CalculateVarFV())) << method;
        cf->data.SetAmounts(600);
        EXPECT_TRUE(std::isfinite(cf->data.CalculateIRR())) << method;
    }
}

// One row of each subtype a year after 1000 is lent at 10 % (interest
// -100.00), then 2000 received a year later, which always covers what is owed.
// Compound interest without the US rule, or simple interest under it; both
// accrue exactly 10 % over a whole year.
struct BookingCase
{
    const char* name;
    bool usRule;
    std::int32_t type;
    double value;   // of the row; for the unknown row the multiplier of x
    double x;       // the unknown amount
    double payment; // schedule columns of the row
    double principal;
    double balance;   // balance less the unpaid interest
    double escrow;    // unpaid interest held apart
    double rateAfter; // rate in force after the row
    bool flag;        // hasNegativeAmortization
    double result;    // modes 0 and 1
    double rateModeResult;
};

// The parameter as test names and failures show it.
void PrintTo(const BookingCase& booking, std::ostream* out)
{
    *out << booking.name << (booking.usRule ? " under the US rule" : "");
}

class BookingTable : public testing::TestWithParam<BookingCase>
{
protected:
    std::unique_ptr<CashFlow> Make() const
    {
        const BookingCase& c = GetParam();
        EngineSettings s;
        s.rate = 10;
        s.computeMethod = c.usRule ? ComputeMethod::kSimple : ComputeMethod::kCompound;
        s.usRule = c.usRule;
        auto cf = MakeCashFlow(s);
        AddRow(*cf, kSingleOutflow, kDay0, 1000);
        AddRow(*cf, c.type, kDay0 + 365, c.value);
        AddRow(*cf, kSingleInflow, kDay0 + 730, 2000);
        cf->data.SetAmounts(c.x);
        return cf;
    }

    void ExpectScheduleRow(const CashFlow& cf, std::int32_t mode) const
    {
        const BookingCase& c = GetParam();
        const CashFlowDataRecord row = RowOf(cf, 1);
        EXPECT_EQ(row.screeninterest, -100) << "mode " << mode;
        EXPECT_EQ(row.screenpayment, c.payment) << "mode " << mode;
        EXPECT_EQ(row.screenprincipal, c.principal) << "mode " << mode;
        EXPECT_EQ(row.screenbalance, c.balance) << "mode " << mode;
        EXPECT_EQ(row.screenescrow, c.escrow) << "mode " << mode;
        EXPECT_EQ(row.screenrate, c.rateAfter) << "mode " << mode;
    }
};

TEST_P(BookingTable, BooksTheRowBySubtypeInEveryMode)
{
    const BookingCase& c = GetParam();
    const bool interestOnly = c.type == kSingleInterestOnly;

    auto schedule = Make();
    EXPECT_EQ(schedule->data.CalculateCashflow(10, CashFlowData::kModeSchedule), c.result);
    EXPECT_EQ(schedule->data.hasNegativeAmortization, c.flag);
    ExpectScheduleRow(*schedule, CashFlowData::kModeSchedule);
    if (interestOnly) {
        EXPECT_EQ(RowOf(*schedule, 1).amount, 100);
    }

    auto unknown = Make();
    unknown->data.SetFractions();
    EXPECT_EQ(unknown->data.CalculateCashflow(c.x, CashFlowData::kModeUnknown), c.result);
    EXPECT_EQ(unknown->data.hasNegativeAmortization, c.flag);
    ExpectScheduleRow(*unknown, CashFlowData::kModeUnknown);
    if (interestOnly) {
        EXPECT_EQ(RowOf(*unknown, 1).varamount, 100);
        EXPECT_EQ(RowOf(*unknown, 1).amount, 0);
    }

    // The rate search takes the interest unrounded, and an interest-only row
    // pays the amount the schedule left in it.
    auto rate = Make();
    if (interestOnly) {
        CashFlowDataRecord row = rate->data.Get(1);
        row.amount = 100;
        rate->data.Set(1, row);
    }
    rate->data.SetFractions();
    EXPECT_NEAR(rate->data.CalculateCashflow(10, CashFlowData::kModeRate), c.rateModeResult, 1e-9);
    EXPECT_EQ(RowOf(*rate, 1).screenpayment, 0);
    if (interestOnly) {
        EXPECT_EQ(RowOf(*rate, 1).amount, 100);
    } else {
        // The interest of 10 % over a year, unrounded, lies a hair above the
        // 100 an interest-only row pays; every other row is booked as above.
        EXPECT_EQ(rate->data.hasNegativeAmortization, c.flag);
    }
}

INSTANTIATE_TEST_SUITE_P(Subtypes, BookingTable,
                         testing::Values(
                             //           name            US     type            value  x    pay
                             //           princ  bal    esc rate flag  result  mode 2
                             BookingCase {"inflow", false, kSingleInflow, 400, 0, 400, 300, -700, 0,
                                          10, false, 1230, 1230},
                             BookingCase {"unknown", false, kSingleUnknown, 1, 400, 400, 300, -700,
                                          0, 10, false, 1230, 1230},
                             BookingCase {"short inflow", false, kSingleInflow, 50, 0, 50, -50,
                                          -1050, 0, 10, true, 845, 845},
                             BookingCase {"outflow", false, kSingleOutflow, 400, 0, -400, -500,
                                          -1500, 0, 10, false, 350, 350},
                             BookingCase {"balance date", false, kSingleBalanceDate, 7, 0, 0, -100,
                                          -1100, 0, 10, true, 790, 790},
                             BookingCase {"interest only", false, kSingleInterestOnly, 0, 0, 100, 0,
                                          -1000, 0, 10, false, 900, 900},
                             BookingCase {"fixed", false, kSingleFixedPrincipal, 400, 0, 500, 400,
                                          -600, 0, 10, false, 1340, 1340},
                             BookingCase {"rate change", false, kSingleRateChange, 20, 0, 0, -100,
                                          -1100, 0, 20, true, 680, 790},
                             BookingCase {"US inflow", true, kSingleInflow, 400, 0, 400, 300, -700,
                                          0, 10, false, 1230, 1230},
                             BookingCase {"US short", true, kSingleInflow, 50, 0, 50, 0, -950, -50,
                                          10, true, 850, 850},
                             BookingCase {"US unknown", true, kSingleUnknown, 1, 50, 50, 0, -950,
                                          -50, 10, true, 850, 850},
                             // Lent: principal that bears 140 of interest
                             // in the next year, the 100 owed held apart.
                             BookingCase {"US negative", true, kSingleInflow, -400, 0, -400, -400,
                                          -1300, -100, 10, true, 360, 360},
                             BookingCase {"US lent", true, kSingleUnknown, 1, -400, -400, -400,
                                          -1300, -100, 10, true, 360, 360},
                             BookingCase {"US outflow", true, kSingleOutflow, 400, 0, -400, -400,
                                          -1300, -100, 10, false, 360, 360},
                             BookingCase {"US balance", true, kSingleBalanceDate, 7, 0, 0, 0, -900,
                                          -100, 10, true, 800, 800},
                             BookingCase {"US int. only", true, kSingleInterestOnly, 0, 0, 100, 0,
                                          -1000, 0, 10, false, 900, 900},
                             BookingCase {"US fixed", true, kSingleFixedPrincipal, 400, 0, 500, 400,
                                          -600, 0, 10, false, 1340, 1340},
                             BookingCase {"US rate", true, kSingleRateChange, 20, 0, 0, 0, -900,
                                          -100, 20, true, 700, 800}));

TEST(AmortizationPass, SignCountsZeroAsPositive)
{
    EXPECT_EQ(CashFlowDataEngineAccess::Sign(0), 1);
    EXPECT_EQ(CashFlowDataEngineAccess::Sign(-0.0), 1);
    EXPECT_EQ(CashFlowDataEngineAccess::Sign(-1e-300), -1);
    EXPECT_EQ(CashFlowDataEngineAccess::Sign(3), 1);
}

TEST(SetAmounts, PutsTheAmountIntoUnknownRowsAndSkipsBalanceDates)
{
    auto cf = MakeCashFlow();
    AddRow(*cf, kSingleOutflow, kDay0, 1000);
    AddRow(*cf, kSingleUnknown, kDay0 + 30, 1);
    AddRow(*cf, kSingleBalanceDate, kDay0 + 40, 7);
    AddRow(*cf, kSingleUnknown, kDay0 + 60, 0.5);
    CashFlowDataRecord dated = cf->data.Get(2);
    dated.amount = 3;
    cf->data.Set(2, dated);

    cf->data.SetAmounts(100);
    EXPECT_EQ(RowOf(*cf, 1).variable, 100);
    EXPECT_EQ(RowOf(*cf, 1).amount, 100);
    EXPECT_EQ(RowOf(*cf, 2).amount, 3);
    EXPECT_EQ(RowOf(*cf, 3).amount, 50);
    EXPECT_EQ(RowOf(*cf, 0).amount, -1000);
    EXPECT_EQ(cf->data.signchanges, 0);
}

TEST(SetAmounts, CountsSignChangesOfTheRunningTotal)
{
    auto cf = MakeCashFlow();
    AddRow(*cf, kSingleOutflow, kDay0, 100);
    AddRow(*cf, kSingleInflow, kDay0 + 1, 150);
    AddRow(*cf, kSingleOutflow, kDay0 + 1, 100);
    cf->data.SetAmounts(0);
    EXPECT_EQ(cf->data.signchanges, 2);
    // Trial amounts count no change between rows of one day.
    CashFlowDataEngineAccess::SetVarAmounts(cf->data, 0);
    EXPECT_EQ(CashFlowDataEngineAccess::VarSignChanges(cf->data), 1);

    // A total that reaches exactly 0 from above keeps its sign.
    auto even = MakeCashFlow();
    AddRow(*even, kSingleInflow, kDay0, 100);
    AddRow(*even, kSingleOutflow, kDay0 + 1, 100);
    even->data.SetAmounts(0);
    EXPECT_EQ(even->data.signchanges, 0);
}

TEST(SetVarAmounts, LeavesTheMultipliersAlone)
{
    auto cf = MakeCashFlow();
    AddRow(*cf, kSingleUnknown, kDay0, 2);
    AddRow(*cf, kSingleOutflow, kDay0 + 1, 100);
    CashFlowDataEngineAccess::SetVarAmounts(cf->data, 30);
    EXPECT_EQ(RowOf(*cf, 0).varamount, 60);
    EXPECT_EQ(RowOf(*cf, 1).varamount, -100);
    EXPECT_EQ(RowOf(*cf, 0).variable, 0);
    EXPECT_EQ(RowOf(*cf, 0).amount, 0);
}

TEST(AmortizationPass, TableWithoutCashFlowCannotCalculate)
{
    CashFlowData orphan(1);
    EXPECT_THROW(orphan.CalculateCashflow(5, CashFlowData::kModeSchedule), std::logic_error);
    EXPECT_THROW(orphan.VarPrecision(), std::logic_error);
}

} // namespace
