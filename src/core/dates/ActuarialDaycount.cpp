#include "core/dates/ActuarialDaycount.h"

#include "core/dates/CivilCalendar.h"
#include "core/dates/InterestGrowth.h"
#include "core/dates/MDatesStepping.h"

#include <algorithm>
#include <cmath>

namespace {

using CivilCalendar::HeldInRange;
using InterestGrowth::HasNoPeriods;
using InterestGrowth::IsDayBased;
using InterestGrowth::IsMonthBased;

// x / divisor; a divisor of 0 makes the term add nothing instead of an
// infinity or a NaN.
double Over(double x, std::int32_t divisor)
{
    return divisor == 0 ? 0.0 : x / divisor;
}

// The calendar months from `earlier` to `later` when the later date is the
// earlier date's day of month that many months on, or that month's last day
// where the day does not exist there (30 January to 28 February is one);
// -1 for any other pair.
std::int64_t CalendarMonthsApart(std::int32_t earlier, std::int32_t later)
{
    const CivilCalendar::Ymd from = CivilCalendar::CivilFromDays(earlier);
    const CivilCalendar::Ymd to = CivilCalendar::CivilFromDays(later);
    if (to.day != std::min(from.day, CivilCalendar::DaysInMonth(to.year, to.month)))
        return -1;
    return (static_cast<std::int64_t>(to.year) - from.year) * 12 + (to.month - from.month);
}

} // namespace

bool ActuarialDaycount::IsKnownCompounding(std::int32_t frequency)
{
    return IsMonthBased(frequency) || frequency == 24 || IsDayBased(frequency) ||
        HasNoPeriods(frequency);
}

bool ActuarialDaycount::CalculateDaycount(std::int32_t day1, std::int32_t day2,
                                          std::int32_t frequency)
{
    if (!IsKnownCompounding(frequency))
        return false;
    Date1 = day2 < day1 ? day2 : day1;
    Date2 = day2 < day1 ? day1 : day2;
    if (IsMonthBased(frequency)) {
        const std::int32_t months = 12 / frequency;
        const std::int64_t apart = CalendarMonthsApart(Date1, Date2);
        if (apart >= 0 && apart % months == 0) {
            // Whole periods by the calendar. Stepping back from a later date
            // on its month's last day would keep to month ends (31 January
            // before 28 February) and find odd days that are not there.
            fullPeriods = HeldInRange(apart / months);
            oddDays = 0;
            CurrC = Date1;
            return true;
        }
        StepMonths(-1, months);
        oddDays = CurrC - Target;
        // A stub of exactly 365 days is one more whole period.
        if (oddDays == 365) {
            ++fullPeriods;
            oddDays = 0;
        }
    } else if (frequency == 24) {
        StepMonths(-1, 1);
        fullPeriods *= 2;
        StepHalfMonth();
        oddDays = CurrC - Target;
    } else if (IsDayBased(frequency)) {
        const std::int64_t days = static_cast<std::int64_t>(Date2) - Date1;
        const std::int32_t step = 364 / frequency;
        fullPeriods = static_cast<std::int32_t>(days / step);
        oddDays = static_cast<std::int32_t>(days % step);
    } else {
        fullPeriods = 0;
        oddDays = HeldInRange(static_cast<std::int64_t>(Date2) - Date1);
    }
    return true;
}

// Counts period dates back (direction -1) or forward (1) from Anchor toward
// Target. Every period date is measured from Anchor in whole steps, so a short
// month never shifts the later ones; a month-end Anchor keeps every period
// date on a month end. A period date equal to Target has not passed it.
void ActuarialDaycount::StepMonths(std::int32_t direction, std::int32_t months)
{
    Anchor = direction == 1 ? Date1 : Date2;
    Target = direction == 1 ? Date2 : Date1;
    CurrC = Anchor;
    NextC = Anchor;
    const auto notPassed = [&] {
        return direction * (static_cast<std::int64_t>(NextC) - Target) <= 0;
    };
    const MDates::MonthSteps periodDates(Anchor, MDates::kAdjustEndOfMonth);
    std::int32_t k = 0;
    while (notPassed()) {
        const std::int32_t previous = NextC;
        k += direction;
        NextC = periodDates.At(months * k);
        // At the end of the day range the calendar holds the period dates on
        // the last day number; no further period date exists there.
        if (NextC == previous)
            break;
        if (notPassed())
            CurrC = NextC;
    }
    fullPeriods = direction * k - 1;
}

// Takes one more half month from the earlier date when it still ends on or
// before the first period date.
void ActuarialDaycount::StepHalfMonth()
{
    NextC = MDates::HalfMonthStep(Target, 1);
    if (NextC <= CurrC) {
        ++fullPeriods;
        Target = NextC;
    }
}

double ActuarialDaycount::InterestFactor(double rate, std::int32_t periods, std::int32_t odd,
                                         std::int32_t frequency, std::int32_t daysPerYear,
                                         std::int32_t method, bool flag) const
{
    return 1 + InterestGrowth::OfSplit<InterestGrowth::DoubleMath>(rate, periods, odd, frequency,
                                                                   daysPerYear, method, flag);
}

std::int32_t ActuarialDaycount::DaysBetween(std::int32_t day1, std::int32_t day2,
                                            std::int32_t frequency)
{
    if (!CalculateDaycount(day1, day2, frequency))
        return 0;
    if (IsMonthBased(frequency) || frequency == 24)
        return HeldInRange(static_cast<std::int64_t>(fullPeriods) * (360 / frequency) + oddDays);
    if (IsDayBased(frequency))
        return HeldInRange(static_cast<std::int64_t>(fullPeriods) * (364 / frequency) + oddDays);
    return oddDays;
}

double ActuarialDaycount::YearFraction(std::int32_t day1, std::int32_t day2, std::int32_t frequency,
                                       std::int32_t daysPerYear)
{
    if (!CalculateDaycount(day1, day2, frequency))
        return 0.0;
    const double odd = Over(oddDays, daysPerYear);
    if (IsMonthBased(frequency)) {
        const std::int64_t wholeMonths = static_cast<std::int64_t>(fullPeriods) * 12 / frequency;
        return static_cast<double>(wholeMonths) / 12 + odd;
    }
    if (frequency == 24)
        return static_cast<double>(fullPeriods) / 24 + odd;
    if (IsDayBased(frequency)) {
        const std::int64_t wholeWeeks = static_cast<std::int64_t>(fullPeriods) * 52 / frequency;
        return static_cast<double>(wholeWeeks) / 52 * Over(364, daysPerYear) + odd;
    }
    return odd;
}
