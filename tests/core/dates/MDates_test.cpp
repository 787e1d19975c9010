/*
 * Checks calendar arithmetic on day numbers, which count 1 January 1904 as 0 and run negative
 * before it. Tables of dates go through the conversions and then through month lengths, validity,
 * month deltas, leap-day counts and year steps; expected day numbers are literals or come from the
 * helper Day. Converting a day or month that is out of range carries it into a neighbouring month
 * or year, while the validity checks refuse it. The last test also replaces the clock and has to
 * put it back.
 */
#include "core/dates/MDates.h"

#include "TestDays.h"

#include <gtest/gtest.h>

using namespace MDates;

namespace {

// Takes year, month, day, the reverse of library calls such as DaynumberFromDayMonthYear. The
// two-argument Daynumber writes the day into the value; the one-argument form reads it.
DateValue ValueOn(int year, int month, int day)
{
    DateValue d;
    Daynumber(d, Day(year, month, day));
    return d;
}

} // namespace

TEST(MDatesDaynumbers, KnownDays)
{
    struct Case
    {
        int d, m, y;
        std::int32_t n;
    };
    // 1 January 1905 is 366 because 1904 is a leap year. 1 March 1900 is -1401: 306 days to the
    // end of 1900, then three years of 365.
    const Case cases[] = {
        {1, 1, 1904, 0},    {2, 1, 1904, 1},     {1, 1, 1905, 366},    {31, 12, 2200, 108477},
        {31, 12, 1903, -1}, {1, 3, 1900, -1401}, {1, 1, 1800, -37984}, {29, 2, 2000, 35123},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
        EXPECT_EQ(DaynumberFromDayMonthYear(c.d, c.m, c.y), c.n);
        EXPECT_EQ(YearFromDaynumber(c.n), c.y);
        EXPECT_EQ(MonthNumberFromDaynumber(c.n), c.m);
    }
    // Friday as 6 means the weekdays count from Sunday as 1.
    EXPECT_EQ(ValueOn(1904, 1, 1).DayOfWeek(), 6); // a Friday
    // 129600 is 86400 + 43200: day 1 at noon, not at midnight.
    EXPECT_EQ(SecondsFromDayMonthYear(2, 1, 1904), 129600.0);
}

TEST(MDatesDaynumbers, OutOfRangeFieldsCarry)
{
    EXPECT_EQ(DaynumberFromDayMonthYear(31, 4, 2010), Day(2010, 5, 1));
    EXPECT_EQ(DaynumberFromDayMonthYear(0, 3, 2012), Day(2012, 2, 29));
    EXPECT_EQ(DaynumberFromDayMonthYear(1, 13, 2010), Day(2011, 1, 1));
    EXPECT_EQ(DaynumberFromDayMonthYear(10, 0, 2010), Day(2009, 12, 10));
    // Month 1 is January 2010, so month -11 is January 2009 and month -23 January 2008.
    EXPECT_EQ(DaynumberFromDayMonthYear(1, -23, 2010), Day(2008, 1, 1));
    // Day 400 less the 365 days of 2010 leaves day 35 of January 2011, which is 4 February.
    EXPECT_EQ(DaynumberFromDayMonthYear(400, 1, 2010), Day(2011, 2, 4));
}

TEST(MDatesDaynumbers, SecondsRoundDownToTheirDay)
{
    EXPECT_EQ(DaynumberFromSeconds(0.0), 0);
    EXPECT_EQ(DaynumberFromSeconds(86399.0), 0);
    EXPECT_EQ(DaynumberFromSeconds(86400.0), 1);
    // Rounding goes down, not towards zero; truncation would put the last half second of 31
    // December 1903 on day 0.
    EXPECT_EQ(DaynumberFromSeconds(-0.5), -1);
    EXPECT_EQ(DaynumberFromSeconds(-86400.0), -1);
    EXPECT_EQ(DaynumberFromSeconds(-86401.0), -2);
    // Converting NaN or a value beyond the integer's range is undefined in C++, so these have
    // fixed results: 0 for NaN, the nearest end of the range for the others.
    EXPECT_EQ(DaynumberFromSeconds(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(DaynumberFromSeconds(1e300), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(DaynumberFromSeconds(-1e300), std::numeric_limits<std::int32_t>::min());
}

TEST(MDatesDaynumbers, DateValueReadAndWrite)
{
    DateValue d;
    // Writing a day number to a fresh value leaves it at midnight.
    Daynumber(d, 40000);
    EXPECT_EQ(Daynumber(d), 40000);
    EXPECT_EQ(d.Hour(), 0);
    EXPECT_EQ(d.Minute(), 0);
    EXPECT_EQ(d.Second(), 0);
    d.SetHour(23);
    d.SetMinute(59);
    d.SetSecond(59);
    // The last second of the day still reads as the same day number.
    EXPECT_EQ(Daynumber(d), 40000);
    Daynumber(d, -3);
    EXPECT_EQ(Daynumber(d), -3);
    EXPECT_EQ(d.Year(), 1903);
    // Day -1 is 31 December 1903, so day -3 is the 29th.
    EXPECT_EQ(d.Day(), 29);
}

TEST(MDatesCalendar, YearAndMonthLengths)
{
    EXPECT_EQ(DaysInYear(2000), 366);
    EXPECT_EQ(DaysInYear(2012), 366);
    // A century year is a leap year only when 400 divides it: 2000 is one, 2100 is not.
    EXPECT_EQ(DaysInYear(2100), 365);
    EXPECT_EQ(DaysInYear(2011), 365);

    struct Case
    {
        int m, y, length;
    };
    const Case cases[] = {{2, 2012, 29}, {2, 2011, 28},  {2, 2100, 28}, {2, 2000, 29},
                          {4, 2010, 30}, {12, 2010, 31}, {1, 2010, 31}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m << "/" << c.y);
        EXPECT_EQ(UltimoDayFromMonthYear(c.m, c.y), c.length);
        EXPECT_EQ(UltimoDaynumberFromMonthYear(c.m, c.y), Day(c.y, c.m, c.length));
    }
    // A month outside 1..12 names the month it carries to.
    EXPECT_EQ(UltimoDaynumberFromMonthYear(14, 2011), Day(2012, 2, 29));
    // Month 0 of 2011 is December 2010.
    EXPECT_EQ(UltimoDayFromMonthYear(0, 2011), 31);
}

TEST(MDatesCalendar, Validity)
{
    struct Case
    {
        int d, m, y;
        bool valid;
    };
    // Nothing carries here: 31 April is refused, although DaynumberFromDayMonthYear accepts it and
    // gives 1 May.
    const Case cases[] = {
        {31, 4, 2010, false}, {29, 2, 2011, false}, {0, 1, 2010, false},  {1, 13, 2010, false},
        {1, 0, 2010, false},  {-1, 1, 2010, false}, {32, 1, 2010, false}, {29, 2, 2012, true},
        {30, 4, 2010, true},  {31, 12, 9999, true}, {1, 1, 1904, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
        EXPECT_EQ(IsValidDateForDayMonthYear(c.d, c.m, c.y), c.valid);
        EXPECT_EQ(IsInvalidDateForDayMonthYear(c.d, c.m, c.y), !c.valid);
    }
}

TEST(MDatesCalendar, MonthEnds)
{
    EXPECT_TRUE(IsLastDayOfFebruary(ValueOn(2011, 2, 28)));
    EXPECT_TRUE(IsLastDayOfMonth(ValueOn(2011, 2, 28)));
    EXPECT_FALSE(IsLastDayOfFebruary(ValueOn(2012, 2, 28)));
    EXPECT_FALSE(IsLastDayOfMonth(ValueOn(2012, 2, 28)));
    EXPECT_TRUE(IsLastDayOfFebruary(ValueOn(2012, 2, 29)));
    EXPECT_TRUE(IsLastDayOfMonth(ValueOn(2010, 4, 30)));
    // A month end, but not in February; both conditions have to hold.
    EXPECT_FALSE(IsLastDayOfFebruary(ValueOn(2010, 4, 30)));
    EXPECT_TRUE(IsLastDayOfMonth(ValueOn(2010, 12, 31)));
    // The time of day does not move the day.
    DateValue late = ValueOn(2011, 2, 28);
    late.SetHour(23);
    EXPECT_TRUE(IsLastDayOfFebruary(late));
}

TEST(MDatesCalendar, MonthDeltas)
{
    struct Case
    {
        int m, y, k, month, year;
    };
    // Counted from January as 0, the sum is divided by 12 rounding down. For January 2010 and -13
    // the sum is -13, which is two years back plus 11, so December 2008. Dividing towards zero
    // would go wrong for negative sums.
    const Case cases[] = {
        {1, 2010, -1, 12, 2009},  {12, 2010, 1, 1, 2011},    {1, 2010, -12, 1, 2009},
        {1, 2010, -13, 12, 2008}, {6, 2010, 30, 12, 2012},   {1, 2010, -11, 2, 2009},
        {3, 2010, 0, 3, 2010},    {12, 2010, -12, 12, 2009}, {1, 2010, 24, 1, 2012},
        {5, 2010, -4, 1, 2010},   {5, 2010, -5, 12, 2009},   {1, 2010, -25, 12, 2007},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m << "/" << c.y << " + " << c.k);
        EXPECT_EQ(NewMonthFromMonthDelta(c.m, c.k), c.month);
        EXPECT_EQ(NewYearFromMonthYearDelta(c.m, c.y, c.k), c.year);
    }
    // Extreme deltas do not overflow.
    EXPECT_EQ(
        NewMonthFromMonthDelta(12, std::numeric_limits<std::int32_t>::max()),
        static_cast<std::int32_t>((12LL + std::numeric_limits<std::int32_t>::max() - 1) % 12 + 1));
}

TEST(MDatesCalendar, LeapDaysBetween)
{
    struct Case
    {
        std::int32_t a, b, leapDays;
    };
    // The order of the two dates does not matter. A 29 February at the earlier end counts once the
    // later date lies beyond it. At the later end it counts from an earlier year, as from 1 March
    // 2007, but not from 1 January of the same year. From 1904 to 2200 there are 75 years
    // divisible by four, less 2100 and 2200, so 73.
    const Case cases[] = {
        {Day(2008, 1, 1), Day(2008, 2, 29), 0},   {Day(2008, 1, 1), Day(2008, 3, 1), 1},
        {Day(2007, 3, 1), Day(2008, 2, 29), 1},   {Day(2008, 2, 29), Day(2009, 3, 1), 1},
        {Day(2001, 1, 1), Day(2009, 1, 1), 2},    {Day(2008, 2, 29), Day(2008, 3, 1), 1},
        {Day(2008, 2, 29), Day(2012, 2, 29), 2},  {Day(2008, 2, 29), Day(2008, 2, 29), 0},
        {Day(1904, 1, 1), Day(2200, 12, 31), 73}, {Day(2010, 1, 1), Day(2011, 1, 1), 0},
        {Day(1899, 1, 1), Day(1905, 1, 1), 1}, // 1900 is a common year
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " .. " << c.b);
        EXPECT_EQ(LeapDaysBetweenDaynumbers(c.a, c.b), c.leapDays);
        EXPECT_EQ(LeapDaysBetweenDaynumbers(c.b, c.a), c.leapDays);
    }
}

TEST(MDatesCalendar, SubtractYearAFB)
{
    struct Case
    {
        std::int32_t from, to;
    };
    // The same date a year earlier, except around a leap day. 28 February 2009 goes to 29 February
    // 2008, from one month end to the other, and 29 February 2008, which has no match in 2007,
    // goes to 1 March, as 1 March 2008 does.
    const Case cases[] = {
        {Day(2010, 6, 15), Day(2009, 6, 15)}, {Day(2009, 2, 28), Day(2008, 2, 29)},
        {Day(2013, 2, 28), Day(2012, 2, 29)}, {Day(2008, 2, 29), Day(2007, 3, 1)},
        {Day(2008, 3, 1), Day(2007, 3, 1)},   {Day(2010, 2, 28), Day(2009, 2, 28)},
        {Day(1905, 1, 1), Day(1904, 1, 1)},   {Day(2001, 2, 28), Day(2000, 2, 29)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SubtractYearAFB(c.from), c.to) << c.from;
}

TEST(MDatesCalendar, ApproximateTimeDays)
{
    struct Case
    {
        std::int32_t a, b, days;
    };
    // Each year counts 360 days and each month 30, and the day numbers are subtracted as they
    // stand, without cutting a 31 to 30. From 31 January to 1 March that is 60 + 1 - 31 = 30, and
    // from 31 January to 1 February 30 + 1 - 31 = 0. The result has no sign.
    const Case cases[] = {
        {Day(2010, 1, 31), Day(2010, 3, 1), 30},
        {Day(2009, 1, 15), Day(2010, 1, 15), 360},
        {Day(2010, 1, 31), Day(2010, 2, 1), 0},
        {Day(2010, 1, 30), Day(2010, 2, 1), 1},
        {Day(2010, 5, 5), Day(2010, 5, 5), 0},
        {Day(2009, 12, 31), Day(2010, 1, 1), 0},
        {Day(1904, 1, 1), Day(2200, 12, 31), 296 * 360 + 11 * 30 + 30},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ApproximateTimeDays(c.a, c.b), c.days) << c.a << " .. " << c.b;
        EXPECT_EQ(ApproximateTimeDays(c.b, c.a), c.days) << c.b << " .. " << c.a;
    }
}

TEST(MDatesToday, SetupTodayTakesTheLocalDate)
{
    // Noon plus 11 hours is 23:00, late in the day but still 9 March.
    DateValue::SetClock([] { return SecondsFromDayMonthYear(9, 3, 2010) + 11 * 3600.0; });
    SetupToday();
    EXPECT_EQ(gToday, Day(2010, 3, 9));
    // A failed EXPECT does not end the test, so the clock is put back even when the check above
    // fails.
    DateValue::SetClock({});
}
