#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>

namespace {

// 1000 lent and one unknown payment a year later.
std::unique_ptr<CashFlow> OnePaymentLoan(const EngineSettings& s = {})
{
    return YearlyRows({{kSingleOutflow, 1000}, {kSingleUnknown, 1}}, s);
}

TEST(CalculateVarFV, SettlesTheWorkedExampleWithinItsTolerance)
{
    auto cf = OnePaymentLoan();
    EXPECT_NEAR(cf->data.CalculateVarFV(), 1050, 1e-4);
}

// Within the tolerance of 5 percentage decimals and 2 more: the search no
// longer stops at the first trial whose rounded interest is 50.00.
TEST(CalculateIRR, FindsTheWorkedExampleRateWithinItsTolerance)
{
    auto cf = OnePaymentLoan();
    cf->data.SetAmounts(1050);
    EXPECT_NEAR(cf->data.CalculateIRR(), 5, 1e-7);
}

TEST(Solvers, OneRowOrNoneGivesTheReservedResults)
{
    auto empty = MakeCashFlow();
    EXPECT_EQ(empty->data.CalculateVarFV(), 0);
    EXPECT_EQ(empty->data.CalculateIRR(), CashFlowData::kRateNoRows);

    auto one = MakeCashFlow();
    AddRow(*one, kSingleUnknown, kDay0, 1);
    one->data.SetAmounts(100);
    EXPECT_EQ(one->data.CalculateVarFV(), 0);
    EXPECT_EQ(one->data.CalculateIRR(), -101);
}

// A series of one payment whose frequency the dates cannot step is that one
// payment: it is solved, settled and scheduled as a single payment of its day.
TEST(CalculateVarFV, AOneRowSeriesOfAnUnsteppableFrequencyIsItsOnePayment)
{
    for (const std::int32_t ppy : {0, 13, -12, std::numeric_limits<std::int32_t>::max()}) {
        SCOPED_TRACE(ppy);
        auto cf = MakeCashFlow();
        AddRow(*cf, kSingleOutflow, kDay0, 1000);
        ASSERT_TRUE(cf->AddEvent(9, MCashFlow::kPeriodicUnknown, "payment", "", kDay0 + 365, 1, ppy,
                                 1, 0, 0, 0));
        const double payment = cf->data.CalculateVarFV();
        EXPECT_NEAR(payment, 1050, 1e-4);
        EXPECT_EQ(payment, OnePaymentLoan()->data.CalculateVarFV());

        cf->data.SetAmounts(1050);
        auto single = OnePaymentLoan();
        single->data.SetAmounts(1050);
        EXPECT_EQ(cf->data.CalculateIRR(), single->data.CalculateIRR());
        EXPECT_NEAR(cf->data.CalculateCashflow(5, CashFlowData::kModeSchedule), 0, 1e-9);
    }
}

TEST(CalculateVarFV, AmountBeyondTwiceTheMaximumIsOutOfReach)
{
    auto cf = YearlyRows({{kSingleOutflow, 300'000'000}, {kSingleUnknown, 1}});
    EXPECT_EQ(cf->data.CalculateVarFV(), 100'000'001);
    EXPECT_EQ(CashFlowData::kUnknownOutOfReach, 100'000'001);
}

TEST(CalculateVarFV, TwiceTheMaximumSettlingExactlyIsReturnedAsIs)
{
    auto cf = YearlyRows({{kSingleOutflow, 200'000'000}, {kSingleUnknown, 1}},
                         EngineSettings {.rate = 0});
    EXPECT_EQ(cf->data.CalculateVarFV(), 200'000'000);
}

TEST(CalculateVarFV, ResultIsTheUnroundedTrialThatMetTheTolerance)
{
    auto cf = OnePaymentLoan(EngineSettings {.rate = 7});
    const double x = cf->data.CalculateVarFV();
    EXPECT_LT(std::abs(cf->data.CalculateCashflow(x, CashFlowData::kModeUnknown)), 1e-4);
    EXPECT_NE(x, std::round(x * 100) / 100);
}

TEST(CalculateIRR, AmountsThatLeaveADebtWithoutInterestGiveMinusOne)
{
    EXPECT_EQ(YearlyRows({{kSingleOutflow, 1000}, {kSingleInflow, 400}, {kSingleInflow, 400}})
                  ->data.CalculateIRR(),
              -1);
    EXPECT_EQ(YearlyRows({{kSingleOutflow, 1000}, {kSingleInflow, 400}, {kSingleInflow, 600}})
                  ->data.CalculateIRR(),
              0);
    // A cent short is a debt still.
    EXPECT_EQ(YearlyRows({{kSingleOutflow, 1000}, {kSingleInflow, 400}, {kSingleInflow, 599.99}})
                  ->data.CalculateIRR(),
              -1);
    // Cents whose doubles sum a hair below the amount repay it exactly.
    EXPECT_EQ(YearlyRows({{kSingleOutflow, 10000}, {kSingleInflow, 833.33}, {kSingleInflow, 833.33},
                          {kSingleInflow, 833.33}, {kSingleInflow, 833.33}, {kSingleInflow, 833.33},
                          {kSingleInflow, 833.33}, {kSingleInflow, 833.33}, {kSingleInflow, 833.33},
                          {kSingleInflow, 833.33}, {kSingleInflow, 833.33}, {kSingleInflow, 833.33},
                          {kSingleInflow, 833.37}})
                  ->data.CalculateIRR(),
              0);
}

TEST(CalculateIRR, NoRateUpToOneHundredPercentGivesMinusEleven)
{
    EXPECT_EQ(YearlyRows({{kSingleOutflow, 1000}, {kSingleInflow, 2500}})->data.CalculateIRR(),
              -11);
    // Just below 100 % is still found.
    const double rate = YearlyRows({{kSingleOutflow, 1000}, {kSingleInflow, 1990}},
                                   EngineSettings {.roundingType = MNumberFormatting::kRoundNone})
                            ->data.CalculateIRR();
    EXPECT_NEAR(rate, 99, 1e-6);
    // Above 100 % by less than the 1 left over that once passed for settled,
    // and by less than half a unit of the fifth percentage decimal.
    const EngineSettings unrounded {.roundingType = MNumberFormatting::kRoundNone};
    EXPECT_EQ(YearlyRows({{kSingleOutflow, 1000}, {kSingleInflow, 2000.5}}, unrounded)
                  ->data.CalculateIRR(),
              CashFlowData::kRateOutOfReach);
    for (const double repaid : {2000.0, 2000.00004}) {
        EXPECT_NEAR(YearlyRows({{kSingleOutflow, 1000}, {kSingleInflow, repaid}}, unrounded)
                        ->data.CalculateIRR(),
                    100, 1e-6)
            << repaid;
    }
}

TEST(CalculateIRR, FindsTheRateOfALargeLongLease)
{
    // 100,000,000 over 720 monthly payments: a step of the rate as small as
    // the tolerance still moves what is left over by more than 1, yet the
    // search has closed in on the rate put in.
    auto cf = MakeCashFlow(
        EngineSettings {.rate = 7.5, .daycount = MDaycount::kDaycount30_360, .cpy = 12});
    AddRow(*cf, kSingleOutflow, Day(2024, 1, 1), 100'000'000);
    for (int k = 1; k <= 720; ++k)
        AddRow(*cf, kSingleUnknown, MonthsLater(2024, 1, 1, k), 1);
    const double payment = cf->data.CalculateVarFV();
    cf->data.SetAmounts(std::round(payment * 100) / 100);
    EXPECT_NEAR(cf->data.CalculateIRR(), 7.5, 1e-4);
}

struct ToleranceCase
{
    std::int32_t decimals;
    double tolerance;
};

class AmountTolerance : public testing::TestWithParam<ToleranceCase>
{
};

TEST_P(AmountTolerance, FollowsTheAmountDecimals)
{
    EngineSettings s;
    s.roundingAmt = GetParam().decimals;
    auto cf = OnePaymentLoan(s);
    const double x = cf->data.CalculateVarFV();
    const double owed = cf->data.CalculateCashflow(x, CashFlowData::kModeUnknown);
    EXPECT_LT(std::abs(owed), GetParam().tolerance);
    if (GetParam().decimals >= 2) {
        EXPECT_NEAR(x, 1050, GetParam().tolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(Decimals, AmountTolerance,
                         testing::Values(ToleranceCase {0, 0.01}, ToleranceCase {2, 1e-4},
                                         ToleranceCase {4, 1e-6}));

class RateTolerance : public testing::TestWithParam<ToleranceCase>
{
};

TEST_P(RateTolerance, FollowsThePercentageDecimals)
{
    // Unrounded, so that the rate settling the cash flow is exactly 5 %.
    EngineSettings s;
    s.roundingType = MNumberFormatting::kRoundNone;
    s.roundingPct = GetParam().decimals;
    auto cf = OnePaymentLoan(s);
    cf->data.SetAmounts(1050);
    const double rate = cf->data.CalculateIRR();
    // The search stops once its interval is narrower than the tolerance,
    // or once less than the tolerance is left over (a rate error of e leaves
    // 10 e here): either way the rate is off by less than the tolerance.
    EXPECT_NEAR(rate, 5, GetParam().tolerance);
}

INSTANTIATE_TEST_SUITE_P(Decimals, RateTolerance,
                         testing::Values(ToleranceCase {0, 0.01}, ToleranceCase {2, 1e-4},
                                         ToleranceCase {4, 1e-6}, ToleranceCase {5, 1e-7}));

TEST(CalculateIRR, AgreesWithTheScheduleOfACashFlowWithARateChange)
{
    // A change to the same 6 %: the rate search must see the interest booked
    // at the change and find 6 %.
    auto cf =
        YearlyRows({{kSingleOutflow, 1000}, {kSingleRateChange, 6}, {kSingleInflow, 1123.6}},
                   EngineSettings {
                       .rate = 6, .roundingType = MNumberFormatting::kRoundNone, .roundingPct = 4});
    EXPECT_NEAR(cf->data.CalculateIRR(), 6, 1e-6);
}

TEST(CalculateVarFV, SolvesAcrossARateChange)
{
    // 50 interest at 5 %, then 105 at 10 % on 1050.
    auto cf = YearlyRows({{kSingleOutflow, 1000}, {kSingleRateChange, 10}, {kSingleUnknown, 1}});
    EXPECT_NEAR(cf->data.CalculateVarFV(), 1155, 1e-4);
}

TEST(Solvers, PassesThatAreNotFiniteGiveTheFailureValues)
{
    // A rate below -100 % compounded yearly has no real growth factor over
    // part of a year.
    auto negative = MakeCashFlow(EngineSettings {.rate = -150});
    AddRow(*negative, kSingleOutflow, kDay0, 1000);
    AddRow(*negative, kSingleUnknown, kDay0 + 100, 1);
    EXPECT_EQ(negative->data.CalculateVarFV(), CashFlowData::kUnknownOutOfReach);

    // Amounts that overflow the balance.
    auto huge =
        YearlyRows({{kSingleOutflow, 1000}, {kSingleInflow, 1e308}, {kSingleInflow, 1e308}});
    EXPECT_EQ(huge->data.CalculateIRR(), CashFlowData::kRateOutOfReach);

    auto unknownNaN = OnePaymentLoan();
    unknownNaN->data.SetAmounts(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(unknownNaN->data.CalculateIRR(), -11);
}

TEST(Solvers, NaNHiddenByAnInterestOnlyRowStillFails)
{
    // The interest-only row pays the non-finite interest due, which leaves
    // the final balance finite; the search must not trust it.
    auto cf = MakeCashFlow(EngineSettings {.rate = -150});
    AddRow(*cf, kSingleOutflow, kDay0, 1000);
    AddRow(*cf, kSingleInterestOnly, kDay0 + 100, 0);
    AddRow(*cf, kSingleUnknown, kDay0 + 100, 1);
    EXPECT_EQ(cf->data.CalculateVarFV(), CashFlowData::kUnknownOutOfReach);
}

TEST(VarPrecision, IsTheAmountDecimalsOnlyWithAnUnknownEvent)
{
    auto without = YearlyRows({{kSingleOutflow, 1000}, {kSingleInflow, 1050}},
                              EngineSettings {.roundingAmt = 3});
    EXPECT_EQ(without->data.VarPrecision(), 1);
    auto with = OnePaymentLoan(EngineSettings {.roundingAmt = 3});
    EXPECT_EQ(with->data.VarPrecision(), 3);
}

// A regular lease: `payments` monthly payments on the first of the month, in
// arrears (the first a month after the lease date) or in advance (the first
// on the lease date), at `rate` % compounded monthly with months of exactly
// 1/12 year (30/360).
struct AnnuityCase
{
    double amount;
    double rate;
    int payments;
    bool advance;
    std::int32_t roundingType;
};

class ClosedFormAnnuity : public testing::TestWithParam<AnnuityCase>
{
};

TEST_P(ClosedFormAnnuity, SolvedPaymentAndRateMatchTheFormula)
{
    const AnnuityCase c = GetParam();
    auto cf = MakeCashFlow(EngineSettings {.rate = c.rate,
                                           .daycount = MDaycount::kDaycount30_360,
                                           .cpy = 12,
                                           .roundingType = c.roundingType,
                                           .roundingPct = 4});
    AddRow(*cf, kSingleOutflow, Day(2024, 1, 1), c.amount);
    for (int k = 0; k < c.payments; ++k)
        AddRow(*cf, kSingleUnknown, MonthsLater(2024, 1, 1, c.advance ? k : k + 1), 1);

    const double i = c.rate / 1200;
    double closedForm = c.amount * i / (1 - std::pow(1 + i, -c.payments));
    if (c.advance)
        closedForm /= 1 + i;

    const double payment = cf->data.CalculateVarFV();
    EXPECT_NEAR(payment, closedForm, 0.005);
    EXPECT_EQ(std::round(payment * 100), std::round(closedForm * 100));

    // The rate of the exact payment is the rate put in, within the rate
    // tolerance (4 decimals + 2); rounding each interest to the cent moves it
    // a little further.
    cf->data.SetAmounts(closedForm);
    EXPECT_NEAR(cf->data.CalculateIRR(), c.rate,
                c.roundingType == MNumberFormatting::kRoundNone ? 1e-6 : 1e-3);
    // The solved payment is itself off by up to its own tolerance (1e-4),
    // which moves the rate by up to about 1e-5 for these leases.
    cf->data.SetAmounts(payment);
    EXPECT_NEAR(cf->data.CalculateIRR(), c.rate,
                c.roundingType == MNumberFormatting::kRoundNone ? 1e-4 : 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    RegularLeases, ClosedFormAnnuity,
    testing::Values(AnnuityCase {10'000, 6, 36, false, MNumberFormatting::kRoundNone},
                    AnnuityCase {10'000, 6, 36, true, MNumberFormatting::kRoundNone},
                    AnnuityCase {250'000, 4.5, 360, false, MNumberFormatting::kRoundNone},
                    AnnuityCase {250'000, 4.5, 360, true, MNumberFormatting::kRoundNone},
                    AnnuityCase {1'000'000, 9.75, 720, false, MNumberFormatting::kRoundNone},
                    AnnuityCase {35'000, 11.9, 60, true, MNumberFormatting::kRoundNone},
                    AnnuityCase {10'000, 6, 36, false, MNumberFormatting::kRoundToNearest},
                    AnnuityCase {250'000, 4.5, 360, true, MNumberFormatting::kRoundToNearest}));

// Every compute method with every compounding frequency, with and without
// the US rule and rounding: a lease with an interest-only payment, a rate
// change and twelve monthly payments. No result is ever NaN.
TEST(Engine, NoSettingsGiveANaNResult)
{
    for (const std::int32_t method :
         {ComputeMethod::kCompound, ComputeMethod::kActuarial, ComputeMethod::kSimple,
          ComputeMethod::kCanadian, ComputeMethod::kTValueNormal})
        for (const std::int32_t cpy : std::initializer_list<std::int32_t> {
                 Compounding::kNone, 1, 2, 4, 6, 12, 24, 26, 52, Compounding::kDaily360, 365,
                 Compounding::kExactDays, Compounding::kContinuous})
            for (const bool usRule : {false, true})
                for (const std::int32_t roundingType :
                     {MNumberFormatting::kRoundNone, MNumberFormatting::kRoundToNearest}) {
                    auto cf = MakeCashFlow(EngineSettings {.rate = 9,
                                                           .computeMethod = method,
                                                           .cpy = cpy,
                                                           .roundingType = roundingType,
                                                           .usRule = usRule});
                    AddRow(*cf, kSingleOutflow, Day(2024, 1, 15), 20'000);
                    AddRow(*cf, kSingleInterestOnly, Day(2024, 2, 15), 0);
                    AddRow(*cf, kSingleRateChange, Day(2024, 3, 1), 11);
                    for (int k = 2; k <= 13; ++k)
                        AddRow(*cf, kSingleUnknown, MonthsLater(2024, 1, 15, k), 1);
                    const std::string where = "method " + std::to_string(method) + ", cpy " +
                        std::to_string(cpy) + (usRule ? ", US rule" : "");

                    const double payment = cf->data.CalculateVarFV();
                    EXPECT_FALSE(std::isnan(payment)) << where;
                    cf->data.SetAmounts(payment);
                    EXPECT_FALSE(
                        std::isnan(cf->data.CalculateCashflow(9, CashFlowData::kModeSchedule)))
                        << where;
                    for (std::int32_t i = 0; i <= cf->data.Ubound(); ++i) {
                        const CashFlowDataRecord row = cf->data.Get(i);
                        EXPECT_FALSE(
                            std::isnan(row.screenbalance + row.screeninterest + row.screenescrow))
                            << where << ", row " << i;
                    }
                    EXPECT_FALSE(std::isnan(cf->data.CalculateIRR())) << where;
                    EXPECT_FALSE(std::isnan(cf->data.CalculateNPV(9))) << where;
                    EXPECT_FALSE(std::isnan(CashFlowDataEngineAccess::CalculateNFV(cf->data, 9)))
                        << where;
                }
}

} // namespace
