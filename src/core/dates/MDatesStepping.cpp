#include "core/dates/MDatesStepping.h"

#include "core/dates/CivilCalendar.h"
#include "core/dates/MDates.h"

namespace MDates {
namespace {

using CivilCalendar::HeldInRange;

constexpr int kSunday = 1;
constexpr int kSaturday = 7;

// Day `day` of the month lying `delta` months from month/year, or that month's
// last day when the day does not exist there.
std::int32_t DayInMonthClipped(std::int32_t day, std::int32_t month, std::int32_t year,
                               std::int32_t delta)
{
    const std::int32_t m = NewMonthFromMonthDelta(month, delta);
    const std::int32_t y = NewYearFromMonthYearDelta(month, year, delta);
    if (IsInvalidDateForDayMonthYear(day, m, y))
        return UltimoDaynumberFromMonthYear(m, y);
    return DaynumberFromDayMonthYear(day, m, y);
}

std::int32_t BusinessDayRule(std::int32_t dayNumber, std::int32_t adjustment)
{
    const DateValue date = DateFromDaynumber(dayNumber);
    switch (adjustment) {
    case kAdjustPreceding:
        return PrecedingBusinessDay(date);
    case kAdjustFollowing:
        return FollowingBusinessDay(date);
    case kAdjustPrecedingModified:
        return PrecedingBusinessDayModified(date);
    case kAdjustFollowingModified:
        return FollowingBusinessDayModified(date);
    default:
        return dayNumber;
    }
}

} // namespace

std::int32_t AdjustDate(std::int32_t start, std::int32_t paymentsPerYear, std::int32_t count,
                        std::int32_t adjustment)
{
    switch (paymentsPerYear) {
    case 365:
        return HeldInRange(static_cast<std::int64_t>(start) + count);
    case 26:
    case 52:
        return HeldInRange(static_cast<std::int64_t>(start) +
                           static_cast<std::int64_t>(364 / paymentsPerYear) * count);
    case 24:
        return AdjustDateHalfMonths(start, count, adjustment);
    case 1:
    case 2:
    case 4:
    case 6:
    case 12:
        return AdjustDateMonths(
            start, HeldInRange(static_cast<std::int64_t>(count) * (12 / paymentsPerYear)),
            adjustment);
    default:
        return 0;
    }
}

std::int32_t AdjustDateMonths(std::int32_t start, std::int32_t months, std::int32_t adjustment)
{
    const DateValue s = DateFromDaynumber(start);
    const std::int32_t target = DayInMonthClipped(s.Day(), s.Month(), s.Year(), months);
    if (adjustment == kAdjustEndOfMonth) {
        if (!IsLastDayOfMonth(s))
            return target;
        return GetLastDaynumberInMonthYear(NewMonthFromMonthDelta(s.Month(), months),
                                           NewYearFromMonthYearDelta(s.Month(), s.Year(), months));
    }
    return BusinessDayRule(target, adjustment);
}

std::int32_t AdjustDateHalfMonths(std::int32_t start, std::int32_t halfMonths,
                                  std::int32_t adjustment)
{
    const std::int32_t sign = (halfMonths > 0) - (halfMonths < 0);
    const std::int32_t months = halfMonths / 2; // truncated toward zero
    const bool odd = halfMonths % 2 != 0;
    if (adjustment == kAdjustEndOfMonth) {
        const std::int32_t d = AdjustDateMonths(start, months, kAdjustEndOfMonth);
        return odd ? HalfMonthStep(d, sign) : d;
    }
    const std::int32_t from =
        odd ? HeldInRange(static_cast<std::int64_t>(start) + 15 * sign) : start;
    const std::int32_t stepped = AdjustDateMonths(from, months, kAdjustNone);
    return BusinessDayRule(stepped, adjustment);
}

std::int32_t HalfMonthStep(std::int32_t date, std::int32_t direction)
{
    const DateValue d = DateFromDaynumber(date);
    const bool forward = direction > 0;
    if (IsLastDayOfMonth(d))
        return DayInMonthClipped(15, d.Month(), d.Year(), forward ? 1 : 0);
    if (d.Day() == 15) {
        const std::int32_t delta = forward ? 0 : -1;
        return GetLastDaynumberInMonthYear(NewMonthFromMonthDelta(d.Month(), delta),
                                           NewYearFromMonthYearDelta(d.Month(), d.Year(), delta));
    }
    if (d.Day() < 15)
        return DayInMonthClipped(d.Day() + 15, d.Month(), d.Year(), forward ? 0 : -1);
    return DayInMonthClipped(d.Day() - 15, d.Month(), d.Year(), forward ? 1 : 0);
}

std::int32_t PrecedingBusinessDay(const DateValue& date)
{
    const std::int32_t day = Daynumber(date);
    switch (date.DayOfWeek()) {
    case kSaturday:
        return HeldInRange(static_cast<std::int64_t>(day) - 1);
    case kSunday:
        return HeldInRange(static_cast<std::int64_t>(day) - 2);
    default:
        return day;
    }
}

std::int32_t FollowingBusinessDay(const DateValue& date)
{
    const std::int32_t day = Daynumber(date);
    switch (date.DayOfWeek()) {
    case kSaturday:
        return HeldInRange(static_cast<std::int64_t>(day) + 2);
    case kSunday:
        return HeldInRange(static_cast<std::int64_t>(day) + 1);
    default:
        return day;
    }
}

std::int32_t PrecedingBusinessDayModified(const DateValue& date)
{
    const std::int32_t moved = PrecedingBusinessDay(date);
    if (MonthNumberFromDaynumber(moved) != date.Month())
        return FollowingBusinessDay(date);
    return moved;
}

std::int32_t FollowingBusinessDayModified(const DateValue& date)
{
    const std::int32_t moved = FollowingBusinessDay(date);
    if (MonthNumberFromDaynumber(moved) != date.Month())
        return PrecedingBusinessDay(date);
    return moved;
}

std::int32_t GetLastDaynumberInMonthYear(std::int32_t month, std::int32_t year)
{
    return UltimoDaynumberFromMonthYear(month, year);
}

bool IsKnownPaymentFrequency(std::int32_t paymentsPerYear)
{
    switch (paymentsPerYear) {
    case 1:
    case 2:
    case 4:
    case 6:
    case 12:
    case 24:
    case 26:
    case 52:
    case 365:
        return true;
    default:
        return false;
    }
}

} // namespace MDates
