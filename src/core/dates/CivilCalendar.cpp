/*
 * Converts between day numbers and calendar dates with integer formulas alone, in constant time
 * for dates before or after 1904. Both directions work in 400-year eras of 146097 days and in
 * years that start in March, and both apply the same epoch shift, so they invert each other only
 * while those constants agree. Out-of-range months are normalized first and then passed to the
 * plain conversion.
 */
#include "core/dates/CivilCalendar.h"

#include <algorithm>
#include <limits>

namespace CivilCalendar {
namespace {

// Days from 1970-01-01 to 1904-01-01.
constexpr std::int64_t kEpochShift = -24107;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    // Division truncates toward zero, so a negative inexact quotient is one too high: -1 / 400
    // gives 0 and is lowered to -1.
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

} // namespace

std::int32_t HeldInRange(std::int64_t value)
{
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, lo, hi));
}

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return (month == 2 && IsLeapYear(year)) ? 29 : kLengths[month - 1];
}

std::int64_t DaysFromCivil(int year, int month, int day)
{
    // Howard Hinnant's days_from_civil, shifted to the 1904 epoch.
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    // March counts as month 0, which puts the leap day at the very end of the year, where it
    // shifts no later month.
    const std::int64_t mp = (month + 9) % 12;
    // Days before the month: March gives 2 / 5 = 0, April 155 / 5 = 31.
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 - kEpochShift;
}

Ymd CivilFromDays(std::int64_t dayNumber)
{
    const std::int64_t z = dayNumber + kEpochShift + 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    // Takes the leap days out of the day of the era before dividing, so the year stays within 0 to
    // 399.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const std::int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    return Ymd {static_cast<int>(y), m, d};
}

std::int64_t DaysFromFields(int year, int month, int day)
{
    const std::int64_t m0 = static_cast<std::int64_t>(month) - 1;
    const std::int64_t carryYears = FloorDiv(m0, 12);
    // Month 0 has m0 = -1 and carries -1 year, which leaves month 12 of the year before.
    const int normMonth = static_cast<int>(m0 - carryYears * 12) + 1;
    const int normYear = static_cast<int>(year + carryYears);
    return DaysFromCivil(normYear, normMonth, 1) + (static_cast<std::int64_t>(day) - 1);
}

int DayOfWeek(std::int64_t dayNumber)
{
    // Day 0 is a Friday (6 with Sunday = 1).
    const std::int64_t r = ((dayNumber + 5) % 7 + 7) % 7; // 0 = Sunday
    return static_cast<int>(r) + 1;
}

} // namespace CivilCalendar
