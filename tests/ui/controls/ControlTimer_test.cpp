// The timer control's modes: off waits, single fires once and turns off,
// multiple keeps firing; setting a mode again starts the period anew.
#include "ui/controls/ControlTimer.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(ControlTimer, SingleFiresOnceAndTurnsOff)
{
    ControlTimer timer;
    // With period 0 the timer is due on the next pass of the event loop, so a timer that started
    // running on its own would already show in processEvents.
    timer.SetPeriod(0);
    QSignalSpy fired(&timer, &ControlTimer::Action);
    QCoreApplication::processEvents();
    EXPECT_EQ(fired.count(), 0); // created off

    timer.SetMode(ControlTimer::kModeSingle);
    EXPECT_TRUE(timer.IsRunning());
    ASSERT_TRUE(fired.wait(1000));
    EXPECT_EQ(timer.Mode(), ControlTimer::kModeOff);
    // A timer still running at period 0 would fire again within these 20 ms, so a count of 1 shows
    // that it stopped.
    QTest::qWait(20);
    EXPECT_EQ(fired.count(), 1);
}

TEST(ControlTimer, MultipleKeepsFiringUntilOff)
{
    ControlTimer timer;
    timer.SetPeriod(0);
    QSignalSpy fired(&timer, &ControlTimer::Action);
    timer.SetMode(ControlTimer::kModeMultiple);
    // Each wait returns once another signal arrives; if none comes within a second, the assertion
    // ends the test instead of looping forever.
    while (fired.count() < 3)
        ASSERT_TRUE(fired.wait(1000));
    EXPECT_EQ(timer.Mode(), ControlTimer::kModeMultiple);
    timer.SetMode(ControlTimer::kModeOff);
    const int count = fired.count();
    QTest::qWait(20);
    EXPECT_EQ(fired.count(), count);
}

TEST(ControlTimer, AnUnknownModeIsOffAndPeriodsAreNotNegative)
{
    ControlTimer timer;
    timer.SetPeriod(-5);
    EXPECT_EQ(timer.Period(), 0);
    timer.SetMode(7);
    EXPECT_EQ(timer.Mode(), ControlTimer::kModeOff);
    EXPECT_FALSE(timer.IsRunning());
}
