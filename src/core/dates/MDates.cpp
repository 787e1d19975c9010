/*
 * Converts between day numbers, seconds and calendar fields, and does the month, leap-day and
 * 360-day arithmetic built on them. Fields become a day number through the first of their month
 * plus an offset, worked in 64 bits and then held within 32; a day number is split back into
 * fields by CivilCalendar. The only state is gToday, which SetupToday fills; the other functions
 * depend on their arguments alone.
 */
#include "core/dates/MDates.h"

#include "core/dates/CivilCalendar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace MDates {

std::int32_t gToday = 0;

namespace {

constexpr double kSecondsPerDay = 86400.0;

// Day numbers and years are 32-bit; a result beyond that range sticks to its
// end instead of wrapping round to an unrelated day.
std::int32_t ToInt32(std::int64_t days)
{
    return CivilCalendar::HeldInRange(days);
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    // C++ division cuts toward zero, so a negative inexact quotient comes out one too high: -1 / 4
    // gives 0 and is lowered to -1.
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Leap years from year 1 up to and including `year` (negative below 1).
std::int64_t LeapYearsThrough(std::int64_t year)
{
    return FloorDiv(year, 4) - FloorDiv(year, 100) + FloorDiv(year, 400);
}

// The day number of 29 February of a leap year.
std::int64_t LeapDay(std::int32_t year)
{
    return CivilCalendar::DaysFromCivil(year, 2, 29);
}

// The first day of a month/year whose month may lie outside 1..12.
std::int64_t FirstOfMonth(std::int32_t month, std::int32_t year)
{
    return CivilCalendar::DaysFromFields(year, month, 1);
}

} // namespace

std::int32_t Daynumber(const DateValue& date)
{
    return DaynumberFromSeconds(date.TotalSeconds());
}

void Daynumber(DateValue& date, std::int32_t n)
{
    date.SetTotalSeconds(static_cast<double>(n) * kSecondsPerDay);
}

DateValue DateFromDaynumber(std::int32_t n)
{
    DateValue date;
    Daynumber(date, n);
    return date;
}

std::int32_t DaynumberFromSeconds(double seconds)
{
    if (std::isnan(seconds))
        return 0;
    // Rounding down puts the last second before 1904 on day -1, not day 0. The limits are tested
    // before the cast, which is undefined for a double out of range.
    const double days = std::floor(seconds / kSecondsPerDay);
    if (days <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (days >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(days);
}

std::int32_t DaynumberFromDayMonthYear(std::int32_t day, std::int32_t month, std::int32_t year)
{
    return ToInt32(FirstOfMonth(month, year) + (static_cast<std::int64_t>(day) - 1));
}

double SecondsFromDayMonthYear(std::int32_t day, std::int32_t month, std::int32_t year)
{
    return static_cast<double>(DaynumberFromDayMonthYear(day, month, year)) * kSecondsPerDay +
        43200.0;
}

std::int32_t YearFromDaynumber(std::int32_t daynumber)
{
    return CivilCalendar::CivilFromDays(daynumber).year;
}

std::int32_t MonthNumberFromDaynumber(std::int32_t daynumber)
{
    return CivilCalendar::CivilFromDays(daynumber).month;
}

std::int32_t DaysInYear(std::int32_t year)
{
    return CivilCalendar::IsLeapYear(year) ? 366 : 365;
}

bool IsLastDayOfMonth(const DateValue& date)
{
    // Widened to 64 bits first, so that the day after the largest day number does not overflow.
    const std::int64_t next = static_cast<std::int64_t>(Daynumber(date)) + 1;
    return CivilCalendar::CivilFromDays(next).day == 1;
}

bool IsLastDayOfFebruary(const DateValue& date)
{
    const CivilCalendar::Ymd next =
        CivilCalendar::CivilFromDays(static_cast<std::int64_t>(Daynumber(date)) + 1);
    return next.month == 3 && next.day == 1;
}

std::int32_t UltimoDaynumberFromMonthYear(std::int32_t month, std::int32_t year)
{
    const std::int64_t first = FirstOfMonth(month, year);
    // The first of the month is split again to bring the month into 1..12 before its length is
    // looked up: month 13 of 2023 becomes January 2024.
    const CivilCalendar::Ymd ymd = CivilCalendar::CivilFromDays(first);
    return ToInt32(first + CivilCalendar::DaysInMonth(ymd.year, ymd.month) - 1);
}

std::int32_t UltimoDayFromMonthYear(std::int32_t month, std::int32_t year)
{
    const CivilCalendar::Ymd ymd = CivilCalendar::CivilFromDays(FirstOfMonth(month, year));
    return CivilCalendar::DaysInMonth(ymd.year, ymd.month);
}

bool IsInvalidDateForDayMonthYear(std::int32_t day, std::int32_t month, std::int32_t year)
{
    return !IsValidDateForDayMonthYear(day, month, year);
}

bool IsValidDateForDayMonthYear(std::int32_t day, std::int32_t month, std::int32_t year)
{
    return month >= 1 && month <= 12 && day >= 1 && day <= CivilCalendar::DaysInMonth(year, month);
}

std::int32_t NewMonthFromMonthDelta(std::int32_t month, std::int32_t delta)
{
    // s counts months with 1 as January of the given year, so 0 is the December before it. Month 1
    // and delta -2 give s = -1, hence month 11.
    const std::int64_t s = static_cast<std::int64_t>(month) + delta;
    if (s <= 0)
        return static_cast<std::int32_t>(s % 12 + 12); // the remainder takes the sign of s
    return static_cast<std::int32_t>((s - 1) % 12 + 1);
}

std::int32_t NewYearFromMonthYearDelta(std::int32_t month, std::int32_t year, std::int32_t delta)
{
    const std::int64_t s = static_cast<std::int64_t>(month) + delta;
    // Must cut the years where NewMonthFromMonthDelta cuts the months: s = 0 and s = -11 both lie
    // one year back, s = -12 two years back.
    if (s <= 0)
        return ToInt32(static_cast<std::int64_t>(year) + s / 12 - 1);
    return ToInt32(static_cast<std::int64_t>(year) + (s - 1) / 12);
}

std::int32_t LeapDaysBetweenDaynumbers(std::int32_t a, std::int32_t b)
{
    if (a > b)
        std::swap(a, b);
    const std::int32_t yearA = YearFromDaynumber(a);
    const std::int32_t yearB = YearFromDaynumber(b);
    std::int64_t count = 0;
    if (CivilCalendar::IsLeapYear(yearA)) {
        const std::int64_t leapDay = LeapDay(yearA);
        if (a <= leapDay && leapDay < b)
            ++count;
    }
    if (yearB > yearA) {
        if (CivilCalendar::IsLeapYear(yearB) && LeapDay(yearB) <= b)
            ++count;
        // Adds the leap years strictly between the two years. From 1 March 2020 to 29 February
        // 2024 this is 490 - 490 = 0, and only the leap day of 2024 counts.
        count += LeapYearsThrough(static_cast<std::int64_t>(yearB) - 1) - LeapYearsThrough(yearA);
    }
    return static_cast<std::int32_t>(count);
}

std::int32_t SubtractYearAFB(std::int32_t daynumber)
{
    const CivilCalendar::Ymd ymd = CivilCalendar::CivilFromDays(daynumber);
    // 29 February 2024 asks for 29 February 2023, which carries to 1 March; 28 February 2025 lands
    // on 28 February 2024 and is moved on to the 29th below.
    std::int64_t back = CivilCalendar::DaysFromFields(ymd.year - 1, ymd.month, ymd.day);
    const CivilCalendar::Ymd result = CivilCalendar::CivilFromDays(back);
    if (result.month == 2 && result.day == 28 && CivilCalendar::IsLeapYear(result.year))
        ++back;
    return ToInt32(back);
}

std::int32_t ApproximateTimeDays(std::int32_t a, std::int32_t b)
{
    const CivilCalendar::Ymd early = CivilCalendar::CivilFromDays(std::min(a, b));
    const CivilCalendar::Ymd late = CivilCalendar::CivilFromDays(std::max(a, b));
    // 31 January to 1 February gives 30 - 30 = 0; the ordering above keeps the result from being
    // negative.
    const std::int64_t days = (static_cast<std::int64_t>(late.year) - early.year) * 360 +
        (late.month - early.month) * 30 + (late.day - early.day);
    return ToInt32(days);
}

void SetupToday()
{
    // The stored day does not move on at midnight by itself, only with the next call.
    gToday = Daynumber(DateValue::Now());
}

} // namespace MDates
