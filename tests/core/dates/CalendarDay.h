#pragma once
// The day number of a real calendar date, so that test tables read as dates.
#include "core/dates/CivilCalendar.h"

#include <cstdint>

namespace TestDates {

inline std::int32_t Day(int year, int month, int day)
{
    return static_cast<std::int32_t>(CivilCalendar::DaysFromCivil(year, month, day));
}

} // namespace TestDates
