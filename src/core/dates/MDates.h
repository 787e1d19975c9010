#pragma once
// Day numbers (whole days since 1 January 1904, 0 being a Friday) and the
// calendar arithmetic on them. Every date of a lease travels as a day number;
// calendar fields are computed only where a rule needs them. Gregorian
// calendar for every year, no time zone, and floor division for the dates
// before 1904.
#include "core/dates/DateValue.h"

#include <cstdint>

namespace MDates {

// Today's day number: 0 until SetupToday runs; refreshed by every detection
// of the system date format.
extern std::int32_t gToday;

// --- Conversions --------------------------------------------------------

// The day of a date value: its seconds divided by 86,400, rounded down.
std::int32_t Daynumber(const DateValue& date);
// Moves a date value to 00:00:00 of day number n.
void Daynumber(DateValue& date, std::int32_t n);
// A new date value at 00:00:00 of day number n.
DateValue DateFromDaynumber(std::int32_t n);

std::int32_t DaynumberFromSeconds(double seconds);
// Fields outside their range carry into the neighbouring units, as for a
// date value (day 0 is the last day of the previous month).
std::int32_t DaynumberFromDayMonthYear(std::int32_t day, std::int32_t month, std::int32_t year);
// Seconds of 12:00 noon of that date.
double SecondsFromDayMonthYear(std::int32_t day, std::int32_t month, std::int32_t year);
std::int32_t YearFromDaynumber(std::int32_t daynumber);
std::int32_t MonthNumberFromDaynumber(std::int32_t daynumber);

// --- Calendar facts -----------------------------------------------------

std::int32_t DaysInYear(std::int32_t year);
bool IsLastDayOfMonth(const DateValue& date);
bool IsLastDayOfFebruary(const DateValue& date);
std::int32_t UltimoDaynumberFromMonthYear(std::int32_t month, std::int32_t year);
std::int32_t UltimoDayFromMonthYear(std::int32_t month, std::int32_t year);
bool IsInvalidDateForDayMonthYear(std::int32_t day, std::int32_t month, std::int32_t year);
bool IsValidDateForDayMonthYear(std::int32_t day, std::int32_t month, std::int32_t year);

// The month (1..12) and its year reached `delta` months after month/year.
std::int32_t NewMonthFromMonthDelta(std::int32_t month, std::int32_t delta);
std::int32_t NewYearFromMonthYearDelta(std::int32_t month, std::int32_t year, std::int32_t delta);

// The 29 Februaries between two day numbers, in either order: within one
// year one lying on the earlier day counts and one on the later does not;
// across years both ends count.
std::int32_t LeapDaysBetweenDaynumbers(std::int32_t a, std::int32_t b);
// The same day one year earlier as the act/act EUR day count steps back:
// 29 February becomes 1 March, and 28 February of a leap year becomes 29.
std::int32_t SubtractYearAFB(std::int32_t daynumber);
// Distance on a 360-day year, months of 30 days, no end-of-month adjustment.
std::int32_t ApproximateTimeDays(std::int32_t a, std::int32_t b);

// Stores the day number of the current local date in gToday.
void SetupToday();

} // namespace MDates
