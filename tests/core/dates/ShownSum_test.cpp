/*
 * Checks that ShownSum rounds each value to its number of decimals before adding, so the total
 * agrees with the rounded figures.
 */
#include "core/dates/ShownSum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(ShownSum, AddsTheValuesAsTheyShowInWholeUnits)
{
    ShownSum tenths(1);
    for (int k = 0; k < 10; ++k)
        tenths.Add(0.1); // as doubles, 0.9999999999999999
    EXPECT_EQ(tenths.Value(), 1.0);

    ShownSum mixed(2);
    // Unrounded, these three would give -0.746.
    mixed.Add(-1.25);
    mixed.Add(0.5);
    mixed.Add(0.004); // shows 0.00
    EXPECT_EQ(mixed.Value(), -0.75);

    ShownSum whole(0);
    whole.Add(2);
    whole.Add(3);
    EXPECT_EQ(whole.Value(), 5.0);

    ShownSum nine(9);
    nine.Add(556.413925551);
    nine.Add(0.000000001);
    EXPECT_EQ(nine.Value(), 556.413925552);

    ShownSum broken(2);
    broken.Add(1);
    // One NaN makes the total NaN, despite the number added before.
    broken.Add(std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(std::isnan(broken.Value()));
}
