/*
 * Steps a date by a number of payment periods and moves the result off weekends. AdjustDate picks
 * the route by frequency: daily, weekly and fortnightly periods add plain days, the others go
 * through MonthSteps or AdjustDateHalfMonths. These find the target day first and apply the
 * business-day rule last, once. Saturdays and Sundays are the only days the rule avoids; holidays
 * are not known here. Day sums are made in 64 bits and held within the 32-bit range.
 */
#include "core/dates/MDatesStepping.h"

#include "core/dates/CivilCalendar.h"
#include "core/dates/MDates.h"

#include <algorithm>

namespace MDates {
namespace {

using CivilCalendar::HeldInRange;

constexpr int kSunday = 1;
constexpr int kSaturday = 7;

// The day number of a date whose month lies in 1..12 and whose day exists
// in it, held within the 32-bit range.
std::int32_t DaynumberOf(std::int32_t day, std::int32_t month, std::int32_t year)
{
    return HeldInRange(CivilCalendar::DaysFromCivil(year, month, day));
}

// Day `day` of the month lying `delta` months from month/year, or that month's
// last day when the day does not exist there.
std::int32_t DayInMonthClipped(std::int32_t day, std::int32_t month, std::int32_t year,
                               std::int32_t delta)
{
    const std::int32_t m = NewMonthFromMonthDelta(month, delta);
    const std::int32_t y = NewYearFromMonthYearDelta(month, year, delta);
    return DaynumberOf(std::min(day, CivilCalendar::DaysInMonth(y, m)), m, y);
}

std::int32_t Preceding(std::int32_t day)
{
    // Both weekend days go back to the Friday.
    switch (CivilCalendar::DayOfWeek(day)) {
    case kSaturday:
        return HeldInRange(static_cast<std::int64_t>(day) - 1);
    case kSunday:
        return HeldInRange(static_cast<std::int64_t>(day) - 2);
    default:
        return day;
    }
}

std::int32_t Following(std::int32_t day)
{
    switch (CivilCalendar::DayOfWeek(day)) {
    case kSaturday:
        return HeldInRange(static_cast<std::int64_t>(day) + 2);
    case kSunday:
        return HeldInRange(static_cast<std::int64_t>(day) + 1);
    default:
        return day;
    }
}

bool SameMonth(std::int32_t a, std::int32_t b)
{
    // Comparing months without the year is enough, because the callers' two days lie at most two
    // days apart.
    return a == b || MonthNumberFromDaynumber(a) == MonthNumberFromDaynumber(b);
}

// The modified rules fall back to the other direction, computed from the
// given day, when the moved day lies in another month.
std::int32_t PrecedingModified(std::int32_t day)
{
    const std::int32_t moved = Preceding(day);
    // Saturday 1 June 2024 would go back to 31 May, so it moves on to Monday 3 June.
    return SameMonth(moved, day) ? moved : Following(day);
}

std::int32_t FollowingModified(std::int32_t day)
{
    const std::int32_t moved = Following(day);
    // Saturday 31 August 2024 would go on to 2 September, so it moves back to Friday 30 August.
    return SameMonth(moved, day) ? moved : Preceding(day);
}

std::int32_t BusinessDayRule(std::int32_t day, std::int32_t adjustment)
{
    switch (adjustment) {
    case kAdjustPreceding:
        return Preceding(day);
    case kAdjustFollowing:
        return Following(day);
    case kAdjustPrecedingModified:
        return PrecedingModified(day);
    case kAdjustFollowingModified:
        return FollowingModified(day);
    default:
        return day;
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
        // 364 / 52 is 7 days and 364 / 26 is 14, so the weekday of the start is kept and the
        // adjustment is not applied.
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
    // An unknown frequency gives 0, which is also the day number of 1 January 1904;
    // IsKnownPaymentFrequency tells the two apart.
    default:
        return 0;
    }
}

MonthSteps::MonthSteps(std::int32_t start, std::int32_t adjustment) : adjustment_(adjustment)
{
    // The start is split once and At counts from it each time, so clipping does not build up: from
    // 31 January 2023, one month gives 28 February and two give 31 March.
    const CivilCalendar::Ymd s = CivilCalendar::CivilFromDays(start);
    day_ = s.day;
    month_ = s.month;
    year_ = s.year;
    lastDayOfMonth_ = s.day == CivilCalendar::DaysInMonth(s.year, s.month);
}

std::int32_t MonthSteps::At(std::int32_t months) const
{
    const std::int32_t m = NewMonthFromMonthDelta(month_, months);
    const std::int32_t y = NewYearFromMonthYearDelta(month_, year_, months);
    const std::int32_t lastDay = CivilCalendar::DaysInMonth(y, m);
    // Code 1 keeps a start on its month's last day on the last day of every
    // month; otherwise the start's day, clipped to a shorter month.
    if (adjustment_ == kAdjustEndOfMonth && lastDayOfMonth_)
        return DaynumberOf(lastDay, m, y);
    const std::int32_t target = DaynumberOf(std::min(day_, lastDay), m, y);
    return adjustment_ == kAdjustEndOfMonth ? target : BusinessDayRule(target, adjustment_);
}

std::int32_t AdjustDateMonths(std::int32_t start, std::int32_t months, std::int32_t adjustment)
{
    return MonthSteps(start, adjustment).At(months);
}

std::int32_t AdjustDateHalfMonths(std::int32_t start, std::int32_t halfMonths,
                                  std::int32_t adjustment)
{
    // -3 half months are -1 whole month and one odd step with sign -1.
    const std::int32_t sign = (halfMonths > 0) - (halfMonths < 0);
    const std::int32_t months = halfMonths / 2; // truncated toward zero
    const bool odd = halfMonths % 2 != 0;
    if (adjustment == kAdjustEndOfMonth) {
        // From 31 January 2024, three half months go to 29 February and then to 15 March.
        const std::int32_t d = AdjustDateMonths(start, months, kAdjustEndOfMonth);
        return odd ? HalfMonthStep(d, sign) : d;
    }
    // Here the odd half is a plain 15 days taken before the months: 10 January and three half
    // months give 25 January, then 25 February.
    const std::int32_t from =
        odd ? HeldInRange(static_cast<std::int64_t>(start) + 15 * sign) : start;
    // No adjustment yet, so that the weekend rule acts only on the final day.
    const std::int32_t stepped = AdjustDateMonths(from, months, kAdjustNone);
    return BusinessDayRule(stepped, adjustment);
}

std::int32_t HalfMonthStep(std::int32_t date, std::int32_t direction)
{
    const CivilCalendar::Ymd d = CivilCalendar::CivilFromDays(date);
    const bool forward = direction > 0;
    // Tested first because February ends before the 30th: 28 February 2023 steps forward to 15
    // March, where the last return would give 13 March.
    if (d.day == CivilCalendar::DaysInMonth(d.year, d.month))
        return DayInMonthClipped(15, d.month, d.year, forward ? 1 : 0);
    // The 15th pairs with month ends: forward to the end of its own month, back to the end of the
    // month before.
    if (d.day == 15) {
        const std::int32_t delta = forward ? 0 : -1;
        return GetLastDaynumberInMonthYear(NewMonthFromMonthDelta(d.month, delta),
                                           NewYearFromMonthYearDelta(d.month, d.year, delta));
    }
    // Other days alternate with the day 15 later or earlier, clipped to the month: 14 February
    // 2023 goes forward to the 28th, 10 March back to 25 February.
    if (d.day < 15)
        return DayInMonthClipped(d.day + 15, d.month, d.year, forward ? 0 : -1);
    return DayInMonthClipped(d.day - 15, d.month, d.year, forward ? 1 : 0);
}

std::int32_t PrecedingBusinessDay(const DateValue& date)
{
    return Preceding(Daynumber(date));
}

std::int32_t FollowingBusinessDay(const DateValue& date)
{
    return Following(Daynumber(date));
}

std::int32_t PrecedingBusinessDayModified(const DateValue& date)
{
    return PrecedingModified(Daynumber(date));
}

std::int32_t FollowingBusinessDayModified(const DateValue& date)
{
    return FollowingModified(Daynumber(date));
}

std::int32_t GetLastDaynumberInMonthYear(std::int32_t month, std::int32_t year)
{
    return UltimoDaynumberFromMonthYear(month, year);
}

bool IsKnownPaymentFrequency(std::int32_t paymentsPerYear)
{
    // Must list the same frequencies as AdjustDate, which returns 0 for the rest.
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
