/*
 * Keeps a moment as one double, the seconds since the start of 1904, and derives the calendar
 * fields from it on demand. Reads floor it to a day number and a second within that day; writes
 * split it into fields, replace one and reassemble them with carrying. The current time comes from
 * a clock shared by the whole process, or from the system when none is set.
 */
#include "core/dates/DateValue.h"

#include "core/dates/CivilCalendar.h"

#include <cmath>
#include <ctime>
#include <utility>

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// A function-local static is built on first use, so the clock can be set or read during the
// start-up of other globals.
DateValue::Clock& ClockOverride()
{
    static DateValue::Clock clock;
    return clock;
}

// Local wall-clock time read from the system, turned into our seconds by
// calendar arithmetic (the wall clock already holds the zone's offset).
double SystemLocalSeconds()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    const std::int64_t days =
        CivilCalendar::DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    const int second = local.tm_sec > 59 ? 59 : local.tm_sec; // a leap second stays in its minute
    return static_cast<double>(days * kSecondsPerDay + local.tm_hour * 3600 + local.tm_min * 60 +
                               second);
}

} // namespace

DateValue DateValue::Now()
{
    const Clock& clock = ClockOverride();
    return DateValue(clock ? clock() : SystemLocalSeconds());
}

// An empty clock brings back the system time.
void DateValue::SetClock(Clock clock)
{
    ClockOverride() = std::move(clock);
}

// The limit of 2^31 days is about 1.9e14 seconds, well below 2^53, so whole seconds stay exact and
// the later casts to 64 bits cannot overflow. NaN and infinities become 0, the start of 1904.
double DateValue::Bounded(double seconds)
{
    constexpr double kLimit = 2147483648.0 * kSecondsPerDay;
    if (!std::isfinite(seconds))
        return 0.0;
    return seconds < -kLimit ? -kLimit : (seconds > kLimit ? kLimit : seconds);
}

// Floor, not truncation, keeps moments before 1904 on their own day: -1 second is day -1, and
// SecondOfDay then gives 86399, or 23:59:59.
std::int64_t DateValue::WholeDays() const
{
    return static_cast<std::int64_t>(std::floor(seconds_ / kSecondsPerDay));
}

std::int64_t DateValue::SecondOfDay() const
{
    const double inDay = std::floor(seconds_) - static_cast<double>(WholeDays()) * kSecondsPerDay;
    return static_cast<std::int64_t>(inDay);
}

DateValue::Fields DateValue::Split() const
{
    const CivilCalendar::Ymd ymd = CivilCalendar::CivilFromDays(WholeDays());
    const std::int64_t s = SecondOfDay();
    return Fields {ymd.year, ymd.month, ymd.day, s / 3600, (s / 60) % 60, s % 60};
}

void DateValue::Assemble(const Fields& f)
{
    // Months carry into years here; days, hours, minutes and seconds carry
    // through the plain second count.
    const std::int64_t days =
        CivilCalendar::DaysFromFields(static_cast<int>(f.year), static_cast<int>(f.month), 1) +
        (f.day - 1);
    seconds_ = Bounded(
        static_cast<double>(days * kSecondsPerDay + f.hour * 3600 + f.minute * 60 + f.second));
}

int DateValue::Year() const
{
    return CivilCalendar::CivilFromDays(WholeDays()).year;
}
int DateValue::Month() const
{
    return CivilCalendar::CivilFromDays(WholeDays()).month;
}
int DateValue::Day() const
{
    return CivilCalendar::CivilFromDays(WholeDays()).day;
}
int DateValue::Hour() const
{
    return static_cast<int>(SecondOfDay() / 3600);
}
int DateValue::Minute() const
{
    return static_cast<int>((SecondOfDay() / 60) % 60);
}
int DateValue::Second() const
{
    return static_cast<int>(SecondOfDay() % 60);
}
int DateValue::DayOfWeek() const
{
    return CivilCalendar::DayOfWeek(WholeDays());
}

int DateValue::DayOfYear() const
{
    const std::int64_t days = WholeDays();
    return static_cast<int>(days - CivilCalendar::DaysFromCivil(Year(), 1, 1)) + 1;
}

// One path for the six setters, which pick the field by member pointer. Any fraction of a second
// is dropped by the split. Values out of range carry, so the order of calls matters: month 2 set
// on 31 January of a common year gives 3 March.
void DateValue::SetField(std::int64_t Fields::*field, int value)
{
    Fields f = Split();
    f.*field = value;
    Assemble(f);
}

void DateValue::SetYear(int year)
{
    SetField(&Fields::year, year);
}
void DateValue::SetMonth(int month)
{
    SetField(&Fields::month, month);
}
void DateValue::SetDay(int day)
{
    SetField(&Fields::day, day);
}
void DateValue::SetHour(int hour)
{
    SetField(&Fields::hour, hour);
}
void DateValue::SetMinute(int minute)
{
    SetField(&Fields::minute, minute);
}
void DateValue::SetSecond(int second)
{
    SetField(&Fields::second, second);
}
