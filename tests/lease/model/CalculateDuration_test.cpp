/*
 * Pins the wording of a length in days, with years of 360 and months of 30 days, where parts that
 * are zero are left out.
 */
#include "lease/model/LeaseModel.h"

#include <gtest/gtest.h>

TEST(CalculateDuration, YearsMonthsAndDaysOfA360DayYear)
{
    // 395 is 360 + 30 + 5. A negative count gives an empty text, not "zero days".
    const struct
    {
        std::int32_t days;
        const char* text;
    } cases[] = {
        {0, "zero days"},
        {1, "1 day"},
        {29, "29 days"},
        {30, "1 month"},
        {31, "1 month, 1 day"},
        {359, "11 months, 29 days"},
        {360, "1 year"},
        {365, "1 year, 5 days"},
        {390, "1 year, 1 month"},
        {395, "1 year, 1 month, 5 days"},
        {720, "2 years"},
        {1830, "5 years, 1 month"},
        {21959, "60 years, 11 months, 29 days"},
        {-1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LeaseModel::CalculateDuration(c.days), c.text) << c.days;
}
