#include "support/CashFlowTestSupport.h"

#include "core/cashflow/CashFlow.h"

#include <gtest/gtest.h>

namespace {

struct Settings
{
    std::int32_t computeMethod = 0;
    std::int32_t daycount = 0;
    std::int32_t yearLength = 365;
    std::int32_t roundingType = 0;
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
        {0, 3, 365, 1, "Compound interest, 30/360, -/+", "30/360", "Day count convention:"},
        {0, 0, 365, 7, "Compound interest, act/365 F, ", "act/365 F", "Day count convention:"},
        {1, 3, 365, 0, "Actuarial interest, 365 day year, ~", "365 day year", "Year length:"},
        {2, 0, 360, 2, "Simple interest, 360 day year, +", "360 day year", "Year length:"},
        {3, 0, 364, 3, "Canadian semiannual, 364 day year, -", "364 day year", "Year length:"},
        {5, 3, 365, 7, "", "", ""},
        {5, 3, 365, 1, "-/+", "", ""},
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
    Apply(cf, {0, 0, 365, 1, 12, 12});
    EXPECT_EQ(cf.GetNAR(2), "12.00 %");
    EXPECT_EQ(cf.GetEAR(2), "12.68 %");
    EXPECT_EQ(cf.GetEAR(6), "12.682503 %");
    EXPECT_EQ(cf.GetPeriodicRate(3), "1.000 %");
    EXPECT_EQ(cf.GetDailyRateLabel(), "Daily rate (365)");
    EXPECT_EQ(cf.GetDailyRate(5), "0.03272 %");

    cf.setRate(7.5);
    EXPECT_EQ(cf.GetPeriodicRate(3), "0.625 %");
    cf.setComputeMethod(1);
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
    for (std::int32_t cpy : {0, 999}) {
        for (std::int32_t decimals : {0, 2, 5}) {
            CashFlow cf;
            Apply(cf, {0, 0, 365, 1, cpy, 12});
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
        {{0, 0, 365, 1, 0, 12}, 5, "Daily rate (365)", "0.03288 %"},
        {{0, 0, 365, 1, 999, 12}, 5, "Daily rate (365)", "0.03288 %"},
        {{0, 1, 365, 1, 0, 12}, 4, "Daily rate (360)", "0.0333 %"},
        {{2, 0, 360, 1, 12, 12}, 4, "Daily rate (360)", "0.0333 %"},
        {{1, 3, 365, 1, 365, 12}, 5, "Daily rate (365)", "0.03288 %"},
        {{5, 0, 365, 1, 12, 12}, 2, "Daily rate (365)", "0.00 %"},
        // A year of no days has no daily rate.
        {{1, 0, 0, 1, 12, 12}, 2, "Daily rate (0)", "?"},
    };
    for (const auto& c : cases) {
        CashFlow cf;
        Apply(cf, c.settings);
        EXPECT_EQ(cf.GetDailyRateLabel(), c.label) << c.settings.computeMethod;
        EXPECT_EQ(cf.GetDailyRate(c.decimals), c.rate) << c.settings.computeMethod;
    }
}
