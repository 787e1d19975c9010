#pragma once
// Proleptic Gregorian calendar arithmetic on day numbers (days since
// 1 January 1904). Pure integer arithmetic: no time zone, no mktime.
#include <cstdint>

namespace CivilCalendar {

struct Ymd
{
    int year = 1904;
    int month = 1; // 1..12
    int day = 1;   // 1..31
};

// Day number of a proleptic Gregorian date whose fields are already in range.
// Dates before 1904 give negative numbers (floor arithmetic).
std::int64_t DaysFromCivil(int year, int month, int day);

// Calendar fields of a day number (any sign).
Ymd CivilFromDays(std::int64_t dayNumber);

// Day number of year/month/day where month and day may lie outside their
// range: they carry into the neighbouring units (day 0 is the last day of the
// previous month, month 13 is January of the next year).
std::int64_t DaysFromFields(int year, int month, int day);

// 1 Sunday .. 7 Saturday; day number 0 (1 January 1904) is a Friday (6).
int DayOfWeek(std::int64_t dayNumber);

// A day number or a count held within the 32-bit range: a result beyond it
// stays on its end instead of wrapping round to an unrelated day.
std::int32_t HeldInRange(std::int64_t value);

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

} // namespace CivilCalendar
