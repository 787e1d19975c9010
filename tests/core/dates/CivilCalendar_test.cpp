/*
 * Checks the conversion between calendar dates and day numbers counted from 1 January 1904 as day
 * 0, in both directions, together with the carrying of out-of-range fields, weekdays and leap
 * years.
 */
#include "core/dates/CivilCalendar.h"

#include <gtest/gtest.h>

using namespace CivilCalendar;

TEST(CivilCalendar, KnownDayNumbers)
{
    struct Case
    {
        int y, m, d;
        std::int64_t n;
    };
    // 1904 is a leap year, so 1905 starts at 366; the four common years before it put 1900 at
    // -1460.
    const Case cases[] = {
        {1904, 1, 1, 0},        {1904, 1, 2, 1},    {1905, 1, 1, 366},
        {2200, 12, 31, 108477}, {1903, 12, 31, -1}, {1900, 1, 1, -1460},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DaysFromCivil(c.y, c.m, c.d), c.n) << c.y << "-" << c.m << "-" << c.d;
        const Ymd back = CivilFromDays(c.n);
        EXPECT_EQ(back.year, c.y);
        EXPECT_EQ(back.month, c.m);
        EXPECT_EQ(back.day, c.d);
    }
}

TEST(CivilCalendar, CarriesOutOfRangeFields)
{
    EXPECT_EQ(DaysFromFields(2010, 4, 31), DaysFromCivil(2010, 5, 1));
    EXPECT_EQ(DaysFromFields(2012, 3, 0), DaysFromCivil(2012, 2, 29));
    EXPECT_EQ(DaysFromFields(2010, 13, 1), DaysFromCivil(2011, 1, 1));
    EXPECT_EQ(DaysFromFields(2010, 0, 1), DaysFromCivil(2009, 12, 1));
    EXPECT_EQ(DaysFromFields(2011, 2, 29), DaysFromCivil(2011, 3, 1));
}

TEST(CivilCalendar, WeekdaysAndLeapYears)
{
    // Weekdays run from 1 for Sunday to 7 for Saturday, before day 0 as well.
    EXPECT_EQ(DayOfWeek(0), 6);                           // Friday
    EXPECT_EQ(DayOfWeek(-1), 5);                          // Thursday
    EXPECT_EQ(DayOfWeek(DaysFromCivil(2026, 12, 12)), 7); // a Saturday
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(2100));
    EXPECT_EQ(DaysInMonth(2012, 2), 29);
    EXPECT_EQ(DaysInMonth(2100, 2), 28);
}
