#include "core/cashflow/MCashFlow.h"

#include <gtest/gtest.h>

TEST(MCashFlow, SplitsTypeCodes)
{
    struct Case
    {
        std::int32_t code, main, sub, icon;
    };
    const Case cases[] = {
        {0, 0, 0, 128},  {2, 2, 0, 130},  {32, 2, 3, 131}, {62, 2, 6, 132},   {42, 2, 4, 130},
        {4, 4, 0, 140},  {34, 4, 3, 141}, {64, 4, 6, 142}, {44, 4, 4, 140},   {94, 4, 9, 140},
        {31, 1, 3, 129}, {63, 3, 6, 130}, {75, 5, 7, 128}, {123, 3, 12, 128},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MCashFlow::EventMainType(c.code), c.main) << c.code;
        EXPECT_EQ(MCashFlow::EventSubType(c.code), c.sub) << c.code;
        EXPECT_EQ(MCashFlow::EventTypeIcon(c.code), c.icon) << c.code;
    }
}
