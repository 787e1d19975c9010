// The library-free whole roundings give bit for bit what std::round,
// std::ceil and std::floor give: at halves and just beside them, around
// zero (signed zeros), at the edge where doubles stop carrying fractions,
// for the infinities (and a NaN for a NaN), and for a large spread of random
// doubles.
#include "core/dates/WholeRounding.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

std::uint64_t Bits(double x)
{
    return std::bit_cast<std::uint64_t>(x);
}

void ExpectLibraryRoundings(double x)
{
    // A NaN gives a NaN. Its bits are not compared: an optimised build may
    // take the library's answer inline and keep a signalling NaN as it is.
    if (std::isnan(x)) {
        EXPECT_TRUE(std::isnan(WholeRounding::Nearest(x)));
        EXPECT_TRUE(std::isnan(WholeRounding::Up(x)));
        EXPECT_TRUE(std::isnan(WholeRounding::Down(x)));
        return;
    }
    EXPECT_EQ(Bits(WholeRounding::Nearest(x)), Bits(std::round(x))) << "nearest of " << x;
    EXPECT_EQ(Bits(WholeRounding::Up(x)), Bits(std::ceil(x))) << "up of " << x;
    EXPECT_EQ(Bits(WholeRounding::Down(x)), Bits(std::floor(x))) << "down of " << x;
}

} // namespace

TEST(WholeRounding, EdgesGiveTheLibraryDoubles)
{
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> edges = {0.0,
                                 -0.0,
                                 0.5,
                                 1.5,
                                 2.5,
                                 0.49999999999999994, // just below a half
                                 std::nextafter(0.5, 1.0),
                                 std::nextafter(1.0, 0.0),
                                 std::numeric_limits<double>::denorm_min(),
                                 std::numeric_limits<double>::min(),
                                 0x1p52 - 0.5,
                                 0x1p52 - 1,
                                 0x1p52,
                                 0x1p52 + 1,
                                 0x1p53 + 2,
                                 0x1p63,
                                 0x1p64,
                                 1e300,
                                 std::numeric_limits<double>::max(),
                                 inf,
                                 std::numeric_limits<double>::quiet_NaN()};
    const std::size_t count = edges.size();
    for (std::size_t i = 0; i < count; ++i)
        edges.push_back(-edges[i]);
    for (double x : edges)
        ExpectLibraryRoundings(x);
}

TEST(WholeRounding, RandomDoublesGiveTheLibraryDoubles)
{
    std::mt19937_64 random(7);
    for (int k = 0; k < 200000; ++k) {
        // Any bit pattern, and amounts scaled to cents as the pass rounds them.
        ExpectLibraryRoundings(std::bit_cast<double>(random()));
        const double cents = static_cast<double>(static_cast<std::int64_t>(random() >> 20)) / 8;
        ExpectLibraryRoundings(cents);
        ExpectLibraryRoundings(-cents);
        ExpectLibraryRoundings(std::ldexp(static_cast<double>(random() >> 11), -52 + k % 60));
    }
}
