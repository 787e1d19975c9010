/*
 * Checks a progress bar that moves in tenths of its maximum rather than at each step. A reset
 * shows the bar at zero and derives the tenth; increment then accepts an index that divides evenly
 * by the tenth and answers whether it moved, while incrementone stores whatever it is given.
 * Value() gives the stored number and value() the one on display, held within the range. Hiding
 * the bar with done stops increment until a reset or start shows it again.
 */
#include "ui/controls/QWProgress.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// The row indices 0..last at which increment moved the bar.
std::vector<int> MovesOver(QWProgress& bar, int last)
{
    std::vector<int> moves;
    for (int n = 0; n <= last; ++n) {
        if (bar.increment(n))
            moves.push_back(n);
    }
    return moves;
}

} // namespace

TEST(QWProgress, ResetShowsTheBarWithATenthOfItsMaximum)
{
    QWProgress bar;
    bar.hide();
    bar.reset(100);
    EXPECT_FALSE(bar.isHidden());
    EXPECT_EQ(bar.tenth(), 10);
    EXPECT_EQ(bar.Value(), 0);
    EXPECT_EQ(bar.maximum(), 100);

    EXPECT_TRUE(bar.increment(10));
    EXPECT_EQ(bar.Value(), 10);
    EXPECT_FALSE(bar.increment(5));
    EXPECT_FALSE(bar.increment(99));
    EXPECT_EQ(bar.Value(), 10);
    EXPECT_TRUE(bar.increment(100));
    EXPECT_EQ(bar.value(), 100);
    EXPECT_TRUE(bar.increment(0));
    EXPECT_EQ(bar.Value(), 0);
}

TEST(QWProgress, MovesOnlyAtMultiplesOfTheTenth)
{
    QWProgress bar;
    bar.reset(100);
    EXPECT_EQ(MovesOver(bar, 100), (std::vector<int> {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));

    bar.reset(25);
    EXPECT_EQ(bar.tenth(), 2);
    // 25 / 10 gives a tenth of 2, so 0, 2 and so on up to 24 make 13 moves, and 25 itself is
    // refused.
    EXPECT_EQ(MovesOver(bar, 25).size(), 13u);

    // Below ten the tenth is 0, which cannot serve as a divisor, so index 0 alone moves the bar.
    for (int max : {9, 0}) {
        bar.reset(max);
        EXPECT_EQ(bar.tenth(), 0);
        EXPECT_EQ(MovesOver(bar, 9), std::vector<int> {0}) << max;
    }
}

TEST(QWProgress, DoneHidesAndOnlyIncrementoneStillSetsTheValue)
{
    QWProgress bar;
    bar.reset(100);
    bar.increment(30);
    bar.done();
    EXPECT_TRUE(bar.isHidden());
    EXPECT_EQ(bar.tenth(), 10);
    EXPECT_EQ(bar.Maximum(), 100);
    for (int n : {0, 10, 40})
        EXPECT_FALSE(bar.increment(n)) << n;
    EXPECT_EQ(bar.Value(), 30);

    bar.incrementone(57);
    EXPECT_EQ(bar.Value(), 57);
    EXPECT_EQ(bar.value(), 57);
}

TEST(QWProgress, StartIsBusyAndKeepsTheTenth)
{
    QWProgress bar;
    bar.reset(100);
    bar.done();
    bar.start();
    EXPECT_FALSE(bar.isHidden());
    EXPECT_EQ(bar.minimum(), 0);
    EXPECT_EQ(bar.maximum(), 0);
    EXPECT_EQ(bar.tenth(), 10);
    EXPECT_TRUE(bar.increment(20));
    EXPECT_EQ(bar.Value(), 20);
}

TEST(QWProgress, KeepsValuesOutsideTheRangeAndClampsTheDisplay)
{
    QWProgress bar;
    bar.reset(100);
    EXPECT_TRUE(bar.increment(-20));
    EXPECT_EQ(bar.Value(), -20);
    EXPECT_EQ(bar.value(), 0);
    // -25 leaves a remainder of -5 against the tenth of 10, while -20 leaves none.
    EXPECT_FALSE(bar.increment(-25));
    EXPECT_EQ(bar.Value(), -20);

    // The schedule filling ends one past the maximum.
    bar.incrementone(101);
    EXPECT_EQ(bar.Value(), 101);
    EXPECT_EQ(bar.value(), 100);

    // A later reset to a larger maximum shows the kept value unclamped.
    bar.reset(200);
    bar.incrementone(150);
    EXPECT_EQ(bar.value(), 150);
}

TEST(QWProgress, NegativeMaximumDoesNotOverflow)
{
    QWProgress bar;
    bar.reset(-15); // a schedule with no rows passes the index -1 or less
    EXPECT_EQ(bar.tenth(), -1);
    // INT_MIN % -1 overflows in C++, so a tenth of -1 has to be answered without that division.
    EXPECT_TRUE(bar.increment(INT_MIN));
    EXPECT_EQ(bar.Value(), INT_MIN);
    EXPECT_EQ(bar.value(), 0);
}
