/*
 * Checks a date and time held as seconds since the start of 1904. The getters derive each calendar
 * field from that one number, and each setter replaces one field and carries any excess into its
 * neighbours. Because a setter works on the date as it stands, the order of calls can change the
 * result. Now reads a clock shared by the whole program, which a test has to put back.
 */
#include "core/dates/DateValue.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct Fields
{
    int year, month, day, hour, minute, second;
};

void ExpectFields(const DateValue& d, const Fields& f)
{
    EXPECT_EQ(d.Year(), f.year);
    EXPECT_EQ(d.Month(), f.month);
    EXPECT_EQ(d.Day(), f.day);
    EXPECT_EQ(d.Hour(), f.hour);
    EXPECT_EQ(d.Minute(), f.minute);
    EXPECT_EQ(d.Second(), f.second);
}

// A date value at 2011-02-15 10:20:30.
DateValue MidFebruary2011()
{
    DateValue d;
    d.SetYear(2011);
    d.SetMonth(2);
    d.SetDay(15);
    d.SetHour(10);
    d.SetMinute(20);
    d.SetSecond(30);
    return d;
}

} // namespace

TEST(DateValue, EpochIsFridayFirstJanuary1904)
{
    const DateValue d;
    ExpectFields(d, {1904, 1, 1, 0, 0, 0});
    EXPECT_EQ(d.DayOfWeek(), 6);
    EXPECT_EQ(d.DayOfYear(), 1);
}

TEST(DateValue, FieldsOfSeconds)
{
    ExpectFields(DateValue(129600.0), {1904, 1, 2, 12, 0, 0});
    ExpectFields(DateValue(86399.0), {1904, 1, 1, 23, 59, 59});
    // Parts of a second are dropped, not rounded, or this value would show as the next day.
    ExpectFields(DateValue(86399.9), {1904, 1, 1, 23, 59, 59});
    // Before the epoch the day is found by rounding down.
    ExpectFields(DateValue(-1.0), {1903, 12, 31, 23, 59, 59});
    ExpectFields(DateValue(-86400.0), {1903, 12, 31, 0, 0, 0});
    EXPECT_EQ(DateValue(366.0 * 86400).DayOfYear(), 1);
    // 1904 has 366 days, so 365 days after its start is still the same year.
    EXPECT_EQ(DateValue(365.0 * 86400).DayOfYear(), 366); // 31 December 1904
}

TEST(DateValue, SettersCarryIntoNeighbouringUnits)
{
    struct Case
    {
        const char* what;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*set)(DateValue&);
        Fields expected;
    };
    const Case cases[] = {
        {"day 29 of February 2011", [](DateValue& d) { d.SetDay(29); }, {2011, 3, 1, 10, 20, 30}},
        {"day 32", [](DateValue& d) { d.SetDay(32); }, {2011, 3, 4, 10, 20, 30}},
        {"day 0", [](DateValue& d) { d.SetDay(0); }, {2011, 1, 31, 10, 20, 30}},
        {"month 13", [](DateValue& d) { d.SetMonth(13); }, {2012, 1, 15, 10, 20, 30}},
        {"month 0", [](DateValue& d) { d.SetMonth(0); }, {2010, 12, 15, 10, 20, 30}},
        {"month -13", [](DateValue& d) { d.SetMonth(-13); }, {2009, 11, 15, 10, 20, 30}},
        {"hour 24", [](DateValue& d) { d.SetHour(24); }, {2011, 2, 16, 0, 20, 30}},
        {"minute -1", [](DateValue& d) { d.SetMinute(-1); }, {2011, 2, 15, 9, 59, 30}},
        {"second 90", [](DateValue& d) { d.SetSecond(90); }, {2011, 2, 15, 10, 21, 30}},
        {"year 1903", [](DateValue& d) { d.SetYear(1903); }, {1903, 2, 15, 10, 20, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DateValue d = MidFebruary2011();
        c.set(d);
        ExpectFields(d, c.expected);
    }
}

TEST(DateValue, LeapDaySetOnACommonYearBecomesFirstMarch)
{
    DateValue d;
    d.SetYear(2012);
    d.SetMonth(2);
    d.SetDay(29);
    // Day 29 and month 2 are kept when the year changes, and as 2013 has no such day it carries to
    // 1 March.
    d.SetYear(2013);
    ExpectFields(d, {2013, 3, 1, 0, 0, 0});
}

// NaN and infinity become the epoch, while finite values are held to 2^31 days on either side of
// it.
TEST(DateValue, SecondsThatCannotBeADateAreBounded)
{
    EXPECT_EQ(DateValue(std::numeric_limits<double>::quiet_NaN()).TotalSeconds(), 0.0);
    EXPECT_EQ(DateValue(std::numeric_limits<double>::infinity()).TotalSeconds(), 0.0);
    EXPECT_EQ(DateValue(1e300).TotalSeconds(), 2147483648.0 * 86400);
    EXPECT_EQ(DateValue(-1e300).TotalSeconds(), -2147483648.0 * 86400);
    EXPECT_GT(DateValue(1e300).Year(), 5000000); // the bound still has fields
}

TEST(DateValue, NowFollowsTheInjectedClock)
{
    DateValue::SetClock([] { return 129600.0 + 3600; });
    ExpectFields(DateValue::Now(), {1904, 1, 2, 13, 0, 0});
    // An empty function restores the system clock; without this, later tests would still see the
    // fixed time.
    DateValue::SetClock({});
    EXPECT_GT(DateValue::Now().Year(), 2000); // back on the system clock
}
