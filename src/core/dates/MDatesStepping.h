#pragma once
// Payment dates stepped by payment frequency: whole months, half months, 14, 7
// and 1 day steps, with the date-adjustment rules (keep month ends, move a
// weekend date to a business day). Business days are Monday to Friday; there
// is no holiday calendar.
//
// Every step is counted from the series' first date, never from the previous
// occurrence, so clipping to a short month never accumulates: a monthly series
// from 31 January runs 28 February, 31 March, 30 April, 31 May.
#include "core/dates/DateValue.h"

#include <cstdint>

namespace MDates {

// Date-adjustment codes.
enum : std::int32_t {
    kAdjustNone = 0,
    kAdjustEndOfMonth = 1,
    kAdjustPreceding = 2,
    kAdjustFollowing = 3,
    kAdjustPrecedingModified = 4,
    kAdjustFollowingModified = 5,
};

// The day number of the n-th period after `start` for the given payments per
// year (1, 2, 4, 6, 12: months; 24: half months; 26, 52: 14 and 7 days; 365:
// days), with the adjustment code applied. A negative count steps back by the
// same rules. Any other payments per year gives 0. A date beyond the 32-bit
// day-number range stays on its end.
std::int32_t AdjustDate(std::int32_t start, std::int32_t paymentsPerYear, std::int32_t count,
                        std::int32_t adjustment);

// `months` calendar months after `start`, clipped to the end of a shorter
// month, then adjusted: code 1 keeps a month end at the month end, codes 2 to 5
// move a weekend date to a business day; any other code only clips.
std::int32_t AdjustDateMonths(std::int32_t start, std::int32_t months, std::int32_t adjustment);

// `halfMonths` half months after `start`. Code 0 moves the start 15 days for an
// odd count, code 1 steps between the 15th and the month end; codes 2 to 5
// step as code 0 and then move a weekend date to a business day.
std::int32_t AdjustDateHalfMonths(std::int32_t start, std::int32_t halfMonths,
                                  std::int32_t adjustment);

// The weekday rules, answering a day number. Monday to Friday stay.
// Preceding: Saturday and Sunday go to the Friday before; following: to the
// Monday after. The modified rules fall back to the other direction, computed
// from the given date, when the moved day lies in another month.
std::int32_t PrecedingBusinessDay(const DateValue& date);
std::int32_t FollowingBusinessDay(const DateValue& date);
std::int32_t PrecedingBusinessDayModified(const DateValue& date);
std::int32_t FollowingBusinessDayModified(const DateValue& date);

// Day number of the last day of month m of year y.
std::int32_t GetLastDaynumberInMonthYear(std::int32_t month, std::int32_t year);

// The dates whole months from one start date under an adjustment rule, with
// the start's calendar fields broken out once: At(k) is
// AdjustDateMonths(start, k, adjustment), for loops that step one start many
// times.
class MonthSteps
{
public:
    MonthSteps(std::int32_t start, std::int32_t adjustment);
    std::int32_t At(std::int32_t months) const;

private:
    std::int32_t day_;
    std::int32_t month_;
    std::int32_t year_;
    bool lastDayOfMonth_;
    std::int32_t adjustment_;
};

// One half-month step under the end-of-month rule (direction 1 forward, -1
// back): between a month end and the 15th of the next (or same) month, and
// 15 days forward or back otherwise, clipped to the end of February.
std::int32_t HalfMonthStep(std::int32_t date, std::int32_t direction);

// True for the payments per year that date stepping knows: 1, 2, 4, 6, 12, 24,
// 26, 52 and 365.
bool IsKnownPaymentFrequency(std::int32_t paymentsPerYear);

} // namespace MDates
