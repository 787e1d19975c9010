/*
 * Checks, from one table of codes, how an event type code splits into main type and subtype and
 * which icon number it maps to.
 */
#include "core/cashflow/MCashFlow.h"

#include <gtest/gtest.h>

using namespace MCashFlow;

TEST(MCashFlow, SplitsTypeCodes)
{
    struct Case
    {
        std::int32_t code, main, sub, icon;
    };
    // The last decimal digit is the main type and the digits before it the subtype: 123 gives 3
    // and 12. Among the named codes, interest-only shares the outflow icon, and a periodic icon is
    // its single counterpart plus 10.
    const Case cases[] = {
        {0, 0, 0, 128},
        {kSingleOutflow, kMainTypeSingle, kSubtypeOutflow, 130},
        {kSingleInflow, kMainTypeSingle, kSubtypeInflow, 131},
        {kSingleUnknown, kMainTypeSingle, kSubtypeUnknown, 132},
        {kSingleInterestOnly, kMainTypeSingle, kSubtypeInterestOnly, 130},
        {kPeriodicOutflow, kMainTypePeriodic, kSubtypeOutflow, 140},
        {kPeriodicInflow, kMainTypePeriodic, kSubtypeInflow, 141},
        {kPeriodicUnknown, kMainTypePeriodic, kSubtypeUnknown, 142},
        {kPeriodicInterestOnly, kMainTypePeriodic, kSubtypeInterestOnly, 140},
        {kPeriodicBalanceDate, kMainTypePeriodic, kSubtypeBalanceDate, 140},
        {31, 1, 3, 129},
        {63, 3, 6, 130},
        {75, 5, 7, 128},
        {123, 3, 12, 128},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MCashFlow::EventMainType(c.code), c.main) << c.code;
        EXPECT_EQ(MCashFlow::EventSubType(c.code), c.sub) << c.code;
        EXPECT_EQ(MCashFlow::EventTypeIcon(c.code), c.icon) << c.code;
    }
}
