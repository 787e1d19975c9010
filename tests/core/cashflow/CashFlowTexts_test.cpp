#include "support/CashFlowTestSupport.h"

#include "core/cashflow/CashFlow.h"
#include "core/dates/ActuarialDaycount.h"
#include "core/dates/MDaycount.h"
#include "core/dates/MNumberFormatting.h"

#include <gtest/gtest.h>

using namespace ComputeMethod;
using namespace MDaycount;
using namespace MNumberFormatting;

namespace {

struct Settings
{
    std::int32_t computeMethod = kCompound;
    std::int32_t daycount = kDaycountAct365F;
    std::int32_t yearLength = 365;
    std::int32_t roundingType = kRoundNone;
    std::int32_t cpy = 12;
    double rate = 12;
};

void Apply(CashFlow& cf, const Settings& s)
{
    cf.setComputeMethod(s.computeMethod);
    cf.setDaycount(s.daycount);
    cf.setYearLength(s.yearLength);
    cf.setRoundingType(s.roundingType);
    cf.setCpy(s.cpy);
    cf.setRate(s.rate);
}

} // namespace

TEST(CashFlowTexts, ComputeSettingsTexts)
{
    struct Case
    {
        std::int32_t method, daycount, yearLength, rounding;
        const char* display;
        const char* description;
        const char* label;
    };
    const Case cases[] = {
        {kCompound, kDaycount30_360, 365, kRoundToNearest, "Compound interest, 30/360, -/+",
         "30/360", "Day count convention:"},
        {kCompound, kDaycountAct365F, 365, 7, "Compound interest, act/365 F, ", "act/365 F",
         "Day count convention:"},
        {kActuarial, kDaycount30_360, 365, kRoundNone, "Actuarial interest, 365 day year, ~",
         "365 day year", "Year length:"},
        {kSimple, kDaycountAct365F, 360, kRoundUp, "Simple interest, 360 day year, +",
         "360 day year", "Year length:"},
        {kCanadian, kDaycountAct365F, 364, kRoundDown, "Canadian semiannual, 364 day year, -",
         "364 day year", "Year length:"},
        {kTValueUSRule, kDaycount30_360, 365, 7, "", "", ""},
        {kTValueUSRule, kDaycount30_360, 365, kRoundToNearest, "-/+", "", ""},
    };
    for (const auto& c : cases) {
        CashFlow cf;
        Apply(cf, {c.method, c.daycount, c.yearLength, c.rounding});
        EXPECT_EQ(cf.GetDisplayText(), c.display) << c.method;
        EXPECT_EQ(cf.GetDaycountDescription(), c.description) << c.method;
        EXPECT_EQ(cf.GetDaycountDescriptionLabel(), c.label) << c.method;
    }
}

TEST(CashFlowTexts, RateTexts)
{
    NumberSeparatorsGuard separators(".", ",");
    CashFlow cf;
    Apply(cf, {kCompound, kDaycountAct365F, 365, kRoundToNearest, 12, 12});
    EXPECT_EQ(cf.GetNAR(2), "12.00 %");
    EXPECT_EQ(cf.GetEAR(2), "12.68 %");
    EXPECT_EQ(cf.GetEAR(6), "12.682503 %");
    EXPECT_EQ(cf.GetPeriodicRate(3), "1.000 %");
    EXPECT_EQ(cf.GetDailyRateLabel(), "Daily rate (365)");
    EXPECT_EQ(cf.GetDailyRate(5), "0.03272 %");

    cf.setRate(7.5);
    EXPECT_EQ(cf.GetPeriodicRate(3), "0.625 %");
    cf.setComputeMethod(kActuarial);
    cf.setCpy(365);
    cf.setYearLength(360);
    EXPECT_EQ(cf.GetPeriodicRate(5), "0.02083 %");

    cf.setRate(1234.5);
    EXPECT_EQ(cf.GetNAR(2), "1,234.50 %");
    NumberSeparatorsGuard european(",", ".");
    EXPECT_EQ(cf.GetNAR(2), "1.234,50 %");
}

TEST(CashFlowTexts, PeriodicRateWithoutPeriods)
{
    for (std::int32_t cpy : {Compounding::kNone, Compounding::kContinuous}) {
        for (std::int32_t decimals : {0, 2, 5}) {
            CashFlow cf;
            Apply(cf, {kCompound, kDaycountAct365F, 365, kRoundToNearest, cpy, 12});
            EXPECT_EQ(cf.GetPeriodicRate(decimals), "not applicable");
        }
    }
}

TEST(CashFlowTexts, DailyRateByComputeMethod)
{
    NumberSeparatorsGuard separators(".", ",");
    struct Case
    {
        Settings settings;
        std::int32_t decimals;
        const char* label;
        const char* rate;
    };
    const Case cases[] = {
        {{kCompound, kDaycountAct365F, 365, kRoundToNearest, Compounding::kNone, 12},
         5,
         "Daily rate (365)",
         "0.03288 %"},
        {{kCompound, kDaycountAct365F, 365, kRoundToNearest, Compounding::kContinuous, 12},
         5,
         "Daily rate (365)",
         "0.03288 %"},
        {{kCompound, kDaycountAct360, 365, kRoundToNearest, Compounding::kNone, 12},
         4,
         "Daily rate (360)",
         "0.0333 %"},
        {{kSimple, kDaycountAct365F, 360, kRoundToNearest, 12, 12},
         4,
         "Daily rate (360)",
         "0.0333 %"},
        {{kActuarial, kDaycount30_360, 365, kRoundToNearest, 365, 12},
         5,
         "Daily rate (365)",
         "0.03288 %"},
        {{kTValueUSRule, kDaycountAct365F, 365, kRoundToNearest, 12, 12},
         2,
         "Daily rate (365)",
         "0.00 %"},
        // A year of no days has no daily rate.
        {{kActuarial, kDaycountAct365F, 0, kRoundToNearest, 12, 12}, 2, "Daily rate (0)", "?"},
    };
    for (const auto& c : cases) {
        CashFlow cf;
        Apply(cf, c.settings);
        EXPECT_EQ(cf.GetDailyRateLabel(), c.label) << c.settings.computeMethod;
        EXPECT_EQ(cf.GetDailyRate(c.decimals), c.rate) << c.settings.computeMethod;
    }
}
