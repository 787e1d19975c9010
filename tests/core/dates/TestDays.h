#pragma once
// Day numbers of calendar dates for the tables of the date tests, computed by
// the civil calendar so that the expected values never go through the code
// under test.
#include "core/dates/CivilCalendar.h"

#include <cstdint>
#include <ostream>

inline std::int32_t Day(int year, int month, int day)
{
    return static_cast<std::int32_t>(CivilCalendar::DaysFromCivil(year, month, day));
}

// A day number as "yyyy-mm-dd (n)" for failure messages.
struct ShowDay
{
    std::int32_t n;
};

inline std::ostream& operator<<(std::ostream& os, ShowDay d)
{
    const CivilCalendar::Ymd ymd = CivilCalendar::CivilFromDays(d.n);
    return os << ymd.year << '-' << ymd.month << '-' << ymd.day << " (" << d.n << ')';
}
