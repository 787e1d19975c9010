#include "core/cashflow/ExactShare.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct ShareRow
{
    double amount;
    double percent;
    std::int32_t decimals;
    double expected;
};

} // namespace

// Each expectation is the exact product of the decimals as written, rounded
// to nearest with an exact half away from zero; the doubles of most of these
// products lie a hair below the half (51,280.404999999998836...).
TEST(ExactShare, APercentageIsWorkedFromTheDecimalsItsFiguresSpell)
{
    const ShareRow rows[] = {
        {1025608.10, 5, 2, 51280.41},
        {1190.55, 50, 2, 595.28},
        {-1190.55, 50, 2, -595.28},
        {2120.47, 50, 2, 1060.24},
        {1190.549999, 50, 2, 595.27}, // 595.2749995: below the half
        {12345.25, 1.37, 2, 169.13},  // 169.129925
        {25, 10, 0, 3},
        {1190.55, 50, 4, 595.275},
        {0.000000003, 50, 9, 0.000000002},
        {99792.041671363, 2.5, 9, 2494.801041784}, // 2,494.801041784075
        // Whose shortest texts are "1e+08" and "5e+06".
        {100000000, 12.345, 2, 12345000},
        {5000000, 0.001, 2, 50},
        // Eight whole digits leave seven decimals of fifteen digits.
        {99999999.99, 50.00000001, 9, 50000000.005}, // 50,000,000.004999999999
        // Digits no 128 bits hold: the double as it shows.
        {1e300, 50, 2, 5e299},
    };
    for (const ShareRow& r : rows)
        EXPECT_EQ(ExactShare::PercentOf(r.amount, r.percent, r.decimals), r.expected)
            << r.percent << " % of " << r.amount << " at " << r.decimals;
    EXPECT_TRUE(std::isnan(ExactShare::PercentOf(std::numeric_limits<double>::quiet_NaN(), 5, 2)));
}

TEST(ExactShare, AShareOfAnAmountIsWorkedTheSameWay)
{
    EXPECT_EQ(ExactShare::Rounded(1190.55, 0.5, 2), 595.28);
    EXPECT_EQ(ExactShare::Rounded(2120.47, 0.5, 2), 1060.24);
    EXPECT_EQ(ExactShare::Rounded(1190.55, 1.25, 2), 1488.19); // 1,488.1875
    EXPECT_EQ(ExactShare::Rounded(1190.55, 0.1, 3), 119.055);
}
