#pragma once
// Splits the interval between two day numbers into whole compounding periods
// and odd days for a compounding frequency, and turns such a split into the
// interest factor (what one unit grows to) under the actuarial (1), simple (2)
// and Canadian (3) compute methods.
//
// Frequencies known: 1, 2, 4, 6, 12 (12 / f months), 24 (half months), 26 and
// 52 (14 and 7 days), 365 and 999 (no whole periods: daily and continuous).
#include <cstdint>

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
    // neither field.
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
