#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

using Access = CashFlowDataEngineAccess;

// 1000 lent, 1050 back a year later (compound, act/365 F, yearly, cents).
std::unique_ptr<CashFlow> LoanOfOneYear()
{
    return YearlyRows({{kSingleOutflow, 1000}, {kSingleInflow, 1050}});
}

TEST(NetValues, EmptyTableGivesMinusOne)
{
    auto cf = MakeCashFlow();
    cf->data.hasNegativeAmortization = true;
    EXPECT_EQ(Access::CalculateNFV(cf->data, 5), -1);
    EXPECT_FALSE(cf->data.hasNegativeAmortization);
    EXPECT_EQ(Access::CalculateVarNFV(cf->data, 5), -1);
    EXPECT_EQ(Access::CalculateNFVirr(cf->data, 5), -1);
    EXPECT_EQ(cf->data.CalculateNPV(5), -1);
    EXPECT_EQ(cf->data.CalculateNPVfromNFV(7, 5), -1);
    EXPECT_EQ(cf->data.CalculateNPVForIndex(7, 5, 0), -1);
}

TEST(NetValues, OneRowIsWorthItsOwnAmount)
{
    for (const std::int32_t type :
         {kSingleOutflow, kSingleInflow, kSingleFixedPrincipal, kSingleUnknown}) {
        auto cf = MakeCashFlow();
        AddRow(*cf, type, kDay0, 123.456);
        cf->data.SetAmounts(1);
        const double rounded = type == kSingleOutflow ? -123.46 : 123.46;
        EXPECT_EQ(cf->data.Get(0).amount, rounded) << type;
        EXPECT_DOUBLE_EQ(Access::CalculateNFV(cf->data, 5), rounded) << type;
        EXPECT_FALSE(cf->data.hasNegativeAmortization);
        EXPECT_DOUBLE_EQ(Access::CalculateNFVirr(cf->data, 5), rounded) << type;
        EXPECT_FALSE(cf->data.hasNegativeAmortization);
        // The walk with a trial unknown amount prices the row from its trial
        // amount, which keeps every digit; only the row amounts are rounded.
        EXPECT_EQ(Access::CalculateVarNFV(cf->data, 1), cf->data.Get(0).value) << type;
        EXPECT_EQ(cf->data.CalculateNPVfromNFV(77, 5), 77);
    }
}

TEST(NetValues, WorkedExampleAtTenAndFivePercent)
{
    auto cf = LoanOfOneYear();
    EXPECT_EQ(Access::CalculateNFV(cf->data, 10), -50);
    const CashFlowDataRecord row = cf->data.Get(1);
    EXPECT_EQ(row.screeninterest, -100);
    EXPECT_EQ(row.screenprincipal, 950);
    EXPECT_EQ(row.screenbalance, -50);
    EXPECT_DOUBLE_EQ(cf->data.CalculateNPVfromNFV(-50, 10), -50 / 1.1);
    EXPECT_NEAR(cf->data.CalculateNPV(10), -1000 + 1050 / 1.1, 1e-9);
    EXPECT_NEAR(cf->data.CalculateNPV(10), cf->data.CalculateNPVfromNFV(-50, 10), 1e-9);

    EXPECT_EQ(Access::CalculateNFV(cf->data, 5), 0);
    EXPECT_NEAR(cf->data.CalculateNPV(5), 0, 1e-12);
}

TEST(NetValues, InterestOnlyRowPaysTheInterestDue)
{
    auto cf = YearlyRows({{kSingleOutflow, 1000}, {kSingleInterestOnly, 0}});
    EXPECT_EQ(Access::CalculateNFV(cf->data, 5), -1000);
    EXPECT_EQ(cf->data.Get(1).amount, 50);
    EXPECT_EQ(cf->data.Get(1).screenprincipal, 0);
    EXPECT_EQ(cf->data.Get(1).screenescrow, 0);

    // The trial-amount walk rewrites the trial column instead.
    EXPECT_EQ(Access::CalculateVarNFV(cf->data, 0), -1000);
    EXPECT_EQ(cf->data.Get(1).varamount, 50);
}

TEST(NetValues, FixedPrincipalRowPaysItsAmountAndTheInterestDue)
{
    auto cf = YearlyRows({{kSingleOutflow, 1000}, {kSingleFixedPrincipal, 400}});
    EXPECT_EQ(Access::CalculateNFV(cf->data, 5), -600);
    EXPECT_EQ(cf->data.Get(1).screenpayment, 450);
}

TEST(NetValues, RateChangeAccruesAtTheOldRateThenTheNew)
{
    auto cf = YearlyRows({{kSingleOutflow, 1000}, {kSingleRateChange, 10}, {kSingleInflow, 1155}});
    EXPECT_EQ(Access::CalculateNFV(cf->data, 5), 0);
    const CashFlowDataRecord change = cf->data.Get(1);
    EXPECT_EQ(change.screenpayment, 0);
    EXPECT_EQ(change.screenprincipal, -50);
    EXPECT_EQ(change.screenrate, 10);
    EXPECT_TRUE(cf->data.hasNegativeAmortization);

    // The trial-amount walk changes its rate the same way (unrounded balance).
    cf->setRate(5);
    EXPECT_NEAR(Access::CalculateVarNFV(cf->data, 0), 0, 1e-9);
    // A trial rate stays in force and the rate-change row is passed over:
    // the last row accrues over its own year only.
    EXPECT_EQ(Access::CalculateNFVirr(cf->data, 5), 1155 - 1000 - 50);
}

TEST(NetValues, TrialAmountWalkClearsAndSetsTheFlagOfItsOwnPass)
{
    auto cf = YearlyRows({{kSingleOutflow, 1000}, {kSingleUnknown, 1}});
    cf->data.SetFractions();
    cf->data.hasNegativeAmortization = true;
    EXPECT_EQ(Access::CalculateVarNFV(cf->data, 100), -950);
    EXPECT_FALSE(cf->data.hasNegativeAmortization);
    EXPECT_EQ(Access::CalculateVarNFV(cf->data, 10), -1040);
    EXPECT_TRUE(cf->data.hasNegativeAmortization);
}

// 1000 lent at 12 % simple interest, 1 % a month, under the US rule.
std::unique_ptr<CashFlow> UnderUSRule()
{
    auto cf = MakeCashFlow(EngineSettings {
        .rate = 12, .computeMethod = ComputeMethod::kSimple, .cpy = 12, .usRule = true});
    AddRow(*cf, kSingleOutflow, Day(2023, 1, 1), 1000);
    return cf;
}

TEST(NetValues, UnderUSRuleAShortfallIsHeldApart)
{
    auto cf = UnderUSRule();
    AddRow(*cf, kSingleInflow, Day(2023, 2, 1), 5);
    AddRow(*cf, kSingleInflow, Day(2023, 3, 1), 5);
    cf->data.SetAmounts(0);
    // The second shortfall replaces the unpaid interest by what is left of
    // the interest due.
    EXPECT_EQ(Access::CalculateNFV(cf->data, 12), -1010);
    const CashFlowDataRecord second = cf->data.Get(2);
    EXPECT_EQ(second.screeninterest, -15); // includes the 5 brought forward
    EXPECT_EQ(second.screenescrow, -10);
    EXPECT_EQ(second.screenbalance, -990);
    EXPECT_EQ(second.screenprincipal, 0);
    EXPECT_TRUE(cf->data.hasNegativeAmortization);
}

// A negative payment lends principal, which bears interest; only the
// interest owed stays apart: the second month accrues 11 on 1100.
TEST(NetValues, UnderUSRuleMoneyLentByANegativePaymentBearsInterest)
{
    auto cf = UnderUSRule();
    AddRow(*cf, kSingleInflow, Day(2023, 2, 1), -100);
    AddRow(*cf, kSingleInflow, Day(2023, 3, 1), 50);
    cf->data.SetAmounts(0);
    EXPECT_EQ(Access::CalculateNFV(cf->data, 12), -1071);
    const CashFlowDataRecord lent = cf->data.Get(1);
    EXPECT_EQ(lent.screenprincipal, -100);
    EXPECT_EQ(lent.screenescrow, -10);
    EXPECT_EQ(cf->data.Get(2).screeninterest, -21); // 11 and the 10 held apart
    EXPECT_TRUE(cf->data.hasNegativeAmortization);
}

TEST(NetValues, UnderUSRuleALaterOutflowKeepsTheInterestDueApart)
{
    auto cf = UnderUSRule();
    AddRow(*cf, kSingleOutflow, Day(2023, 2, 1), 500);
    cf->data.SetAmounts(0);
    EXPECT_EQ(Access::CalculateNFV(cf->data, 12), -1510);
    EXPECT_EQ(cf->data.Get(1).screenescrow, -10);
    EXPECT_EQ(cf->data.Get(1).screenprincipal, -500);
    // Unlike the amortization pass, an outflow short of its interest is flagged.
    EXPECT_TRUE(cf->data.hasNegativeAmortization);
}

TEST(CalculateNPVForIndex, DiscountsToTheFirstRowsDay)
{
    auto cf = LoanOfOneYear();
    EXPECT_EQ(cf->data.CalculateNPVForIndex(500, 10, 0), 500);
    EXPECT_DOUBLE_EQ(cf->data.CalculateNPVForIndex(550, 10, 1), 500);
    EXPECT_EQ(cf->data.CalculateNPVForIndex(500, 10, 2), -1);
    EXPECT_THROW(cf->data.CalculateNPVForIndex(500, 10, -1), std::out_of_range);

    cf->setComputeMethod(ComputeMethod::kTValueNormal);
    EXPECT_EQ(cf->data.CalculateNPVForIndex(550, 10, 1), 550);
    EXPECT_EQ(cf->data.CalculateNPVForIndex(550, 10, -1), 550);

    // Whole periods and odd days: one year of 12 months.
    cf->setComputeMethod(ComputeMethod::kActuarial);
    cf->setCpy(12);
    EXPECT_NEAR(cf->data.CalculateNPVForIndex(1000, 12, 1), 1000 / std::pow(1.01, 12), 1e-9);
}

TEST(CalculateNPV, RunsTheSchedulePassOnlyForInterestOnlyEvents)
{
    auto plain = LoanOfOneYear();
    plain->data.CalculateNPV(10);
    EXPECT_EQ(plain->data.Get(1).screeninterest, 0);

    auto cf = YearlyRows({{kSingleOutflow, 1000}, {kSingleInterestOnly, 0}, {kSingleInflow, 1100}});
    EXPECT_NEAR(cf->data.CalculateNPV(10), -1000 + 100 / 1.1 + 1100 / 1.21, 1e-9);
    EXPECT_EQ(cf->data.Get(1).amount, 100);
    EXPECT_EQ(cf->data.Get(1).screeninterest, -100);
}

TEST(HasUSRuleConditions, HoldsOnlyWithoutCompounding)
{
    auto cf = MakeCashFlow();
    const std::pair<std::int32_t, bool> cases[] = {
        {Compounding::kNone, true}, {1, false}, {365, false}, {Compounding::kContinuous, false}};
    for (const auto& [cpy, expected] : cases) {
        cf->setCpy(cpy);
        EXPECT_EQ(cf->data.HasUSRuleConditions(), expected) << cpy;
    }
}

} // namespace
