#include "core/dates/MDatesStepping.h"

#include "TestDays.h"

#include <gtest/gtest.h>

#include <limits>

using namespace MDates;

namespace {

struct StepCase
{
    std::int32_t start;
    std::int32_t paymentsPerYear;
    std::int32_t count;
    std::int32_t code;
    std::int32_t expected;
};

void ExpectSteps(const StepCase* begin, const StepCase* end)
{
    for (const StepCase* c = begin; c != end; ++c) {
        EXPECT_EQ(ShowDay {AdjustDate(c->start, c->paymentsPerYear, c->count, c->code)}.n,
                  c->expected)
            << "from " << ShowDay {c->start} << " p=" << c->paymentsPerYear << " n=" << c->count
            << " code=" << c->code << ": got "
            << ShowDay {AdjustDate(c->start, c->paymentsPerYear, c->count, c->code)} << ", want "
            << ShowDay {c->expected};
    }
}

} // namespace

TEST(MDatesStepping, MonthStepsClipAndKeepMonthEnds)
{
    const StepCase cases[] = {
        // From 31 January: code 0 clips, code 1 stays on month ends.
        {Day(2010, 1, 31), 12, 1, 0, Day(2010, 2, 28)},
        {Day(2010, 1, 31), 12, 2, 0, Day(2010, 3, 31)},
        {Day(2010, 1, 31), 12, 3, 0, Day(2010, 4, 30)},
        {Day(2010, 1, 31), 12, 4, 0, Day(2010, 5, 31)},
        {Day(2010, 1, 31), 12, 1, 1, Day(2010, 2, 28)},
        {Day(2010, 1, 31), 12, 3, 1, Day(2010, 4, 30)},
        {Day(2010, 11, 30), 4, 1, 0, Day(2011, 2, 28)},
        // From 30 April: code 0 keeps the 30th, code 1 keeps the month end.
        {Day(2010, 4, 30), 12, 1, 0, Day(2010, 5, 30)},
        {Day(2010, 4, 30), 12, 2, 0, Day(2010, 6, 30)},
        {Day(2010, 4, 30), 12, 3, 0, Day(2010, 7, 30)},
        {Day(2010, 4, 30), 12, 1, 1, Day(2010, 5, 31)},
        {Day(2010, 4, 30), 12, 2, 1, Day(2010, 6, 30)},
        {Day(2010, 4, 30), 12, 3, 1, Day(2010, 7, 31)},
        // 28 February is a month end in 2010 but not in 2012.
        {Day(2010, 2, 28), 12, 1, 0, Day(2010, 3, 28)},
        {Day(2010, 2, 28), 12, 1, 1, Day(2010, 3, 31)},
        {Day(2012, 2, 28), 12, 1, 1, Day(2012, 3, 28)},
        // Yearly from a leap day.
        {Day(2012, 2, 29), 1, 1, 0, Day(2013, 2, 28)},
        {Day(2012, 2, 29), 1, 1, 1, Day(2013, 2, 28)},
        {Day(2012, 2, 29), 1, 4, 0, Day(2016, 2, 29)},
        {Day(2012, 2, 29), 1, 4, 1, Day(2016, 2, 29)},
        // Half-yearly and two-monthly.
        {Day(2010, 8, 31), 2, 1, 0, Day(2011, 2, 28)},
        {Day(2010, 8, 31), 2, 3, 1, Day(2012, 2, 29)},
        {Day(2010, 8, 31), 6, 1, 0, Day(2010, 10, 31)},
        {Day(2010, 8, 31), 6, 5, 0, Day(2011, 6, 30)},
        // Negative counts step back by the same rules.
        {Day(2010, 3, 31), 12, -1, 0, Day(2010, 2, 28)},
        {Day(2010, 3, 31), 12, -1, 1, Day(2010, 2, 28)},
        {Day(2010, 2, 28), 12, -2, 1, Day(2009, 12, 31)},
        {Day(2010, 1, 15), 4, -1, 0, Day(2009, 10, 15)},
        // A code outside 0 to 5 only clips; a Saturday stays a Saturday.
        {Day(2010, 1, 31), 12, 1, 6, Day(2010, 2, 28)},
        {Day(2010, 4, 1), 12, 1, -1, Day(2010, 5, 1)},
    };
    ExpectSteps(std::begin(cases), std::end(cases));
}

TEST(MDatesStepping, WeekdayRulesMoveWeekendMonthSteps)
{
    const StepCase cases[] = {
        // 1 April 2010 + 1 month = Saturday 1 May: the Friday before is in April.
        {Day(2010, 4, 1), 12, 1, 0, Day(2010, 5, 1)},
        {Day(2010, 4, 1), 12, 1, 2, Day(2010, 4, 30)},
        {Day(2010, 4, 1), 12, 1, 3, Day(2010, 5, 3)},
        {Day(2010, 4, 1), 12, 1, 4, Day(2010, 5, 3)},
        {Day(2010, 4, 1), 12, 1, 5, Day(2010, 5, 3)},
        // 31 May 2010 + 2 months = Saturday 31 July: the Monday after is in August.
        {Day(2010, 5, 31), 12, 2, 2, Day(2010, 7, 30)},
        {Day(2010, 5, 31), 12, 2, 3, Day(2010, 8, 2)},
        {Day(2010, 5, 31), 12, 2, 4, Day(2010, 7, 30)},
        {Day(2010, 5, 31), 12, 2, 5, Day(2010, 7, 30)},
        // Sunday 2 May 2010: back two days, forward one.
        {Day(2010, 4, 2), 12, 1, 2, Day(2010, 4, 30)},
        {Day(2010, 4, 2), 12, 1, 3, Day(2010, 5, 3)},
        {Day(2010, 4, 2), 12, 1, 4, Day(2010, 5, 3)},
        {Day(2010, 4, 2), 12, 1, 5, Day(2010, 5, 3)},
        // Sunday 1 August 2010: the Friday before lies in July.
        {Day(2010, 6, 1), 12, 2, 4, Day(2010, 8, 2)},
        // Sunday 31 October 2010, quarterly: the Monday after lies in November.
        {Day(2010, 7, 31), 4, 1, 5, Day(2010, 10, 29)},
        // Count 0 moves a weekend start to a business day.
        {Day(2010, 5, 1), 12, 0, 2, Day(2010, 4, 30)},
        {Day(2010, 5, 1), 12, 0, 3, Day(2010, 5, 3)},
        {Day(2010, 5, 1), 1, 0, 4, Day(2010, 5, 3)},
        {Day(2010, 7, 31), 2, 0, 5, Day(2010, 7, 30)},
        // A clipped month end on a Sunday (28 February 2010) moves too.
        {Day(2010, 1, 31), 12, 1, 2, Day(2010, 2, 26)},
        // A weekday result stays.
        {Day(2010, 1, 15), 12, 1, 5, Day(2010, 2, 15)},
    };
    ExpectSteps(std::begin(cases), std::end(cases));
}

TEST(MDatesStepping, DayStepsIgnoreTheAdjustmentCode)
{
    const std::int32_t friday = Day(2010, 1, 1);
    for (std::int32_t code = 0; code <= 5; ++code) {
        const StepCase cases[] = {
            {friday, 26, 3, code, Day(2010, 2, 12)},
            {friday, 52, 2, code, Day(2010, 1, 15)},
            {friday, 365, 59, code, Day(2010, 3, 1)},
            {friday, 365, 1, code, Day(2010, 1, 2)}, // a Saturday stays
            {friday, 52, 5, code, Day(2010, 2, 5)},
            {friday, 26, -1, code, Day(2009, 12, 18)},
            {friday, 52, -1, code, Day(2009, 12, 25)},
            {friday, 365, -1, code, Day(2009, 12, 31)},
        };
        ExpectSteps(std::begin(cases), std::end(cases));
    }
}

TEST(MDatesStepping, HalfMonthStepsForward)
{
    const StepCase cases[] = {
        // Code 0: an odd count moves the start 15 days first.
        {Day(2010, 1, 31), 24, 1, 0, Day(2010, 2, 15)},
        {Day(2010, 1, 31), 24, 2, 0, Day(2010, 2, 28)},
        {Day(2010, 1, 31), 24, 3, 0, Day(2010, 3, 15)},
        {Day(2010, 1, 31), 24, 4, 0, Day(2010, 3, 31)},
        {Day(2010, 1, 20), 24, 1, 0, Day(2010, 2, 4)},
        {Day(2010, 1, 20), 24, 2, 0, Day(2010, 2, 20)},
        {Day(2010, 1, 20), 24, 3, 0, Day(2010, 3, 4)},
        // Code 1: between the 15th and the month end.
        {Day(2010, 1, 20), 24, 1, 1, Day(2010, 2, 5)},
        {Day(2010, 1, 20), 24, 2, 1, Day(2010, 2, 20)},
        {Day(2010, 1, 20), 24, 3, 1, Day(2010, 3, 5)},
        {Day(2010, 1, 15), 24, 1, 1, Day(2010, 1, 31)},
        {Day(2010, 1, 15), 24, 2, 1, Day(2010, 2, 15)},
        {Day(2010, 1, 15), 24, 3, 1, Day(2010, 2, 28)},
        {Day(2010, 1, 15), 24, 4, 1, Day(2010, 3, 15)},
        {Day(2010, 1, 31), 24, 1, 1, Day(2010, 2, 15)},
        {Day(2010, 1, 31), 24, 2, 1, Day(2010, 2, 28)},
        {Day(2012, 2, 14), 24, 1, 1, Day(2012, 2, 29)},
        {Day(2011, 2, 14), 24, 1, 1, Day(2011, 2, 28)},
        // Count 0 gives the start.
        {Day(2010, 1, 20), 24, 0, 0, Day(2010, 1, 20)},
        {Day(2010, 1, 20), 24, 0, 1, Day(2010, 1, 20)},
    };
    ExpectSteps(std::begin(cases), std::end(cases));
}

TEST(MDatesStepping, HalfMonthStepsBackward)
{
    const StepCase cases[] = {
        {Day(2010, 3, 15), 24, -1, 1, Day(2010, 2, 28)},
        {Day(2010, 3, 31), 24, -1, 1, Day(2010, 3, 15)},
        {Day(2011, 3, 10), 24, -1, 1, Day(2011, 2, 25)},
        {Day(2010, 3, 15), 24, -3, 1, Day(2010, 1, 31)},
        {Day(2010, 3, 20), 24, -1, 1, Day(2010, 3, 5)},
        {Day(2010, 3, 31), 24, -2, 1, Day(2010, 2, 28)},
        {Day(2011, 3, 14), 24, -1, 1, Day(2011, 2, 28)}, // 29 February 2011 does not exist
        {Day(2010, 3, 15), 24, -1, 0, Day(2010, 2, 28)},
        {Day(2010, 3, 15), 24, -2, 0, Day(2010, 2, 15)},
        {Day(2010, 3, 15), 24, -3, 0, Day(2010, 1, 28)},
        {Day(2010, 3, 31), 24, -1, 0, Day(2010, 3, 16)},
        {Day(2010, 3, 31), 24, -3, 0, Day(2010, 2, 16)},
    };
    ExpectSteps(std::begin(cases), std::end(cases));
}

TEST(MDatesStepping, HalfMonthStepsWithWeekdayRulesStepAsCodeZeroThenMove)
{
    // 30 April 2010 + 15 days = Saturday 15 May 2010.
    const StepCase cases[] = {
        {Day(2010, 4, 30), 24, 1, 0, Day(2010, 5, 15)},
        {Day(2010, 4, 30), 24, 1, 2, Day(2010, 5, 14)},
        {Day(2010, 4, 30), 24, 1, 3, Day(2010, 5, 17)},
        {Day(2010, 4, 30), 24, 1, 4, Day(2010, 5, 14)},
        {Day(2010, 4, 30), 24, 1, 5, Day(2010, 5, 17)},
        // Sunday 31 October 2010 from 31 August, code 0 clips to the 31st.
        {Day(2010, 8, 31), 24, 4, 5, Day(2010, 10, 29)},
        {Day(2010, 8, 31), 24, 4, 4, Day(2010, 10, 29)},
        {Day(2010, 8, 31), 24, 4, 7, Day(2010, 10, 31)}, // unknown code: as code 0
    };
    ExpectSteps(std::begin(cases), std::end(cases));
}

TEST(MDatesStepping, HalfMonthSeriesAdvanceWithTheCount)
{
    // Whatever the start, each half month lies 12 to 18 days after the one
    // before (a weekday rule moves it up to two days more), so a series never
    // stalls or runs backwards.
    for (std::int32_t start = Day(2011, 1, 1); start <= Day(2012, 12, 31); ++start) {
        for (std::int32_t code = 0; code <= 5; ++code) {
            const std::int32_t slack = code <= 1 ? 0 : 2;
            std::int32_t previous = AdjustDateHalfMonths(start, -6, code);
            for (std::int32_t k = -5; k <= 6; ++k) {
                const std::int32_t next = AdjustDateHalfMonths(start, k, code);
                ASSERT_GE(next - previous, 12 - slack)
                    << ShowDay {start} << " code " << code << " k " << k;
                ASSERT_LE(next - previous, 18 + slack)
                    << ShowDay {start} << " code " << code << " k " << k;
                previous = next;
            }
        }
    }
}

TEST(MDatesStepping, SeriesAreCountedFromTheFirstDate)
{
    // A monthly series from 31 January keeps the 31st wherever the month has
    // one, under code 0 as under code 1: clipping never accumulates.
    const std::int32_t start = Day(2007, 1, 31);
    for (std::int32_t code = 0; code <= 1; ++code) {
        for (std::int32_t n = 0; n < 84; ++n) {
            const CivilCalendar::Ymd got =
                CivilCalendar::CivilFromDays(AdjustDate(start, 12, n, code));
            EXPECT_EQ(got.year, 2007 + n / 12) << n;
            EXPECT_EQ(got.month, 1 + n % 12) << n;
            EXPECT_EQ(got.day, CivilCalendar::DaysInMonth(got.year, got.month)) << n;
        }
    }
}

TEST(MDatesStepping, CountZeroGivesTheStartForEveryFrequency)
{
    const std::int32_t start = Day(2010, 5, 1); // a Saturday
    for (std::int32_t p : {1, 2, 4, 6, 12, 24, 26, 52, 365})
        for (std::int32_t code = 0; code <= 1; ++code)
            EXPECT_EQ(AdjustDate(start, p, 0, code), start) << p << " " << code;
}

TEST(MDatesStepping, UnknownPaymentsPerYearGiveDayZero)
{
    for (std::int32_t p : {3, 0, 360, -12, 13, 999, 366}) {
        EXPECT_EQ(AdjustDate(Day(2010, 1, 31), p, 1, 0), 0) << p;
        EXPECT_FALSE(IsKnownPaymentFrequency(p)) << p;
    }
    for (std::int32_t p : {1, 2, 4, 6, 12, 24, 26, 52, 365})
        EXPECT_TRUE(IsKnownPaymentFrequency(p)) << p;
}

TEST(MDatesStepping, BusinessDayRulesOnEveryWeekday)
{
    // Monday 3 May 2010 to Sunday 9 May 2010.
    struct Case
    {
        std::int32_t date, preceding, following, precedingModified, followingModified;
    };
    const Case cases[] = {
        {Day(2010, 5, 3), Day(2010, 5, 3), Day(2010, 5, 3), Day(2010, 5, 3), Day(2010, 5, 3)},
        {Day(2010, 5, 7), Day(2010, 5, 7), Day(2010, 5, 7), Day(2010, 5, 7), Day(2010, 5, 7)},
        {Day(2010, 5, 8), Day(2010, 5, 7), Day(2010, 5, 10), Day(2010, 5, 7), Day(2010, 5, 10)},
        {Day(2010, 5, 9), Day(2010, 5, 7), Day(2010, 5, 10), Day(2010, 5, 7), Day(2010, 5, 10)},
        // Sunday 1 August 2010 and Saturday 31 July 2010: the fallback is
        // computed from the given date.
        {Day(2010, 8, 1), Day(2010, 7, 30), Day(2010, 8, 2), Day(2010, 8, 2), Day(2010, 8, 2)},
        {Day(2010, 7, 31), Day(2010, 7, 30), Day(2010, 8, 2), Day(2010, 7, 30), Day(2010, 7, 30)},
        // Day number 0 is a Friday.
        {0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The time of day plays no part: the value is taken at noon.
        const DateValue date(static_cast<double>(c.date) * 86400 + 43200);
        EXPECT_EQ(PrecedingBusinessDay(date), c.preceding) << ShowDay {c.date};
        EXPECT_EQ(FollowingBusinessDay(date), c.following) << ShowDay {c.date};
        EXPECT_EQ(PrecedingBusinessDayModified(date), c.precedingModified) << ShowDay {c.date};
        EXPECT_EQ(FollowingBusinessDayModified(date), c.followingModified) << ShowDay {c.date};
    }
}

TEST(MDatesStepping, LastDayOfMonth)
{
    EXPECT_EQ(GetLastDaynumberInMonthYear(2, 2012), Day(2012, 2, 29));
    EXPECT_EQ(GetLastDaynumberInMonthYear(2, 2100), Day(2100, 2, 28));
    EXPECT_EQ(GetLastDaynumberInMonthYear(12, 2010), Day(2010, 12, 31));
    EXPECT_EQ(GetLastDaynumberInMonthYear(4, 2010), Day(2010, 4, 30));
}

TEST(MDatesStepping, StepsStayOnTheEndsOfTheDayRange)
{
    // A document date far from 1904 reads as an end of the day-number range;
    // a step beyond it stays there instead of wrapping round to another day.
    constexpr std::int32_t last = std::numeric_limits<std::int32_t>::max(); // a Saturday
    constexpr std::int32_t first = std::numeric_limits<std::int32_t>::min();
    const StepCase cases[] = {
        {last - 10, 365, 100, 0, last},
        {last - 1, 26, 1, 0, last},
        {first + 10, 52, -100, 0, first},
        {0, 1, 1000000000, 0, last}, // a billion years of months
        {0, 12, -2000000000, 0, first},
        {last - 5, 24, 1, 0, last}, // the 15 days of an odd half month
        {last, 12, 0, kAdjustFollowing, last},
        {last, 12, 0, kAdjustFollowingModified, last},
        {last, 365, 1, 0, last},
    };
    ExpectSteps(std::begin(cases), std::end(cases));
}
