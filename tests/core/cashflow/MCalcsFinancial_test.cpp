/*
 * Checks the rate conversion, the growth and discount factors and the growing-series formulas
 * against values that can be worked by hand. The factor functions return optionals: a known
 * compounding type gives a value, an unknown one gives none and reports through the alert hook. A
 * recorder binds that hook for the scope of one test, which lets the tests assert both silence for
 * valid types and the exact alerts, in call order, for invalid ones.
 */
#include "core/cashflow/MCalcsFinancial.h"

#include "core/dates/ActuarialDaycount.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

using namespace MCalcsFinancial;

namespace {

// Collects the alerts raised while it lives, and unbinds the hook afterwards.
class AlertRecorder
{
public:
    AlertRecorder()
    {
        SetCalcAlertHook([this](std::int32_t number, std::int32_t value) {
            alerts.emplace_back(number, value);
        });
    }
    // The hook captures this object's address, so leaving it bound would let a later alert write
    // into a destroyed vector.
    ~AlertRecorder() { SetCalcAlertHook({}); }

    std::vector<std::pair<std::int32_t, std::int32_t>> alerts;
};

} // namespace

TEST(MCalcsFinancial, IperTurnsANominalRateIntoThePeriodRate)
{
    EXPECT_DOUBLE_EQ(iper(0.12, Compounding::kNone, 1, 2), 0.12);
    EXPECT_DOUBLE_EQ(iper(0.12, Compounding::kNone, 365, 2), 0.12);
    // Twelve compoundings within one yearly period: 1.01^12 - 1. The continuous case below is
    // e^0.12 - 1.
    EXPECT_NEAR(iper(0.12, 12, 1, 2), 0.1268250301319698, 1e-15);
    EXPECT_NEAR(iper(0.12, Compounding::kContinuous, 1, 2), 0.1274968515793757, 1e-15);
    // Daily rate of 12 % compounded monthly on a 365-day year.
    // 1.01^(12/365) - 1, worked in decimal; pow on 1.01 misses it by 3 × 10^-17.
    EXPECT_NEAR(iper(0.12, 12, 365, 2), 0.00032718767925191351, 1e-17);
    // Compounding as often as the period recurs makes the exponent a/a = 1, leaving the plain
    // quotient, such as 0.01 for 12.
    for (std::int32_t a : {1, 2, 4, 12, 52, 365})
        EXPECT_NEAR(iper(0.12, a, a, 2), 0.12 / a, 1e-15) << a;
    // The fourth argument plays no part.
    EXPECT_EQ(iper(0.07, 4, 1, 1), iper(0.07, 4, 1, 2));
}

TEST(MCalcsFinancial, FutureAndPresentValueFactorsAreInverse)
{
    AlertRecorder recorder;
    const double rates[] = {0.0, 0.05, 0.12, -0.02};
    const double times[] = {0.0, 0.25, 1.0, 3.7};
    for (std::int32_t type = 1; type <= 4; ++type) {
        for (double r : rates) {
            for (double t : times) {
                const auto fv = factorFV(r, t, type);
                const auto pv = factorPV(r, t, type);
                // Stops the test before an empty optional could be dereferenced.
                ASSERT_TRUE(fv && pv);
                EXPECT_NEAR(*fv * *pv, 1.0, 1e-14) << type << " " << r << " " << t;
            }
        }
    }
    EXPECT_TRUE(recorder.alerts.empty());
}

TEST(MCalcsFinancial, FactorsByCompoundingType)
{
    EXPECT_DOUBLE_EQ(*factorFV(0.1, 2, kSimple), 1.2);
    EXPECT_DOUBLE_EQ(*factorFV(0.1, 2, kCompound), 1.21);
    EXPECT_EQ(*factorFV(0.1, 2.5, kCompoundAlike), *factorFV(0.1, 2.5, kCompound));
    EXPECT_DOUBLE_EQ(*factorFV(0.1, 2, kContinuous), std::exp(0.2));
    EXPECT_DOUBLE_EQ(*factorPV(0.1, 2, kSimple), 1 / 1.2);
    EXPECT_DOUBLE_EQ(*factorFV(0.1, 0, kSimple), 1.0);
    EXPECT_DOUBLE_EQ(*factorFV(0.1, 0, kCompound), 1.0);
}

TEST(MCalcsFinancial, UnknownCompoundingTypeAlertsAndGivesNoFactor)
{
    AlertRecorder recorder;
    EXPECT_FALSE(factorFV(0.05, 1, 0).has_value());
    EXPECT_FALSE(factorPV(0.05, 1, 7).has_value());
    EXPECT_FALSE(factorFV(0.05, 1, -1).has_value());
    const std::vector<std::pair<std::int32_t, std::int32_t>> expected = {
        {kAlertInvalidCompounding, 0},
        {kAlertInvalidCompounding, 7},
        {kAlertInvalidCompounding, -1}};
    EXPECT_EQ(recorder.alerts, expected);
}

TEST(MCalcsFinancial, UnknownCompoundingTypeWithoutAHookStillGivesNoFactor)
{
    // No recorder lives here, so the call must cope with an unbound hook.
    EXPECT_FALSE(factorPV(0.05, 1, 5).has_value());
}

TEST(MCalcsFinancial, NthMemberOfGrowingSeries)
{
    EXPECT_DOUBLE_EQ(nthPaymentLinearGradient(100, 10, 1), 100);
    // Members count from 1, so the third has grown twice: 100 + 2 × 10 here, 100 × 1.1^2 = 121 in
    // the geometric series.
    EXPECT_DOUBLE_EQ(nthPaymentLinearGradient(100, 10, 3), 120);
    EXPECT_DOUBLE_EQ(nthPaymentLinearGradient(-100, -10, 3), -120);
    EXPECT_DOUBLE_EQ(nthPaymentGeometricProgression(100, 0.1, 1), 100);
    EXPECT_DOUBLE_EQ(nthPaymentGeometricProgression(100, 0.1, 3), 121);
}
