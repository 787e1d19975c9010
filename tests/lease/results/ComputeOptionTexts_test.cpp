// The compute options in words: method names, the day-count row and the
// one-line summary.
#include "lease/results/ComputeOptionTexts.h"

#include <gtest/gtest.h>

namespace {

CFLeaseRecord Options(std::int32_t method, std::int32_t daycount, std::int32_t yearLength,
                      bool usRule = false)
{
    CFLeaseRecord lease;
    lease.value[LeaseSlot::kComputeMethod] = method;
    lease.value[LeaseSlot::kDaycount] = daycount;
    lease.value[LeaseSlot::kYearLength] = yearLength;
    lease.value[LeaseSlot::kRoundingMethod] = 1;
    lease.valid[LeaseSlot::kUSRule] = usRule;
    return lease;
}

} // namespace

TEST(ComputeOptionTexts, ByComputeMethod)
{
    const struct
    {
        std::int32_t method;
        bool usRule;
        const char* name;
        const char* label;
        const char* daycount;
        const char* summary;
    } cases[] = {
        {0, false, "compound interest", "Day count convention:", "30/360",
         "Compound interest, 30/360"},
        {1, false, "actuarial interest", "Year length:", "365 day year",
         "Actuarial interest, 365 day year"},
        {2, false, "simple interest", "Year length:", "365 day year",
         "Simple interest, 365 day year"},
        {2, true, "simple interest", "Year length:", "365 day year",
         "Simple interest, 365 day year, US rule"},
        {3, false, "Canadian", "Year length:", "365 day year", "Canadian semiannual, 365 day year"},
        {4, true, "normal", "Year length:", "365 day year", "Normal, 365 day year"},
        {5, false, "US rule", "Year length:", "365 day year", "US rule, 365 day year"},
        {6, false, "", "", "", ""},
        {-1, false, "", "", "", ""},
    };
    for (const auto& c : cases) {
        const CFLeaseRecord lease = Options(c.method, 3, 365, c.usRule);
        EXPECT_EQ(ComputeOptionTexts::ComputeMethodDescription(c.method), c.name);
        EXPECT_EQ(ComputeOptionTexts::DaycountDescriptionLabel(lease), c.label) << c.method;
        EXPECT_EQ(ComputeOptionTexts::DaycountDescription(lease), c.daycount) << c.method;
        EXPECT_EQ(ComputeOptionTexts::DisplayText(lease), c.summary) << c.method;
    }
}

TEST(ComputeOptionTexts, DayCountAndYearLengthEnterTheTexts)
{
    EXPECT_EQ(ComputeOptionTexts::DaycountDescription(Options(0, 0, 360)), "act/365 F");
    EXPECT_EQ(ComputeOptionTexts::DaycountDescription(Options(2, 0, 360)), "360 day year");
    // A day-count code without a name leaves the prefix alone.
    EXPECT_EQ(ComputeOptionTexts::DisplayText(0, 1, 13, 365, false), "Compound interest, ");
    // The rounding method does not enter the summary.
    EXPECT_EQ(ComputeOptionTexts::DisplayText(4, 3, 0, 364, false), "Normal, 364 day year");
}
