#pragma once
// Splits the interval between two day numbers into whole compounding periods
// and odd days for a compounding frequency, and turns such a split into the
// interest factor (what one unit grows to) under the actuarial (1), simple (2)
// and Canadian (3) compute methods.
//
// Frequencies known: 1, 2, 4, 6, 12 (12 / f months), 24 (half months), 26 and
// 52 (14 and 7 days), 365 and 999 (no whole periods: daily and continuous).
#include <cstdint>

// Compute method codes of a cash flow. The interest factor knows the
// actuarial, simple and Canadian methods; under compound interest a cash flow
// takes its year fractions from the day-count conventions (MDaycount)
// instead. The two TValue modes are the lease's own: the lease turns them
// into the actuarial or the simple method before a cash flow gets them.
namespace ComputeMethod {
enum : std::int32_t {
    kCompound = 0,
    kActuarial = 1,
    kSimple = 2,
    kCanadian = 3, // semiannual
    kTValueNormal = 4,
    kTValueUSRule = 5,
};
} // namespace ComputeMethod

// Compounding codes (periods per year) that mean more than a count of
// periods; every other code is the plain number of compoundings a year.
namespace Compounding {
enum : std::int32_t {
    kNone = 0,
    kDaily360 = 360,  // daily on a 360-day year
    kExactDays = 366, // the lease's TValue modes: daily on exact days
    kContinuous = 999,
};
} // namespace Compounding

class ActuarialDaycount
{
public:
    // Whole periods and odd days of the last successful CalculateDaycount.
    std::int32_t fullPeriods = 0;
    std::int32_t oddDays = 0;

    // The period date that ends the odd days: after stepping back, the
    // earliest period date on or after the earlier date.
    std::int32_t CurrC = 0;

    // Sets fullPeriods and oddDays for the interval between the two day
    // numbers, in either order. False for an unknown frequency, which changes
    // neither field. By months (1 to 12 a year), an interval of exactly n
    // periods by the calendar (the later date on the earlier date's day of
    // month, or on the last day of a month without that day) is n periods and
    // no odd days; any other interval counts its period dates back from the
    // later date, keeping to month ends from a month end.
    bool CalculateDaycount(std::int32_t day1, std::int32_t day2, std::int32_t frequency);

    // The factor for a split, from its arguments alone; `rate` is a fraction
    // per year (0.12 for 12 %). Only method 3 reads `flag`. A frequency or
    // days per year of 0 adds no interest from the term it would divide.
    double InterestFactor(double rate, std::int32_t periods, std::int32_t odd,
                          std::int32_t frequency, std::int32_t daysPerYear, std::int32_t method,
                          bool flag) const;

    // The split as days on a 360-day (364 for 26 and 52) year; 0 for an
    // unknown frequency.
    std::int32_t DaysBetween(std::int32_t day1, std::int32_t day2, std::int32_t frequency);

    // The split as a year fraction; 0 for an unknown frequency.
    double YearFraction(std::int32_t day1, std::int32_t day2, std::int32_t frequency,
                        std::int32_t daysPerYear);

    // True for the compounding frequencies CalculateDaycount knows.
    static bool IsKnownCompounding(std::int32_t frequency);

private:
    void StepMonths(std::int32_t direction, std::int32_t months);
    void StepHalfMonth();

    std::int32_t Date1 = 0;
    std::int32_t Date2 = 0;
    std::int32_t NextC = 0;
    std::int32_t Target = 0;
    std::int32_t Anchor = 0;
};
