/*
 * Checks how the span between two dates is split into whole compounding periods and odd days, and
 * how interest follows from such a split. CalculateDaycount stores its result in the object as
 * fullPeriods, oddDays and CurrC, while DaysBetween and YearFraction make a split of their own and
 * turn it into days or years. InterestFactor takes the periods and odd days as arguments and runs
 * on a const object, so it needs no earlier call. Periods are counted back from the later date,
 * which puts the odd days at the early end of the span.
 */
#include "core/dates/ActuarialDaycount.h"

#include "TestDays.h"
#include "core/dates/MDatesStepping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Frequencies the split has to accept, for tests whose outcome is the same under each of them.
// With 365 and kContinuous no periods are counted and the whole span is odd days.
constexpr std::int32_t kKnownFrequencies[] = {1,  2,  4,  6,   12,
                                              24, 26, 52, 365, Compounding::kContinuous};

// One span with its expected split. The tables give the earlier date as day1, and the loop that
// reads them also passes the two dates the other way round.
struct SplitCase
{
    std::int32_t day1;
    std::int32_t day2;
    // Periods per year, so 12 means steps of one month and 4 steps of three months; 52 and 26 step
    // by 7 and 14 days.
    std::int32_t frequency;
    std::int32_t periods;
    // Days from the earlier date to the last period date that still fits when counting back from
    // the later one.
    std::int32_t odd;
};

} // namespace

// Example by months, 10 January to 25 March 2011: counting back gives 25 February and 25 January,
// and the next step would pass 10 January. That leaves 2 periods and the 15 days from 10 to 25
// January. By half months from 20 January the dates are 10 March, 25 February, 10 February and 25
// January: 4 periods and 5 days.
TEST(ActuarialDaycount, SplitsIntoPeriodsAndOddDays)
{
    const SplitCase cases[] = {
        // Monthly.
        {Day(2011, 1, 15), Day(2011, 3, 15), 12, 2, 0},
        {Day(2011, 1, 10), Day(2011, 3, 25), 12, 2, 15},
        {Day(2011, 1, 15), Day(2011, 2, 28), 12, 1, 16}, // month-end period dates: 31 January
        {Day(2011, 2, 20), Day(2011, 3, 30), 12, 1, 8},  // 30 February does not exist: 28th
        {Day(2011, 2, 20), Day(2011, 3, 10), 12, 0, 18}, // shorter than a period
        {Day(2023, 1, 30), Day(2023, 3, 31), 12, 2, 1},  // not the 30th: month ends back
        // Whole periods by the calendar: the later date is the earlier
        // date's day of month, or the last day of a month without that day.
        {Day(2023, 3, 30), Day(2023, 4, 30), 12, 1, 0},
        {Day(2023, 1, 28), Day(2023, 2, 28), 12, 1, 0},
        {Day(2023, 1, 30), Day(2023, 2, 28), 12, 1, 0},
        {Day(2023, 1, 31), Day(2023, 2, 28), 12, 1, 0},
        {Day(2024, 1, 29), Day(2024, 2, 29), 12, 1, 0},
        {Day(2022, 11, 29), Day(2023, 2, 28), 12, 3, 0},
        {Day(2022, 12, 29), Day(2023, 2, 28), 6, 1, 0},
        {Day(2023, 2, 28), Day(2023, 6, 30), 6, 2, 0}, // month ends back: 30 April, 28 February
        {Day(2022, 11, 29), Day(2023, 2, 28), 4, 1, 0},
        {Day(2023, 3, 30), Day(2023, 9, 30), 4, 2, 0},
        {Day(2022, 8, 29), Day(2023, 2, 28), 2, 1, 0},
        {Day(2022, 10, 30), Day(2023, 4, 30), 2, 1, 0},
        {Day(2024, 2, 28), Day(2025, 2, 28), 1, 1, 0},
        {Day(2024, 2, 28), Day(2026, 2, 28), 1, 2, 0},
        // Calendar months that are no whole number of periods.
        {Day(2023, 1, 28), Day(2023, 2, 28), 4, 0, 31},
        {Day(2022, 12, 29), Day(2023, 2, 28), 4, 0, 61},
        {Day(2022, 11, 29), Day(2023, 2, 28), 6, 1, 32},
        // Two-monthly, quarterly, half-yearly.
        {Day(2011, 1, 15), Day(2011, 6, 20), 6, 2, 36},
        {Day(2011, 1, 31), Day(2011, 11, 30), 4, 3, 28},
        {Day(2011, 1, 1), Day(2012, 1, 1), 2, 2, 0},
        {Day(2011, 1, 1), Day(2012, 3, 1), 2, 2, 59},
        // Annual; a stub of exactly 365 days is one more year.
        {Day(2011, 3, 2), Day(2012, 3, 1), 1, 1, 0},
        {Day(2011, 3, 2), Day(2013, 3, 1), 1, 2, 0},
        {Day(2010, 3, 1), Day(2012, 6, 1), 1, 2, 92},
        {Day(2010, 3, 2), Day(2012, 3, 1), 1, 1, 364},
        // Semimonthly.
        {Day(2011, 1, 10), Day(2011, 3, 25), 24, 5, 0},
        {Day(2011, 1, 20), Day(2011, 3, 25), 24, 4, 5},
        {Day(2011, 1, 31), Day(2011, 3, 15), 24, 3, 0},
        {Day(2011, 2, 14), Day(2011, 3, 31), 24, 3,
         0}, // a half month from the 14th ends on the 28th
        {Day(2011, 1, 15), Day(2011, 3, 31), 24, 5, 0},
        // 100 days by 14 and 7 days, daily and continuous.
        {Day(2011, 1, 1), Day(2011, 4, 11), 52, 14, 2},
        {Day(2011, 1, 1), Day(2011, 4, 11), 26, 7, 2},
        {Day(2011, 1, 1), Day(2011, 4, 11), 365, 0, 100},
        {Day(2011, 1, 1), Day(2011, 4, 11), Compounding::kContinuous, 0, 100},
    };
    for (const SplitCase& c : cases) {
        // The order of the arguments must not matter: the split neither changes nor turns negative
        // when the later date comes first.
        for (bool swapped : {false, true}) {
            ActuarialDaycount split;
            const bool known = swapped ? split.CalculateDaycount(c.day2, c.day1, c.frequency)
                                       : split.CalculateDaycount(c.day1, c.day2, c.frequency);
            EXPECT_TRUE(known);
            EXPECT_EQ(split.fullPeriods, c.periods)
                << ShowDay {c.day1} << " to " << ShowDay {c.day2} << " f=" << c.frequency
                << " swapped=" << swapped;
            EXPECT_EQ(split.oddDays, c.odd) << ShowDay {c.day1} << " to " << ShowDay {c.day2}
                                            << " f=" << c.frequency << " swapped=" << swapped;
        }
    }
}

// At the ends of the 32-bit range a plain subtraction of day numbers overflows and a step back has
// nowhere to go. These cases hold the split to a wide enough difference and to a loop that stops.
TEST(ActuarialDaycount, SplitsAtTheEarliestDayNumber)
{
    // A document date far before 1904 reads as the earliest day number; the
    // period dates counted back from there stay on it, and the split must
    // still end.
    const std::int32_t earliest = std::numeric_limits<std::int32_t>::min();
    for (std::int32_t f : kKnownFrequencies) {
        ActuarialDaycount split;
        EXPECT_TRUE(split.CalculateDaycount(earliest, earliest, f)) << f;
        EXPECT_EQ(split.fullPeriods, 0) << f;
        EXPECT_EQ(split.oddDays, 0) << f;
    }
    // The whole day range by days and by weeks: 2^32 - 1 days.
    {
        const std::int32_t last = std::numeric_limits<std::int32_t>::max();
        ActuarialDaycount whole;
        EXPECT_TRUE(whole.CalculateDaycount(earliest, last, 52));
        // 4294967295 days are 613566756 weeks of 7 days, which make 4294967292, and 3 days over.
        EXPECT_EQ(whole.fullPeriods, 613566756);
        EXPECT_EQ(whole.oddDays, 3);
        // By fortnights the total is again 2^32 - 1 days, which a 32-bit result cannot hold, so it
        // stops at the largest value.
        EXPECT_EQ(whole.DaysBetween(earliest, last, 26), last);
        EXPECT_TRUE(whole.CalculateDaycount(earliest, last, 365));
        EXPECT_EQ(whole.oddDays, last); // more days than a day count holds
        EXPECT_EQ(whole.fullPeriods, 0);
    }
    // 1000 days: about 33 months.
    ActuarialDaycount split;
    // The later date is passed first here. Only a range is checked, because the number of months
    // in 1000 days depends on which months the span covers.
    EXPECT_TRUE(split.CalculateDaycount(earliest + 1000, earliest, 12));
    EXPECT_GE(split.fullPeriods, 32);
    EXPECT_LE(split.fullPeriods, 33);
}

// CurrC is the period date at which the odd days end and the whole periods begin. For 10 January
// to 25 March it is 25 January, 15 days after the start.
TEST(ActuarialDaycount, PeriodDateEndsTheOddDays)
{
    ActuarialDaycount split;
    ASSERT_TRUE(split.CalculateDaycount(Day(2011, 1, 10), Day(2011, 3, 25), 12));
    EXPECT_EQ(split.CurrC, Day(2011, 1, 25));
    ASSERT_TRUE(split.CalculateDaycount(Day(2011, 1, 15), Day(2011, 2, 28), 12));
    EXPECT_EQ(split.CurrC, Day(2011, 1, 31));
    ASSERT_TRUE(split.CalculateDaycount(Day(2011, 2, 20), Day(2011, 3, 10), 12));
    EXPECT_EQ(split.CurrC, Day(2011, 3, 10)); // no period fits: the later date
    // Counting back from the last day of February would give 31 January, but the span is a whole
    // month by the calendar, so CurrC is 30 January itself, though the dates come in reverse
    // order.
    ASSERT_TRUE(split.CalculateDaycount(Day(2023, 2, 28), Day(2023, 1, 30), 12));
    EXPECT_EQ(split.CurrC, Day(2023, 1, 30)); // whole periods: the earlier date
}

// With equal dates no period may be counted, whatever the frequency. 29 February is used because
// most years lack it, so a step too many would also land on another day of the month.
TEST(ActuarialDaycount, EqualDaysGiveNothing)
{
    const std::int32_t day = Day(2012, 2, 29);
    for (std::int32_t f : kKnownFrequencies) {
        ActuarialDaycount split;
        EXPECT_TRUE(split.CalculateDaycount(day, day, f)) << f;
        EXPECT_EQ(split.fullPeriods, 0) << f;
        EXPECT_EQ(split.oddDays, 0) << f;
        // The loop relies on the method codes from kActuarial to kCanadian being consecutive
        // numbers. No time gives a factor of exactly 1, so the comparison needs no tolerance.
        for (std::int32_t method = ComputeMethod::kActuarial; method <= ComputeMethod::kCanadian;
             ++method)
            for (bool flag : {false, true})
                EXPECT_EQ(split.InterestFactor(0.12, 0, 0, f, 365, method, flag), 1.0)
                    << f << " " << method;
    }
}

// A refused frequency is reported by the return value alone. The fields keep what they held
// before, so a caller that ignores the false result goes on with the previous split.
TEST(ActuarialDaycount, UnknownFrequencyChangesNothing)
{
    const std::int32_t unknown[] = {3, Compounding::kNone, Compounding::kDaily360,
                                    Compounding::kExactDays, -12};
    for (std::int32_t f : unknown) {
        ActuarialDaycount split;
        EXPECT_FALSE(split.CalculateDaycount(Day(2011, 1, 1), Day(2011, 4, 11), f)) << f;
        EXPECT_EQ(split.fullPeriods, 0);
        EXPECT_EQ(split.oddDays, 0);
        // A good split of 2 periods and 15 days comes first, so that the refused call has values
        // it could wrongly overwrite; on a new object zeros would not show it.
        ASSERT_TRUE(split.CalculateDaycount(Day(2011, 1, 10), Day(2011, 3, 25), 12));
        EXPECT_FALSE(split.CalculateDaycount(Day(2011, 1, 1), Day(2011, 4, 11), f)) << f;
        EXPECT_EQ(split.fullPeriods, 2);
        EXPECT_EQ(split.oddDays, 15);
        // These two have no separate way to report a refused frequency: their result is simply
        // zero, the same as for equal dates.
        EXPECT_EQ(split.DaysBetween(Day(2011, 1, 1), Day(2011, 4, 11), f), 0);
        EXPECT_EQ(split.YearFraction(Day(2011, 1, 1), Day(2011, 4, 11), f, 365), 0.0);
        EXPECT_FALSE(ActuarialDaycount::IsKnownCompounding(f));
    }
    for (std::int32_t f : kKnownFrequencies)
        EXPECT_TRUE(ActuarialDaycount::IsKnownCompounding(f)) << f;
}

TEST(ActuarialDaycount, MonthlyScheduleRowsAreWholePeriods)
{
    // Consecutive dates of a monthly series from the 15th are one month and
    // two half months apart, every row of 2007-2013.
    const std::int32_t first = Day(2007, 1, 15);
    ActuarialDaycount split;
    // Starts at 1 because each step compares date n with date n - 1. The 84 dates of the seven
    // years form 83 pairs.
    for (std::int32_t n = 1; n < 84; ++n) {
        const std::int32_t from = MDates::AdjustDate(first, 12, n - 1, 0);
        const std::int32_t to = MDates::AdjustDate(first, 12, n, 0);
        ASSERT_TRUE(split.CalculateDaycount(from, to, 12));
        EXPECT_EQ(split.fullPeriods, 1) << ShowDay {from};
        EXPECT_EQ(split.oddDays, 0) << ShowDay {from};
        ASSERT_TRUE(split.CalculateDaycount(from, to, 24));
        EXPECT_EQ(split.fullPeriods, 2) << ShowDay {from};
        EXPECT_EQ(split.oddDays, 0) << ShowDay {from};
    }
}

TEST(ActuarialDaycount, SeriesRowsFromAnyDayOfTheMonthAreWholePeriods)
{
    // Consecutive dates of a series by months, each its start's day of month
    // or the last day of a month without it, are one period and no odd days
    // apart, whatever the day the series starts on; so are dates n periods
    // apart.
    for (std::int32_t perYear : {1, 2, 4, 6, 12}) {
        // Days 29 to 31 are the ones that matter most, since their series meet months without that
        // day. From 31 January the monthly dates run 28 February, 31 March, 30 April.
        for (std::int32_t day = 1; day <= 31; ++day) {
            const std::int32_t first = Day(2023, 1, day);
            ActuarialDaycount split;
            for (std::int32_t n = 1; n <= 24; ++n) {
                // Both dates are stepped from the first one, not from each other. Stepping from 28
                // February would lose the 31st for the rest of the series.
                const std::int32_t from = MDates::AdjustDate(first, perYear, n - 1, 0);
                const std::int32_t to = MDates::AdjustDate(first, perYear, n, 0);
                ASSERT_TRUE(split.CalculateDaycount(from, to, perYear));
                EXPECT_EQ(split.fullPeriods, 1) << ShowDay {from} << " f=" << perYear;
                EXPECT_EQ(split.oddDays, 0) << ShowDay {from} << " f=" << perYear;
                // The whole span back to the start, later date first. It must give n periods even
                // where the later date has been cut to the end of a short month.
                ASSERT_TRUE(split.CalculateDaycount(to, first, perYear));
                EXPECT_EQ(split.fullPeriods, n) << ShowDay {to} << " f=" << perYear;
                EXPECT_EQ(split.oddDays, 0) << ShowDay {to} << " f=" << perYear;
            }
        }
    }
}

// Each whole period counts with a fixed length, 360 days divided by the frequency, or 7 and 14
// days for weeks and fortnights; the odd days are added as they are.
TEST(ActuarialDaycount, DaysBetween)
{
    ActuarialDaycount split;
    const std::int32_t from = Day(2011, 1, 10);
    const std::int32_t to = Day(2011, 3, 25);
    EXPECT_EQ(split.DaysBetween(from, to, 12), 2 * 30 + 15);
    // Five half months of 15 days make 75, while the calendar has 74 days between these dates. The
    // result is a conventional count, not a difference of day numbers.
    EXPECT_EQ(split.DaysBetween(from, to, 24), 5 * 15);
    EXPECT_EQ(split.DaysBetween(Day(2011, 1, 20), to, 24), 4 * 15 + 5);
    EXPECT_EQ(split.DaysBetween(from, to, 6), 1 * 60 + 15);
    EXPECT_EQ(split.DaysBetween(Day(2011, 1, 31), Day(2011, 11, 30), 4), 3 * 90 + 28);
    EXPECT_EQ(split.DaysBetween(Day(2011, 1, 1), Day(2012, 3, 1), 2), 2 * 180 + 59);
    // The 365 days of this stub are taken as one whole year, and a year counts 360 days.
    EXPECT_EQ(split.DaysBetween(Day(2011, 3, 2), Day(2012, 3, 1), 1), 360);
    EXPECT_EQ(split.DaysBetween(Day(2011, 1, 1), Day(2011, 4, 11), 52), 14 * 7 + 2);
    EXPECT_EQ(split.DaysBetween(Day(2011, 1, 1), Day(2011, 4, 11), 26), 7 * 14 + 2);
    EXPECT_EQ(split.DaysBetween(Day(2011, 1, 1), Day(2011, 4, 11), 365), 100);
    // Reversed dates still give a positive count.
    EXPECT_EQ(split.DaysBetween(Day(2011, 4, 11), Day(2011, 1, 1), Compounding::kContinuous), 100);
    // The fields keep the split of the last call.
    EXPECT_EQ(split.oddDays, 100);
}

// The fraction is periods divided by frequency plus odd days divided by the days per year. For 31
// January to 30 November by quarters that is 3 quarters, written as 9/12, and 28/360. Weeks and
// fortnights are instead measured in days against the given year: 42/365 + 5/365 for 47 days.
TEST(ActuarialDaycount, YearFraction)
{
    ActuarialDaycount split;
    const std::int32_t from = Day(2011, 1, 10);
    const std::int32_t to = Day(2011, 3, 25);
    EXPECT_DOUBLE_EQ(split.YearFraction(from, to, 12, 365), 2.0 / 12 + 15.0 / 365);
    EXPECT_DOUBLE_EQ(split.YearFraction(Day(2011, 1, 31), Day(2011, 11, 30), 4, 360),
                     9.0 / 12 + 28.0 / 360);
    EXPECT_DOUBLE_EQ(split.YearFraction(Day(2011, 1, 1), Day(2012, 3, 1), 2, 365),
                     1.0 + 59.0 / 365);
    EXPECT_DOUBLE_EQ(split.YearFraction(Day(2011, 1, 15), Day(2011, 6, 20), 6, 365),
                     4.0 / 12 + 36.0 / 365);
    EXPECT_DOUBLE_EQ(split.YearFraction(Day(2010, 3, 1), Day(2012, 6, 1), 1, 365),
                     2.0 + 92.0 / 365);
    EXPECT_DOUBLE_EQ(split.YearFraction(Day(2011, 1, 20), to, 24, 365), 4.0 / 24 + 5.0 / 365);
    // 16 days by weeks on a 364-day year: 2 weeks and 2 odd days.
    EXPECT_DOUBLE_EQ(split.YearFraction(Day(2011, 1, 1), Day(2011, 1, 17), 52, 364),
                     14.0 / 364 + 2.0 / 364);
    // 47 days by fortnights on a 365-day year: 3 fortnights (6 weeks) and 5 days.
    EXPECT_DOUBLE_EQ(split.YearFraction(Day(2011, 1, 1), Day(2011, 2, 17), 26, 365),
                     6.0 / 52 * (364.0 / 365) + 5.0 / 365);
    EXPECT_DOUBLE_EQ(split.YearFraction(Day(2011, 1, 1), Day(2011, 4, 11), 365, 365), 100.0 / 365);
    EXPECT_DOUBLE_EQ(
        split.YearFraction(Day(2011, 1, 1), Day(2011, 4, 11), Compounding::kContinuous, 360),
        100.0 / 360);
}

TEST(ActuarialDaycount, InterestFactorUnderEachMethod)
{
    const ActuarialDaycount a;
    const double r = 0.12;
    // Two months and 15 odd days at 12 %.
    const double actuarial = a.InterestFactor(r, 2, 15, 12, 365, ComputeMethod::kActuarial, false);
    EXPECT_NEAR(actuarial, 1.01 * 1.01 * (1 + 15 * 0.12 / 365), 1e-10);
    EXPECT_NEAR(actuarial, 1.0251306, 1e-7);
    const double simple = a.InterestFactor(r, 2, 15, 12, 365, ComputeMethod::kSimple, false);
    EXPECT_NEAR(simple, 1 + 0.02 + 15 * 0.12 / 365, 1e-10);
    EXPECT_NEAR(simple, 1.0249315, 1e-7);
    // The yearly rate with compounding, 1.01 to the 12th power, is raised to the length of the
    // span in years, so the odd days compound too.
    const double canadian = a.InterestFactor(r, 2, 15, 12, 365, ComputeMethod::kCanadian, false);
    EXPECT_NEAR(canadian, std::pow(std::pow(1.01, 12), 2.0 / 12 + 15.0 / 365), 1e-10);
    EXPECT_NEAR(canadian, 1.0251179, 1e-7);
    // Canadian with the flag compounds as the actuarial method does.
    EXPECT_NEAR(a.InterestFactor(r, 2, 15, 12, 365, ComputeMethod::kCanadian, true), actuarial,
                1e-15);
    // Daily and continuous compounding.
    EXPECT_NEAR(a.InterestFactor(0.0365, 0, 10, 365, 365, ComputeMethod::kActuarial, false),
                std::pow(1.0001, 10), 1e-10);
    // 73 days are a fifth of a year, so the exponent is 0.1 / 5 = 0.02.
    EXPECT_NEAR(a.InterestFactor(0.1, 0, 73, Compounding::kContinuous, 365,
                                 ComputeMethod::kActuarial, false),
                std::exp(0.02), 1e-10);
    // Simple daily interest reads the odd days only.
    EXPECT_NEAR(a.InterestFactor(0.0365, 3, 10, 365, 365, ComputeMethod::kSimple, false), 1.001,
                1e-10);
    // Unknown frequencies under method 1 and unknown methods give 1.
    EXPECT_EQ(a.InterestFactor(r, 2, 15, 3, 365, ComputeMethod::kActuarial, false), 1.0);
    EXPECT_EQ(
        a.InterestFactor(r, 2, 15, Compounding::kDaily360, 365, ComputeMethod::kActuarial, false),
        1.0);
    EXPECT_EQ(a.InterestFactor(r, 2, 15, 12, 365, ComputeMethod::kCompound, false), 1.0);
    EXPECT_EQ(a.InterestFactor(r, 2, 15, 12, 365, ComputeMethod::kTValueNormal, true), 1.0);
    // Simple interest takes any frequency.
    EXPECT_NEAR(a.InterestFactor(r, 3, 0, 3, 365, ComputeMethod::kSimple, false), 1.12, 1e-12);
}

TEST(ActuarialDaycount, InterestFactorForEveryPeriodFrequency)
{
    const ActuarialDaycount a;
    const double r = 0.08;
    for (std::int32_t f : {1, 2, 4, 6, 12, 24, 26, 52}) {
        const double expected = std::pow(1 + r / f, 3) * (1 + 5 * r / 360);
        EXPECT_NEAR(a.InterestFactor(r, 3, 5, f, 360, ComputeMethod::kActuarial, false), expected,
                    1e-10)
            << f;
        EXPECT_NEAR(a.InterestFactor(r, 3, 5, f, 360, ComputeMethod::kSimple, false),
                    1 + r * 3 / f + r * 5 / 360, 1e-10)
            << f;
        EXPECT_NEAR(a.InterestFactor(r, 3, 5, f, 360, ComputeMethod::kCanadian, false),
                    std::pow(std::pow(1 + r / f, f), 3.0 / f + 5.0 / 360), 1e-10)
            << f;
    }
    // One whole year of monthly compounding under the Canadian method is the
    // effective annual rate.
    EXPECT_NEAR(a.InterestFactor(r, 12, 0, 12, 365, ComputeMethod::kCanadian, false),
                std::pow(1 + r / 12, 12), 1e-12);
}

// A term whose divisor is zero drops out and the rest of the factor stands. With 0 days per year,
// 2 months at 12 % give 1.0201 under the actuarial method and 1.02 under the simple one, and the
// 15 odd days add nothing.
TEST(ActuarialDaycount, InterestFactorWithADivisorOfZeroStaysFinite)
{
    const ActuarialDaycount a;
    const double r = 0.12;
    struct Case
    {
        std::int32_t periods, odd, frequency, daysPerYear, method;
        bool flag;
        double expected;
    };
    // Under kNone the outcome depends on the method: simple interest and the flagged Canadian
    // method still charge the odd days, while the actuarial and the plain Canadian method give 1.
    const Case cases[] = {
        // No compounding: only the odd days.
        {2, 15, Compounding::kNone, 365, ComputeMethod::kSimple, false, 1 + 15 * r / 365},
        {2, 15, Compounding::kNone, 365, ComputeMethod::kCanadian, true, 1 + 15 * r / 365},
        {2, 15, Compounding::kNone, 365, ComputeMethod::kCanadian, false, 1.0},
        {2, 15, Compounding::kNone, 365, ComputeMethod::kActuarial, false, 1.0},
        {2, 15, 12, 0, ComputeMethod::kActuarial, false, 1.01 * 1.01},
        {0, 15, 365, 0, ComputeMethod::kActuarial, false, 1.0},
        {0, 15, Compounding::kContinuous, 0, ComputeMethod::kActuarial, false, 1.0},
        {2, 15, 12, 0, ComputeMethod::kSimple, false, 1.02},
        {0, 15, 365, 0, ComputeMethod::kSimple, false, 1.0},
        {2, 15, 12, 0, ComputeMethod::kCanadian, false, std::pow(1.01, 2)},
        {2, 15, 12, 0, ComputeMethod::kCanadian, true, 1.01 * 1.01},
        {2, 15, Compounding::kNone, 0, ComputeMethod::kSimple, false, 1.0},
    };
    for (const Case& c : cases) {
        const double factor =
            a.InterestFactor(r, c.periods, c.odd, c.frequency, c.daysPerYear, c.method, c.flag);
        EXPECT_TRUE(std::isfinite(factor))
            << c.frequency << " " << c.daysPerYear << " " << c.method;
        EXPECT_NEAR(factor, c.expected, 1e-12)
            << c.frequency << " " << c.daysPerYear << " " << c.method;
    }
    ActuarialDaycount split;
    // For a year of 0 days only a finite result is required here; the value itself is left open.
    EXPECT_TRUE(std::isfinite(split.YearFraction(Day(2011, 1, 1), Day(2011, 2, 17), 26, 0)));
    EXPECT_TRUE(std::isfinite(split.YearFraction(Day(2011, 1, 1), Day(2011, 2, 17), 365, 0)));
}
